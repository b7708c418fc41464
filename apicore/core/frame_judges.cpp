#include "apicore/core/frame_judges.h"

#include <future>
#include <system_error>

#include "apicore/base/ev_capture_log.h"

bool FrameJudges::Serves(int mode) const {
    return mode == OSQ_MODE_STANDARD || (mode == OSQ_MODE_VALIDATION && m_hasAnalyser) ||
           (mode == OSQ_MODE_POWER_SEQUENCE && m_hasProcessor);
}

void FrameJudges::ReplaceAnalyser(std::unique_ptr<VirtualEV> analyser) {
    const std::scoped_lock lock(m_mutex);
    m_analyser = std::move(analyser);
    m_hasAnalyser = m_analyser != nullptr;
}

void FrameJudges::EnsureProcessor() {
    const std::scoped_lock lock(m_mutex);
    if (!m_processor) {
        m_processor = std::make_unique<PowerSeqProc>();
        m_hasProcessor = true;
    }
}

bool ValidateFrame(VirtualEV& analyser, const WAVE_DATA& frame, const CtrlPanelParam& panel, bool freeAcquisition,
                   const QString& workingDirectory, const StopFlag& stop) {
    // The state grows with the run, so it is taken only for a new log, and only for a frame that the log takes.
    const bool logs =
        !freeAcquisition && panel.apiModeSelector == ApiMode::Validation && EVCaptureLog::TakesFrame(frame);
    const bool startsLog = logs && EVCaptureLog::NeedsHeader(workingDirectory);
    const QByteArray stateBefore = startsLog ? analyser.SaveState() : QByteArray();
    EVCaptureLog::NoteTestCount(analyser.GetTestCount());
    // The log's copy of the frame is compressed beside the judging, for the unit waits for both; whichever way this
    // returns, the block is waited for before the frame can go.
    std::future<QByteArray> block;
    try {
        if (logs) {
            block = std::async(std::launch::async, [&frame] { return EVCaptureLog::FrameBlock(frame); });
        }
    } catch (const std::system_error&) {
        // Without a thread the log makes the block itself, after the judging.
    }

    auto waves = analyser.PrepareWaves(frame, panel);
    if (!waves) {
        return false;
    }
    if (!analyser.DecodeBusOnce(*waves, panel, stop) || stop) {
        // Until the next frame the analyser would hold this one's samples for nothing.
        analyser.ReleaseFrame();
        return false;
    }
    // The change list is the decode's alone, some bytes an edge of every line: it goes before the frame is judged.
    waves.reset();
    if (!analyser.Evaluate(frame, panel, freeAcquisition)) {
        return false;
    }
    if (!freeAcquisition) {
        EVCaptureLog::AppendIfEnabled(analyser, frame, panel, workingDirectory, stateBefore,
                                      block.valid() ? block.get() : QByteArray());
    }
    return true;
}

bool ReplayFrame(VirtualEV& analyser, const WAVE_DATA& frame, const CtrlPanelParam& panel,
                 const ReplayRequest& request) {
    auto waves = analyser.PrepareWaves(frame, panel);
    if (!waves) {
        return false;
    }
    if (request.redecode) {
        if (!request.accumulate) {
            analyser.MarkItemCounts();
        }
        analyser.SetReplayAcqIdx(request.acquisition);
        const bool decoded = analyser.DecodeBusOnce(*waves, panel, StopFlag());
        analyser.SetReplayAcqIdx(-1);
        if (!request.accumulate) {
            analyser.TrimToMarkedCounts();
        }
        if (!decoded) {
            analyser.ReleaseFrame();
            return false;
        }
    }
    waves.reset();
    return analyser.Evaluate(frame, panel, !request.accumulate);
}
