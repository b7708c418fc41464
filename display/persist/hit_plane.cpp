#include "display/persist/hit_plane.h"

namespace {

/// Merging is bound by memory, so a few threads are as good as many, and below this size one is.
constexpr int kMergeThreads = 4;
constexpr int64_t kParallelPixels = 500'000;

class HostHitPlane final : public HitPlane {
public:
    explicit HostHitPlane(QSize size) : m_lastHits(static_cast<size_t>(size.width()) * size.height()) {}

    QImage Merge(const TraceShape& trace, FrameSpan frames, PersistColors colors) override {
        trace.Stamp(m_lastHits.data(), frames.newest);
        QImage picture(trace.Size(), QImage::Format_ARGB32_Premultiplied);
        if (picture.isNull()) {
            return picture;
        }
        auto* pixels = reinterpret_cast<QRgb*>(picture.bits());
        const uint32_t* hits = m_lastHits.data();
        const int64_t count = std::ssize(m_lastHits);
#pragma omp parallel for simd schedule(static) firstprivate(frames, colors) \
    num_threads(kMergeThreads) if (parallel                                 \
                                   : count >= kParallelPixels)
        for (int64_t index = 0; index < count; ++index) {
            const QRgb past = hits[index] >= frames.oldest ? colors.past : 0;
            pixels[index] = hits[index] == frames.newest ? colors.newest : past;
        }
        return picture;
    }

private:
    std::vector<uint32_t> m_lastHits;
};

}  // namespace

std::unique_ptr<HitPlane> MakeHostHitPlane(QSize size) {
    return std::make_unique<HostHitPlane>(size);
}
