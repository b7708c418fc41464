#pragma once

#include <chrono>
#include <deque>

#include "sim/trigger.h"
#include "sim/wiring.h"

namespace sim {

/// Arming, triggering and the sample memory.
///
/// It has no thread: it catches up whenever it is polled. The signals have a time of their own that passes only while
/// the unit acquires, so a run gives the same frames however busy the machine is; a block is ready no sooner than the
/// wall clock allows.
class Acquisition {
public:
    using Block = std::shared_ptr<const Bytes>;

    enum class State { Idle, Waiting, Triggered };

    explicit Acquisition(std::shared_ptr<Sockets> sockets) : m_sockets(std::move(sockets)) {}

    /// Takes effect with the next trigger. Blocks that are ready stay as they are.
    void Configure(const SignalChain& chain, const Wiring& wiring);
    void Arm();
    /// Blocks that are ready can still be read.
    void Stop();
    /// Stops, and empties the memory.
    void Reset();
    void Force() { m_forced = m_armed; }
    void Poll();

    State GetState() const;
    int ReadyBlocks() const { return static_cast<int>(m_blocks.size()); }
    /// The unread bytes of a roll stream.
    int64_t RollBytes() const { return m_rollProduced - m_rollRead; }
    bool HasRollEnded() const { return m_rollEnded; }

    /// Takes out of memory what a read request of that size gets: whole blocks, or a piece of the roll stream.
    std::deque<Block> Take(int64_t size);

private:
    using WallClock = std::chrono::steady_clock;

    double Now() const;
    void ResumeClock();
    bool IsFollower() const;
    int Capacity() const;
    void PollRoll();
    bool CaptureNextBlock();
    std::optional<Capture> FindTrigger();
    Block Render(Capture capture);
    /// Whether every block would be alike but for its noise.
    bool IsSteady() const;

    const std::shared_ptr<Sockets> m_sockets;
    SignalChain m_chain;
    Wiring m_wiring;
    Converter m_converter;
    std::optional<Trigger> m_trigger;

    bool m_armed = false;
    bool m_forced = false;
    bool m_runningFree = false;
    std::optional<double> m_searchStart;
    std::optional<Capture> m_capture;
    std::deque<Block> m_blocks;
    Block m_replayed;
    /// The last steady block, by whether it was triggered automatically.
    std::array<Block, 2> m_steadyBlocks;

    double m_time = 0;  ///< where the last block ended, or the roll stream began
    double m_holdoffEnd = 0;
    double m_resumedTime = 0;
    WallClock::time_point m_resumedAt;

    int64_t m_rollProduced = 0;
    int64_t m_rollRead = 0;
    bool m_rollEnded = false;
};

}  // namespace sim
