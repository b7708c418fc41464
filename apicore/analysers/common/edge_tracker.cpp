#include "apicore/analysers/common/edge_tracker.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <ranges>

#include "apicore/analysers/common/item_table.h"

namespace ev {
namespace {

constexpr double kPsPerSecond = 1e12;
constexpr double kUvPerMv = 1000;

constexpr uint32_t Power(uint32_t base, size_t exponent) {
    uint32_t power = 1;
    for (; exponent > 0; --exponent) {
        power *= base;
    }
    return power;
}

/// A tracker without lines has no samples to walk.
int64_t SampleCountOf(std::span<const LineSamples> lines) {
    return lines.empty() ? 0 : lines.front().Count();
}

}  // namespace

EdgeTracker::EdgeTracker(std::span<const LineSamples> lines, const Hysteresis& band, std::vector<int32_t> levelsMv,
                         int64_t psPerSample, bool everyCrossing, TrackerRoom* room)
    : m_levelsMv(std::move(levelsMv)),
      m_psPerSample(static_cast<double>(psPerSample)),
      m_sampleCount(SampleCountOf(lines)),
      m_everyCrossing(everyCrossing),
      m_crossings(m_levelsMv.size()),
      m_room(room) {
    HashLevels();
    if (room != nullptr) {
        m_ownEdges = std::move(room->edges);
        m_ownCrossings = std::move(room->crossings);
    }
    m_ownEdges.resize(lines.size());
    m_ownCrossings.resize(everyCrossing ? lines.size() : 0);
    for (size_t each = 0; each < lines.size(); ++each) {
        if (everyCrossing) {
            // The edges and the crossings come from one pass over each line.
            lines[each].FindEdgesAndCrossings(band, m_levelsMv, m_ownEdges[each], m_ownCrossings[each]);
        } else {
            m_ownEdges[each] = lines[each].FindEdges(band);
        }
    }
    AddLines(lines, m_ownEdges, m_ownCrossings);
    LatchCrossingsOf(m_levelsMv);
}

EdgeTracker::EdgeTracker(std::span<const LineSamples> lines, const FoundEdges& found, std::vector<int32_t> levelsMv,
                         int64_t psPerSample, bool everyCrossing, std::span<const EVTestItem> readOnlyBy)
    : m_levelsMv(std::move(levelsMv)),
      m_psPerSample(static_cast<double>(psPerSample)),
      m_sampleCount(SampleCountOf(lines)),
      m_everyCrossing(everyCrossing),
      m_crossings(m_levelsMv.size()),
      m_room(nullptr) {
    HashLevels();
    if (!everyCrossing) {
        AddLines(lines, found.edges);
        if (!readOnlyBy.empty()) {
            LatchOnlyFor(readOnlyBy);
        }
        TakeCrossingsFrom(found.beforeEdges);
        return;
    }
    if (found.crossings.size() == lines.size()) {
        AddLines(lines, found.edges, found.crossings);
        LatchCrossingsOf(found.crossingLevelsMv);
        return;
    }
    m_ownCrossings.resize(lines.size());
    if (found.crossingMarks.size() == lines.size() && std::ranges::equal(found.crossingLevelsMv, m_levelsMv)) {
        // Each walk finds those of its own stretch.
        m_crossingMarks = found.crossingMarks;
        AddLines(lines, found.edges, m_ownCrossings);
        LatchCrossingsOf(m_levelsMv);
        return;
    }
    for (size_t each = 0; each < lines.size(); ++each) {
        lines[each].FindCrossings(m_levelsMv, m_ownCrossings[each]);
    }
    AddLines(lines, found.edges, m_ownCrossings);
    LatchCrossingsOf(m_levelsMv);
}

EdgeTracker::~EdgeTracker() {
    if (m_room == nullptr) {
        return;
    }
    m_room->edges = std::move(m_ownEdges);
    m_room->crossings = std::move(m_ownCrossings);
}

void EdgeTracker::HashLevels() {
    for (size_t level = 0; level < m_levelsMv.size(); ++level) {
        LevelSlot& slot = m_levelSlots[LevelHash(m_levelsMv[level])];
        if (slot.index < 0) {
            slot = {m_levelsMv[level], static_cast<int32_t>(level)};
        }
    }
}

void EdgeTracker::AddLines(std::span<const LineSamples> lines, std::span<const LineEdges> edges,
                           std::span<const LineCrossings> crossings) {
    m_lineOfChannel.fill(-1);
    for (size_t each = 0; each < lines.size(); ++each) {
        const LineSamples& samples = lines[each];
        const int channel = samples.Channel();
        if (channel >= 0 && channel < std::ssize(m_lineOfChannel) && m_lineOfChannel[channel] < 0) {
            m_lineOfChannel[channel] = static_cast<int8_t>(each);
        }
        Line& line = m_lines.emplace_back(Line{.samples = &samples, .edges = &edges[each]});
        if (each < crossings.size()) {
            line.crossings = &crossings[each];
            FindNextCrossing(line);
        }
        line.high = line.edges->startsHigh;
        line.nextSample = NextSampleOf(line);
        line.digitWeight = each < kMostCodedLines ? Power(3, each) : 0;
        line.latches.resize(m_levelsMv.size());
        line.latchedMv = m_levelsMv;
        for (size_t level = 0; level < m_levelsMv.size(); ++level) {
            line.latched.push_back(level);
        }
    }
}

void EdgeTracker::TakeCrossingsFrom(std::span<const FoundEdges::BeforeEdges> found) {
    for (size_t each = 0; each < m_lines.size() && each < found.size(); ++each) {
        Line& line = m_lines[each];
        std::vector<size_t> columns;
        for (const int32_t levelMv : line.latchedMv) {
            const auto column = std::ranges::find(found[each].levelsMv, levelMv) - found[each].levelsMv.begin();
            if (column == std::ssize(found[each].levelsMv)) {
                break;
            }
            columns.push_back(static_cast<size_t>(column));
        }
        if (columns.size() == line.latchedMv.size()) {
            line.beforeEdges = &found[each];
            line.columns = std::move(columns);
        }
    }
}

void FoundEdges::BeforeEdges::Resize(const LineSamples& line, size_t edges, size_t leastBytesByPlace) {
    // The list of the other kind goes: a line keeps its kind from frame to frame, mostly.
    byPlace = line.HasByteCodes() && edges * levelsMv.size() * sizeof(double) >= leastBytesByPlace;
    if (byPlace) {
        crossings = {};
        places.resize(edges * levelsMv.size());
    } else {
        places = {};
        crossings.resize(edges * levelsMv.size());
    }
}

std::optional<double> FoundEdges::BeforeEdges::AtPlace(const LineSamples& line, const LineEdges& edges, size_t edge,
                                                       size_t column, uint32_t place) const {
    if (place == LineSamples::kNoCrossing) {
        return std::nullopt;
    }
    if (place == LineSamples::kFarCrossing) {
        return line.LastCrossing(levelsMv[column], edge > 0 ? edges.samples[edge - 1] : 0, edges.samples[edge]);
    }
    return line.CrossingAtPlace(place, edges.samples[edge], levelsMv[column]);
}

void FindCrossingsBeforeEdges(const LineSamples& line, const LineEdges& edges, size_t first, size_t end,
                              FoundEdges::BeforeEdges& found) {
    const size_t levels = found.levelsMv.size();
    if (found.byPlace) {
        for (size_t edge = first; edge < end && levels > 0; ++edge) {
            const int64_t from = edge > 0 ? edges.samples[edge - 1] : 0;
            line.LastCrossingPlaces(found.levelsMv, from, edges.samples[edge],
                                    std::span(found.places).subspan(edge * levels, levels));
        }
        return;
    }
    std::vector<std::optional<double>> crossings(levels);
    for (size_t edge = first; edge < end && levels > 0; ++edge) {
        // From the edge before, as the tracker looks when it takes the edge.
        const int64_t from = edge > 0 ? edges.samples[edge - 1] : 0;
        line.LastCrossings(found.levelsMv, from, edges.samples[edge], crossings);
        for (size_t level = 0; level < levels; ++level) {
            found.crossings[edge * levels + level] =
                crossings[level].value_or(std::numeric_limits<double>::quiet_NaN());
        }
    }
}

void EdgeTracker::LatchOnlyFor(std::span<const EVTestItem> definitions) {
    for (Line& line : m_lines) {
        line.latchedMv = LevelsOnLine(definitions, line.samples->Channel());
        line.latched.clear();
        for (const int32_t levelMv : line.latchedMv) {
            line.latched.push_back(LevelOf(levelMv));
        }
    }
}

std::vector<int32_t> LevelsOnLine(std::span<const EVTestItem> definitions, int channel) {
    std::vector<int32_t> levels;
    for (const int32_t levelMv : LevelsOf(definitions)) {
        const auto atLevel = [&](const CrossingPoint& point) {
            return point.channel == channel && point.levelMv == levelMv;
        };
        if (std::ranges::any_of(definitions,
                                [&](const EVTestItem& each) { return atLevel(each.start) || atLevel(each.end); })) {
            levels.push_back(levelMv);
        }
    }
    return levels;
}

void EdgeTracker::LatchCrossingsOf(std::span<const int32_t> crossingLevelsMv) {
    m_latchedLevel.clear();
    for (const int32_t levelMv : crossingLevelsMv) {
        const auto latched = std::ranges::find(m_levelsMv, levelMv) - m_levelsMv.begin();
        m_latchedLevel.push_back(latched < std::ssize(m_levelsMv) ? static_cast<int32_t>(latched) : -1);
    }
}

void EdgeTracker::FollowOnlyLinesOf(std::span<const EVTestItem> definitions) {
    for (Line& line : m_lines) {
        const int channel = line.samples->Channel();
        if (std::ranges::none_of(definitions, [channel](const EVTestItem& definition) {
                return definition.start.channel == channel || definition.end.channel == channel;
            })) {
            line.nextSample = std::numeric_limits<int64_t>::max();
            line.crossings = nullptr;
            line.passedBy = true;
            FindNextCrossing(line);
        }
    }
}

std::optional<int64_t> EdgeTracker::TellItems(std::span<const int64_t> itemPositions, BusEngine& engine,
                                              size_t endItem) {
    const int64_t earliest = m_lastToldSample ? *m_lastToldSample + 1 : 0;
    for (int64_t earliestItemSample = earliest; m_itemsTold < std::min(endItem, itemPositions.size()); ++m_itemsTold) {
        m_sample = std::max(itemPositions[m_itemsTold], earliestItemSample);
        engine.OnItem(m_itemsTold);
        earliestItemSample = m_sample + 1;
        m_lastToldSample = m_sample;
    }
    return m_lastToldSample;
}

void EdgeTracker::Walk(std::span<const int64_t> itemPositions, BusEngine& engine, const Leg& leg) {
    size_t item = 0;
    int64_t earliestItemSample = 0;
    if (leg.toldThrough) {
        item = std::min(leg.firstItem, itemPositions.size());
        earliestItemSample = item > 0 ? *leg.toldThrough + 1 : 0;
    }
    for (; item < leg.firstItem && item < itemPositions.size(); ++item) {
        m_sample = std::max(itemPositions[item], earliestItemSample);
        engine.OnItem(item);
        earliestItemSample = m_sample + 1;
    }
    const bool startsLater = leg.firstItem > 0 || leg.firstSample;
    if (!startsLater && !m_crossingMarks.empty()) {
        FindCrossingsOfWalk(-1, leg.endSample);
    }
    if (startsLater) {
        const int64_t first = leg.firstSample.value_or(
            item < itemPositions.size() ? std::max(itemPositions[item], earliestItemSample) : m_sampleCount);
        if (m_everyCrossing) {
            // The walk takes crossings only at edges, so those after the last edge before the leg wait for its first.
            int64_t lastEdge = -1;
            for (const Line& line : m_lines) {
                const std::vector<EdgeSample>& samples = line.edges->samples;
                const auto taken = std::ranges::lower_bound(samples, first) - samples.begin();
                if (line.nextSample != std::numeric_limits<int64_t>::max() && taken > 0) {
                    lastEdge = std::max(lastEdge, int64_t{samples[static_cast<size_t>(taken - 1)]});
                }
            }
            if (!m_crossingMarks.empty()) {
                FindCrossingsOfWalk(lastEdge, leg.endSample);
            }
            for (Line& line : m_lines) {
                PassCrossingsUpTo(line, lastEdge);
            }
        }
        for (Line& line : m_lines) {
            PassEdgesBefore(line, first);
        }
    }
    const int64_t endSample = std::min(leg.endSample, m_sampleCount);
    for (;;) {
        const int64_t edgeSample = NextEdgeSample();
        const int64_t itemSample =
            item < itemPositions.size() ? std::max(itemPositions[item], earliestItemSample) : m_sampleCount;
        if (std::min(edgeSample, itemSample) >= endSample) {
            break;
        }
        m_sample = std::min(edgeSample, itemSample);
        if (itemSample == m_sample) {
            engine.OnItem(item++);
            earliestItemSample = m_sample + 1;
        }
        if (edgeSample == m_sample) {
            m_completedEdges = 0;
            const auto crossingsUpTo = static_cast<double>(m_sample);
            for (Line& line : m_lines) {
                // Only a tracker that latches every crossing has them listed. Most lines have none due at most edges,
                // which is told here without a call.
                if (line.nextCrossingAt <= crossingsUpTo) {
                    TakeCrossings(line);
                }
                if (line.nextSample == m_sample) {
                    TakeEdge(line);
                }
            }
            engine.OnEdges();
        }
    }
    if (endSample == m_sampleCount) {
        m_sample = m_sampleCount - 1;
        engine.Finish();
    }
}

void EdgeTracker::PassEdgesBefore(Line& line, int64_t sample) {
    // A line without edges, or one passed by, stays as it was at the frame's start.
    if (line.nextSample == std::numeric_limits<int64_t>::max()) {
        return;
    }
    const std::vector<EdgeSample>& samples = line.edges->samples;
    const auto taken = static_cast<size_t>(std::ranges::lower_bound(samples, sample) - samples.begin());
    if (taken == 0) {
        return;
    }
    line.nextEdge = taken;
    line.nextSample = NextSampleOf(line);
    const Edge last = line.edges->DirectionOf(taken - 1);
    line.high = last == Edge::Rising;
    line.ended = {taken >= 2 ? samples[taken - 2] : 0, samples[taken - 1]};
    if (m_everyCrossing || line.latched.empty()) {
        return;
    }
    // At each edge a level's latch in the edge's direction takes the crossing before it, or, without one, the latest
    // of the other direction: so the latest of either direction is the crossing before the newest edge that had one,
    // as far as that edge. The latches of the last four edges are all that is left of them.
    constexpr size_t kEdgesLatched = 4;
    const size_t levels = line.latched.size();
    std::vector<std::array<std::optional<double>, kEdgesLatched>> latestAt(levels);
    std::vector<std::optional<double>> crossings(levels);
    const size_t oldest = taken >= kEdgesLatched ? taken - kEdgesLatched : 0;
    size_t open = taken >= kEdgesLatched ? levels : 0;  ///< levels whose latch at the oldest edge is not known yet
    for (size_t edge = taken; edge-- > 0 && (edge + kEdgesLatched >= taken || open > 0);) {
        CrossingsBefore(line, edge, crossings);
        for (size_t level = 0; level < levels; ++level) {
            if (!crossings[level]) {
                continue;
            }
            for (size_t back = 0; back < kEdgesLatched && back < taken; ++back) {
                std::optional<double>& latest = latestAt[level][back];
                if (!latest && edge <= taken - 1 - back) {
                    latest = crossings[level];
                    open -= edge <= oldest && back == kEdgesLatched - 1 ? 1 : 0;
                }
            }
        }
    }
    const auto at = [&](size_t level, size_t back) { return back < taken ? latestAt[level][back] : std::nullopt; };
    for (size_t level = 0; level < levels; ++level) {
        std::array<Latch, 2>& latches = line.latches[line.latched[level]];
        latches[static_cast<size_t>(last)] = {at(level, 0), at(level, 2)};
        latches[static_cast<size_t>(Opposite(last))] = {at(level, 1), at(level, 3)};
    }
}

void EdgeTracker::PassCrossingsUpTo(Line& line, int64_t sample) {
    if (line.crossings == nullptr) {
        return;
    }
    const LineCrossings& crossings = *line.crossings;
    const LineSamples& samples = *line.samples;
    const auto upTo = static_cast<double>(sample);
    const auto next = *std::ranges::partition_point(std::views::iota(size_t{0}, crossings.size()), [&](size_t each) {
        return samples.CrossingAt(crossings, each).sample <= upTo;
    });
    line.nextCrossing = next;
    FindNextCrossing(line);
    // A latch holds the last two crossings of its level and direction, which are found from the newest back.
    size_t open = 0;
    for (const int32_t level : m_latchedLevel) {
        open += level >= 0 ? 2 * 2 : 0;
    }
    for (size_t each = next; each-- > 0 && open > 0;) {
        const int32_t level = m_latchedLevel[crossings.LevelOf(each)];
        if (level < 0) {
            continue;
        }
        const LevelCrossing crossing = samples.CrossingAt(crossings, each);
        Latch& latch = line.latches[static_cast<size_t>(level)][static_cast<size_t>(crossing.edge)];
        std::optional<double>& empty = !latch.latest ? latch.latest : latch.previous;
        if (!empty) {
            empty = crossing.sample;
            --open;
        }
    }
    // Those before the list's first are the mark's, the latest first.
    for (size_t level = 0; level < m_latchedLevel.size() && !line.marked.empty() && open > 0; ++level) {
        if (m_latchedLevel[level] < 0) {
            continue;
        }
        for (const Edge edge : {Edge::Rising, Edge::Falling}) {
            Latch& latch = line.latches[static_cast<size_t>(m_latchedLevel[level])][static_cast<size_t>(edge)];
            const double* const marked = &line.marked[(level * 2 + static_cast<size_t>(edge)) * 2];
            for (const double crossing : {marked[0], marked[1]}) {
                std::optional<double>& empty = !latch.latest ? latch.latest : latch.previous;
                if (!empty && !std::isnan(crossing)) {
                    empty = crossing;
                    --open;
                }
            }
        }
    }
}

void EdgeTracker::FindCrossingsOfWalk(int64_t lastEdge, int64_t endSample) {
    // Every crossing that it passes lies before the mark's sample or at most at that edge; the last that it takes, at
    // an edge before `endSample`, lies by that sample.
    for (size_t each = 0; each < m_lines.size() && each < m_crossingMarks.size(); ++each) {
        Line& line = m_lines[each];
        const CrossingMarks& marks = m_crossingMarks[each];
        if (line.passedBy || marks.MarkCount() == 0) {
            continue;
        }
        const size_t mark = marks.MarkAtOrBefore(lastEdge);
        const int64_t end = endSample >= m_sampleCount ? m_sampleCount : endSample + 1;
        line.samples->FindCrossings(m_levelsMv, {marks.SampleOf(mark), end}, m_ownCrossings[each]);
        line.crossings = &m_ownCrossings[each];
        line.marked = marks.LatchesOf(mark);
        line.nextCrossing = 0;
        FindNextCrossing(line);
    }
}

void EdgeTracker::CrossingsBefore(const Line& line, size_t edge, std::span<std::optional<double>> crossings) const {
    if (line.beforeEdges != nullptr) {
        for (size_t each = 0; each < line.latched.size(); ++each) {
            crossings[each] = line.beforeEdges->At(*line.samples, *line.edges, edge, line.columns[each]);
        }
        return;
    }
    const std::vector<EdgeSample>& samples = line.edges->samples;
    line.samples->LastCrossings(line.latchedMv, edge > 0 ? samples[edge - 1] : 0, samples[edge], crossings);
}

int64_t EdgeTracker::NextEdgeSample() const {
    int64_t next = m_sampleCount;
    for (const Line& line : m_lines) {
        next = std::min(next, line.nextSample);
    }
    return next;
}

std::optional<size_t> EdgeTracker::LineOf(int channel) const {
    if (channel >= 0 && channel < std::ssize(m_lineOfChannel) && m_lineOfChannel[channel] >= 0) {
        return static_cast<size_t>(m_lineOfChannel[channel]);
    }
    const auto found = std::ranges::find(m_lines, channel, [](const Line& line) { return line.samples->Channel(); });
    return found != m_lines.end() ? std::optional(static_cast<size_t>(found - m_lines.begin())) : std::nullopt;
}

void EdgeTracker::TakeEdge(Line& line) {
    const Edge edge = line.edges->DirectionOf(line.nextEdge++);
    line.nextSample = NextSampleOf(line);
    line.high = edge == Edge::Rising;
    line.ended = {line.ended.end, m_sample};
    m_completedEdges += CompletedDigit(edge) * line.digitWeight;
    if (m_everyCrossing) {
        return;
    }
    if (line.latched.empty()) {
        return;
    }
    // A level that the line did not cross since its edge before keeps the crossing of that edge.
    const auto latch = [&](size_t level, const double* crossing) {
        Latch& taken = line.latches[level][static_cast<size_t>(edge)];
        taken.previous = taken.latest;
        if (crossing != nullptr) {
            taken.latest = *crossing;
        } else {
            taken.latest = line.latches[level][static_cast<size_t>(Opposite(edge))].latest;
        }
    };
    if (const FoundEdges::BeforeEdges* const found = line.beforeEdges; found != nullptr) {
        // Every edge of a walk takes them: the fractional samples of a short frame are read in place.
        const size_t edge = line.nextEdge - 1;
        if (!found->byPlace) {
            const double* const row = &found->crossings[edge * found->levelsMv.size()];
            for (size_t each = 0; each < line.latched.size(); ++each) {
                const double* const crossing = &row[line.columns[each]];
                latch(line.latched[each], std::isnan(*crossing) ? nullptr : crossing);
            }
            return;
        }
        for (size_t each = 0; each < line.latched.size(); ++each) {
            const std::optional<double> crossing = found->At(*line.samples, *line.edges, edge, line.columns[each]);
            latch(line.latched[each], crossing ? &*crossing : nullptr);
        }
        return;
    }
    const std::span<std::optional<double>> crossings = std::span(m_crossings).first(line.latched.size());
    line.samples->LastCrossings(line.latchedMv, line.ended.first, m_sample, crossings);
    for (size_t each = 0; each < line.latched.size(); ++each) {
        // The search has just written the crossing's value and its flag apart: read together, as one copy of it
        // would, they would wait for both writes to land.
        const std::optional<double>& crossing = crossings[each];
        latch(line.latched[each], crossing.has_value() ? &*crossing : nullptr);
    }
}

void EdgeTracker::TakeCrossings(Line& line) {
    // In locals: the latches' writes might otherwise change the lists or the line's place in its list, which would be
    // read again after each of them.
    const double sample = static_cast<double>(m_sample);
    // A crossing lies between its sample and the one before. Most lines have none at most edges.
    if (line.crossings == nullptr || line.nextCrossingAt > sample) {
        return;
    }
    const LineCrossings& crossings = *line.crossings;
    const LineSamples& samples = *line.samples;
    const std::span<const int32_t> latchedLevel = m_latchedLevel;
    const std::span<std::array<Latch, 2>> latches = line.latches;
    LevelCrossing crossing{line.nextCrossingAt, static_cast<int>(line.nextCrossingLevel), line.nextCrossingEdge};
    size_t next = line.nextCrossing;
    while (crossing.sample <= sample) {
        if (const int32_t level = latchedLevel[static_cast<size_t>(crossing.level)]; level >= 0) {
            Latch& latch = latches[static_cast<size_t>(level)][static_cast<size_t>(crossing.edge)];
            latch.previous = latch.latest;
            latch.latest = crossing.sample;
        }
        if (++next >= crossings.size()) {
            crossing.sample = std::numeric_limits<double>::infinity();
            break;
        }
        crossing = samples.CrossingAt(crossings, next);
    }
    line.nextCrossing = next;
    line.nextCrossingAt = crossing.sample;
    line.nextCrossingLevel = static_cast<size_t>(crossing.level);
    line.nextCrossingEdge = crossing.edge;
}

const EdgeTracker::Line& EdgeTracker::FindOther(int channel) const {
    const auto found = std::ranges::find(m_lines, channel, [](const Line& line) { return line.samples->Channel(); });
    if (found != m_lines.end()) {
        return *found;
    }
    static const WAVE_DATA kNoFrame;
    static const LineSamples kNoSamples(kNoFrame, -1);
    static const LineEdges kNoEdges;
    static const Line kNoLine{.samples = &kNoSamples, .edges = &kNoEdges, .high = false};
    return kNoLine;
}

bool EdgeTracker::Between(const EVTestItem& definition, const std::optional<double>& start, EVAcqRecord& record) const {
    // The latches are read in place, as their writes left them: a copy of one, read at once, waits for them.
    const std::optional<double>& end = LatchOf(definition.end).latest;
    if (!start || !end) {
        return false;
    }
    MeasureBetween(definition, *start, *end, record);
    return true;
}

bool EdgeTracker::MeasureInterval(const EVTestItem& definition, EVAcqRecord& record) const {
    return Between(definition, LatchOf(definition.start).latest, record);
}

bool EdgeTracker::MeasureFrequency(const EVTestItem& definition, EVAcqRecord& record) const {
    const Latch& end = LatchOf(definition.end);
    return end.previous && end.latest && MeasureFrequencyBetween(definition, *end.previous, *end.latest, record);
}

bool EdgeTracker::MeasureFrequencyBetween(const EVTestItem& definition, double previous, double latest,
                                          EVAcqRecord& record) const {
    MeasureBetween(definition, previous, latest, record);
    if (record.value <= 0) {
        return false;
    }
    record.anchor = record.startSample;
    record.value = kPsPerSecond / record.value;
    return true;
}

bool EdgeTracker::MeasureLevel(const EVTestItem& definition, EVAcqRecord& record) const {
    return MeasureLevelOf(definition, EndedStretch(definition.end.channel), record);
}

Stretch WithoutRamp(const LineSamples& line, Stretch stretch, bool rise, RampLevels ramps) {
    const auto onRamp = [&](int64_t sample) {
        const auto millivolts = static_cast<int32_t>(line.MillivoltsAt(sample));
        return rise ? millivolts > ramps.lowMv : millivolts < ramps.highMv;
    };
    while (stretch.end > stretch.first && onRamp(stretch.end - 1)) {
        --stretch.end;
    }
    return stretch;
}

bool EdgeTracker::MeasureLevelBefore(const EVTestItem& definition, RampLevels ramps, EVAcqRecord& record,
                                     const LevelSummary* found) const {
    const int channel = definition.end.channel;
    if (found != nullptr) {
        if (!SawWholeStretch(channel) || found->count == 0 || !MeasureInterval(definition, record)) {
            return false;
        }
        SetLevels(record, *found);
        return true;
    }
    // A rise has ended a low stretch, a fall a high one.
    return MeasureLevelOf(definition, WithoutRamp(Samples(channel), EndedStretch(channel), Find(channel).high, ramps),
                          record);
}

bool EdgeTracker::MeasureLevelOf(const EVTestItem& definition, Stretch stretch, EVAcqRecord& record) const {
    if (!SawWholeStretch(definition.end.channel) || stretch.Length() == 0) {
        return false;
    }
    const LevelSummary levels = Samples(definition.end.channel).SummariseNearMean(stretch);
    if (levels.count == 0 || !MeasureInterval(definition, record)) {
        return false;
    }
    SetLevels(record, levels);
    return true;
}

namespace {

/// What a measurement into a blank record gives.
template <typename Measure>
std::optional<EVAcqRecord> Measured(Measure measure) {
    EVAcqRecord record;
    return measure(record) ? std::optional(record) : std::nullopt;
}

}  // namespace

std::optional<EVAcqRecord> EdgeTracker::Interval(const EVTestItem& definition) const {
    return Measured([&](EVAcqRecord& record) { return MeasureInterval(definition, record); });
}

std::optional<EVAcqRecord> EdgeTracker::Frequency(const EVTestItem& definition) const {
    return Measured([&](EVAcqRecord& record) { return MeasureFrequency(definition, record); });
}

std::optional<EVAcqRecord> EdgeTracker::Level(const EVTestItem& definition) const {
    return Measured([&](EVAcqRecord& record) { return MeasureLevel(definition, record); });
}

bool EdgeTracker::StartsInSameCycle(const EVTestItem& definition) const {
    const CrossingPoint& end = definition.end;
    return LatchOf(definition.start).latest > LatchOf({end.channel, Opposite(end.edge), end.levelMv}).latest;
}

std::vector<EdgeTracker::Crossings> EdgeTracker::CrossingsOf(std::span<const EVTestItem> definitions) const {
    std::vector<Crossings> crossings;
    crossings.reserve(definitions.size());
    for (const EVTestItem& definition : definitions) {
        const CrossingPoint& end = definition.end;
        const Latch& endLatch = LatchOf(end);
        crossings.push_back({&LatchOf(definition.start).latest, &endLatch.latest, &endLatch.previous,
                             &LatchOf({end.channel, Opposite(end.edge), end.levelMv}).latest});
    }
    return crossings;
}

void AddRecord(FrameRecords& records, const EVTestItem& definition, const EVAcqRecord& record, int packet,
               double lowest, double highest) {
    EVAcqRecord& added = records[definition.ref].emplace_back(record);
    added.acqNumber = records.Acquisition();
    added.packetIndex = packet;
    added.pass = definition.Admits(lowest, highest);
}

void SetLevels(EVAcqRecord& record, const LevelSummary& levels) {
    record.minValue = levels.lowestMv * kUvPerMv;
    record.value = record.typValue = levels.MeanMv() * kUvPerMv;
    record.maxValue = levels.highestMv * kUvPerMv;
}

}  // namespace ev
