#include "display/render/hur_glow.h"

#include "common/color/color_table.h"
#include "common/frame/hur_history.h"
#include "common/wave/time_axis.h"
#include "display/painting.h"
#include "display/pixel_math.h"

namespace {

/// The bins at both ends hold no settled samples.
constexpr int kFirstBin = 12;
constexpr int kLastBin = 1012;
constexpr int kTriggerBin = 513;

constexpr int kMaxGlowRadius = 4;
/// Of 256: a hit shows at half the channel's brightness, so that the newest trace stands out.
constexpr int kHitLevel = 128;
/// Halved for each pixel of distance from the hit.
constexpr int kGlowLevel = 192;

/// The brightness of each pixel, from 0 to kHitLevel.
class GlowPlane {
public:
    GlowPlane(QSize size, QSize radius)
        : m_size(size), m_radius(radius), m_levels(static_cast<size_t>(size.width()) * size.height()) {}

    void AddHit(int x, int y) {
        const QRect picture(QPoint(), m_size);
        if (!picture.contains(x, y)) {
            return;
        }
        const QRect glow =
            picture & Corners(x - m_radius.width(), y - m_radius.height(), x + m_radius.width(), y + m_radius.height());
        for (int row = glow.top(); row <= glow.bottom(); ++row) {
            for (int column = glow.left(); column <= glow.right(); ++column) {
                uint8_t& level = m_levels[static_cast<size_t>(row) * m_size.width() + column];
                const int added = kGlowLevel >> (std::abs(column - x) + std::abs(row - y));
                level = static_cast<uint8_t>(std::min(level + added, kHitLevel));
            }
        }
    }

    /// Channels mix by a bitwise OR. Dimming fades into the background, so on white it is done by transparency.
    void MixInto(QImage& picture, const QColor& color, bool whiteBackground) const {
        std::array<QRgb, kHitLevel + 1> palette{};
        for (int level = 1; level <= kHitLevel; ++level) {
            palette[level] = qRgba(color.red() * level >> 8, color.green() * level >> 8, color.blue() * level >> 8,
                                   whiteBackground ? level : 255);
        }
        auto* pixels = reinterpret_cast<QRgb*>(picture.bits());
        for (size_t index = 0; index < m_levels.size(); ++index) {
            pixels[index] |= palette[m_levels[index]];
        }
    }

private:
    QSize m_size;
    QSize m_radius;
    std::vector<uint8_t> m_levels;
};

GlowPlane PlotHits(const RenderJob& job, int channel, const std::vector<int32_t>& counts, QSize size) {
    const CH_SCALE& scale = job.frame.chScale[channel];
    const auto periodPs = static_cast<double>(SamplePeriodPs(job.frame.sampleRate));
    const double spanPs = TimeWindow(job.panel).Span();
    const double voltDiv = static_cast<double>(job.panel.voltDiv[channel]) / 1e6;
    const double screenVolts = kVertDivisions * voltDiv;
    const double bottomVolts = -screenVolts / 2 - voltDiv * job.panel.vertOffset[channel];

    // The glow closes the gaps that open between bins and codes when the histogram is magnified.
    const auto radius = [](double magnification) { return ToPixelWithin(std::ceil(magnification), 0, kMaxGlowRadius); };
    const double codeRangeVolts = (HurHistory::kCodes - 1) * scale.gain * scale.probeRatio;
    GlowPlane plane(
        size, {radius(HurHistory::kTimeBins / std::floor(spanPs / periodPs)), radius(codeRangeVolts / screenVolts)});

    std::array<int, HurHistory::kCodes> rowOfCode{};
    for (int code = 0; code < HurHistory::kCodes; ++code) {
        rowOfCode[code] = ToPixel(size.height() - (scale.TipVolts(code) - bottomVolts) / screenVolts * size.height());
    }
    const double movedPs = static_cast<double>(job.panel.horzPosition) - static_cast<double>(job.frame.horzPosition);
    for (int bin = kFirstBin; bin <= kLastBin; ++bin) {
        const int x = ToPixel(((bin - kTriggerBin) * periodPs + movedPs) * size.width() / spanPs + size.width() / 2);
        for (int code = 0; code < HurHistory::kCodes; ++code) {
            if (counts[bin * HurHistory::kCodes + code] != 0) {
                plane.AddHit(x, rowOfCode[code]);
            }
        }
    }
    return plane;
}

}  // namespace

QImage ConvertHurHistoryToPixmap(const RenderJob& job, int row) {
    const QSize size = job.RowSize(row);
    if (!job.frame.hurHistory || size.isEmpty()) {
        return {};
    }
    const int channels =
        std::min({job.panel.channelCount, job.frame.chDataType.size(), job.frame.chScale.size(), kMaxChannels});
    QImage picture = TransparentImage(size);
    for (int channel = 0; channel < channels && !picture.isNull(); ++channel) {
        if (!job.panel.IsShownInRow(channel, row)) {
            continue;
        }
        const std::vector<int32_t> counts = job.frame.hurHistory->SumMaps(channel);
        if (std::ranges::adjacent_find(counts, std::not_equal_to()) != counts.end()) {
            PlotHits(job, channel, counts, size)
                .MixInto(picture, job.theme.Ink(ChannelColor(channel)), job.theme.IsWhite());
        }
    }
    return picture;
}
