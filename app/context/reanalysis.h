#pragma once

#include <functional>

#include <QFutureWatcher>
#include <QTimer>

#include "common/frame/wave_data.h"
#include "common/panel/ctrl_panel_param.h"

class AcqEngine;
class OsqAnalysis;

/// Analyses the current tab's frame again when no new frame will do so. The pass runs off the GUI thread, and requests
/// that come in meanwhile are served by one further pass.
class Reanalysis : public QObject {
    Q_OBJECT

public:
    enum class Depth {
        View,        ///< Measurements, math and spectra, which depend on what is on the screen.
        WithDecodes  ///< The bus decodes too.
    };

    /// What a pass reads, each when it is needed: the libraries start after their owner has made this.
    struct Source {
        std::function<CtrlPanelParam()> panel;  ///< of the current tab
        std::function<WAVE_DATA()> frame;       ///< of the current tab
        std::function<AcqEngine&()> engine;
        std::function<OsqAnalysis&()> analysis;
    };

    explicit Reanalysis(Source source);

    void Request(Depth depth = Depth::View);
    void Cancel();
    /// A frame has come; `analysed` when the library measured it, `lastFrame` when no other follows.
    void NoteFrame(bool analysed, bool lastFrame);
    /// True waits for a running pass and holds further ones back until the matching false.
    void Suspend(bool on);

signals:
    /// The analysis library holds the results.
    void finished(bool withDecodes);

private:
    void StartWhenFree();
    void Finish();

    Source m_source;
    QTimer m_timer;
    QFutureWatcher<void> m_pass;
    int m_suspends = 0;
    bool m_decodesWanted = false;
    bool m_passRunning = false;
    bool m_passDecodes = false;
};
