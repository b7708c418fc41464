#pragma once

#include <memory>

#include <QFont>
#include <QList>
#include <QStringList>

#include "analysis/analysis_host.h"
#include "common/analysis/wave_cal_data.h"
#include "platform/export.h"

class LaDecodeHandler;
class LaDecodeInfoLoader;
class QStandardItemModel;

/// Analyses frames with four engines, each on a thread of its own: measurement, math, FFT and bus decoding.
///
/// The dialog operations belong to the GUI thread; everything else may be called from any thread.
class OSQ_EXPORT OsqAnalysis {
public:
    explicit OsqAnalysis(const AnalysisHost& host);
    ~OsqAnalysis();
    OsqAnalysis(const OsqAnalysis&) = delete;
    OsqAnalysis& operator=(const OsqAnalysis&) = delete;

    /// Analyses one frame and returns when all engines are done. While another pass is running the frame is dropped.
    /// With a null or empty frame the engines only take over the settings. With `notify` each engine also reports
    /// through AnalysisHost::resultReady. With `useResultBlock`, `resultBlock` holds the statistics of the items that
    /// are in the state MeasItemState::Restored.
    void Run_Single(const CtrlPanelParam& param, const WAVE_DATA* frame, bool notify,
                    const QByteArray& resultBlock = {}, bool useResultBlock = false);
    bool GetAnalysisBusy() const;

    // ---- Results of the last pass ----

    /// A new table for the caller, which lives in the application's thread; null when there are no measurements.
    /// Column 0 carries the row's marks under kRefPointRole.
    std::unique_ptr<QStandardItemModel> GetMeasResultModel() const;
    /// The statistics of all measurements; see meas_result_block.h.
    QByteArray GetMeasResultArray() const;
    QByteArray UpdateMeasResult() const { return GetMeasResultArray(); }
    /// The host shows the measurement results beside this frame. Until it does, the statistics hold the frame's values
    /// only for as long as no other frame is measured.
    void MeasResultsShown(const WAVE_DATA& frame);
    /// One value of a measurement: `column` is a MeasColumn, and `plain` asks for a bare number. "---" for none.
    QString VISA_GetMeasData(int item, int column, bool plain) const;
    /// One record for each item of the settings, also for those that are off.
    QList<WAVE_CAL_DATA> GetMathWaveResult() const;
    QList<WAVE_CAL_DATA> GetFFTWaveResult() const;
    /// One decoder for each configured bus. The caller owns them, so a second call gives an empty list.
    QList<LaDecodeHandler*> GetLaDecodeHandler();

    // ---- Inputs of the last pass ----

    CtrlPanelParam GetCtrlParam() const;
    WAVE_DATA GetWaveDataSettings() const;
    _MATH_SETTINGS GetMathSettings() const;
    _FFT_SETTINGS GetFFTSettings() const;
    QStringList GetLaDecodeName() const;
    /// The pass came with another scale, position or layout than the one before, which restarts the statistics.
    bool ForceInitial() const;
    bool GetSinXStat() const { return false; }
    /// Keeps a pass from replacing the frame. Unlock on the thread that locked.
    bool WaveFileLock(bool lock, int = 0);

    // ---- Between the engines and the host ----

    /// The host's measurement settings with their item states, which are then committed in the host. It is the
    /// measurement engine that calls this, so that it sees every state once.
    MEAS_SETTINGS GetMeasSettings();
    QVariant GetEnvProperty(int id) const;
    /// Tells the host that an AnalysisEngine has results; 0 for a number that is no engine.
    int NotifyThResultReady(int engine);
    void UpdateMathResult();
    void UpdateFFTResult();
    /// The catalogue of decoders, which stays with the facade.
    LaDecodeInfoLoader* GetLaDecodeInfoLoader() const;
    void ClearAllMeasurement();

    // ---- The engines' threads. A pass starts those that are not running. ----

    /// These give false when the engine is running already.
    bool StartMeasurementThread();
    bool StartMathThread();
    bool StartFFTThread();
    bool StartDecodeThread();
    bool StartMeasurementThread_SettingsOnly() { return false; }
    bool GetMeasThStatus() const;
    bool GetMathThStatus() const;
    bool GetFFTThStatus() const;
    bool GetDecodeThStatus() const;
    void TerminateMeasurementTh(bool wait);
    void TerminateMathTh(bool wait);
    void TerminateFFTTh(bool wait);
    void TerminateDecodeTh(bool wait);
    /// Ends analysis for good: a waiting Run_Single returns, later ones do nothing, and the host is no longer called.
    /// With `wait` the threads have ended when this returns.
    void TerminateAllTh(bool wait);

    // ---- Dialogs. They are modal: opening one returns when it has been closed. ----

    void OpenMeasUI(const CtrlPanelParam& param, const QFont& font);
    void OpenMathUI(const CtrlPanelParam& param, const QFont& font);
    void OpenFFTUI(const CtrlPanelParam& param, const QFont& font);
    /// `index` is a position in the measurement list of `param`.
    void EditMeasUI(const CtrlPanelParam& param, int index, const QFont& font);
    /// Runs the decoder's own dialog for one bus; true when the user confirmed it.
    bool OpenDecodeSettingDlg(CtrlPanelParam* param, _BUS_DECODE_CFG* cfg);

    /// These do nothing, or give false, while their dialog does not exist.
    void CloseMeasUI();
    void CloseMathUI();
    void CloseFFTUI();
    void DeleteMeasUI();
    void DeleteMathUI();
    void DeleteFFTUI();
    void SetShowMeasUI();
    void SetShowMathUI();
    void SetShowFFTUI();
    void SetHideMeasUI();
    void SetHideMathUI();
    void SetHideFFTUI();
    bool isMeasUIExist() const;
    bool isMathUIExist() const;
    bool isFFTUIExist() const;
    bool isMeasUIOpen() const;
    bool isMathUIOpen() const;
    bool isFFTUIOpen() const;
    /// Lets an open math dialog follow the control panel.
    void UpdateMathUICtrlParam(const CtrlPanelParam& param);

    /// These only store the settings in the host.
    void UpdateNewMeasSetting(const MEAS_SETTINGS& settings);
    void UpdateNewMathSetting(const _MATH_SETTINGS& settings);
    void UpdateNewFFTSetting(const _FFT_SETTINGS& settings);

    /// These let the engine concerned analyse the host's current frame again, with notification, unless it is busy. The
    /// math and FFT settings come from the open dialog.
    void UpdateMeasurementSettings();
    void UpdateMathSettings();
    void UpdateFFTSettings();
    /// Stores `settings` in the host first.
    void UpdateEditMeasSettings(const MEAS_SETTINGS& settings);

private:
    struct Private;
    std::unique_ptr<Private> d;
};
