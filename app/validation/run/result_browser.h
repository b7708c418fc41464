#pragma once

#include "app/validation/run/test_session.h"

/// Centres the tab's view on where a value was measured, at the smallest time/div that holds `magnification` times
/// that stretch.
void ZoomToRecord(WfmSubWnd& tab, const EVAcqMark& record, double magnification = 1);

/// Steps through the frames of the current tab's test, and goes to results in them.
class ResultBrowser : public QObject {
    Q_DECLARE_TR_FUNCTIONS(ResultBrowser)

public:
    explicit ResultBrowser(TestSession& session);

    /// Shows frame `waveform`, from 1; with `analyse` also its decode or its table of checks. False when it is missing.
    bool on_ReloadEVBrowse(int waveform, bool analyse);
    /// The same with its analysis, as the user asks for it: a waveform that cannot be shown is named on the status
    /// line.
    bool Browse(int waveform);
    /// Names on the status line a waveform that cannot be shown, such as one whose file the working directory has lost.
    void TellMissing(int waveform) const;
    /// The frame that the spin box names.
    void ReloadCurrent();
    void ShowLast() { on_ReloadEVBrowse(m_session.FrameCount(), true); }
    /// Makes the spin box count the tab's frames and name the last.
    void CountFrames();
    /// Makes the frame the tab's, and the tab's settings fit it.
    void ShowFrame(WfmSubWnd& tab, const WAVE_DATA& frame);

    /// Loads the waveform, marks the records on it and zooms to the one at `index`.
    bool ShowRecords(int waveform, const QList<EVAcqMark>& records, int index);
    /// `index` counts acquisitions from 0; -1 is the last.
    static void ShowPowerSeqReportTabs(WfmSubWnd& tab, int index);
    /// Results can be looked at only while nothing is being acquired.
    bool CanBrowse() const { return m_session.context.CurrentCtrlPanelParam().IsApiStopped(); }
    /// The frames that the spin box counts: those whose cycles have been taken whole.
    int Count() const { return m_spEVBrowse.maximum(); }

private:
    void Step(int frames);
    void on_PSDetailReportClicked(int check);

    TestSession& m_session;
    QSpinBox& m_spEVBrowse;
    int m_shownWaveform = 0;  ///< 0 while the tab's frame is none of the stored ones, or lacks its analysis.
};
