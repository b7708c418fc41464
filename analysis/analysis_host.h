#pragma once

#include <QByteArray>
#include <QVariant>

#include "common/frame/wave_data.h"
#include "common/panel/ctrl_panel_param.h"

/// The engine numbers of AnalysisHost::resultReady.
enum AnalysisEngine : int { kMeasurementEngine, kMathEngine, kFftEngine, kDecodeEngine };

/// What the analysis library asks of its host. Any of these may be null.
///
/// Those marked "engine thread" are called while the caller of OsqAnalysis::Run_Single is blocked, so they must not
/// wait for that thread, nor for a lock that it holds.
struct AnalysisHost {
    int (*stateWord)() = nullptr;            ///< not called
    bool (*lockFrame)(bool lock) = nullptr;  ///< not called
    /// The frame on the screen, to analyse it again after a change in a dialog. GUI thread.
    WAVE_DATA (*currentFrame)() = nullptr;
    /// The measurement engine takes its items from here, not from the settings given to Run_Single. Engine thread.
    CtrlPanelParam (*currentPanel)() = nullptr;
    /// Called by Run_Single for every pass that it does not drop; the result is ignored.
    bool (*passStarted)() = nullptr;
    MEAS_SETTINGS (*measSettings)() = nullptr;   ///< not called
    _FFT_SETTINGS (*fftSettings)() = nullptr;    ///< not called
    _MATH_SETTINGS (*mathSettings)() = nullptr;  ///< not called
    /// An AnalysisEngine has finished a notifying pass, and the getters give its results. Engine thread.
    int (*resultReady)(int engine) = nullptr;
    /// Store these in the current settings. Engine thread (after acting on the item states) and GUI thread.
    void (*storeMeasSettings)(const MEAS_SETTINGS&) = nullptr;
    void (*storeMathSettings)(const _MATH_SETTINGS&) = nullptr;  ///< GUI thread
    void (*storeFftSettings)(const _FFT_SETTINGS&) = nullptr;    ///< GUI thread
    /// A program-wide option by its id. Any thread, and already during the facade's construction.
    QVariant (*envProperty)(int id) = nullptr;
    QByteArray (*resultBlock)() = nullptr;  ///< not called
};
