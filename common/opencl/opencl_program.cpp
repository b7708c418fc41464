#include "common/opencl/opencl_program.h"

namespace {

QString BuildLog(cl_program program, cl_device_id device) {
    size_t size = 0;
    clGetProgramBuildInfo(program, device, CL_PROGRAM_BUILD_LOG, 0, nullptr, &size);
    std::vector<char> log(size + 1);
    clGetProgramBuildInfo(program, device, CL_PROGRAM_BUILD_LOG, size, log.data(), nullptr);
    return QString::fromUtf8(log.data());
}

}  // namespace

std::unique_ptr<OpenCLProgram> OpenCLProgram::Build(cl_device_id device, const char* source, const char* options,
                                                    QString& error) {
    std::unique_ptr<OpenCLProgram> built(new OpenCLProgram);
    cl_int status = CL_SUCCESS;
    const auto failed = [&](const char* what) {
        if (status != CL_SUCCESS) {
            error = QStringLiteral("OpenCL: Failed to create %1 (%2)").arg(what).arg(status);
        }
        return status != CL_SUCCESS;
    };

    built->m_context.reset(clCreateContext(nullptr, 1, &device, nullptr, nullptr, &status));
    if (failed("context")) {
        return nullptr;
    }
    built->m_queue.reset(clCreateCommandQueue(built->m_context.get(), device, 0, &status));
    if (failed("command queue")) {
        return nullptr;
    }
    built->m_program.reset(clCreateProgramWithSource(built->m_context.get(), 1, &source, nullptr, &status));
    if (failed("program")) {
        return nullptr;
    }
    if (clBuildProgram(built->m_program.get(), 1, &device, options, nullptr, nullptr) != CL_SUCCESS) {
        error = "OpenCL build error: " + BuildLog(built->m_program.get(), device);
        return nullptr;
    }
    return built;
}

OpenCLKernel OpenCLProgram::Kernel(const char* name) const {
    return OpenCLKernel(clCreateKernel(m_program.get(), name, nullptr));
}

OpenCLBuffer OpenCLProgram::Buffer(cl_mem_flags access, size_t bytes, const void* contents) const {
    const cl_mem_flags flags = contents ? access | CL_MEM_COPY_HOST_PTR : access;
    return OpenCLBuffer(clCreateBuffer(m_context.get(), flags, bytes, const_cast<void*>(contents), nullptr));
}

bool OpenCLProgram::Write(const OpenCLBuffer& buffer, const void* from, size_t bytes, size_t offset) const {
    return buffer &&
           clEnqueueWriteBuffer(Queue(), buffer.get(), CL_TRUE, offset, bytes, from, 0, nullptr, nullptr) == CL_SUCCESS;
}

bool OpenCLProgram::Read(const OpenCLBuffer& buffer, void* to, size_t bytes, size_t offset) const {
    return buffer &&
           clEnqueueReadBuffer(Queue(), buffer.get(), CL_TRUE, offset, bytes, to, 0, nullptr, nullptr) == CL_SUCCESS;
}

bool OpenCLProgram::Enqueue(const OpenCLKernel& kernel, size_t items, size_t groupSize) const {
    return clEnqueueNDRangeKernel(Queue(), kernel.get(), 1, nullptr, &items, groupSize ? &groupSize : nullptr, 0,
                                  nullptr, nullptr) == CL_SUCCESS;
}
