#include "apicore/analysers/spi/spi_engine.h"

#include <cmath>
#include <limits>

#include "common/validation/limits/spi_limits.h"

namespace ev {
namespace {

constexpr double kPsPerSecond = 1e12;
constexpr double kPerMille = 1000;

/// A line's digit of three in a code of `EdgeTracker::CompletedEdges`, by the line's place among the tracker's lines:
/// none, or one more than the `Edge` that it completes.
uint32_t DigitOf(uint32_t code, size_t place) {
    for (; place > 0; --place) {
        code /= 3;
    }
    return code % 3;
}

}  // namespace

SpiEngine::SpiEngine(const EngineInput& input, const Lines& lines)
    : m_input(input),
      m_tracker(input.tracker),
      m_lines(lines),
      m_frameLevelMv(LevelsOf(input.definitions).empty() ? 0 : LevelsOf(input.definitions).front()),
      m_csLine(lines.cs ? m_tracker.LineOf(*lines.cs) : std::nullopt),
      m_inFrame(!lines.cs),
      m_frame(lines.cs ? -1 : 0),
      m_endingAt(input.channels.size()),
      m_windowLevels(input.windowLevels),
      m_acquisition(input.records.Acquisition()) {
    for (size_t line = 0; line < std::min(input.channels.size(), kMostLines); ++line) {
        m_trackerLines[line] = m_tracker.LineOf(input.channels[line]);
    }
    // Every list is made before any is looked up, so that none moves when a later one is made.
    int lastSlot = -1;
    for (const EVTestItem& definition : input.definitions) {
        lastSlot = std::max(lastSlot, definition.ref.Slot());
    }
    if (lastSlot >= 0) {
        input.records[ItemRef::OfSlot(lastSlot)];
    }
    for (const EVTestItem& definition : input.definitions) {
        const auto line = std::ranges::find(input.channels, definition.end.channel) - input.channels.begin();
        const std::optional<Kind> kind = KindOf(definition);
        // A definition for neither side of a frame is never measured.
        if (line < std::ssize(input.channels) && definition.conditionMask <= 1 && kind) {
            const CrossingPoint& end = definition.end;
            Ending ending{.definition = &definition,
                          .kind = *kind,
                          .startLatest = &m_tracker.LatestCrossing(definition.start),
                          .endLatest = &m_tracker.LatestCrossing(end),
                          .endPrevious = &m_tracker.PreviousCrossing(end),
                          .fallLatest = &m_tracker.LatestCrossing({end.channel, Edge::Falling, end.levelMv}),
                          .list = &input.records[definition.ref],
                          .blank = EdgeTracker::BlankOf(definition),
                          .lowestPassing = definition.hasMin ? static_cast<double>(definition.minLimit)
                                                             : -std::numeric_limits<double>::infinity(),
                          .highestPassing = definition.hasMax ? static_cast<double>(definition.maxLimit)
                                                              : std::numeric_limits<double>::infinity()};
            const std::optional<size_t> endLine = m_tracker.LineOf(end.channel);
            if (*kind == Kind::Level && endLine) {
                ending.endLine = *endLine;
                ending.endSamples = &m_tracker.Samples(end.channel);
            }
            m_endingAt[static_cast<size_t>(line)][static_cast<size_t>(end.edge)][definition.conditionMask].push_back(
                ending);
        }
    }
    size_t codes = m_tracker.LineCount() <= kMostTabledLines ? 1 : 0;
    for (size_t line = 0; line < m_tracker.LineCount() && codes > 0; ++line) {
        codes *= 3;
    }
    m_byCode.resize(codes);
}

void SpiEngine::MakeCodeEndings(uint32_t code, CodeEndings& ended) {
    std::array<std::optional<Edge>, kMostLines> edges;
    const size_t lineCount = std::min(m_input.channels.size(), kMostLines);
    for (size_t line = 0; line < lineCount; ++line) {
        if (!m_trackerLines[line]) {
            continue;
        }
        if (const uint32_t digit = DigitOf(code, *m_trackerLines[line]); digit != 0) {
            edges[line] = digit == EdgeTracker::CompletedDigit(Edge::Rising) ? Edge::Rising : Edge::Falling;
            ended.channels[ended.channelCount++] = m_input.channels[line];
        }
    }
    ended.movesChipSelect = m_csLine && DigitOf(code, *m_csLine) != 0;
    for (size_t mask = 0; mask < 2; ++mask) {
        ended.first[mask] = static_cast<uint32_t>(m_codeEndings.size());
        for (size_t line = 0; line < lineCount; ++line) {
            if (edges[line]) {
                for (const Ending& ending : m_endingAt[line][static_cast<size_t>(*edges[line])][mask]) {
                    m_codeEndings.push_back(&ending);
                }
            }
        }
        ended.count[mask] = static_cast<uint32_t>(m_codeEndings.size()) - ended.first[mask];
    }
    ended.made = true;
}

std::optional<SpiEngine::Kind> SpiEngine::KindOf(const EVTestItem& definition) {
    const bool sameLine = definition.start.channel == definition.end.channel;
    switch (definition.ref.group) {
    case EvGroup::Frequency: return Kind::Frequency;
    case EvGroup::Timing:
        return definition.ref.index == SpiTiming::Duty ? Kind::Duty : sameLine ? Kind::SameLine : Kind::TwoLines;
    case EvGroup::Voltage: return sameLine ? std::optional(Kind::Level) : std::nullopt;
    default: return std::nullopt;
    }
}

void SpiEngine::OnEdges() {
    if (!m_byCode.empty()) {
        const uint32_t code = m_tracker.CompletedEdges();
        CodeEndings& ended = m_byCode[code];
        if (!ended.made) {
            MakeCodeEndings(code, ended);
        }
        if (ended.movesChipSelect) {
            FollowFrames();
        }
        for (size_t each = 0; each < ended.channelCount; ++each) {
            ++m_edgesInFrame[static_cast<size_t>(ended.channels[each])];
        }
        const size_t mask = m_inFrame ? 1 : 0;
        // By place: measuring never makes a code's definitions, so the list stays where it is.
        const Ending* const* const endings = m_codeEndings.data() + ended.first[mask];
        for (size_t each = 0; each < ended.count[mask]; ++each) {
            Measure(*endings[each]);
        }
        return;
    }
    FollowFrames();
    std::array<std::optional<Edge>, kMostLines> edges;
    const size_t lineCount = std::min(m_input.channels.size(), kMostLines);
    for (size_t line = 0; line < lineCount; ++line) {
        const int channel = m_input.channels[line];
        edges[line] = EdgeOfLine(m_trackerLines[line]);
        m_edgesInFrame[static_cast<size_t>(channel)] += edges[line] ? 1 : 0;
    }
    // In the order of the table, as the definitions of one end are.
    for (size_t line = 0; line < lineCount; ++line) {
        if (!edges[line]) {
            continue;
        }
        for (const Ending& ending : m_endingAt[line][static_cast<size_t>(*edges[line])][m_inFrame ? 1 : 0]) {
            Measure(ending);
        }
    }
}

void SpiEngine::FollowFrames() {
    if (!m_lines.cs) {
        return;
    }
    const std::optional<Edge> edge = EdgeOfLine(m_csLine);
    if (!edge) {
        return;
    }
    const Edge asserting = m_lines.csActiveLow ? Edge::Falling : Edge::Rising;
    if (*edge != asserting) {
        m_inFrame = false;
        return;
    }
    m_inFrame = true;
    // Counted from the chip select's edges so far rather than kept, so that a walk may begin at any frame: edges
    // alternate, and this is the asserting one. A frame that the capture ends before its release is left out, as the
    // one that it begins in is: its values belong to no packet.
    const std::vector<EdgeSample>& csEdges = m_tracker.EdgesOf(*m_lines.cs).samples;
    const auto asserted = std::ranges::lower_bound(csEdges, m_tracker.Sample()) - csEdges.begin();
    m_frame = static_cast<int>(asserted / 2);
    m_frameCut = asserted + 1 >= std::ssize(csEdges);
    m_counts = {};
    m_edgesInFrame.fill(0);
    m_frameStart = m_tracker.LatestCrossing({*m_lines.cs, asserting, m_frameLevelMv})
                       .value_or(static_cast<double>(m_tracker.Sample()));
}

// Once for every definition that an edge ends: inlined, it leaves the walk one call a definition.
[[gnu::always_inline]] inline void SpiEngine::Measure(const Ending& ending) {
    switch (ending.kind) {
    case Kind::Frequency: MeasureFrequency(ending); break;
    case Kind::Duty: MeasureDuty(ending); break;
    case Kind::SameLine: MeasureSameLine(ending); break;
    case Kind::TwoLines: MeasureTwoLines(ending); break;
    case Kind::Level: MeasureLevel(ending); break;
    }
}

void SpiEngine::MeasureFrequency(const Ending& ending) {
    // The first fall of a frame ends no period of it.
    if (++m_counts.frequency < 2) {
        return;
    }
    const std::optional<double>& periodStart = *ending.endPrevious;
    const std::optional<double>& periodEnd = *ending.endLatest;
    if (!periodStart || !periodEnd) {
        return;
    }
    NewRecord record(*ending.list, ending.blank, m_acquisition, *ending.definition);
    m_tracker.MeasureSpan(*periodStart, *periodEnd, *record);
    // Two falls within a picosecond make no period.
    if (record->value <= 0) {
        return;
    }
    record->anchor = record->startSample;
    record->value = std::trunc(kPsPerSecond / record->value);
    Keep(record, ending, Packet(), record->value, record->value);
}

void SpiEngine::MeasureDuty(const Ending& ending) {
    const EVTestItem& definition = *ending.definition;
    const CrossingPoint& rise = definition.end;
    const std::optional<double>& periodStart = *ending.endPrevious;
    const std::optional<double>& periodEnd = *ending.endLatest;
    const std::optional<double>& fall = *ending.fallLatest;
    if (++m_counts.duty < 2 || !InFrame(periodStart) || !periodEnd || !fall || *periodEnd <= *periodStart) {
        return;
    }
    const double psPerSample = static_cast<double>(m_input.items.psPerSample);
    NewRecord record(*ending.list, ending.blank, m_acquisition, definition);
    record->anchor = *periodStart * psPerSample;
    record->value = (*fall - *periodStart) / (*periodEnd - *periodStart) * kPerMille;
    record->startChannel = rise.channel;
    record->endChannel = rise.channel;
    record->startSample = *periodStart;
    record->endSample = *periodEnd;
    record->startLevel = rise.levelMv * 1000.0;
    record->endLevel = rise.levelMv * 1000.0;
    Keep(record, ending, Packet(), record->value, record->value);
}

// This and the next are the kinds that most edges end, and most of their calls measure nothing: inlined into the edge's
// dispatch, they cost the walk no call.
[[gnu::always_inline]] inline void SpiEngine::MeasureSameLine(const Ending& ending) {
    const EVTestItem& definition = *ending.definition;
    const bool isDeselect = definition.ref.index == SpiTiming::Deselect;
    const std::optional<double>& start = *ending.startLatest;
    const std::optional<double>& end = *ending.endLatest;
    if ((isDeselect && m_frame < 1) || !start || !end || (!isDeselect && (!InFrame(start) || !InFrame(end)))) {
        return;
    }
    NewRecord record(*ending.list, ending.blank, m_acquisition, definition);
    m_tracker.MeasureSpan(*start, *end, *record);
    // Before the first frame, as the capture begins within one, the clock's values belong to no packet either.
    Keep(record, ending, Packet(), record->value, record->value);
}

[[gnu::always_inline]] inline void SpiEngine::MeasureTwoLines(const Ending& ending) {
    const EVTestItem& definition = *ending.definition;
    // The start must lie within the end line's present cycle, and before its end. An edge is found where it leaves
    // the band, which a slow one does late: a data bit that changes just before the clock edge that takes it can end
    // its edge after that clock edge has passed its level, and it is then that edge's setup, not its hold.
    const std::optional<double>& start = *ending.startLatest;
    const std::optional<double>& previousEnd = *ending.endPrevious;
    const std::optional<double>& end = *ending.endLatest;
    if (!start || (previousEnd && *start <= *previousEnd) || (end && *start > *end)) {
        return;
    }
    const bool isCsSetup = definition.ref.index == SpiTiming::SetupCs;
    const bool isCsHold = definition.ref.index == SpiTiming::HoldCs;
    if ((isCsSetup && std::exchange(m_counts.csSetupTaken, true)) ||
        (isCsHold && std::exchange(m_counts.csHoldTaken, true))) {
        return;
    }
    if (!InFrame(end) || (!isCsSetup && !InFrame(start))) {
        return;
    }
    NewRecord record(*ending.list, ending.blank, m_acquisition, definition);
    m_tracker.MeasureSpan(*start, *end, *record);
    Keep(record, ending, Packet(), record->value, record->value);
}

void SpiEngine::MeasureLevel(const Ending& ending) {
    const EVTestItem& definition = *ending.definition;
    const int channel = definition.end.channel;
    const std::optional<double>& start = *ending.startLatest;
    // A line that the tracker does not follow has no edges.
    if (m_edgesInFrame[static_cast<size_t>(channel)] < 2 || !start || *start <= 0 || ending.endSamples == nullptr) {
        return;
    }
    // The level that this edge has ended, without the edges around it, as it was summarised beside the walk if it was.
    const LevelSummary* const ready =
        m_windowLevels.Ready(ending.endLine, m_tracker.EdgesTakenOfLine(ending.endLine) - 1);
    const LevelSummary levels = ready != nullptr
                                    ? *ready
                                    : ending.endSamples->Summarise(kLevelWindow.Of(
                                          m_tracker.EndedStretchOfLine(ending.endLine), definition.end.edge));
    if (levels.count == 0) {
        return;
    }
    const std::optional<double>& end = *ending.endLatest;
    if (!end) {
        return;
    }
    NewRecord record(*ending.list, ending.blank, m_acquisition, definition);
    m_tracker.MeasureSpan(*start, *end, *record);
    SetLevels(*record, levels);
    Keep(record, ending, Packet(), record->value, record->value);
}

}  // namespace ev
