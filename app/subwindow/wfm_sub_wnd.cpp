#include "app/subwindow/wfm_sub_wnd.h"

#include <cmath>
#include <utility>

#include <QEvent>
#include <QListView>
#include <QTableView>
#include <QThread>

#include "analysis/decode/la_decode_handler.h"
#include "analysis/osq_analysis.h"
#include "app/subwindow/decode_reports.h"
#include "app/subwindow/measurement_page.h"
#include "app/subwindow/record_time.h"
#include "app/subwindow/report_tabs.h"
#include "app/subwindow/spectrum_page.h"
#include "app/subwindow/ui_wfm_sub_wnd.h"
#include "app/subwindow/wave_view.h"
#include "app/subwindow/zone_window.h"
#include "common/settings/user_fonts.h"
#include "common/text/value_parse.h"
#include "display/osq_display.h"

namespace {

/// The least share of the height that the reports get when one appears.
constexpr double kTableShare = 0.22;
constexpr double kTestShare = 0.36;
constexpr double kSpectrumShare = 0.42;

/// The item that a row of the measurement table shows; -1 for none. Deleted items have no row.
int ItemOfRow(const MEAS_SETTINGS& settings, int row) {
    for (int item = 0; item < settings.itemState.size(); ++item) {
        if (settings.itemState[item] != MeasItemState::Deleted && row-- == 0)
            return item;
    }
    return -1;
}

/// The draw thread may be the last to hold a decode, whose report is still connected to widgets.
void DeleteInOwnThread(QObject* object) {
    if (object && object->thread() != QThread::currentThread())
        object->deleteLater();
    else
        delete object;
}

}  // namespace

WfmSubWnd::WfmSubWnd(int channelCount, OsqHwCtrl* hardware, OsqDisplay* display, OsqAnalysis* analysis, QWidget* parent)
    : QWidget(parent), m_display(display), m_analysis(analysis), m_ui(std::make_unique<Ui_WfmSubWnd>()) {
    m_document.LoadDeviceTables(*hardware, channelCount);
    m_spectrumSpans = SpectrumSpanFit(GetCtrlParam().fftSettings);

    const ViewContext context{*display, m_document, m_references, m_screen};
    m_ui->setupUi(this, context);
    m_reports = m_ui->tabReport;
    m_measurements = new MeasurementPage(m_reports);
    m_measurements->hide();
    m_spectrum = new SpectrumPage(context, m_reports);
    m_spectrum->hide();
    m_zoneWindow = new ZoneWindow(context, this);
    m_decodeReports = std::make_unique<DecodeReports>(*m_reports, std::bind_front(&WfmSubWnd::ZoomToDecodeRow, this));

    ConnectViews();
    ConnectMeasurements();
    connect(m_reports, &ReportTabs::reportAdded, this, &WfmSubWnd::MakeRoomFor);
    ShowMeasArea(0);
    ApplyReportFont();
}

WfmSubWnd::~WfmSubWnd() {
    // The widgets refer to the document, which as a member would go before them.
    m_decodeReports.reset();
    m_measurements->disconnect(this);
    delete m_zoneWindow;
    delete m_ui->splitter;
}

void WfmSubWnd::ConnectViews() {
    for (const ScreenWidget* view : std::array<ScreenWidget*, 3>{m_ui->wdWave, m_spectrum->View(), m_zoneWindow}) {
        connect(view, &ScreenWidget::settingsChanged, this, &WfmSubWnd::sigUpdateData);
        connect(view, &ScreenWidget::redrawNeeded, this, &WfmSubWnd::Redraw);
    }
    connect(m_ui->wdWave, &WaveView::zoneMarked, m_zoneWindow, &ZoneWindow::ShowZone);
    connect(m_ui->wdWave, &WaveView::boxClicked, this, [this](const WaveHit& hit) {
        if (hit.kind == WaveHit::Kind::HorizontalBox)
            emit sigHorzInfoClicked(hit.rect);
        else if (hit.kind == WaveHit::Kind::TriggerBox)
            emit sigTrigInfoClicked(hit.rect);
        else
            emit sigVoltDivClicked(hit.index, hit.rect, hit.kind == WaveHit::Kind::MathBox);
    });
}

