#include "apicore/analysers/common/pending_levels.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <utility>

namespace ev {

namespace {

/// Enough summaries for a piece to outweigh taking it.
constexpr size_t kAPiece = 8'192;
/// The stretches that a search of them summarises between two looks at whether it should stop.
constexpr size_t kEdgesBetweenLooks = 64;

/// The first place at which ascending `samples` reach `sample`, as `std::ranges::lower_bound` gives it, looked for
/// from `hint` on: the walk meets a line's stretches in their order, so that it is mostly a step or two on.
size_t PlaceFrom(std::span<const EdgeSample> samples, int64_t sample, size_t hint) {
    constexpr size_t kSteps = 8;
    size_t at = hint;
    if (at == 0 || at > samples.size() || samples[at - 1] >= sample) {
        return static_cast<size_t>(std::ranges::lower_bound(samples, sample) - samples.begin());
    }
    for (size_t step = 0; at < samples.size() && samples[at] < sample; ++step, ++at) {
        if (step == kSteps) {
            return static_cast<size_t>(
                std::lower_bound(samples.begin() + static_cast<ptrdiff_t>(at), samples.end(), sample) -
                samples.begin());
        }
    }
    return at;
}

/// The summary that `found` holds of the line's stretch, if two of the line's `edges` bound it and it was summarised as
/// a level of that kind takes it. `hint` is the place after the edge that ended the stretch looked for last, and moves
/// on to after this one's.
std::optional<LevelSummary> FoundLevel(const StretchLevels& found, size_t line, const LineEdges& edges, Stretch stretch,
                                       bool nearMean, double floorMv, double ceilingMv, size_t& hint) {
    const KeptSummaries& levels = found.byLine[line];
    const size_t at = PlaceFrom(edges.samples, stretch.end, hint);
    hint = at + 1;
    const bool bounded = at > 0 && at < edges.samples.size() && at < levels.size() &&
                         edges.samples[at] == stretch.end && edges.samples[at - 1] == stretch.first;
    return bounded && found.TakenAs(edges.DirectionOf(at), nearMean, floorMv, ceilingMv) ? levels.At(at) : std::nullopt;
}

}  // namespace

void KeptSummaries::Set(size_t at, const LevelSummary& summary) {
    // An empty summary's extremes are unset, which no 16 bits hold: it is read back so.
    const LevelSummary unset;
    const bool empty = summary.count == 0;
    const bool extremesFit =
        empty ? summary.lowestMv == unset.lowestMv && summary.highestMv == unset.highestMv
              : std::in_range<int16_t>(summary.lowestMv) && std::in_range<int16_t>(summary.highestMv);
    const bool fits = extremesFit && summary.count >= 0 && static_cast<uint64_t>(summary.count) < kNotFound &&
                      summary.sumSquaresMv >= 0 && summary.sumSquaresMv < (int64_t{1} << (64 - kCountBits)) &&
                      std::in_range<int32_t>(summary.sumMv);
    m_kept[at] = !fits ? Packed{}
                       : Packed{.squaresAndCount = static_cast<uint64_t>(summary.sumSquaresMv) << kCountBits |
                                                   static_cast<uint64_t>(summary.count),
                                .sumMv = static_cast<int32_t>(summary.sumMv),
                                .lowestMv = empty ? int16_t{0} : static_cast<int16_t>(summary.lowestMv),
                                .highestMv = empty ? int16_t{0} : static_cast<int16_t>(summary.highestMv)};
}

LevelSummary KeptSummaries::Unpacked(const Packed& packed) {
    const auto count = static_cast<int64_t>(packed.squaresAndCount & kNotFound);
    LevelSummary summary{.count = count,
                         .sumMv = packed.sumMv,
                         .sumSquaresMv = static_cast<int64_t>(packed.squaresAndCount >> kCountBits)};
    if (count > 0) {
        summary.lowestMv = packed.lowestMv;
        summary.highestMv = packed.highestMv;
    }
    return summary;
}

std::optional<LevelSummary> KeptSummaries::At(size_t at) const {
    const Packed& packed = m_kept[at];
    if ((packed.squaresAndCount & kNotFound) == kNotFound) {
        return std::nullopt;
    }
    return Unpacked(packed);
}

void PendingLevels::Reset(FrameRecords& records, std::span<const LineSamples> lines, std::span<const LineEdges> edges,
                          const StretchLevels* found) {
    m_records = &records;
    m_lines = lines;
    m_edges = edges;
    m_found = found;
    m_nextEdge.assign(lines.size(), 0);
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
        const auto place = static_cast<size_t>(line - m_lines.begin());
        const bool summarised = m_found != nullptr && place < m_found->byLine.size() && place < m_edges.size() &&
                                !m_found->byLine[place].empty();
        const std::optional<LevelSummary> found =
            summarised
                ? FoundLevel(*m_found, place, m_edges[place], stretch, nearMean, floorMv, ceilingMv, m_nextEdge[place])
                : std::nullopt;
        const LevelSummary level = found      ? *found
                                   : nearMean ? line->SummariseNearMean(stretch)
                                              : line->SettledLevel(stretch, floorMv, ceilingMv);
        // Without samples the record is dropped.
        if (level.count > 0) {
            SetLevels(*record, level);
            record.Keep(packet, record->value, record->value);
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

bool StretchLevels::TakenAs(Edge ended, bool nearMean, double floorMv, double ceilingMv) const {
    if (ramps) {
        return false;
    }
    if (!phases) {
        return nearMean;
    }
    const bool rose = ended == Edge::Rising;
    return !nearMean && floorMv == (rose ? -LineSamples::kUnboundedMv : phases->highMv) &&
           ceilingMv == (rose ? phases->lowMv : LineSamples::kUnboundedMv);
}

void StretchLevels::Find(std::span<const LineSamples> lines, std::span<const LineEdges> edges,
                         std::span<const uint8_t> wanted, WorkPool& pool, const std::function<void()>& alongside,
                         std::optional<Hysteresis> endedPhases) {
    std::atomic<bool> ended = false;
    const std::function<void()> thenEnd = [&] {
        alongside();
        ended.store(true, std::memory_order_relaxed);
    };
    FindUntil(lines, edges, wanted, pool, &thenEnd, ended, endedPhases, std::nullopt);
}

void StretchLevels::FindBeforeRamps(std::span<const LineSamples> lines, std::span<const LineEdges> edges,
                                    std::span<const uint8_t> wanted, WorkPool& pool, const std::atomic<bool>& ended,
                                    RampLevels levels) {
    FindUntil(lines, edges, wanted, pool, nullptr, ended, std::nullopt, levels);
}

void StretchLevels::FindUntil(std::span<const LineSamples> lines, std::span<const LineEdges> edges,
                              std::span<const uint8_t> wanted, WorkPool& pool, const std::function<void()>* alongside,
                              const std::atomic<bool>& ended, std::optional<Hysteresis> endedPhases,
                              std::optional<RampLevels> beforeRamps) {
    byLine.resize(lines.size());
    phases = endedPhases;
    ramps = beforeRamps;
    struct Piece {
        size_t line;
        size_t first;
        size_t end;
    };
    // Short pieces, so that a thread that takes one as the caller ends holds nobody up for long. Stretches without
    // their ramps are those of a single engine, mostly of a short frame whose decode is soon over: their pieces are
    // shorter still, so that more threads share them, and look more often whether the decode has ended.
    const size_t edgesAPiece = ramps ? 256 : 2'048;
    std::vector<Piece> pieces;
    for (size_t line = 0; line < lines.size(); ++line) {
        const size_t count = line < wanted.size() && wanted[line] != 0 ? edges[line].samples.size() : 0;
        byLine[line].resize(count);
        // The first edge ends no whole stretch.
        for (size_t first = 1; first < count; first += edgesAPiece) {
            pieces.push_back({line, first, std::min(first + edgesAPiece, count)});
        }
    }
    // Once the decode has ended, the caller waits for the pieces under way: each looks this often whether it has, and
    // leaves the rest of its stretches to the walk.
    const size_t edgesBetweenLooks = ramps ? 4 : kEdgesBetweenLooks;
    // What the decode asks of the pool's threads meanwhile goes first: these levels are found again in the walk.
    const std::function<void(size_t)> piece = [&](size_t index) {
        const Piece& piece = pieces[index];
        KeptSummaries& levels = byLine[piece.line];
        // A line's samples are read by one thread.
        const LineSamples own = lines[piece.line];
        const LineEdges& line = edges[piece.line];
        const std::vector<EdgeSample>& samples = line.samples;
        // Those between two looks, before they are kept.
        std::array<LevelSummary, kEdgesBetweenLooks> made;
        for (size_t edge = piece.first; edge < piece.end;) {
            if (ended.load(std::memory_order_relaxed)) {
                for (; edge < piece.end; ++edge) {
                    levels.SetNotFound(edge);
                }
                return;
            }
            const size_t end = std::min(edge + edgesBetweenLooks, piece.end);
            const std::span<LevelSummary> these = std::span(made).first(end - edge);
            if (ramps) {
                for (size_t each = edge; each < end; ++each) {
                    const Stretch stretch = WithoutRamp(own, {samples[each - 1], samples[each]},
                                                        line.DirectionOf(each) == Edge::Rising, *ramps);
                    these[each - edge] = stretch.Length() > 0 ? own.SummariseNearMean(stretch) : LevelSummary{};
                }
            } else if (!phases) {
                // The stretch that edge ends begins at the edge before.
                own.SummariseEachNearMean(std::span(samples).subspan(edge - 1, end - edge + 1), these);
            } else {
                for (size_t each = edge; each < end; ++each) {
                    const Stretch stretch{samples[each - 1], samples[each]};
                    these[each - edge] = line.DirectionOf(each) == Edge::Rising
                                             ? own.SettledLevel(stretch, -LineSamples::kUnboundedMv, phases->lowMv)
                                             : own.SettledLevel(stretch, phases->highMv, LineSamples::kUnboundedMv);
                }
            }
            for (size_t each = edge; each < end; ++each) {
                levels.Set(each, these[each - edge]);
            }
            edge = end;
        }
    };
    if (alongside != nullptr) {
        pool.ForEachGivingWay(pieces.size(), piece, *alongside);
    } else {
        pool.ForEachGivingWay(pieces.size(), piece);
    }
}

std::optional<LevelSummary> StretchLevels::BeforeRamp(size_t line, size_t edge, RampLevels levels) const {
    if (!ramps || *ramps != levels || line >= byLine.size() || edge >= byLine[line].size()) {
        return std::nullopt;
    }
    return byLine[line].At(edge);
}

void PendingLevels::Settle(std::span<PendingLevels> all, std::span<const LineSamples> lines, WorkPool& pool,
                           std::span<const LineEdges> edges, const StretchLevels* found) {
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
            const bool summarised = found != nullptr && kind.line < found->byLine.size() && kind.line < edges.size() &&
                                    !found->byLine[kind.line].empty();
            kind.found = summarised ? found : nullptr;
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
        // Of each kind, the place after the edge that ended its last stretch.
        std::vector<size_t> nextEdge(levels.m_kinds.size(), 0);
        bool dropsAny = false;
        for (size_t each = piece.first; each < piece.end; ++each) {
            Pending& pending = levels.m_pending[each];
            const Kind& kind = levels.m_kinds[pending.kind];
            LevelSummary level;
            if (const std::optional<LevelSummary> found =
                    kind.found != nullptr
                        ? FoundLevel(*kind.found, kind.line, edges[kind.line], pending.stretch, kind.nearMean,
                                     kind.floorMv, kind.ceilingMv, nextEdge[pending.kind])
                        : std::nullopt) {
                level = *found;
            } else if (kind.line < own.size()) {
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
            record.pass = kind.definition.Admits(record.value, record.value);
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
