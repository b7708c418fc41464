#include "display/render/analog_traces.h"

#include "common/color/color_table.h"
#include "common/wave/wave_factory.h"
#include "display/painting.h"
#include "display/render/trace_pipeline.h"

namespace {

constexpr int64_t kMaxPersistedInterpolation = 200;

struct SinXSource {
    const SampleView& samples;
    const SinXKernel& kernel;

    double At(int64_t point) const { return kernel.At(samples, point); }
};

/// One channel of a frame with the scales and style that it is drawn in.
struct AnalogTrace {
    const WaveBase& wave;
    const CH_SCALE& codes;
    VerticalScale scale;
    bool interpolate;
    bool dots;

    TraceShape Shape(const TraceRun& run, QSize size, FoldCache& folds) const {
        TraceShape shape(size);
        const auto toY = [this](double code) { return scale.Y(codes.TipVolts(code)); };
        if (!interpolate) {
            TraceRunInto(shape, run, CodeSource{wave.Samples(), folds}, toY,
                         dots ? TraceStyle::Dots : TraceStyle::Lines);
            return shape;
        }
        // About a point for every second column, so that the curve has no corners however far it is stretched.
        const int factor = ToPixelWithin(run.stepX / 2, 2, 512);
        SinXKernel kernel(factor);
        kernel.Normalise();
        const TraceRun points{{run.range.first * factor, run.range.last * factor}, run.firstX, run.stepX / factor};
        JoinSamplesInto(shape, points, SinXSource{wave.Samples(), kernel}, toY, TraceStyle::Lines);
        return shape;
    }
};

/// Null when the frame has no samples or no scale for the channel.
std::unique_ptr<WaveBase> DrawableWave(const WAVE_DATA& frame, int channel) {
    if (channel < 0 || channel >= std::min(frame.chScale.size(), kMaxChannels)) {
        return nullptr;
    }
    auto wave = CreateWave(frame, channel);
    return wave->GetCount() > 0 ? std::move(wave) : nullptr;
}

void ShadeOutsideView(QImage& picture, const WaveBase& wave, const CtrlPanelParam& panel) {
    const int width = picture.width();
    const auto edge = [&](int x) {
        return ToPixel(std::trunc(wave.PixelToIndex(panel, x, 0, width)) * width / wave.GetCount());
    };
    QPainter painter(&picture);
    painter.fillRect(0, 0, edge(0), picture.height(), Qt::lightGray);
    painter.fillRect(Corners(edge(width), 0, width - 1, picture.height() - 1), Qt::lightGray);
}

}  // namespace

bool IsSparseEnoughToInterpolate(const CtrlPanelParam& panel, int64_t periodPs) {
    return !panel.IsRollOrStream() &&
           std::floor(TimeWindow(panel).Span() / static_cast<double>(periodPs)) <= SinX_Helper::kMaxScreenSamples;
}

std::vector<ChannelShape> TraceRow(RenderJob& job, const CtrlPanelParam& panel, int row, QSize size, TraceUse use) {
    std::vector<ChannelShape> traces;
    for (const int channel : DrawOrder(panel)) {
        const auto wave = panel.IsShownInRow(channel, row) ? DrawableWave(job.frame, channel) : nullptr;
        if (!wave || size.isEmpty()) {
            continue;
        }
        const TraceRun run = TraceRun::InView(wave->Axis(), panel, size.width());
        const bool sparse = use == TraceUse::Persistence
                                ? run.range.last - run.range.first <= kMaxPersistedInterpolation
                                : IsSparseEnoughToInterpolate(panel, wave->Axis().PeriodPs());
        const AnalogTrace trace{*wave, job.frame.chScale[channel],
                                VerticalScale(size.height(), panel.voltDiv[channel], panel.vertOffset[channel]),
                                sparse && panel.UsesSinX(channel),
                                use == TraceUse::Standard && panel.DrawsDots(channel)};
        traces.push_back({channel, trace.Shape(run, size, job.folds)});
    }
    return traces;
}

void PaintTraces(QImage& picture, const std::vector<ChannelShape>& traces, const Theme& theme) {
    for (const ChannelShape& trace : traces) {
        if (picture.isNull()) {
            picture = TransparentImage(trace.shape.Size());
        }
        trace.shape.PaintOnto(picture, theme.Ink(ChannelColor(trace.channel)));
    }
}

QImage ConvertZoomWaveToPixmap(RenderJob& job) {
    const CtrlPanelParam& panel = job.panel;
    const QSize size = job.setting.Rect(0, AreaElement::kZoomPicture).size();
    if (panel.zoomViewMode == ZoomView::Off || size.isEmpty()) {
        return {};
    }
    const int usedRows = (1 << job.setting.RowCount()) - 1;
    QImage picture;
    for (const int channel : DrawOrder(panel)) {
        const auto wave = panel.channelVisible[channel] & usedRows ? DrawableWave(job.frame, channel) : nullptr;
        if (!wave) {
            continue;
        }
        if (picture.isNull()) {
            picture = TransparentImage(size);
            ShadeOutsideView(picture, *wave, panel);
        }
        const int count = wave->GetCount();
        const AnalogTrace trace{
            *wave, job.frame.chScale[channel],
            VerticalScale(size.height(), panel.voltDiv[channel], panel.vertOffset[channel]),
            !panel.IsRollOrStream() && panel.UsesSinX(channel) && count <= SinX_Helper::kMaxScreenSamples,
            panel.DrawsDots(channel)};
        const TraceRun whole{{0, count - 1}, 0, static_cast<double>(size.width()) / count};
        trace.Shape(whole, size, job.folds).PaintOnto(picture, job.theme.Ink(ChannelColor(channel)));
    }
    return picture;
}

QImage ConvertRefWaveToPixmap_Std(RenderJob& job, const QList<REF_CH_INFO>& references, int row) {
    const CtrlPanelParam& panel = job.panel;
    const QSize size = job.RowSize(row);
    QImage picture;
    for (const REF_CH_INFO& reference : references) {
        const int channel = reference.sourceChannel;
        const auto wave = reference.IsDrawnInRow(row) ? DrawableWave(reference.frame, channel) : nullptr;
        if (!wave || size.isEmpty()) {
            continue;
        }
        if (picture.isNull()) {
            picture = TransparentImage(size);
        }
        const AnalogTrace trace{*wave, reference.frame.chScale[channel],
                                VerticalScale(size.height(), reference.voltDiv, reference.offset),
                                panel.UsesSinX(channel) && IsSparseEnoughToInterpolate(panel, wave->Axis().PeriodPs()),
                                panel.DrawsDots(channel)};
        const TimeWindow window(panel.timeDiv, panel.horzPosition + reference.horzPosition);
        trace.Shape(TraceRun::InView(wave->Axis(), window, size.width()), size, job.folds)
            .PaintOnto(picture, job.theme.Ink(reference.color));
    }
    return picture;
}