void WfmSubWnd::ConnectMeasurements() {
    for (const QListView* list : {m_ui->TimeMeasList, m_ui->VerticalMeasList}) {
        connect(list, &QListView::doubleClicked, this, [this](const QModelIndex& entry) {
            AddMeasurement(static_cast<MeasType>(entry.data(Ui_WfmSubWnd::kMeasTypeRole).toInt()));
        });
    }
    connect(m_measurements, &MeasurementPage::editRequested, this, &WfmSubWnd::EditMeasurement);
    connect(m_measurements, &MeasurementPage::stateRequested, this, &WfmSubWnd::MarkMeasurements);
    connect(m_measurements, &MeasurementPage::selectionChanged, this, &WfmSubWnd::RefreshMeasurementPage);
}

void WfmSubWnd::SetFFTSettings(const _FFT_SETTINGS& settings) {
    m_document.SetFFTSettings(settings);
    QMetaObject::invokeMethod(this, &WfmSubWnd::RefreshSpectrumPage);
}

void WfmSubWnd::SetFFTResults(const QList<WAVE_CAL_DATA>& results) {
    m_document.fftResults.Set(results);
    QMetaObject::invokeMethod(this, &WfmSubWnd::RefreshSpectrumPage);
}

bool WfmSubWnd::LoadTempWaveFile(int index) {
    const std::optional<WAVE_DATA> frame = m_spool.Load(index);
    if (frame)
        SetFrame(*frame);
    return frame.has_value();
}

void WfmSubWnd::SetWorkMode(WorkMode mode) {
    m_document.SetWorkMode(mode);
    ShowMeasArea(m_measAreaWanted);
    RefreshMeasurementPage();
    UpdateAll();
}

void WfmSubWnd::SetMeasTable(const QAbstractItemModel* table) {
    m_measurements->SetCells(table);
    RefreshMeasurementPage();
}

const QAbstractItemModel* WfmSubWnd::GetMeasTable() const {
    return m_reports->GetReportTabModel(m_reports->indexOf(m_measurements));
}

void WfmSubWnd::SetDecodeHandlers(const QList<LaDecodeHandler*>& handlers) {
    DecodeList decodes;
    for (LaDecodeHandler* handler : handlers)
        decodes.append(std::shared_ptr<LaDecodeHandler>(handler, DeleteInOwnThread));
    // Before the draw thread can reach them: a handler serves one thread at a time.
    m_decodeReports->Show(decodes, GetCtrlParam().decodeList);
    m_document.decodes.Set(decodes);
}

void WfmSubWnd::UpdateAll() {
    RefreshSpectrumPage();
    if (const CtrlPanelParam panel = GetCtrlParam(); !panel.IsApiMode())
        m_decodeReports->Truncate(panel.decodeList.size());
    UpdateWaveArea();
}

void WfmSubWnd::UpdateWaveArea() {
    m_ui->wdWave->update();
    m_spectrum->View()->update();
    m_zoneWindow->update();
}

void WfmSubWnd::Redraw() {
    UpdateWaveArea();
    emit sigRepaintRequire();
}

void WfmSubWnd::ApplyReportFont() {
    const QFont reportFont = GetUserFont(kFontAreaReport);
    m_reports->SetReportFont(reportFont);
    m_ui->TimeMeasList->setFont(reportFont);
    m_ui->VerticalMeasList->setFont(reportFont);
    m_screen.state.Update([font = GetUserFont(kFontAreaWaveform)](ScreenState& screen) { screen.font = font; });
    Redraw();
}

void WfmSubWnd::ShowMeasArea(int state) {
    m_measAreaWanted = state < 0 ? !m_measAreaWanted : state != 0;
    m_ui->MeasWidget->setVisible(IsMeasAreaVisible());
}

