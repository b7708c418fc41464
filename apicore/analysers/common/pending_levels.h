#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <vector>

#include "apicore/analysers/common/edge_tracker.h"
#include "apicore/analysers/common/work_pool.h"

namespace ev {

/// Summaries of stretches, each kept in 16 bytes where it fits them (at most 65,534 samples whose millivolts, their sum
/// and the sum of their squares are small enough), as the stretches between the edges of a bus's lines mostly are. One
/// that does not fit is kept as not found, to be summarised again from its samples where it is taken: what is taken
/// from here is always the summary that was kept.
class KeptSummaries {
public:
    size_t size() const { return m_kept.size(); }
    bool empty() const { return m_kept.empty(); }
    /// Those added are not found.
    void resize(size_t count) { m_kept.resize(count); }
    void Set(size_t at, const LevelSummary& summary);
    void SetNotFound(size_t at) { m_kept[at] = Packed{}; }
    /// Nothing where it was not found, or did not fit.
    std::optional<LevelSummary> At(size_t at) const;

private:
    struct Packed {
        /// The count in the low 16 bits, `kNotFound` there where there is none; the sum of squares above.
        uint64_t squaresAndCount = kNotFound;
        int32_t sumMv = 0;
        int16_t lowestMv = 0;
        int16_t highestMv = 0;
    };
    static constexpr uint64_t kNotFound = 0xFFFF;
    static constexpr int kCountBits = 16;
    static LevelSummary Unpacked(const Packed& packed);

    std::vector<Packed> m_kept;
};

/// The summaries of the stretches between each two edges of some lines, found before the walk by threads that would
/// otherwise wait: the level records of a bus whose levels are all of such stretches are then settled from them, and
/// the walk's threads need not read those samples again. A stretch is summarised near its mean
/// (`MeasureLevelNearMean`), or, given the `phases` of a band, as the phase that its edge ends: a rise ends a low one,
/// settled at or below the band's low level, a fall a high one, at or above its high level; or, given the `ramps`, near
/// its mean without the ramp into its edge (`EdgeTracker::MeasureLevelBefore`).
struct StretchLevels {
    /// By line: of the stretch that each edge ends, from the line's second edge on, where it was summarised; empty for
    /// a line whose stretches are not summarised. The room stays from frame to frame.
    std::vector<KeptSummaries> byLine;
    /// Of the last `Find`; none for summaries near the mean.
    std::optional<Hysteresis> phases;
    std::optional<RampLevels> ramps;

    /// Those of the lines whose `wanted` is set, in pieces on the pool's threads, for as long as the caller runs
    /// `alongside`: the pieces not begun by then are left to be summarised from the samples.
    void Find(std::span<const LineSamples> lines, std::span<const LineEdges> edges, std::span<const uint8_t> wanted,
              WorkPool& pool, const std::function<void()>& alongside,
              std::optional<Hysteresis> endedPhases = std::nullopt);
    /// The same without the ramps within `levels`, until `ended` is raised, on whatever thread calls it.
    void FindBeforeRamps(std::span<const LineSamples> lines, std::span<const LineEdges> edges,
                         std::span<const uint8_t> wanted, WorkPool& pool, const std::atomic<bool>& ended,
                         RampLevels levels);
    /// Whether the summary of a stretch that an edge of this direction ends is the one that a level record of that
    /// kind takes.
    bool TakenAs(Edge ended, bool nearMean, double floorMv, double ceilingMv) const;
    /// The summary of the stretch that the line's edge ends without its ramp into that edge, if it was found so within
    /// these levels.
    std::optional<LevelSummary> BeforeRamp(size_t line, size_t edge, RampLevels levels) const;

private:
    void FindUntil(std::span<const LineSamples> lines, std::span<const LineEdges> edges,
                   std::span<const uint8_t> wanted, WorkPool& pool, const std::function<void()>* alongside,
                   const std::atomic<bool>& ended, std::optional<Hysteresis> endedPhases,
                   std::optional<RampLevels> beforeRamps);
};

/// Level records of one engine's frame whose levels are still to be summarised. A summary takes some passes over the
/// samples of a stretch, and nothing that an engine measures next depends on it: so the walk over the edges keeps each
/// record with its interval, packet and positions, and once the engine has walked, its summaries run side by side, the
/// many records of one item included.
///
/// Each engine's thread adds to its own while it walks: they lie a cache line apart, so that the threads of engines
/// side by side do not stall each other's writes.
class alignas(64) PendingLevels {
public:
    /// For records added to `records`, with nothing pending; the room of the last frame stays. Given the `lines` that
    /// the engine walks, it summarises each level as it is kept: for an engine that walks a leg of the frame for every
    /// definition beside the others, for which nothing is gained by waiting, and whose record is still at hand. A
    /// stretch near its mean between two of the line's `edges` is then taken from `found`, if given, where it was
    /// summarised.
    void Reset(FrameRecords& records, std::span<const LineSamples> lines = {}, std::span<const LineEdges> edges = {},
               const StretchLevels* found = nullptr);

