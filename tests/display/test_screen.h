#pragma once

#include "common/trigger/trig_param_set.h"
#include "display/osq_display.h"
#include "display/render/decode_lanes.h"
#include "tests/support/frames/frame_builder.h"

constexpr QRgb kYellow = 0xFFFFFF00;
constexpr QRgb kCyan = 0xFF00FFFF;
constexpr QRgb kRed = 0xFFFF0000;
constexpr QRgb kWhite = 0xFFFFFFFF;

/// A display with a host that shows `frame` whole.
struct TestScreen {
    explicit TestScreen(const WAVE_DATA& shownFrame);

    /// A first row of exactly this size at the origin, and nothing around it.
    void UseBareRow(int width, int height);
    /// The layout of the program's waveform window.
    void UseLiveLayout(QSize widgetSize);

    /// What a paint event would show now.
    QImage Paint();
    /// A pass, then Paint.
    QImage Draw();

    WAVE_DATA frame;
    TrigParamSet triggers;
    PAINT_SETTING setting;
    CtrlPanelParam& panel = setting.settings;
    QList<REF_CH_INFO> references;
    QList<WAVE_CAL_DATA> math;
    QList<WAVE_CAL_DATA> spectra;
    bool scaleLabels = false;
    QSize size;
    DisplayCallbacks callbacks;
    OsqDisplay display;
};

/// A decoder whose items are given.
struct ListedLane : DecodedLane {
    struct Item {
        int64_t timePs;
        QString text;  ///< empty for a gap
        QColor fill = Qt::darkBlue;
    };

    bool IsBusy() const override { return busy; }
    bool IsSelfDrawn() const override { return selfDrawn; }
    int64_t WaveFirstPs() const override { return 0; }
    int64_t WaveLastPs() const override { return lastPs; }
    std::optional<ItemRange> ItemsBetween(int64_t, int64_t) const override;
    Group GroupAt(uint32_t item) const override { return {1, items[item].text.isEmpty()}; }
    int64_t TimeOf(uint32_t item) const override { return item < items.size() ? items[item].timePs : 0; }
    Label LabelOf(uint32_t item) const override;
    QString ShortTextOf(uint32_t item) const override { return items[item].text.right(2); }

    std::vector<Item> items;
    int64_t lastPs = 0;
    bool busy = false;
    bool selfDrawn = false;
    mutable int labelsAsked = 0;
};

/// The rows of a column, or the columns of a row, that have exactly this pixel value.
std::vector<int> RowsWith(const QImage& image, int x, QRgb pixel);
std::vector<int> ColumnsWith(const QImage& image, int y, QRgb pixel);
/// The bounding rectangle of those pixels; null when there are none.
QRect BoundsOf(const QImage& image, QRgb pixel);

WAVE_CAL_DATA MathResult(int count, const std::function<double(int)>& value);
LA_CH_SETTING BusLane(const QList<int>& inputs);

/// Saves a picture for a person to look at, when OSQ_PICTURE_FOLDER is set.
void KeepPicture(const QImage& image, const QString& name);