bool WfmSubWnd::IsMeasAreaVisible() const {
    return m_measAreaWanted && m_document.GetWorkMode() == WorkMode::Oscilloscope;
}

QList<int> WfmSubWnd::GetSplitterSizes() const {
    return m_ui->splitter->sizes();
}

void WfmSubWnd::SetSplitterSizes(const QList<int>& sizes) {
    // Reports that were hidden then have the size 0, which must not fold up those of now.
    if (sizes.value(1) > 0)
        m_ui->splitter->setSizes(sizes);
}

void WfmSubWnd::MakeRoomFor(const QWidget* report) {
    const int total = m_ui->splitter->height();
    const double tableShare = m_document.GetWorkMode() == WorkMode::Oscilloscope ? kTableShare : kTestShare;
    const int wanted = static_cast<int>(total * (report == m_spectrum ? kSpectrumShare : tableShare));
    if (m_reports->count() == 1 || GetSplitterSizes().value(1) < wanted)
        SetSplitterSizes({total - wanted, wanted});
}

void WfmSubWnd::SetStatusText(const QString& text) {
    m_screen.state.Update([&](ScreenState& screen) { screen.statusText = text; });
    UpdateWaveArea();
}

QString WfmSubWnd::StatusText() const {
    return m_screen.state.Get().statusText;
}

void WfmSubWnd::SetFileReview(bool on) {
    bool changed = false;
    m_screen.state.Update([&](ScreenState& screen) { changed = std::exchange(screen.fileReview, on) != on; });
    // Each acquired frame clears it, and hundreds may come in a second: the paced repaint shows them.
    if (changed)
        UpdateWaveArea();
}

void WfmSubWnd::SetHighlightZone(const std::optional<TimeRange>& zone) {
    m_screen.state.Update([&](ScreenState& screen) { screen.highlight = zone; });
    UpdateWaveArea();
}

void WfmSubWnd::SetHighlightRecords(const QList<EVAcqMark>& records) {
    QList<RefPointPair> marks;
    for (const EVAcqMark& record : records) {
        marks.append({{record.startChannel, record.endChannel, record.startSample, record.endSample, record.startLevel,
                       record.endLevel, record.markKind, record.markFlag},
                      record.pass});
    }
    m_screen.state.Update([&](ScreenState& screen) { screen.resultMarks = marks; });
    Redraw();
}

void WfmSubWnd::ZoomToTimeRange(double t1, double t2, bool zoom) {
    const ChangeMask mask = EditCtrlParam([&](CtrlPanelParam& panel) {
        const qint64 timeDiv = RoundToInt64(std::ceil(std::abs(t2 - t1) / kHorzDivisions));
        const ChangeMask zoomed = zoom ? panel.SetTimeDivAtLeast(timeDiv) : Change::kNone;
        const qint64 anchor = panel.IsRollOrStream() ? panel.timeDiv * kHorzDivisions / 2 : 0;
        return zoomed | panel.SetHorzPosition(RoundToInt64(-(t1 + t2) / 2) - anchor, false);
    });
    emit sigUpdateData(mask | Change::kWaveArea);
}

void WfmSubWnd::ZoomToDecodeRow(const QString& report, qint64 startPs, qint64 endPs) {
    const bool logic = std::ranges::any_of(GetCtrlParam().decodeList, [&](const _BUS_DECODE_CFG& bus) {
        return bus.ReportName() == report && !bus.analogSource;
    });
    const double firstSample = RecordTimeRange(GetFrame(), logic).start;
    ZoomToTimeRange(firstSample + static_cast<double>(startPs), firstSample + static_cast<double>(endPs),
                    endPs != startPs);
}

QPixmap WfmSubWnd::RenderPixmap(int options, int width, int height) const {
    return RenderPixmapWithParam(options, GetCtrlParam(), width, height);
}

QPixmap WfmSubWnd::RenderPixmapWithParam(int options, const CtrlPanelParam& panel, int width, int height) const {
    PAINT_SETTING setting = m_screen.BuildPictureSetting(panel, {width, height});
    setting.pictureOptions = options & ~PictureOption::kRelayout;
    return m_display->GetPixmap(width, height, GetFrame(), m_references.GetRefChInfoList(), setting);
}

