#pragma once

#include <memory>
#include <optional>
#include <type_traits>
#include <vector>

#include <QString>

#define CL_TARGET_OPENCL_VERSION 120
#include <CL/cl.h>

struct ClRelease {
    void operator()(cl_context handle) const { clReleaseContext(handle); }
    void operator()(cl_command_queue handle) const { clReleaseCommandQueue(handle); }
    void operator()(cl_program handle) const { clReleaseProgram(handle); }
    void operator()(cl_kernel handle) const { clReleaseKernel(handle); }
    void operator()(cl_mem handle) const { clReleaseMemObject(handle); }
};

/// Owns an OpenCL object.
template <typename Handle>
using ClObject = std::unique_ptr<std::remove_pointer_t<Handle>, ClRelease>;
using ClKernel = ClObject<cl_kernel>;
using ClBuffer = ClObject<cl_mem>;

/// In the order of the loader; empty when there is none, with the loader's code in `error`.
std::vector<cl_platform_id> OpenClPlatforms(cl_int* error = nullptr);

/// The platform's first device of a type (CL_DEVICE_TYPE_GPU, ...); null when it has none.
cl_device_id FirstOpenClDevice(cl_platform_id platform, cl_device_type type);

QString OpenClDeviceName(cl_device_id device);

/// A context on one device, with an in-order queue and one built program. One thread at a time.
class OpenClSession {
public:
    struct Failure {
        QString call;  ///< the OpenCL function that failed
        cl_int code = CL_SUCCESS;
        QString buildLog;  ///< when that was clBuildProgram
    };

    /// Compiling may take seconds. Nothing, with the reason in `failure`, when a step fails.
    static std::optional<OpenClSession> Open(cl_device_id device, const char* source, const char* buildOptions,
                                             Failure* failure);

    /// Null on failure.
    ClKernel Kernel(const char* name, cl_int* error = nullptr) const;
    ClBuffer Buffer(cl_mem_flags flags, size_t bytes) const;

    /// Both wait until the bytes have been moved.
    bool Write(const ClBuffer& buffer, const void* data, size_t bytes) const;
    bool Read(const ClBuffer& buffer, void* data, size_t bytes) const;
    /// `bytes` is a multiple of four.
    bool Zero(const ClBuffer& buffer, size_t bytes) const;

    /// Queues a one-dimensional launch with buffers and plain values as its arguments. `items` is rounded up to a
    /// multiple of `groupSize`, so the kernel must ignore the surplus; with 0 the device chooses and nothing is added.
    template <typename... Arguments>
    bool Run(const ClKernel& kernel, size_t items, size_t groupSize, const Arguments&... arguments) const {
        cl_uint index = 0;
        return (SetArgument(kernel, index++, arguments) && ...) && Launch(kernel, items, groupSize);
    }

    cl_command_queue Queue() const { return m_queue.get(); }

private:
    OpenClSession() = default;

    template <typename Value>
    static bool SetArgument(const ClKernel& kernel, cl_uint index, const Value& value) {
        static_assert(std::is_trivially_copyable_v<Value>);
        return clSetKernelArg(kernel.get(), index, sizeof value, &value) == CL_SUCCESS;
    }
    static bool SetArgument(const ClKernel& kernel, cl_uint index, const ClBuffer& buffer);
    bool Launch(const ClKernel& kernel, size_t items, size_t groupSize) const;

    ClObject<cl_context> m_context;
    ClObject<cl_command_queue> m_queue;
    ClObject<cl_program> m_program;
};
