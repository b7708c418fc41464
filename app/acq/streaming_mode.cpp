#include "app/acq/streaming_mode.h"

#include <thread>

#include <QDateTime>

#include "hwctrl/osq_hw_ctrl.h"

namespace {

constexpr qint64 kRollRecordLength = 1'000'000;
constexpr qint64 kDefaultBitsPerSampleTime = 32;
constexpr std::chrono::milliseconds kPollPause{5};

}  // namespace

int WaitingBlocks(int hardwareStatus) {
    const bool unreadable = hardwareStatus < 0 || hardwareStatus == HwStatus::kLost;
    return unreadable ? 0 : hardwareStatus & HwStatus::kRollSliceMask;
}

void StreamingMode::RunPass(const CtrlPanelParam& settings, bool rearm) {
    if (settings.IsStopped()) {
        Leave();
        m_context.Idle();
        return;
    }

    m_context.control.status = AcqStatus::kStreaming;
    if ((rearm || !m_armed) && !Arm(settings)) {
        m_context.control.Pause(AcqControl::kWaitSlice);
        return;
    }

    std::atomic_bool ended = false;
    const std::jthread assembler([&] { StreamAssembleLoop(settings, ended); });
    RunStreamingLoop();
    ended = true;
}

void StreamingMode::Leave() {
    if (m_armed.exchange(false))
        m_context.hardware->Stop();
}

bool StreamingMode::Arm(const CtrlPanelParam& settings) {
    OsqHwCtrl& hardware = *m_context.hardware;
    // The window starts empty, so the instrument must start at a whole step too.
    Leave();
    if (!hardware.ApplySettings(settings) || !hardware.Run(true))
        return false;

    qint64 bits = kDefaultBitsPerSampleTime;
    hardware.GetParam(0, HwQuery::kBitsPerSampleTime, &bits);
    m_window.Restart(StreamStepBytes(static_cast<int>(bits)));
    m_staged.clear();
    m_stagedBytes = 0;
    m_armed = true;
    return true;
}

void StreamingMode::RunStreamingLoop() {
    AcqControl& control = m_context.control;
    const auto hasRoom = [this] { return m_stagedBytes < m_window.Capacity(); };
    while (!control.Interrupted()) {
        int blocks = WaitingBlocks(m_context.hardware->GetStatus());
        for (; blocks > 0 && hasRoom() && !control.Interrupted(); --blocks) {
            const WAVE_DATA block = *m_context.hardware->ReadWaveform(OsqHwCtrl::kForceFetch);
            if (!block.complete)
                break;
            Stage(block);
        }
        control.Pause(kPollPause);
    }
}

void StreamingMode::Stage(const WAVE_DATA& block) {
    const std::span<const uint8_t> bytes = block.UnitBytes(0);
    {
        const std::scoped_lock lock(m_stagingMutex);
        m_staged.insert(m_staged.end(), bytes.begin(), bytes.end());
        m_stagedHeader = block;
        m_stagedHeader.sampleBuffers.clear();
        m_stagedBytes = std::ssize(m_staged);
    }
    m_context.control.Wake();
}

void StreamingMode::StreamAssembleLoop(const CtrlPanelParam& settings, const std::atomic_bool& ended) {
    AcqControl& control = m_context.control;
    while (!ended && !control.Interrupted()) {
        control.Pause(AcqControl::kWaitSlice, [this] { return m_stagedBytes > 0; });
        std::optional<WAVE_DATA> frame = m_stagedBytes > 0 ? Assemble() : std::nullopt;
        if (!frame || control.Interrupted())
            continue;
        m_context.Analyse(settings, *frame);
        m_context.HandOver(*frame);
        while (!control.AwaitRelease(true) && HostHoldsFrame()) {
        }
    }
}

std::optional<WAVE_DATA> StreamingMode::Assemble() {
    const std::scoped_lock lock(m_stagingMutex);
    const bool appended = m_window.Append(m_staged);
    m_staged.clear();
    m_stagedBytes = 0;
    if (!appended)
        return std::nullopt;

    WAVE_DATA frame = m_stagedHeader;
    const int units = frame.sampleBytes.size();
    frame.sampleBytes = {m_window.Fill()};
    frame.sampleBuffers = {m_window.Buffer()};
    for (int unit = 1; unit < units; ++unit) {
        frame.sampleBytes.append(0);
        frame.sampleBuffers.append(SampleBuffer());
    }
    frame.flags = kFrameFlagRoll;
    frame.recordLength = kRollRecordLength;
    frame.trigOffset[0] = 0;
    frame.trigIndex[0] = 0;
    frame.trigFine = {};
    frame.frameNumber = ++m_frameNumber;
    frame.timeStamp = QDateTime::currentMSecsSinceEpoch();
    return frame;
}

bool StreamingMode::HostHoldsFrame() const {
    return !m_context.host.stateWord || (m_context.host.stateWord() & AcqCallbacks::kFrameWaiting) != 0;
}
