#include "sim/acquisition.h"

#include <utility>

namespace sim {
namespace {

constexpr int64_t kMemoryBytes = int64_t{512} << 20;
/// Keeps a status read short when the wall clock is far ahead.
constexpr int kMaxBlocksPerPoll = 64;

/// A block of high-update-rate mode gathers the triggers of this long a time, up to this many.
constexpr double kMapSeconds = 0.02;
constexpr size_t kMapCaptures = 16;

}  // namespace

void Acquisition::Configure(const SignalChain& chain, const Wiring& wiring) {
    m_resumedTime = m_armed ? Now() : m_time;
    m_resumedAt = WallClock::now();
    m_chain = chain;
    m_wiring = wiring;
    m_trigger.reset();
    m_searchStart.reset();
    m_capture.reset();
    m_replayed.reset();
    m_steadyBlocks = {};
}

void Acquisition::Arm() {
    Reset();
    m_armed = true;
    m_sockets->Listen(IsFollower());
    ResumeClock();
}

void Acquisition::Stop() {
    m_armed = m_forced = m_runningFree = m_rollEnded = false;
    m_searchStart.reset();
    m_capture.reset();
    m_rollProduced = m_rollRead = 0;
    m_sockets->Listen(false);
}

void Acquisition::Reset() {
    Stop();
    m_blocks.clear();
    m_holdoffEnd = 0;
}

void Acquisition::Poll() {
    if (m_armed && m_chain.Rolls()) {
        PollRoll();
    } else if (m_armed) {
        int captured = 0;
        while (captured < kMaxBlocksPerPoll && ReadyBlocks() < Capacity() && CaptureNextBlock()) {
            ++captured;
        }
    }
}

Acquisition::State Acquisition::GetState() const {
    return !m_armed ? State::Idle : m_capture ? State::Triggered : State::Waiting;
}

std::deque<Acquisition::Block> Acquisition::Take(int64_t size) {
    if (m_chain.Rolls()) {
        size = std::min(size, RollBytes());
        const int64_t first = std::exchange(m_rollRead, m_rollRead + size);
        return {std::make_shared<Bytes>(RenderRoll(m_chain, m_converter, m_time, first, size))};
    }
    if (ReadyBlocks() == Capacity()) {
        ResumeClock();
    }
    std::deque<Block> taken;
    for (; size > 0 && !m_blocks.empty(); m_blocks.pop_front()) {
        size -= std::ssize(*taken.emplace_back(m_blocks.front()));
    }
    if (!m_chain.registers.Segmented()) {
        m_sockets->Listen(m_armed && IsFollower());
    }
    return taken;
}

double Acquisition::Now() const {
    return m_resumedTime + std::chrono::duration<double>(WallClock::now() - m_resumedAt).count() * m_chain.spec->speed;
}

void Acquisition::ResumeClock() {
    m_resumedTime = m_time;
    m_resumedAt = WallClock::now();
}

bool Acquisition::IsFollower() const {
    const Registers& registers = m_chain.registers;
    return registers.StartsFromOutside() && registers.TriggerSource(0) == Registers::kExternalSource;
}

int Acquisition::Capacity() const {
    return m_chain.registers.Segmented() ? static_cast<int>(kMemoryBytes / m_chain.registers.BlockBytes()) : 1;
}

/// The stream ends when the host falls a whole memory behind, or where the scenario says.
void Acquisition::PollRoll() {
    if (m_rollEnded) {
        return;
    }
    const int64_t scenarioLimit = m_chain.spec->rollBytes;
    const int64_t limit = std::min(m_rollRead + kMemoryBytes, scenarioLimit > 0 ? scenarioLimit : INT64_MAX);
    const double produced = (Now() - m_time) * m_chain.registers.SampleRate() * RollBitsPerSample(m_chain) / 8;
    m_rollEnded = produced >= limit;
    m_rollProduced = std::max(m_rollRead, m_rollEnded ? limit : static_cast<int64_t>(produced));
}

bool Acquisition::CaptureNextBlock() {
    if (m_replayed) {
        m_blocks.push_back(m_replayed);
        return true;
    }
    if (!m_capture) {
        m_capture = IsFollower() ? m_sockets->TakeTrigger() : FindTrigger();
    }
    // A follower hears of a trigger only when the first unit's block is complete, so its time has passed by then.
    if (!m_capture || (!IsFollower() && BlockWindow(m_chain).End(*m_capture) > Now())) {
        return false;
    }
    const Capture capture = *std::exchange(m_capture, std::nullopt);
    m_blocks.push_back(Render(capture));
    if (m_chain.spec->replay) {
        m_replayed = m_blocks.back();
    }
    if (!IsFollower()) {
        for (const Wiring::Follower& follower : m_wiring.followers) {
            follower.sockets->Receive({capture.time, capture.automatic, follower.hops});
        }
    }
    return true;
}

std::optional<Capture> Acquisition::FindTrigger() {
    const Registers& registers = m_chain.registers;
    if (!m_trigger) {
        m_trigger.emplace(m_chain);
    }
    if (!m_searchStart) {
        m_searchStart = std::max(m_time + BlockWindow(m_chain).Lead(), m_holdoffEnd);
        m_trigger->Restart(*m_searchStart);
    }
    const double giveUp = registers.WaitsForTrigger() ? kNever : *m_searchStart + registers.AutoTimeout(m_runningFree);
    const std::optional<double> found = m_trigger->Search(std::min(giveUp, Now()));
    const bool automatic = !found && m_trigger->Position() >= giveUp;
    if (!found && !automatic && !m_forced) {
        return std::nullopt;
    }
    const double time = found.value_or(m_trigger->Position());
    m_runningFree = automatic;
    m_forced = false;
    m_searchStart.reset();
    m_holdoffEnd = time + registers.Holdoff();
    return Capture{time + registers.TriggerDelay(), automatic};
}

bool Acquisition::IsSteady() const {
    if (m_chain.HasLogic() || m_chain.image.MakesMaps()) {
        return false;
    }
    for (int input = 0; input < kAnalogInputs; ++input) {
        const std::optional<Waveform>& driven = m_chain.driven[input];
        if (!(driven ? *driven : m_chain.spec->inputs[input].signal).IsConstant()) {
            return false;
        }
    }
    return true;
}

/// Also moves the signals' time to the end of what it has rendered. Constant signals are served from the last block,
/// as a calibration takes hundreds of thousands of them.
Acquisition::Block Acquisition::Render(Capture capture) {
    const BlockWindow window(m_chain);
    m_time = std::max(window.End(capture), capture.time);
    if (!m_chain.image.MakesMaps()) {
        Block& cached = m_steadyBlocks[capture.automatic];
        const bool steady = IsSteady();
        if (steady && cached) {
            return cached;
        }
        Block block = std::make_shared<Bytes>(RenderBlock(m_chain, m_converter, capture));
        if (steady) {
            cached = block;
        }
        return block;
    }
    std::vector captures{capture};
    for (const double until = m_time + kMapSeconds; m_trigger && captures.size() < kMapCaptures;) {
        m_trigger->Restart(m_time + window.Lead());
        const std::optional<double> found = m_trigger->Search(until);
        if (!found) {
            break;
        }
        // The trace must be that of the trigger which the followers get, so that one stays last.
        m_time = window.End(*captures.insert(captures.begin(), {*found + m_chain.registers.TriggerDelay()}));
    }
    return std::make_shared<Bytes>(RenderMaps(m_chain, m_converter, captures));
}

}  // namespace sim
