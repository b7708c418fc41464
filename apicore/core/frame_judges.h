#pragma once

#include <mutex>

#include "apicore/OsqAPICore.h"
#include "apicore/base/virtual_ev.h"
#include "apicore/powerseq/power_seq_proc.h"

/// How a stored validation frame is gone through again.
struct ReplayRequest {
    bool redecode = true;
    bool accumulate = true;  ///< judge and count it, rather than only show it
    int acquisition = -1;
};

/// The validation analyser and the power-sequence processor, behind the one lock that they share.
class FrameJudges {
public:
    // Each runs `action` under the lock, or gives an empty result when there is no such judge.

    template <typename Action>
    auto WithAnalyser(Action action) {
        const std::scoped_lock lock(m_mutex);
        return m_analyser ? action(*m_analyser) : std::invoke_result_t<Action, VirtualEV&>();
    }

    template <typename Action>
    auto WithProcessor(Action action) {
        const std::scoped_lock lock(m_mutex);
        return m_processor ? action(*m_processor) : std::invoke_result_t<Action, PowerSeqProc&>();
    }

    /// Whether the mode is known and has the judge that it needs. Does not wait.
    bool Serves(int mode) const;

    void ReplaceAnalyser(std::unique_ptr<VirtualEV> analyser);
    void EnsureProcessor();

private:
    std::mutex m_mutex;
    std::unique_ptr<VirtualEV> m_analyser;
    std::unique_ptr<PowerSeqProc> m_processor;
    std::atomic<bool> m_hasAnalyser = false;
    std::atomic<bool> m_hasProcessor = false;
};

/// Decodes and judges a frame that was just acquired, and logs it unless it is a free acquisition.
bool ValidateFrame(VirtualEV& analyser, const WAVE_DATA& frame, const CtrlPanelParam& panel, bool freeAcquisition,
                   const QString& workingDirectory, const StopFlag& stop);

bool ReplayFrame(VirtualEV& analyser, const WAVE_DATA& frame, const CtrlPanelParam& panel,
                 const ReplayRequest& request);
