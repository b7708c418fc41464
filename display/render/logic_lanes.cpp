#include "display/render/logic_lanes.h"

#include "common/wave/wave_factory.h"
#include "display/painting.h"
#include "display/render/trace_pipeline.h"
#include "display/value_texts.h"

namespace {

/// Between a lane's edges and its high and low level.
constexpr int kLaneInset = 2;
constexpr int kBevel = 2;

struct LevelSource {
    const LaWaveBase& wave;
    FoldCache& folds;

    double At(int64_t index) const { return wave.GetSample(index); }
    Extremes Over(int64_t first, int64_t end) const {
        const BitRange bits = wave.Words().Bits(first, end, &folds);
        return {bits.alwaysHigh & wave.Mask() ? 1.0 : 0.0, bits.everHigh & wave.Mask() ? 1.0 : 0.0};
    }
};

QList<int> InputsOf(const LA_CH_SETTING& lane) {
    return {lane.bits.begin(), lane.bits.begin() + std::min<int>(lane.bitCount, kLogicWordBits)};
}

void ConvertLaChToPixmap(RenderJob& job, QImage& picture, const LA_CH_SETTING& lane, const QRect& levels) {
    const auto wave = createLaChWave(job.frame, lane.bits[0]);
    TraceShape shape(picture.size());
    TraceRunInto(
        shape, TraceRun::InView(wave->Axis(), job.panel, picture.width()), LevelSource{*wave, job.folds},
        [&](double level) { return level > 0 ? levels.top() : levels.bottom(); }, TraceStyle::Steps);
    shape.PaintOnto(picture, job.theme.Ink(LaneColor(lane.colorIndex)));
}

/// A box is open at the picture's left edge, and the last one is open to the right.
void DrawBusBox(QPainter& painter, const BusBox& box, bool isLast, int top, int bottom) {
    const int middle = (top + bottom) / 2;
    const int bevel = isLast ? 0 : std::min(kBevel, (box.right - box.left) / 2);
    const int left = box.left > 0 ? box.left + bevel : 0;
    const int right = box.right - bevel;
    QVector<QLine> lines{{left, top, right, top}, {left, bottom, right, bottom}};
    if (box.left > 0) {
        lines << QLine(left, top, box.left, middle) << QLine(left, bottom, box.left, middle);
    }
    if (!isLast) {
        lines << QLine(right, top, box.right, middle) << QLine(right, bottom, box.right, middle)
              << QLine(box.right, top, box.right, bottom);
    }
    painter.drawLines(lines);
}

void ConvertLaBusToPixmap(RenderJob& job, QImage& picture, const LA_CH_SETTING& lane, const QRect& levels) {
    const auto wave = createLaBusWave(job.frame, InputsOf(lane));
    const std::vector<BusBox> boxes = FindBusBoxes(*wave, job.panel, picture.width(), job.folds);

    QPainter painter(&picture);
    painter.setFont(job.setting.font);
    painter.setPen(job.theme.Ink(LaneColor(lane.colorIndex)));
    const QFontMetrics metrics = painter.fontMetrics();
    const bool highEnough = metrics.height() < levels.height() + 2 * kLaneInset;
    const int leastWidth = BusLaneText(lane, UINT16_MAX).size() * metrics.horizontalAdvance(u'0');
    for (const BusBox& box : boxes) {
        const bool isLast = &box == &boxes.back();
        DrawBusBox(painter, box, isLast, levels.top(), levels.bottom());
        const int width = box.right - box.left;
        if (!highEnough || (!isLast && width <= leastWidth)) {
            continue;
        }
        if (const QString text = BusLaneText(lane, box.word); metrics.horizontalAdvance(text) <= width) {
            painter.drawText(QRect(box.left, levels.top(), width, levels.height()), Qt::AlignCenter, text);
        }
    }
}

}  // namespace

std::vector<BusBox> FindBusBoxes(const LaBusWaveBase& wave, TimeWindow window, int width, FoldCache& folds) {
    const TraceRun run = TraceRun::InView(wave.Axis(), window, width);
    if (run.range.Count() <= 0) {
        return {};
    }
    std::vector<BusBox> boxes;
    int left = std::max(run.Column(run.range.first) - 1, 0);
    int64_t lastShown = run.range.first;
    run.ForEachColumn(width, [&](int column, int64_t first, int64_t end) {
        const int64_t before = std::max(first - 1, run.range.first);
        if (column > left && (wave.Words().Bits(before, end, &folds).Changing() & wave.Mask()) != 0) {
            boxes.push_back({left, column, wave.GetSample(before)});
            left = column;
        }
        lastShown = end - 1;
    });
    lastShown = std::max(lastShown, run.FirstInColumn(0) - 1);
    if (const int right = std::min(run.Column(run.range.last), width); left <= right) {
        boxes.push_back({left, right, wave.GetSample(lastShown)});
    }
    return boxes;
}

QString BusLaneText(const LA_CH_SETTING& lane, int word) {
    const QList<int> inputs = InputsOf(lane);
    uint64_t value = 0;
    for (int bit = 0; bit < inputs.size(); ++bit) {
        if (inputs[bit] >= 0 && inputs[bit] < kLogicWordBits && (word >> inputs[bit] & 1) != 0) {
            value |= uint64_t{1} << bit;
        }
    }
    return BusValueText(value, inputs.size(), lane.format);
}

QImage ConvertDigitalWaveToPixmap(RenderJob& job, int row) {
    const QList<LA_CH_SETTING>& lanes = job.panel.laChannelList;
    const QRect region = job.setting.DrawingRegion(row);
    const QRect column = job.setting.Rect(row, AreaElement::kLogicLabels);
    if (!job.panel.laOn || job.panel.laZone != row || lanes.isEmpty() || job.frame.laDataType.isEmpty() ||
        region.isEmpty() || column.isEmpty()) {
        return {};
    }

    QImage picture = TransparentImage(region.size());
    const int laneHeight = column.height() / lanes.size();
    for (int index = 0; index < lanes.size(); ++index) {
        const LA_CH_SETTING& lane = lanes[index];
        const bool isBus = lane.kind == LaLaneKind::Bus;
        if ((!isBus && lane.kind != LaLaneKind::Channel) || job.frame.laDataType.value(lane.bits[0]) == 0) {
            continue;
        }
        const QRect rect(0, column.top() - region.top() + index * laneHeight, region.width(), laneHeight + 1);
        if (index % 2 == 0) {
            QPainter(&picture).fillRect(rect, job.theme.LaneStripe());
        }
        const QRect levels = rect.adjusted(0, kLaneInset, 0, -kLaneInset);
        (isBus ? ConvertLaBusToPixmap : ConvertLaChToPixmap)(job, picture, lane, levels);
    }
    return picture;
}
