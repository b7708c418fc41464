#include "apicore/analysers/common/edge_tracker.h"

#include <algorithm>
#include <cmath>

namespace ev {
namespace {

constexpr double kPsPerSecond = 1e12;
constexpr double kUvPerMv = 1000;

std::vector<LineEdges> FindEdgesOf(std::span<const LineSamples> lines, const Hysteresis& band) {
    std::vector<LineEdges> edges;
    for (const LineSamples& line : lines) {
        edges.push_back(line.FindEdges(band));
    }
    return edges;
}

}  // namespace

EdgeTracker::EdgeTracker(std::span<const LineSamples> lines, const Hysteresis& band, std::vector<int32_t> levelsMv,
                         int64_t psPerSample, bool everyCrossing, TrackerRoom* room)
    : m_levelsMv(std::move(levelsMv)),
      m_psPerSample(static_cast<double>(psPerSample)),
      m_sampleCount(lines.front().Count()),
      m_everyCrossing(everyCrossing),
      m_crossings(m_levelsMv.size()),
      m_room(room) {
    HashLevels();
    if (!everyCrossing) {
        AddLines(lines, FindEdgesOf(lines, band));
        return;
    }
    // The edges and the crossings come from one pass over each line.
    std::vector<LineEdges> edges;
    if (room != nullptr) {
        edges = std::move(room->edges);
    }
    AddLines(lines, std::move(edges));
    for (size_t each = 0; each < lines.size(); ++each) {
        Line& line = m_lines[each];
        lines[each].FindEdgesAndCrossings(band, m_levelsMv, line.edges, line.crossings);
        line.high = line.edges.startsHigh;
    }
}

EdgeTracker::EdgeTracker(std::span<const LineSamples> lines, std::vector<LineEdges> edges,
                         std::vector<int32_t> levelsMv, int64_t psPerSample, bool everyCrossing, TrackerRoom* room,
                         std::vector<std::vector<LevelCrossing>> crossings)
    : m_levelsMv(std::move(levelsMv)),
      m_psPerSample(static_cast<double>(psPerSample)),
      m_sampleCount(lines.front().Count()),
      m_everyCrossing(everyCrossing),
      m_crossings(m_levelsMv.size()),
      m_room(room) {
    HashLevels();
    AddLines(lines, std::move(edges));
    const bool given = crossings.size() == lines.size();
    for (size_t each = 0; everyCrossing && each < lines.size(); ++each) {
        if (given) {
            m_lines[each].crossings = std::move(crossings[each]);
        } else {
            lines[each].FindCrossings(m_levelsMv, m_lines[each].crossings);
        }
    }
}

EdgeTracker::~EdgeTracker() {
    if (m_room == nullptr) {
        return;
    }
    m_room->edges.clear();
    m_room->crossings.clear();
    for (Line& line : m_lines) {
        m_room->edges.push_back(std::move(line.edges));
        m_room->crossings.push_back(std::move(line.crossings));
    }
}

void EdgeTracker::HashLevels() {
    for (size_t level = 0; level < m_levelsMv.size(); ++level) {
        LevelSlot& slot = m_levelSlots[LevelHash(m_levelsMv[level])];
        if (slot.index < 0) {
            slot = {m_levelsMv[level], static_cast<int32_t>(level)};
        }
    }
}

void EdgeTracker::AddLines(std::span<const LineSamples> lines, std::vector<LineEdges> edges) {
    m_lineOfChannel.fill(-1);
    edges.resize(lines.size());
    std::vector<std::vector<LevelCrossing>> crossings;
    if (m_room != nullptr) {
        crossings = std::move(m_room->crossings);
    }
    crossings.resize(lines.size());
    for (size_t each = 0; each < lines.size(); ++each) {
        const LineSamples& samples = lines[each];
        const int channel = samples.Channel();
        if (channel >= 0 && channel < std::ssize(m_lineOfChannel) && m_lineOfChannel[channel] < 0) {
            m_lineOfChannel[channel] = static_cast<int8_t>(each);
        }
        crossings[each].clear();
        Line& line = m_lines.emplace_back(
            Line{.samples = &samples, .edges = std::move(edges[each]), .crossings = std::move(crossings[each])});
        line.high = line.edges.startsHigh;
        line.latches.resize(m_levelsMv.size());
    }
}

void EdgeTracker::Walk(std::span<const int64_t> itemPositions, BusEngine& engine) {
    size_t item = 0;
    int64_t earliestItemSample = 0;
    for (;;) {
        const int64_t edgeSample = NextEdgeSample();
        const int64_t itemSample =
            item < itemPositions.size() ? std::max(itemPositions[item], earliestItemSample) : m_sampleCount;
        if (std::min(edgeSample, itemSample) >= m_sampleCount) {
            break;
        }
        m_sample = std::min(edgeSample, itemSample);
        if (itemSample == m_sample) {
            engine.OnItem(item++);
            earliestItemSample = m_sample + 1;
        }
        if (edgeSample == m_sample) {
            for (Line& line : m_lines) {
                TakeCrossings(line);
                TakeEdge(line);
            }
            engine.OnEdges();
        }
    }
    m_sample = m_sampleCount - 1;
    engine.Finish();
}

int64_t EdgeTracker::NextEdgeSample() const {
    int64_t next = m_sampleCount;
    for (const Line& line : m_lines) {
        if (line.nextEdge < line.edges.samples.size()) {
            next = std::min(next, line.edges.samples[line.nextEdge]);
        }
    }
    return next;
}

void EdgeTracker::TakeEdge(Line& line) {
    if (line.nextEdge == line.edges.samples.size() || line.edges.samples[line.nextEdge] != m_sample) {
        return;
    }
    const Edge edge = line.edges.DirectionOf(line.nextEdge++);
    line.high = edge == Edge::Rising;
    line.ended = {line.ended.end, m_sample};
    if (m_everyCrossing) {
        return;
    }
    line.samples->LastCrossings(m_levelsMv, line.ended.first, m_sample, m_crossings);
    for (size_t level = 0; level < m_levelsMv.size(); ++level) {
        const std::optional<double> crossing = m_crossings[level];
        Latch& latch = line.latches[level][static_cast<size_t>(edge)];
        latch.previous = latch.latest;
        latch.latest = crossing ? crossing : line.latches[level][static_cast<size_t>(Opposite(edge))].latest;
    }
}

void EdgeTracker::TakeCrossings(Line& line) {
    // A crossing lies between its sample and the one before.
    for (; line.nextCrossing < line.crossings.size() &&
           line.crossings[line.nextCrossing].sample <= static_cast<double>(m_sample);
         ++line.nextCrossing) {
        const LevelCrossing& crossing = line.crossings[line.nextCrossing];
        Latch& latch = line.latches[static_cast<size_t>(crossing.level)][static_cast<size_t>(crossing.edge)];
        latch.previous = latch.latest;
        latch.latest = crossing.sample;
    }
}

const EdgeTracker::Line& EdgeTracker::FindOther(int channel) const {
    return *std::ranges::find(m_lines, channel, [](const Line& line) { return line.samples->Channel(); });
}

bool EdgeTracker::Between(const EVTestItem& definition, const std::optional<double>& start, EVAcqRecord& record) const {
    // The latches are read in place, as their writes left them: a copy of one, read at once, waits for them.
    const std::optional<double>& end = LatchOf(definition.end).latest;
    if (!start || !end) {
        return false;
    }
    record.anchor = *start * m_psPerSample;
    record.value = Rounded((*end - *start) * m_psPerSample);
    record.startChannel = definition.start.channel;
    record.endChannel = definition.end.channel;
    record.startSample = *start;
    record.endSample = *end;
    record.startLevel = definition.start.levelMv * kUvPerMv;
    record.endLevel = definition.end.levelMv * kUvPerMv;
    return true;
}

bool EdgeTracker::MeasureInterval(const EVTestItem& definition, EVAcqRecord& record) const {
    return Between(definition, LatchOf(definition.start).latest, record);
}

bool EdgeTracker::MeasureFrequency(const EVTestItem& definition, EVAcqRecord& record) const {
    if (!Between(definition, LatchOf(definition.end).previous, record) || record.value <= 0) {
        return false;
    }
    record.anchor = record.startSample;
    record.value = kPsPerSecond / record.value;
    return true;
}

bool EdgeTracker::MeasureLevel(const EVTestItem& definition, EVAcqRecord& record) const {
    return MeasureLevelOf(definition, EndedStretch(definition.end.channel), record);
}

bool EdgeTracker::MeasureLevelBefore(const EVTestItem& definition, int32_t lowMv, int32_t highMv,
                                     EVAcqRecord& record) const {
    const int channel = definition.end.channel;
    const LineSamples& samples = Samples(channel);
    Stretch stretch = EndedStretch(channel);
    // A rise has ended a low stretch, a fall a high one.
    const bool rose = Find(channel).high;
    const auto onRamp = [&](int64_t sample) {
        const auto millivolts = static_cast<int32_t>(samples.MillivoltsAt(sample));
        return rose ? millivolts > lowMv : millivolts < highMv;
    };
    while (stretch.end > stretch.first && onRamp(stretch.end - 1)) {
        --stretch.end;
    }
    return MeasureLevelOf(definition, stretch, record);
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

void AddRecord(FrameRecords& records, const EVTestItem& definition, const EVAcqRecord& record, int packet,
               double lowest, double highest) {
    EVAcqRecord& added = records[definition.ref].emplace_back(record);
    added.packetIndex = packet;
    added.pass = definition.Admits(lowest, highest);
}

void SetLevels(EVAcqRecord& record, const LevelSummary& levels) {
    record.minValue = levels.lowestMv * kUvPerMv;
    record.value = record.typValue = levels.MeanMv() * kUvPerMv;
    record.maxValue = levels.highestMv * kUvPerMv;
}

}  // namespace ev
