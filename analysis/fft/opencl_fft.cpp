#include "analysis/fft/opencl_fft.h"

#include "common/dsp/real_fft.h"
#include "platform/system.h"

namespace {

// The window numbers are those of FftWindow, and the shapes those of MakeWindow.
constexpr char kKernelSource[] = R"(
#pragma OPENCL EXTENSION cl_khr_fp64 : enable

kernel void bit_reversal(global double2* points, global const double* values, global const int* table) {
    const int i = get_global_id(0);
    points[i] = (double2)(values[table[i]], 0.0);
}

// One item for each pair of points that lie `span` apart.
kernel void fft_butterfly(global double2* points, const int span) {
    const int pair = get_global_id(0);
    const int place = pair & (span - 1);
    const int low = 2 * pair - place;
    double c;
    const double s = sincos(M_PI * place / span, &c);
    const double2 a = points[low];
    const double2 b = points[low + span];
    const double2 turned = (double2)(c * b.x + s * b.y, c * b.y - s * b.x);
    points[low] = a + turned;
    points[low + span] = a - turned;
}

kernel void gen_window(global double* weights, const int size, const int type) {
    const int i = get_global_id(0);
    const double position = (double)i / (size - 1);
    const double x = 2.0 * M_PI * position;
    const double sigmas = 2.5 * (i - size / 2) / (size / 2);
    double w = 0.0;
    switch (type) {
    case 0: w = i >= size / 4 && i < 3 * size / 4 ? 1.0 : 0.0; break;
    case 1: w = 0.42 - 0.5 * cos(x) + 0.08 * cos(2.0 * x); break;
    case 2: w = 0.5 - 0.5 * cos(x); break;
    case 3: w = 0.54 - 0.46 * cos(x); break;
    case 4: w = 0.35875 - 0.48829 * cos(x) + 0.14128 * cos(2.0 * x) - 0.01168 * cos(3.0 * x); break;
    case 5: w = i <= (size - 1) / 2 ? 2.0 * position : 2.0 - 2.0 * position; break;
    case 6: w = sin(M_PI * position); break;
    case 7: w = fabs(x - M_PI) > 1e-15 ? sin(x - M_PI) / (x - M_PI) : 1.0; break;
    case 8: w = exp(-0.5 * sigmas * sigmas); break;
    }
    weights[i] = w;
}
)";

/// Leaves the size of a work group to the device.
constexpr size_t kAnyGroupSize = 0;

}  // namespace

std::unique_ptr<OpenClFft> OpenClFft::Open(cl_device_id device) {
    OpenClSession::Failure failure;
    std::optional<OpenClSession> session = OpenClSession::Open(device, kKernelSource, "", &failure);
    if (!session) {
        platform::DebugOutput(failure.buildLog.isEmpty()
                                  ? QString("OpenCL: %1 failed (%2)").arg(failure.call).arg(failure.code)
                                  : QString("OpenCL build error: %1").arg(failure.buildLog));
        return nullptr;
    }
    std::unique_ptr<OpenClFft> fft(new OpenClFft(std::move(*session)));
    const std::pair<ClKernel*, const char*> kernels[] = {
        {&fft->m_bitReversal, "bit_reversal"}, {&fft->m_butterfly, "fft_butterfly"}, {&fft->m_genWindow, "gen_window"}};
    for (const auto& [kernel, name] : kernels) {
        *kernel = fft->m_session.Kernel(name);
        if (!*kernel) {
            platform::DebugOutput(QString("OpenCL: Failed to create %1 kernel").arg(name));
            return nullptr;
        }
    }
    return fft;
}

std::optional<std::vector<double>> OpenClFft::GenWindow(FftWindow window, size_t length) {
    std::vector<double> weights(length);
    const size_t bytes = std::span(weights).size_bytes();
    const ClBuffer buffer = m_session.Buffer(CL_MEM_WRITE_ONLY, bytes);
    if (!buffer ||
        !m_session.Run(m_genWindow, length, kAnyGroupSize, buffer, static_cast<cl_int>(length),
                       static_cast<cl_int>(window)) ||
        !m_session.Read(buffer, weights.data(), bytes)) {
        return std::nullopt;
    }
    return weights;
}

std::optional<std::vector<std::complex<double>>> OpenClFft::Transform(std::span<const double> values) {
    const size_t length = values.size();
    bool done = PrepareBuffers(length) && m_session.Write(m_values, values.data(), values.size_bytes()) &&
                m_session.Run(m_bitReversal, length, kAnyGroupSize, m_points, m_values, m_table);
    for (size_t span = 1; span < length && done; span *= 2) {
        done = m_session.Run(m_butterfly, length / 2, kAnyGroupSize, m_points, static_cast<cl_int>(span));
    }
    std::vector<std::complex<double>> bins(length / 2 + 1);
    if (!done || !m_session.Read(m_points, bins.data(), std::span(bins).size_bytes())) {
        return std::nullopt;
    }
    return bins;
}

bool OpenClFft::PrepareBuffers(size_t length) {
    if (length == m_length) {
        return true;
    }
    const std::vector<int32_t> table = MakeBitReversalTable(length);
    const size_t tableBytes = std::span(table).size_bytes();
    m_values = m_session.Buffer(CL_MEM_READ_ONLY, length * sizeof(cl_double));
    m_table = m_session.Buffer(CL_MEM_READ_ONLY, tableBytes);
    m_points = m_session.Buffer(CL_MEM_READ_WRITE, length * sizeof(cl_double2));
    const bool ready = m_values && m_table && m_points && m_session.Write(m_table, table.data(), tableBytes);
    m_length = ready ? length : 0;
    return ready;
}
