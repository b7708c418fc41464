#include "tests/display/test_screen.h"

#include <QPainter>

TestScreen::TestScreen(const WAVE_DATA& shownFrame) : frame(shownFrame) {
    panel = PanelFor(frame);
    panel.AdoptTrigParams(triggers.Codes(), triggers.Objects());
    setting.font = QFont(QStringLiteral("Liberation Sans"), 10);
    setting.channelLimit = panel.channelCount;
    callbacks = {.frame = [this] { return frame; },
                 .references = [this] { return references; },
                 .mathResults = [this] { return math; },
                 .fftResults = [this] { return spectra; },
                 .paintSetting = [this] { return setting; },
                 .envSetting = [this](int) { return QVariant(scaleLabels); }};
    display.SetCallBackFnp(callbacks);
}

void TestScreen::UseBareRow(int width, int height) {
    size = {width, height};
    setting.areas[0] = AreaRects(AreaElement::kCount);
    setting.areas[0][AreaElement::kDrawing] = QRect(QPoint(), size);
}

void TestScreen::UseLiveLayout(QSize widgetSize) {
    size = widgetSize;
    setting.areas = LayOutLiveScreen(panel, references, size, setting.font);
}

QImage TestScreen::Paint() {
    QImage image(size, QImage::Format_RGB32);
    QPainter painter(&image);
    display.Paint(image.rect(), &painter, references);
    painter.end();
    return image;
}

QImage TestScreen::Draw() {
    display.UpdateThDraw();
    return Paint();
}

std::optional<DecodedLane::ItemRange> ListedLane::ItemsBetween(int64_t, int64_t) const {
    return items.empty() ? std::nullopt : std::optional(ItemRange{0, static_cast<uint32_t>(items.size())});
}

DecodedLane::Label ListedLane::LabelOf(uint32_t item) const {
    ++labelsAsked;
    return {items[item].text, Qt::white, items[item].fill};
}

std::vector<int> RowsWith(const QImage& image, int x, QRgb pixel) {
    std::vector<int> rows;
    for (int y = 0; y < image.height(); ++y) {
        if (image.pixel(x, y) == pixel) {
            rows.push_back(y);
        }
    }
    return rows;
}

std::vector<int> ColumnsWith(const QImage& image, int y, QRgb pixel) {
    std::vector<int> columns;
    for (int x = 0; x < image.width(); ++x) {
        if (image.pixel(x, y) == pixel) {
            columns.push_back(x);
        }
    }
    return columns;
}

QRect BoundsOf(const QImage& image, QRgb pixel) {
    QRect bounds;
    for (int y = 0; y < image.height(); ++y) {
        if (const std::vector<int> columns = ColumnsWith(image, y, pixel); !columns.empty()) {
            bounds |= QRect(QPoint(columns.front(), y), QPoint(columns.back(), y));
        }
    }
    return bounds;
}

WAVE_CAL_DATA MathResult(int count, const std::function<double(int)>& value) {
    WAVE_CAL_DATA result{.source1 = 0, .valid = true};
    for (int index = 0; index < count; ++index) {
        result.values.append(value(index));
    }
    return result;
}

LA_CH_SETTING BusLane(const QList<int>& inputs) {
    LA_CH_SETTING lane{.kind = LaLaneKind::Bus, .colorIndex = 1, .bitCount = static_cast<quint8>(inputs.size())};
    std::ranges::copy(inputs, lane.bits.begin());
    return lane;
}

void KeepPicture(const QImage& image, const QString& name) {
    if (const QString folder = qEnvironmentVariable("OSQ_PICTURE_FOLDER"); !folder.isEmpty()) {
        image.save(folder + u'/' + name + ".png");
    }
}
