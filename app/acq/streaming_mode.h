#pragma once

#include <vector>

#include "app/acq/acquisition_mode.h"
#include "app/acq/stream_window.h"

/// Roll and streaming: the instrument runs on and delivers blocks. The engine's thread drains it into a staging
/// buffer; a second thread moves what is staged into a sliding window, has that analysed and hands it to the GUI like
/// any frame. Only the first unit of a stack is shown.
class StreamingMode : public AcquisitionMode {
public:
    explicit StreamingMode(AcqContext& context) : m_context(context) {}

    void RunPass(const CtrlPanelParam& settings, bool rearm) override;
    void Leave() override;

    /// The instrument has been started for streaming and not stopped since. For any thread.
    bool IsArmed() const { return m_armed; }

private:
    bool Arm(const CtrlPanelParam& settings);
    void RunStreamingLoop();
    void Stage(const WAVE_DATA& block);
    void StreamAssembleLoop(const CtrlPanelParam& settings, const std::atomic_bool& ended);
    /// The window with everything that was staged; nothing when memory is short.
    std::optional<WAVE_DATA> Assemble();
    bool HostHoldsFrame() const;

    AcqContext& m_context;
    std::atomic_bool m_armed = false;
    StreamWindow m_window;
    qint64 m_frameNumber = 0;

    std::mutex m_stagingMutex;
    std::vector<uint8_t> m_staged;
    WAVE_DATA m_stagedHeader;  ///< Of the last block, without its buffers.
    std::atomic<qint64> m_stagedBytes = 0;
};

/// How many blocks wait in the instrument, from what OsqHwCtrl::GetStatus answers while streaming.
int WaitingBlocks(int hardwareStatus);
