#include "common/opencl/opencl_session.h"

namespace {

/// Reads a text of which `query(size, buffer, sizeNeeded)` tells first the length, then the bytes.
template <typename Query>
QString InfoText(Query query) {
    size_t size = 0;
    if (query(0, nullptr, &size) != CL_SUCCESS) {
        return {};
    }
    std::vector<char> text(size + 1);
    query(size, text.data(), nullptr);
    return QString::fromUtf8(text.data());
}

}  // namespace

std::vector<cl_platform_id> OpenClPlatforms(cl_int* error) {
    cl_uint count = 0;
    cl_int code = clGetPlatformIDs(0, nullptr, &count);
    std::vector<cl_platform_id> platforms(code == CL_SUCCESS ? count : 0);
    if (!platforms.empty() && (code = clGetPlatformIDs(count, platforms.data(), nullptr)) != CL_SUCCESS) {
        platforms.clear();
    }
    if (error) {
        *error = code;
    }
    return platforms;
}

cl_device_id FirstOpenClDevice(cl_platform_id platform, cl_device_type type) {
    cl_device_id device = nullptr;
    return clGetDeviceIDs(platform, type, 1, &device, nullptr) == CL_SUCCESS ? device : nullptr;
}

QString OpenClDeviceName(cl_device_id device) {
    return InfoText([&](size_t size, char* text, size_t* needed) {
        return clGetDeviceInfo(device, CL_DEVICE_NAME, size, text, needed);
    });
}

std::optional<OpenClSession> OpenClSession::Open(cl_device_id device, const char* source, const char* buildOptions,
                                                 Failure* failure) {
    OpenClSession session;
    cl_int code = CL_SUCCESS;
    const auto fail = [&](const char* call, const QString& buildLog = {}) {
        *failure = {QLatin1String(call), code, buildLog};
        return std::nullopt;
    };

    session.m_context.reset(clCreateContext(nullptr, 1, &device, nullptr, nullptr, &code));
    if (!session.m_context) {
        return fail("clCreateContext");
    }
    session.m_queue.reset(clCreateCommandQueue(session.m_context.get(), device, 0, &code));
    if (!session.m_queue) {
        return fail("clCreateCommandQueue");
    }
    session.m_program.reset(clCreateProgramWithSource(session.m_context.get(), 1, &source, nullptr, &code));
    if (!session.m_program) {
        return fail("clCreateProgramWithSource");
    }
    code = clBuildProgram(session.m_program.get(), 1, &device, buildOptions, nullptr, nullptr);
    if (code != CL_SUCCESS) {
        return fail("clBuildProgram", InfoText([&](size_t size, char* text, size_t* needed) {
                        return clGetProgramBuildInfo(session.m_program.get(), device, CL_PROGRAM_BUILD_LOG, size, text,
                                                     needed);
                    }));
    }
    return session;
}

ClKernel OpenClSession::Kernel(const char* name, cl_int* error) const {
    return ClKernel(clCreateKernel(m_program.get(), name, error));
}

ClBuffer OpenClSession::Buffer(cl_mem_flags flags, size_t bytes) const {
    return ClBuffer(clCreateBuffer(m_context.get(), flags, bytes, nullptr, nullptr));
}

bool OpenClSession::Write(const ClBuffer& buffer, const void* data, size_t bytes) const {
    return clEnqueueWriteBuffer(Queue(), buffer.get(), CL_TRUE, 0, bytes, data, 0, nullptr, nullptr) == CL_SUCCESS;
}

bool OpenClSession::Read(const ClBuffer& buffer, void* data, size_t bytes) const {
    return clEnqueueReadBuffer(Queue(), buffer.get(), CL_TRUE, 0, bytes, data, 0, nullptr, nullptr) == CL_SUCCESS;
}

bool OpenClSession::Zero(const ClBuffer& buffer, size_t bytes) const {
    const cl_uint zero = 0;
    return clEnqueueFillBuffer(Queue(), buffer.get(), &zero, sizeof zero, 0, bytes, 0, nullptr, nullptr) == CL_SUCCESS;
}

bool OpenClSession::SetArgument(const ClKernel& kernel, cl_uint index, const ClBuffer& buffer) {
    const cl_mem handle = buffer.get();
    return clSetKernelArg(kernel.get(), index, sizeof(cl_mem), &handle) == CL_SUCCESS;
}

bool OpenClSession::Launch(const ClKernel& kernel, size_t items, size_t groupSize) const {
    const size_t rounded = groupSize ? (items + groupSize - 1) / groupSize * groupSize : items;
    return clEnqueueNDRangeKernel(Queue(), kernel.get(), 1, nullptr, &rounded, groupSize ? &groupSize : nullptr, 0,
                                  nullptr, nullptr) == CL_SUCCESS;
}
