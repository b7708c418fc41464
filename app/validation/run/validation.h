#pragma once

#include "app/validation/run/capture_replay.h"
#include "app/validation/run/exclusion_controller.h"
#include "app/validation/run/test_run.h"

/// Electrical validation and the power-sequence test in the main window: where their settings come from, and the
/// controllers that do the rest.
class Validation : public QObject {
    Q_OBJECT

public:
    Validation(ScopeContext& context, Ui_MainWindow& form, ControlPanel& controls, WaveTabs& tabs,
               WindowChrome& chrome);

    TestSession& Session() { return m_session; }
    ResultBrowser& Browser() { return m_browser; }
    TestRun& Run() { return m_run; }
    CaptureReplay& Replay() { return m_replay; }
    ExclusionController& Exclusions() { return m_exclusions; }

    /// Starts a run; or, with `reanalysis`, with marks, or for results that were not taken just now, re-analyses.
    /// Without `prompt` nobody is asked about unsaved results. False, with the reason told, when no test can be run
    /// with the tab's settings.
    bool RunOrReanalyzeEV(bool reanalysis, bool prompt = true);
    /// Takes settings that the user has confirmed. Results of the same bus stay, to be judged again by them.
    /// False when it was not applied.
    bool ApplySettings(const EV_SETTINGS& settings);
    /// Runs freely with these settings, without a question. False, with nothing changed, when the instrument cannot
    /// run a test with them or they name a channel that it lacks.
    bool AdoptRemoteSettings(const EV_SETTINGS& settings);
    /// Tells why remote settings were refused, where the user sees it without being asked.
    void TellRemoteRefusal(const QString& reason);
    /// Takes the settings of a JSON file, as "Select EV File" does, and with them whether results count as modified.
    void OpenJsonSettings(const QString& path);
    /// Enters the power-sequence test, or says what is wrong with the definition file.
    void ImportPowerSequence(const QString& path);

private:
    void on_btnEV_clicked();
    void on_bnOpenOEVFile_clicked();
    void on_btnReplayEVCaptureLog_clicked();
    void on_bnTimingSeq_clicked();
    bool ConfirmDroppingMarks();
    /// Why no test can be run with these settings, in words for the user; nothing when one can.
    std::optional<QString> RefusalOf(const EV_SETTINGS& settings) const;
    /// The core refused a cycle of the run: when the settings say why, such as a computer whose available memory has
    /// fallen below what judging another capture takes, the run stops and the panel says why, rather than wait for
    /// ever. A refusal that the settings do not explain, such as a unit that is away, is waited out as before.
    void StopRefusedRun();

    ScopeContext& m_context;
    TestSession m_session;
    ResultBrowser m_browser{m_session};
    TestRun m_run;
    CaptureReplay m_replay{m_session, m_browser};
    ExclusionController m_exclusions{m_session, m_browser};
    QString m_settingsFolder;  ///< Where the last settings or definition file came from.
};
