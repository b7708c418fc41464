#pragma once

#include <functional>
#include <memory>

#include <QWidget>

#include "app/subwindow/frame_spool.h"
#include "app/subwindow/ref_ch_info_helper.h"
#include "app/subwindow/screen_model.h"
#include "app/subwindow/spectrum_span.h"
#include "app/subwindow/wfm_document.h"
#include "common/validation/ev_results.h"

class DecodeReports;
class MeasurementPage;
class OsqAnalysis;
class OsqDisplay;
class OsqHwCtrl;
class QAbstractItemModel;
class ReportTabs;
class SpectrumPage;
class ZoneWindow;
struct Ui_WfmSubWnd;

/// One tab of the main window: an acquisition or an opened file, with its waveform view, the measurement pick lists
/// and the report tabs. It holds the tab's WfmDocument and keeps the widgets in step with it.
///
/// The first group of members may be called from any thread; the rest is for the GUI thread. Whatever the user does in
/// here is stored in the document at once and then reported by a signal.
class WfmSubWnd : public QWidget {
    Q_OBJECT

public:
    /// Takes the device tables from `hardware`. The libraries are borrowed; `analysis` only for its edit dialog.
    WfmSubWnd(int channelCount, OsqHwCtrl* hardware, OsqDisplay* display, OsqAnalysis* analysis,
              QWidget* parent = nullptr);
    ~WfmSubWnd() override;

    // ---- From any thread; see WfmDocument ----

    WfmDocument& Document() { return m_document; }
    RefChInfoHelper& References() { return m_references; }
    FrameSpool& Spool() { return m_spool; }

    CtrlPanelParam GetCtrlParam() const { return m_document.GetCtrlParam(); }
    void SetCtrlParam(const CtrlPanelParam& panel) { m_document.SetCtrlParam(panel); }
    ChangeMask EditCtrlParam(const WfmDocument::Edit& edit) { return m_document.EditCtrlParam(edit); }
    MEAS_SETTINGS GetMeasSettings() const { return m_document.GetMeasSettings(); }
    void SetMeasSettings(const MEAS_SETTINGS& settings) { m_document.SetMeasSettings(settings); }
    _MATH_SETTINGS GetMathSettings() const { return GetCtrlParam().mathSettings; }
    void SetMathSettings(const _MATH_SETTINGS& settings) { m_document.SetMathSettings(settings); }
    _FFT_SETTINGS GetFFTSettings() const { return GetCtrlParam().fftSettings; }
    void SetFFTSettings(const _FFT_SETTINGS& settings);
    EV_SETTINGS GetEVConfig() const { return m_document.GetEVConfig(); }
    bool CanTakeEVConfig(const EV_SETTINGS& config) const { return m_document.CanTakeEVConfig(config); }
    bool SetEVConfig(const EV_SETTINGS& config) { return m_document.SetEVConfig(config); }
    PsSectionList GetPSSettingRows() const { return m_document.powerSequence.Get(); }
    void SetPSSettingRows(const PsSectionList& rows) { m_document.powerSequence.Set(rows); }
    QString GetFileName() const { return m_document.fileName.Get(); }
    void SetFileName(const QString& name) { m_document.fileName.Set(name); }

    /// The copy shares the samples. An empty record when there is no frame.
    WAVE_DATA GetFrame() const { return m_document.frame.Get(); }
    void SetFrame(const WAVE_DATA& frame) { m_document.frame.Set(frame); }
    void FreeFrame() { SetFrame({}); }
    QByteArray GetMeasSettingsBlob() const { return m_document.measResultBlock.Get(); }
    void SetMeasSettingsBlob(const QByteArray& block) { m_document.measResultBlock.Set(block); }
    QList<WAVE_CAL_DATA> GetMathResults() const { return m_document.mathResults.Get(); }
    void SetMathResults(const QList<WAVE_CAL_DATA>& results) { m_document.mathResults.Set(results); }
    QList<WAVE_CAL_DATA> GetFFTResults() const { return m_document.fftResults.Get(); }
    /// The spectrum's report tab follows by itself.
    void SetFFTResults(const QList<WAVE_CAL_DATA>& results);
    /// The handlers stay the sub-window's. Off the GUI thread, use them only under LockDecodeList.
    QList<LaDecodeHandler*> GetDecodeHandlers() const { return m_document.GetDecodeHandlers(); }

    /// Between true and false the getter gives the calling thread one and the same value, and other lockers wait.
    /// Setters never wait. Always true.
    bool LockFrame(bool lock) { return m_document.frame.Lock(lock); }
    bool LockDecodeList(bool lock) { return m_document.decodes.Lock(lock); }
    bool LockMathResults(bool lock) { return m_document.mathResults.Lock(lock); }
    bool LockFFTResults(bool lock) { return m_document.fftResults.Lock(lock); }

