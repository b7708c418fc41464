#include "display/persist/persist_draw_ocl.h"

#include <QLoggingCategory>

#include "common/opencl/opencl_session.h"

struct PersistDrawOCL::Device {
    OpenClSession session;
    ClKernel drawLines;
    ClKernel merge;
};

namespace {

Q_LOGGING_CATEGORY(persistLog, "osq.display.persistence", QtWarningMsg)

constexpr size_t kGroupSize = 256;

constexpr char kKernels[] = R"(
kernel void drawLinesBatch(global const int* tops, global const int* bottoms, global uint* hits, int width, uint frame)
{
    const int x = get_global_id(0);
    if (x >= width)
        return;
    for (int y = tops[x]; y <= bottoms[x]; ++y)
        hits[y * width + x] = frame;
}

kernel void mergeAndRGBA(global const uint* hits, global uint* pixels, int count, uint oldest, uint newest,
                         uint newestColor, uint pastColor)
{
    const int index = get_global_id(0);
    if (index < count)
        pixels[index] = hits[index] == newest ? newestColor : hits[index] >= oldest ? pastColor : 0;
}
)";

class DeviceHitPlane final : public HitPlane {
public:
    DeviceHitPlane(std::shared_ptr<const PersistDrawOCL::Device> device, QSize size)
        : m_device(std::move(device)),
          m_width(size.width()),
          m_pixelCount(size.width() * size.height()),
          m_tops(m_device->session.Buffer(CL_MEM_READ_ONLY, ColumnBytes())),
          m_bottoms(m_device->session.Buffer(CL_MEM_READ_ONLY, ColumnBytes())),
          m_hits(m_device->session.Buffer(CL_MEM_READ_WRITE, PlaneBytes())),
          m_pixels(m_device->session.Buffer(CL_MEM_WRITE_ONLY, PlaneBytes())) {}

    bool Prepare() { return m_tops && m_bottoms && m_hits && m_pixels && m_device->session.Zero(m_hits, PlaneBytes()); }

    QImage Merge(const TraceShape& trace, FrameSpan frames, PersistColors colors) override {
        const OpenClSession& session = m_device->session;
        QImage picture(trace.Size(), QImage::Format_ARGB32_Premultiplied);
        const bool done =
            !picture.isNull() && session.Write(m_tops, trace.Tops().data(), ColumnBytes()) &&
            session.Write(m_bottoms, trace.Bottoms().data(), ColumnBytes()) &&
            session.Run(m_device->drawLines, m_width, kGroupSize, m_tops, m_bottoms, m_hits, m_width, frames.newest) &&
            session.Run(m_device->merge, m_pixelCount, kGroupSize, m_hits, m_pixels, m_pixelCount, frames.oldest,
                        frames.newest, colors.newest, colors.past) &&
            session.Read(m_pixels, picture.bits(), PlaneBytes());
        return done ? picture : QImage();
    }

private:
    size_t ColumnBytes() const { return m_width * sizeof(cl_int); }
    size_t PlaneBytes() const { return m_pixelCount * sizeof(cl_uint); }

    std::shared_ptr<const PersistDrawOCL::Device> m_device;
    cl_int m_width;
    cl_int m_pixelCount;
    ClBuffer m_tops;
    ClBuffer m_bottoms;
    ClBuffer m_hits;
    ClBuffer m_pixels;
};

cl_device_id ChooseDevice() {
    cl_int error = CL_SUCCESS;
    const std::vector<cl_platform_id> platforms = OpenClPlatforms(&error);
    if (platforms.empty()) {
        qCWarning(persistLog) << "PersistDrawOCL: No OpenCL platforms found, err=" << error;
        return nullptr;
    }
    for (const cl_device_type type : {CL_DEVICE_TYPE_GPU, CL_DEVICE_TYPE_CPU}) {
        for (cl_platform_id platform : platforms) {
            if (cl_device_id device = FirstOpenClDevice(platform, type)) {
                qCDebug(persistLog) << "PersistDrawOCL: device =" << OpenClDeviceName(device);
                return device;
            }
        }
    }
    qCWarning(persistLog) << "PersistDrawOCL: No OpenCL device found";
    return nullptr;
}

ClKernel LoadKernel(const OpenClSession& session, const char* name) {
    cl_int error = CL_SUCCESS;
    ClKernel kernel = session.Kernel(name, &error);
    if (!kernel) {
        qCWarning(persistLog) << name << "kernel failed" << error;
    }
    return kernel;
}

}  // namespace

std::unique_ptr<PersistDrawOCL> PersistDrawOCL::Create() {
    cl_device_id device = ChooseDevice();
    if (!device) {
        return nullptr;
    }
    OpenClSession::Failure failure;
    std::optional<OpenClSession> session = OpenClSession::Open(device, kKernels, "-cl-std=CL1.2", &failure);
    if (!session) {
        if (failure.buildLog.isEmpty()) {
            qCWarning(persistLog).noquote() << failure.call << "failed" << failure.code;
        } else {
            qCWarning(persistLog).noquote() << "PersistDrawOCL kernel build error:\n" << failure.buildLog;
        }
        return nullptr;
    }
    ClKernel drawLines = LoadKernel(*session, "drawLinesBatch");
    ClKernel merge = LoadKernel(*session, "mergeAndRGBA");
    if (!drawLines || !merge) {
        return nullptr;
    }
    auto renderer = std::make_unique<PersistDrawOCL>(
        std::make_shared<const Device>(Device{std::move(*session), std::move(drawLines), std::move(merge)}));

    // Some drivers finish compiling at the first launch, which a trial run keeps off the draw thread.
    const QSize trialSize(1024, 512);
    const auto trial = renderer->MakePlane(trialSize);
    if (!trial || trial->Merge(TraceShape(trialSize), {1, 1}, PersistColors(Qt::white)).isNull()) {
        return nullptr;
    }
    return renderer;
}

std::unique_ptr<HitPlane> PersistDrawOCL::MakePlane(QSize size) const {
    auto plane = std::make_unique<DeviceHitPlane>(m_device, size);
    if (!plane->Prepare()) {
        qCWarning(persistLog) << "PersistDrawOCL: allocBufferSet failed for" << size.width() << "x" << size.height();
        return nullptr;
    }
    return plane;
}
