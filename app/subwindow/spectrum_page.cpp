#include "app/subwindow/spectrum_page.h"

#include <cmath>
#include <numeric>

#include <QHeaderView>
#include <QMouseEvent>
#include <QPainter>
#include <QTableView>

#include "app/subwindow/report_tabs.h"
#include "common/text/value_format.h"
#include "display/osq_display.h"

namespace {

constexpr int kSpectrumIndex = 0;
constexpr ChangeMask kSpectrumChanged = Change::kFft | Change::kWaveArea;
/// By how much of its width one notch of the wheel widens the range.
constexpr double kZoomOutFraction = 0.25;
/// The setter moves the ends half as far when zooming in; this undoes one notch out.
constexpr double kZoomInFraction = 0.4;
/// The setter takes the level of a phase spectrum in tenths of a degree.
constexpr int kPhaseLevelFactor = 10;

/// A value of the spectrum in the unit that the user chose for the peaks.
QString PeakLevelText(const _OneFFTSettings& settings, double value) {
    constexpr int kPlainUnit = 2;
    const QStringList units = FftLevelUnits(settings.scale);
    const int unit = settings.peakUnit >= 0 && settings.peakUnit < units.size() ? settings.peakUnit : kPlainUnit;
    if (settings.scale == FftScale::DbvRms)
        value += 60.0 * (kPlainUnit - unit);  // a reference a thousand times smaller
    else if (settings.scale != FftScale::DegreePhase)
        value *= std::pow(1000.0, kPlainUnit - unit);
    return QString::number(value, 'f', 3) + ' ' + units.value(unit);
}

}  // namespace

SpectrumView::SpectrumView(const ViewContext& context, QWidget* parent)
    : ScreenWidget(context, &ScreenState::spectrumSize, parent) {
    setObjectName("wdSpectrum");
    setCursor(Qt::OpenHandCursor);
}

QRect SpectrumView::DrawingRegion() const {
    return m_context.screen.BuildPaintSetting().spectrumRects.value(SpectrumElement::kDrawing);
}

void SpectrumView::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    m_context.display.Paint_FFT(kSpectrumIndex, rect(), m_context.document.fftResults.Get().value(kSpectrumIndex),
                                &painter);
}

void SpectrumView::mousePressEvent(QMouseEvent* event) {
    m_pressed = event->pos();
    m_atPress = m_context.document.GetCtrlParam().fftSettings.items.value(kSpectrumIndex);
}

void SpectrumView::mouseMoveEvent(QMouseEvent* event) {
    const QRect region = DrawingRegion();
    if (!(event->buttons() & Qt::LeftButton) || region.isEmpty())
        return;

    const QPointF distance = event->pos() - m_pressed;
    const int scale = m_atPress.ScaleIndex();
    const double shift = distance.x() / region.width() * static_cast<double>(m_atPress.endFreq - m_atPress.startFreq);
    // Whole tenths of a division keep the level labels round.
    const double tenths = std::round(distance.y() / region.height() * kVertDivisions * 10);
    const double rise = tenths * static_cast<double>(m_atPress.scalePerDiv[scale]) / 10;
    const qint64 startFreq = std::max(m_atPress.startFreq - std::llround(shift), 0LL);
    const qint64 level = m_atPress.refLevel[scale] + std::llround(rise);

    Edit([&](CtrlPanelParam& panel) {
        const _OneFFTSettings now = panel.fftSettings.items.value(kSpectrumIndex);
        const int factor = now.scale == FftScale::DegreePhase ? kPhaseLevelFactor : 1;
        panel.PanFftRange(startFreq - now.startFreq, kSpectrumIndex);
        panel.MoveFftLevel((now.refLevel[scale] - level) * factor, kSpectrumIndex);
        return kSpectrumChanged;
    });
}

void SpectrumView::wheelEvent(QWheelEvent* event) {
    const int steps = WheelSteps(*event);
    const QRect region = DrawingRegion();
    if (steps == 0 || region.isEmpty())
        return;

    const double left = std::clamp((event->position().x() - region.left()) / region.width(), 0.0, 1.0);
    const double fraction = steps > 0 ? kZoomInFraction : kZoomOutFraction;
    Edit([&](CtrlPanelParam& panel) {
        for (int step = 0; step < std::abs(steps); ++step)
            panel.ZoomFftRange(fraction * (1 - left), fraction * left, steps > 0, kSpectrumIndex);
        return kSpectrumChanged;
    });
}

SpectrumPage::SpectrumPage(const ViewContext& context, QWidget* parent)
    : QSplitter(parent), m_view(new SpectrumView(context, this)), m_table(new QTableView(this)) {
    setObjectName("wdSpectrumPage");
    m_table->setObjectName("tbPeaks");
    ReportTabs::PrepareTable(m_table);
    m_table->setModel(&m_peaks);
    m_table->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    setChildrenCollapsible(false);
    setStretchFactor(0, 1);
}

void SpectrumPage::ShowPeaks(const _OneFFTSettings& settings, const WAVE_CAL_DATA& result, double sampleRate) {
    const bool hasPeaks = settings.peakOn && result.valid && result.values.size() > 1;
    std::vector<int> order(hasPeaks ? std::min(result.peakIndexes.size(), result.peakValues.size()) : 0);
    std::iota(order.begin(), order.end(), 0);
    std::ranges::stable_sort(order, std::greater(), [&](int peak) { return result.peakValues[peak]; });

    m_table->setVisible(settings.peakOn);
    m_peaks.setHorizontalHeaderLabels({tr("Frequency"), tr("Level")});
    m_peaks.setRowCount(static_cast<int>(order.size()));
    for (int row = 0; row < m_peaks.rowCount(); ++row) {
        const double hertz =
            static_cast<double>(result.peakIndexes[order[row]]) * sampleRate / (2 * (result.values.size() - 1));
        m_peaks.setData(m_peaks.index(row, 0), FormatFrequency(hertz, 3));
        m_peaks.setData(m_peaks.index(row, 1), PeakLevelText(settings, result.peakValues[order[row]]));
    }
}
