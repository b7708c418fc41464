#include "display/render/result_traces.h"

#include "common/wave/wave_factory.h"
#include "display/painting.h"
#include "display/render/analog_traces.h"
#include "display/render/trace_pipeline.h"
#include "display/spectrum_scale.h"

namespace {

/// An XY figure of more points is thinned out evenly, and then dotted, since its points are no longer neighbours.
constexpr int64_t kMaxXyPoints = 50'000;

ValueSource ValuesOf(const WAVE_CAL_DATA& result) {
    return {{result.values.constData(), static_cast<size_t>(result.values.size())}};
}

void DrawTimeMath(QImage& picture, const WAVE_CAL_DATA& result, TraceRun run, const VerticalScale& scale) {
    TraceShape shape(picture.size());
    const auto toY = [&](double value) { return scale.Y(value); };
    const int64_t lastValue = result.values.size() - 1;
    if (result.interpolated) {
        // The values start on the first sample in view.
        const int factor = SinX_Helper::Factor(SinX_Helper::SpanSamples(run.range));
        const IndexRange points{0, std::min(lastValue, (run.range.last - run.range.first) * factor)};
        JoinSamplesInto(shape, {points, run.firstX, run.stepX / factor}, ValuesOf(result), toY, TraceStyle::Lines);
    } else {
        run.range.last = std::min(run.range.last, lastValue);
        TraceRunInto(shape, run, ValuesOf(result), toY, TraceStyle::Lines);
    }
    shape.PaintOnto(picture, kMathColor);
}

/// Both axes have the vertical scale, so that a circle is round.
void DrawXyMath(QImage& picture, const WAVE_CAL_DATA& result, IndexRange range, const VerticalScale& scale) {
    const int64_t lastPoint = std::min(result.values.size(), result.xValues.size()) - 1;
    range = result.interpolated ? IndexRange{0, lastPoint} : IndexRange{range.first, std::min(range.last, lastPoint)};
    const int64_t stride = std::max<int64_t>((range.Count() + kMaxXyPoints - 1) / kMaxXyPoints, 1);

    QPolygon points;
    for (int64_t index = range.first; index <= range.last; index += stride) {
        const QPoint point(picture.width() / 2 + scale.Rise(result.xValues[static_cast<int>(index)]),
                           scale.Y(result.values[static_cast<int>(index)]));
        if (points.isEmpty() || point != points.last()) {
            points.append(point);
        }
    }
    QPainter painter(&picture);
    painter.setPen(kMathColor);
    if (stride == 1 && points.size() > 1) {
        painter.drawPolyline(points);
    } else {
        painter.drawPoints(points);
    }
}

/// Keeps each label inside the picture and clear of those before it.
void DrawPeaks(QImage& picture, const QFont& font, const QList<std::pair<QPoint, QString>>& peaks) {
    QPainter painter(&picture);
    painter.setPen(kMathColor);
    painter.setFont(font);
    const int height = painter.fontMetrics().height();
    QRegion taken;
    for (const auto& [point, text] : peaks) {
        DrawPointMark(painter, point, 2);
        const int width = TextWidth(font, text) + 2;
        QRect label(ToPixelWithin(point.x() - width / 2, 0, picture.width() - width),
                    ToPixelWithin(point.y() - height - 3, 0, picture.height() - height), width, height);
        while (taken.intersects(label) && label.top() >= height) {
            label.translate(0, -height);
        }
        if (!taken.intersects(label)) {
            painter.drawText(label, Qt::AlignCenter, text);
            taken += label;
        }
    }
}

}  // namespace

QImage ConvertMathToPixmap(const RenderJob& job, const QList<WAVE_CAL_DATA>& results, int row) {
    const QSize size = job.RowSize(row);
    if ((job.panel.mathVisible >> row & 1) == 0 || job.frame.chScale.isEmpty() || size.isEmpty()) {
        return {};
    }
    const QList<_OneMathSettings>& items = job.panel.mathSettings.items;
    QImage picture;
    for (int index = 0; index < std::min(results.size(), items.size()); ++index) {
        const WAVE_CAL_DATA& result = results[index];
        const _OneMathSettings& item = items[index];
        const MathWave wave(job.frame, result.source1);
        // Interpolated values cover only the screen that they were computed for.
        const bool outdated = result.interpolated && !IsSparseEnoughToInterpolate(job.panel, wave.Axis().PeriodPs());
        if (!result.valid || !item.enabled || wave.GetCount() == 0 || outdated) {
            continue;
        }
        if (picture.isNull()) {
            picture = TransparentImage(size);
        }
        const TraceRun run = TraceRun::InView(wave.Axis(), job.panel, size.width());
        const VerticalScale scale(size.height(), item.voltDiv, item.offset);
        if (item.mathType == MathType::XY) {
            DrawXyMath(picture, result, run.range, scale);
        } else {
            DrawTimeMath(picture, result, run, scale);
        }
    }
    return picture;
}

QImage ConvertFFTToPixmap(const RenderJob& job, const QList<WAVE_CAL_DATA>& results) {
    const QSize size = job.setting.spectrumRects.value(SpectrumElement::kDrawing).size();
    const _OneFFTSettings item = job.panel.fftSettings.items.value(0);
    const WAVE_CAL_DATA result = results.value(0);
    if (!item.enabled || !result.valid || result.values.size() < 2 || job.frame.chScale.isEmpty() || size.isEmpty()) {
        return {};
    }

    FFTWave wave(job.frame, result.source1);
    wave.AppendResult(result);
    const auto binAt = [&](int x) { return static_cast<int64_t>(wave.PixelToIndex(job.panel, x, 0, size.width())); };
    const auto xOf = [&](int64_t bin) {
        return wave.IndexToPixel(job.panel, static_cast<double>(bin), 0, size.width());
    };
    const IndexRange bins{std::max<int64_t>(binAt(0) - 1, 0),
                          std::min<int64_t>(binAt(size.width()) + 1, result.values.size() - 1)};
    const SpectrumScale scale(item);
    const auto toY = [&](double level) {
        return ToPixel(scale.Divisions(level) * (size.height() + 1) / kVertDivisions);
    };

    QImage picture = TransparentImage(size);
    TraceShape shape(size);
    TraceRunInto(shape, {bins, xOf(bins.first), xOf(1) - xOf(0)}, ValuesOf(result), toY, TraceStyle::Lines);
    shape.PaintOnto(picture, kMathColor);

    QList<std::pair<QPoint, QString>> peaks;
    for (const int64_t bin : result.peakIndexes.mid(0, item.peakOn ? result.peakValues.size() : 0)) {
        if (bin >= bins.first && bin <= bins.last && xOf(bin) > -1 && xOf(bin) <= size.width()) {
            const double level = result.values[static_cast<int>(bin)];
            peaks.append({{ToPixel(xOf(bin)), toY(level)}, scale.Text(level)});
        }
    }
    DrawPeaks(picture, job.setting.font, peaks);
    return picture;
}