void WfmSubWnd::AddMeasurement(MeasType type) {
    EditCtrlParam([type](CtrlPanelParam& panel) {
        panel.measSettings.Append({.source1 = panel.FirstOnChannel(), .type = type});
        return Change::kNone;
    });
    emit sigMeasSettingsChanged();
}

void WfmSubWnd::MarkMeasurements(const QList<int>& rows, MeasItemState state) {
    EditCtrlParam([&](CtrlPanelParam& panel) {
        const MEAS_SETTINGS before = panel.measSettings;
        for (const int row : rows) {
            const int item = ItemOfRow(before, row);
            // Any other state that the engine has yet to see starts the statistics afresh anyway.
            if (item >= 0 && (state == MeasItemState::Deleted || before.itemState[item] == MeasItemState::Unchanged))
                panel.measSettings.itemState[item] = state;
        }
        return Change::kNone;
    });
    RefreshMeasurementPage();
    emit sigMeasSettingsChanged();
}

void WfmSubWnd::EditMeasurement(int row) {
    const CtrlPanelParam panel = GetCtrlParam();
    if (const int item = ItemOfRow(panel.measSettings, row); item >= 0)
        m_analysis->EditMeasUI(panel, item, GetUserFont(kFontAreaControlPanel));
}

void WfmSubWnd::RefreshMeasurementPage() {
    const bool shown =
        m_measurements->Table()->model()->rowCount() > 0 && m_document.GetWorkMode() == WorkMode::Oscilloscope;
    if (shown)
        m_reports->ShowReport(m_measurements, tr("Measurement"), m_measurements->Table());
    else
        m_reports->RemoveReport(m_measurements);

    const QList<RefPointPair> marks = shown ? m_measurements->SelectedMarks() : QList<RefPointPair>();
    bool changed = false;
    m_screen.state.Update([&](ScreenState& screen) { changed = std::exchange(screen.refPoints, marks) != marks; });
    if (changed)
        Redraw();
}

void WfmSubWnd::FitSpectrumSpans() {
    const QList<WAVE_CAL_DATA> results = GetFFTResults();
    const auto rate = static_cast<double>(GetFrame().sampleRate);
    const ChangeMask mask = m_document.EditCtrlParam([&](CtrlPanelParam& panel) {
        const bool dialogOpen = m_analysis && m_analysis->isFFTUIOpen();
        return m_spectrumSpans.Update(panel.fftSettings, results, rate, dialogOpen) ? Change::kFft | Change::kWaveArea
                                                                                    : Change::kNone;
    });
    if (mask) {
        Redraw();
        emit sigUpdateData(mask);
    }
}

void WfmSubWnd::RefreshSpectrumPage() {
    FitSpectrumSpans();
    const CtrlPanelParam panel = GetCtrlParam();
    const _OneFFTSettings settings = panel.fftSettings.items.value(0);
    // In roll no spectrum is computed, and the last one would be read against the wrong sample rate.
    if (!settings.enabled || panel.IsRollOrStream()) {
        m_reports->RemoveReport(m_spectrum);
        return;
    }
    m_spectrum->ShowPeaks(settings, GetFFTResults().value(0), static_cast<double>(GetFrame().sampleRate));
    m_reports->ShowReport(m_spectrum, tr("FFT %1").arg(1), m_spectrum->Table());
}

void WfmSubWnd::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange) {
        m_ui->retranslateUi(this);
        m_measurements->Retranslate();
        RefreshMeasurementPage();
        RefreshSpectrumPage();
    }
    QWidget::changeEvent(event);
}

// The display draws the current tab only, so the zone window comes and goes with its tab.
void WfmSubWnd::showEvent(QShowEvent*) {
    m_zoneWindow->setVisible(m_zoneWindow->HasZone());
    Redraw();
}

void WfmSubWnd::hideEvent(QHideEvent*) {
    m_zoneWindow->hide();
}