    /// Keeps the new record of the definition in that packet, with its levels and verdict to come from
    /// `LineSamples::SettledLevel` of the stretch on the definition's end line within [floorMv, ceilingMv]. A stretch
    /// without such samples drops the record.
    void Keep(NewRecord& record, const EVTestItem& definition, int packet, Stretch stretch, double floorMv,
              double ceilingMv);
    /// The same with the levels from `LineSamples::SummariseNearMean` of the stretch.
    void KeepNearMean(NewRecord& record, const EVTestItem& definition, int packet, Stretch stretch);

    /// Summarises what each of them holds, in pieces on the pool's threads, from the frame's `lines`; sets the levels
    /// and verdicts, drops in order the records whose stretches had no samples, and leaves nothing pending. A stretch
    /// near its mean between two of the line's `edges` is taken from `found`, if given, where it was summarised.
    static void Settle(std::span<PendingLevels> all, std::span<const LineSamples> lines, WorkPool& pool,
                       std::span<const LineEdges> edges = {}, const StretchLevels* found = nullptr);

private:
    /// What the records of one definition share. An engine may hold its definitions itself, and go before its
    /// records are settled.
    struct Kind {
        const EVTestItem* of;
        EVTestItem definition;
        bool nearMean;  ///< else settled within the bounds
        double floorMv;
        double ceilingMv;
        size_t line = 0;  ///< in the lines being settled
        /// Of the stretches between edges, where they were summarised before; null when they were not.
        const StretchLevels* found = nullptr;
    };
    struct Pending {
        Stretch stretch;
        uint32_t index;  ///< in its item's list
        uint32_t kind;   ///< with `kDropped` once its summary had no samples
    };
    static constexpr uint32_t kDropped = 0x8000'0000;

    void Add(NewRecord& record, const EVTestItem& definition, int packet, Stretch stretch, bool nearMean,
             double floorMv, double ceilingMv);
    uint32_t KindOf(const EVTestItem& definition, bool nearMean, double floorMv, double ceilingMv);
    /// Removes the records whose summaries had no samples.
    void DropEmpty();

    FrameRecords* m_records = nullptr;
    std::span<const LineSamples> m_lines;  ///< when levels are summarised as they are kept
    std::span<const LineEdges> m_edges;    ///< of `m_lines`, for `m_found`
    const StretchLevels* m_found = nullptr;
    /// By line, the place after the edge that ended the last stretch taken from `m_found`.
    std::vector<size_t> m_nextEdge;
    std::vector<Kind> m_kinds;
    uint32_t m_lastKind = 0;
    std::vector<Pending> m_pending;
};

/// `EdgeTracker::MeasureLevel` of the definition into its new record, kept in that packet, with the summary of its
/// levels left to `levels`.
void MeasureLevelNearMean(const EdgeTracker& tracker, const EVTestItem& definition, NewRecord& record, int packet,
                          PendingLevels& levels);

}  // namespace ev
