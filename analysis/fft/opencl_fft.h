#pragma once

#include <memory>

#include "analysis/fft/fft_device.h"
#include "common/opencl/opencl_session.h"

/// Windows and radix-2 transforms on an OpenCL device with double precision. For one thread at a time.
class OpenClFft : public FftDevice {
public:
    /// Null when the kernels cannot be built; the reason goes to the debug output.
    static std::unique_ptr<OpenClFft> Open(cl_device_id device);

    std::optional<std::vector<double>> GenWindow(FftWindow window, size_t length) override;
    std::optional<std::vector<std::complex<double>>> Transform(std::span<const double> values) override;

private:
    explicit OpenClFft(OpenClSession session) : m_session(std::move(session)) {}

    bool PrepareBuffers(size_t length);

    OpenClSession m_session;
    ClKernel m_bitReversal;
    ClKernel m_butterfly;
    ClKernel m_genWindow;

    size_t m_length = 0;  ///< that the buffers were made for
    ClBuffer m_values;
    ClBuffer m_table;
    ClBuffer m_points;
};
