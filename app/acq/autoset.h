#pragma once

#include <chrono>
#include <optional>

#include "common/panel/ctrl_panel_param.h"
#include "hwctrl/hw_types.h"

class OsqHwCtrl;

/// What one voltmeter reading at one scale says of a signal.
enum class ScaleFit {
    Found,      ///< on screen and more than a division high
    TooSmall,   ///< on screen but flat at this scale, so at every larger one too
    Overflows,  ///< leaves the screen: try a larger scale
};

/// The screen spans four divisions above and below its centre, less the channel's offset in divisions. Voltages and
/// scales are at the probe tip; a swing must exceed a division, and at the finest scales 4 mV at the input as well.
ScaleFit JudgeScale(qint64 maximumUv, qint64 minimumUv, qint64 voltDivUv, double offsetDiv, double probeRatio);

/// The first time/div of the ascending table that holds one period of the signal; the longest when none does.
qint64 AutosetTimeDiv(const QList<qint64>& timeDivTable, double frequencyHz);

/// The waits of an autoset. Tests shorten them.
struct AutosetPace {
    std::chrono::milliseconds poll{100};         ///< between status polls
    std::chrono::milliseconds settle{200};       ///< after selecting a channel
    std::chrono::milliseconds betweenReads{50};  ///< between voltmeter readings
    /// Polls of one acquisition before it counts as done without data.
    int pollsPerAcquisition = 50;
    /// Readings of one scale before the signal counts as not found there.
    int readsPerScale = 20;
};

/// What an autoset found. Channels without a usable signal keep the scale of their last trial, or take the one of the
/// first channel found.
struct AutosetResult {
    PerChannel<qint64> voltDivUv{};        ///< at the probe tip; 0 for channels that were off
    std::optional<qint64> triggerLevelUv;  ///< the middle of the first periodic signal
    qint64 timeDivPs = 0;
    int foundChannels = 0;
};

/// Gives `panel` what an autoset found. Runs where the panel may be changed, unlike the search.
ChangeMask ApplyAutoset(CtrlPanelParam& panel, const AutosetResult& result);

/// Searches channel by channel the finest volt/div at which the signal fits the screen and spans more than one
/// division, with the units' own voltmeter and counter; then puts the trigger level in the middle of the first
/// periodic signal and takes the time base from its period. It drives the hardware directly on the caller's thread,
/// so nothing else may use it meanwhile, and changes nothing that `current` shares with other copies. It searches in
/// auto sweep, so that every acquisition ends without a trigger. Nothing when aborted.
std::optional<AutosetResult> RunAutoset(OsqHwCtrl& hardware, const CtrlPanelParam& current, const AbortFlag& abort,
                                        const AutosetPace& pace = {});
