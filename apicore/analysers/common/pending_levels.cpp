#include "apicore/analysers/common/pending_levels.h"

#include <algorithm>
#include <atomic>

namespace ev {

void PendingLevels::Reset(FrameRecords& records, std::span<const LineSamples> lines) {
    m_records = &records;
    m_lines = lines;
    m_kinds.clear();
    m_lastKind = 0;
    m_pending.clear();
}

void PendingLevels::Keep(NewRecord& record, const EVTestItem& definition, int packet, Stretch stretch, double floorMv,
                         double ceilingMv) {
    Add(record, definition, packet, stretch, false, floorMv, ceilingMv);
}

void PendingLevels::KeepNearMean(NewRecord& record, const EVTestItem& definition, int packet, Stretch stretch) {
    Add(record, definition, packet, stretch, true, -LineSamples::kUnboundedMv, LineSamples::kUnboundedMv);
}

void PendingLevels::Add(NewRecord& record, const EVTestItem& definition, int packet, Stretch stretch, bool nearMean,
                        double floorMv, double ceilingMv) {
    if (!m_lines.empty()) {
        const int channel = definition.end.channel;
        const auto line =
            std::ranges::find_if(m_lines, [&](const LineSamples& each) { return each.Channel() == channel; });
        if (line == m_lines.end()) {
            return;
        }
        const LevelSummary level =
            nearMean ? line->SummariseNearMean(stretch) : line->SettledLevel(stretch, floorMv, ceilingMv);
        // Without samples the record is dropped.
        if (level.count > 0) {
            SetLevels(*record, level);
            record.Keep(packet, record->minValue, record->maxValue);
        }
        return;
    }
    record.KeepUnjudged(packet);
    // The record is the last of its list until another is made.
    const size_t index = (*m_records)[definition.ref].size() - 1;
    m_pending.push_back({stretch, static_cast<uint32_t>(index), KindOf(definition, nearMean, floorMv, ceilingMv)});
}

uint32_t PendingLevels::KindOf(const EVTestItem& definition, bool nearMean, double floorMv, double ceilingMv) {
    const auto same = [&](const Kind& kind) {
        return kind.of == &definition && kind.nearMean == nearMean && kind.floorMv == floorMv &&
               kind.ceilingMv == ceilingMv;
    };
    // Mostly the one before.
    if (m_lastKind < m_kinds.size() && same(m_kinds[m_lastKind])) {
        return m_lastKind;
    }
    m_lastKind = static_cast<uint32_t>(std::ranges::find_if(m_kinds, same) - m_kinds.begin());
    if (m_lastKind == m_kinds.size()) {
        m_kinds.push_back({&definition, definition, nearMean, floorMv, ceilingMv});
    }
    return m_lastKind;
}

void PendingLevels::Settle(std::span<PendingLevels> all, std::span<const LineSamples> lines, WorkPool& pool) {
    // Enough summaries for a piece to outweigh taking it.
    constexpr size_t kAPiece = 8'192;
    struct Piece {
        PendingLevels* levels;
        size_t first;
        size_t end;
    };
    std::vector<Piece> pieces;
    for (PendingLevels& levels : all) {
        for (Kind& kind : levels.m_kinds) {
            const int channel = kind.definition.end.channel;
            kind.line = static_cast<size_t>(
                std::ranges::find_if(lines, [&](const LineSamples& line) { return line.Channel() == channel; }) -
                lines.begin());
        }
        for (size_t first = 0; first < levels.m_pending.size(); first += kAPiece) {
            pieces.push_back({&levels, first, std::min(first + kAPiece, levels.m_pending.size())});
        }
    }
    std::vector<std::atomic<bool>> dropped(all.size());
    pool.ForEach(pieces.size(), [&](size_t index) {
        const Piece& piece = pieces[index];
        PendingLevels& levels = *piece.levels;
        // A line's samples are read by one thread.
        const std::vector<LineSamples> own(lines.begin(), lines.end());
        bool dropsAny = false;
        for (size_t each = piece.first; each < piece.end; ++each) {
            Pending& pending = levels.m_pending[each];
            const Kind& kind = levels.m_kinds[pending.kind];
            LevelSummary level;
            if (kind.line < own.size()) {
                const LineSamples& line = own[kind.line];
                level = kind.nearMean ? line.SummariseNearMean(pending.stretch)
                                      : line.SettledLevel(pending.stretch, kind.floorMv, kind.ceilingMv);
            }
            if (level.count == 0) {
                pending.kind |= kDropped;
                dropsAny = true;
                continue;
            }
            EVAcqRecord& record = (*levels.m_records)[kind.definition.ref][pending.index];
            SetLevels(record, level);
            record.pass = kind.definition.Admits(record.minValue, record.maxValue);
        }
        if (dropsAny) {
            dropped[static_cast<size_t>(piece.levels - all.data())].store(true, std::memory_order_relaxed);
        }
    });
    for (size_t levels = 0; levels < all.size(); ++levels) {
        if (dropped[levels].load(std::memory_order_relaxed)) {
            all[levels].DropEmpty();
        }
        all[levels].m_pending.clear();
    }
}

void PendingLevels::DropEmpty() {
    // The places in a list grow in the order of the walk, and definitions of one item share its list.
    std::vector<std::pair<ItemRef, uint32_t>> dropped;
    for (const Pending& pending : m_pending) {
        if ((pending.kind & kDropped) != 0) {
            dropped.emplace_back(m_kinds[pending.kind & ~kDropped].definition.ref, pending.index);
        }
    }
    std::ranges::stable_sort(dropped, {}, [](const auto& each) { return each.first.Slot(); });
    for (auto first = dropped.begin(); first != dropped.end();) {
        const auto end = std::find_if(first, dropped.end(),
                                      [&](const auto& each) { return each.first.Slot() != first->first.Slot(); });
        Records& list = (*m_records)[first->first];
        size_t kept = first->second;
        for (size_t place = first->second; place < list.size(); ++place) {
            if (first != end && first->second == place) {
                ++first;
            } else {
                list[kept++] = list[place];
            }
        }
        list.resize(kept);
        first = end;
    }
}

void MeasureLevelNearMean(const EdgeTracker& tracker, const EVTestItem& definition, NewRecord& record, int packet,
                          PendingLevels& levels) {
    // As the tracker measures a level, but for the summary.
    const int channel = definition.end.channel;
    const Stretch stretch = tracker.EndedStretch(channel);
    if (tracker.SawWholeStretch(channel) && stretch.Length() > 0 && tracker.MeasureInterval(definition, *record)) {
        levels.KeepNearMean(record, definition, packet, stretch);
    }
}

}  // namespace ev