    /// Everything but the acquisition engine's status and progress, which the host adds.
    PAINT_SETTING BuildPaintSetting() const { return m_screen.BuildPaintSetting(); }
    /// For the draw thread: see ScreenModel::BuildDrawSetting.
    PAINT_SETTING BuildDrawSetting() const { return m_screen.BuildDrawSetting(); }

    /// Adds the current frame to the spool.
    bool SpoolFramesToTempFiles() { return m_spool.Append(GetFrame()); }
    /// The frame's block kept in another file, as the capture log keeps it; written afresh when that cannot be read.
    bool SpoolKeptFrame(const QString& path, qint64 offset, qint64 size) {
        return m_spool.AppendKept(path, offset, size) || m_spool.Append(GetFrame());
    }
    /// Makes a spooled frame the current one.
    bool LoadTempWaveFile(int index);

    // ---- GUI thread ----

    /// Switches to that mode's settings, and hides the measurement lists outside WorkMode::Oscilloscope.
    void SetWorkMode(WorkMode mode);
    /// Copies the cells, with their reference marks. Null or no rows removes the "Measurement" tab.
    void SetMeasTable(const QAbstractItemModel* table);
    /// Null without a "Measurement" tab.
    const QAbstractItemModel* GetMeasTable() const;
    /// Takes the handlers over, drops the earlier ones and shows a report tab for each.
    void SetDecodeHandlers(const QList<LaDecodeHandler*>& handlers);
    ReportTabs& Reports() { return *m_reports; }

    /// After a change of the settings: brings the report tabs up to date and repaints.
    void UpdateAll();
    /// Only repaints the waveform, spectrum and zone views from the display's pictures.
    void UpdateWaveArea();
    /// Applies the user's report and waveform fonts.
    void ApplyReportFont();

    /// Shows (1), hides (0) or toggles (-1) the measurement pick lists.
    void ShowMeasArea(int state);
    bool IsMeasAreaVisible() const;
    /// Of the splitter between the waveform and the reports.
    QList<int> GetSplitterSizes() const;
    void SetSplitterSizes(const QList<int>& sizes);

    /// A notice across the waveform, such as that of a running calibration; empty for none.
    void SetStatusText(const QString& text);
    QString StatusText() const;
    /// The status box reads "File Review" and the time axis shows the time of day.
    void SetFileReview(bool on);
    /// Dims everything outside a stretch of time; nothing for no dimming.
    void SetHighlightZone(const std::optional<TimeRange>& zone);
    /// Marks on the traces where the values of a test result were measured.
    void SetHighlightRecords(const QList<EVAcqMark>& records);
    /// Centres the view on a stretch of time, in ps from the trigger; with `zoom` at the smallest time/div that holds
    /// it.
    void ZoomToTimeRange(double t1, double t2, bool zoom);

    /// A picture of the waveform area. `options` are PictureOption bits.
    QPixmap RenderPixmap(int options, int width, int height) const;
    QPixmap RenderPixmapWithParam(int options, const CtrlPanelParam& panel, int width, int height) const;

signals:
    /// The traces must be drawn again although no setting has changed.
    void sigRepaintRequire();
    /// The user has changed settings; `mask` is their ChangeMask.
    void sigUpdateData(int mask);
    /// The user has added, deleted or reset a measurement, which takes an analysis pass to show.
    void sigMeasSettingsChanged();
    /// A box of the information strip was clicked; `box` is in global coordinates. With `math`, `channel` is a math
    /// index.
    void sigVoltDivClicked(int channel, QRect box, bool math);
    void sigHorzInfoClicked(QRect box);
    void sigTrigInfoClicked(QRect box);

protected:
    void changeEvent(QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    void ConnectViews();
    void ConnectMeasurements();
    void AddMeasurement(MeasType type);
    void MarkMeasurements(const QList<int>& rows, MeasItemState state);
    void EditMeasurement(int row);
    void RefreshMeasurementPage();
    void RefreshSpectrumPage();
    void FitSpectrumSpans();
    void MakeRoomFor(const QWidget* report);
    void Redraw();
    void ZoomToDecodeRow(const QString& report, qint64 startPs, qint64 endPs);

    OsqDisplay* m_display;
    OsqAnalysis* m_analysis;
    WfmDocument m_document;
    RefChInfoHelper m_references;
    FrameSpool m_spool;
    ScreenModel m_screen{m_document, m_references};

    std::unique_ptr<Ui_WfmSubWnd> m_ui;
    ReportTabs* m_reports;
    MeasurementPage* m_measurements;
    SpectrumPage* m_spectrum;
    ZoneWindow* m_zoneWindow;
    std::unique_ptr<DecodeReports> m_decodeReports;
    bool m_measAreaWanted = false;
    SpectrumSpanFit m_spectrumSpans;
};
