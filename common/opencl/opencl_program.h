#pragma once

#include <memory>
#include <type_traits>

#include "common/opencl/opencl_device.h"

template <typename Handle, cl_int (*release)(Handle)>
struct OpenCLReleaser {
    void operator()(Handle handle) const { release(handle); }
};

template <typename Handle, cl_int (*release)(Handle)>
using OpenCLObject = std::unique_ptr<std::remove_pointer_t<Handle>, OpenCLReleaser<Handle, release>>;

using OpenCLBuffer = OpenCLObject<cl_mem, clReleaseMemObject>;
using OpenCLKernel = OpenCLObject<cl_kernel, clReleaseKernel>;

/// A program built for one device, with its context and one in-order queue. For one thread at a time.
/// What it makes is null, and what it does gives false, when the runtime reports a failure or an argument is null.
class OpenCLProgram {
public:
    /// Null on failure, with the reason, such as the compiler's log, in `error`.
    static std::unique_ptr<OpenCLProgram> Build(cl_device_id device, const char* source, const char* options,
                                                QString& error);

    OpenCLKernel Kernel(const char* name) const;
    /// With `contents`, the buffer starts as a copy of that many bytes.
    OpenCLBuffer Buffer(cl_mem_flags access, size_t bytes, const void* contents = nullptr) const;

    /// Queues `items` work items; a `groupSize` of 0 leaves the grouping to the runtime. The arguments are buffers
    /// or values of the kernel's exact types.
    template <typename... Arguments>
    bool Launch(const OpenCLKernel& kernel, size_t items, size_t groupSize, const Arguments&... arguments) const {
        cl_uint index = 0;
        return kernel && (SetArgument(kernel, index++, arguments) && ...) && Enqueue(kernel, items, groupSize);
    }

    /// These two wait for the transfer, and so for everything queued before it.
    bool Write(const OpenCLBuffer& buffer, const void* from, size_t bytes, size_t offset = 0) const;
    bool Read(const OpenCLBuffer& buffer, void* to, size_t bytes, size_t offset = 0) const;

    cl_command_queue Queue() const { return m_queue.get(); }

private:
    OpenCLProgram() = default;

    template <typename T>
    static bool SetArgument(const OpenCLKernel& kernel, cl_uint index, const T& value) {
        return clSetKernelArg(kernel.get(), index, sizeof(T), &value) == CL_SUCCESS;
    }
    static bool SetArgument(const OpenCLKernel& kernel, cl_uint index, const OpenCLBuffer& buffer) {
        return buffer && SetArgument(kernel, index, buffer.get());
    }
    bool Enqueue(const OpenCLKernel& kernel, size_t items, size_t groupSize) const;

    OpenCLObject<cl_context, clReleaseContext> m_context;
    OpenCLObject<cl_command_queue, clReleaseCommandQueue> m_queue;
    OpenCLObject<cl_program, clReleaseProgram> m_program;
};
