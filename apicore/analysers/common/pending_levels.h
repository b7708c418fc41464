#pragma once

#include <span>
#include <vector>

#include "apicore/analysers/common/edge_tracker.h"
#include "apicore/analysers/common/work_pool.h"

namespace ev {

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
    /// definition beside the others, for which nothing is gained by waiting, and whose record is still at hand.
    void Reset(FrameRecords& records, std::span<const LineSamples> lines = {});

    /// Keeps the new record of the definition in that packet, with its levels and verdict to come from
    /// `LineSamples::SettledLevel` of the stretch on the definition's end line within [floorMv, ceilingMv]. A stretch
    /// without such samples drops the record.
    void Keep(NewRecord& record, const EVTestItem& definition, int packet, Stretch stretch, double floorMv,
              double ceilingMv);
    /// The same with the levels from `LineSamples::SummariseNearMean` of the stretch.
    void KeepNearMean(NewRecord& record, const EVTestItem& definition, int packet, Stretch stretch);

    /// Summarises what each of them holds, in pieces on the pool's threads, from the frame's `lines`; sets the levels
    /// and verdicts, drops in order the records whose stretches had no samples, and leaves nothing pending.
    static void Settle(std::span<PendingLevels> all, std::span<const LineSamples> lines, WorkPool& pool);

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
    std::vector<Kind> m_kinds;
    uint32_t m_lastKind = 0;
    std::vector<Pending> m_pending;
};

/// `EdgeTracker::MeasureLevel` of the definition into its new record, kept in that packet, with the summary of its
/// levels left to `levels`.
void MeasureLevelNearMean(const EdgeTracker& tracker, const EVTestItem& definition, NewRecord& record, int packet,
                          PendingLevels& levels);

}  // namespace ev
