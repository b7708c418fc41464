#include "apicore/analysers/i3c/i3c_engine.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <tuple>
#include <utility>

#include "apicore/analysers/i3c/i3c_items.h"

namespace ev {
namespace {

using namespace I3cCondition;
using namespace I3cTiming;

constexpr size_t kHistory = EVTestItem::kMaxStates;
constexpr uint32_t kClassBits = 0x03F0'0000;
constexpr uint32_t kBulkClass = 0x0100'0000;
/// The high times of a mixed bus are judged as a pure bus's in the bulk transfer class.
constexpr uint32_t kBulkHighMask = 0x51E0'0000;
constexpr uint8_t kGetAccCr = 0x91;
constexpr uint32_t kHotJoinField = 13;
/// How far ahead of a START a hot-join address is looked for.
constexpr int kHotJoinLookahead = 8;
constexpr int kTargetBits = 8;

bool IsPushPullOnly(uint32_t segment) {
    return (segment & kPushPull) != 0 && (segment & kOpenDrain) == 0;
}

/// A rise or fall time: from one threshold of an edge to the other.
bool IsTransition(const EVTestItem& definition) {
    const CrossingPoint& start = definition.start;
    const CrossingPoint& end = definition.end;
    return start.channel == end.channel && start.edge == end.edge &&
           (start.edge == Edge::Rising ? start.levelMv < end.levelMv : start.levelMv > end.levelMv);
}

bool IsSameEdge(const EVTestItem& definition) {
    const CrossingPoint& start = definition.start;
    const CrossingPoint& end = definition.end;
    return start.channel == end.channel && start.edge == end.edge && start.levelMv == end.levelMv;
}

int TimingRow(const EVTestItem& definition) {
    return definition.ref.group == EvGroup::Timing ? definition.ref.index : -1;
}

}  // namespace

I3cEngine::I3cEngine(const EngineInput& input, const I3cEngineOptions& options)
    : m_input(input),
      m_tracker(input.tracker),
      m_options(options),
      m_psPerSample(static_cast<double>(input.items.psPerSample)),
      m_scl(input.channels[I3cLine::Scl]),
      m_sda(input.channels[I3cLine::Sda]),
      m_words(ReadI3cBusWords(input.items, input.tracker.EdgesOf(m_scl),
                              SdaRises(input.tracker.Samples(m_sda), input.tracker.EdgesOf(m_sda), options.lowMv,
                                       options.highMv, input.tracker.FoundBeforeEdges(m_sda)),
                              options.words)),
      m_index(options.definitions != nullptr ? options.definitions->IndexOf(input.definitions, m_sda)
                                             : std::make_shared<const I3cDefinitionIndex>(input.definitions, m_sda)),
      m_history(kHistory, I3cState::Idle) {
    if (!m_words.states.empty()) {
        m_current = m_ended = m_words.states.front();
    }
    MarkDrives(input.companionWords);
    if (const int first = m_words.firstBroadcastWrite; first >= 0) {
        const std::vector<int64_t>& positions = input.items.positions;
        m_initialFirst = static_cast<double>(positions[first]);
        m_initialEnd = HUGE_VAL;
        for (size_t word = first + 1; word < m_words.states.size(); ++word) {
            if (m_words.states[word].item && positions[word] > positions[first]) {
                m_initialEnd = static_cast<double>(positions[word]);
                break;
            }
        }
    }
    // Those of the definitions.
    const std::span<const int32_t> levels = m_tracker.LevelsMv();
    m_hasThresholds = std::ranges::count(levels, options.lowMv) > 0 && std::ranges::count(levels, options.highMv) > 0;
    for (const CrossingPoint& point : m_index->points) {
        m_latest.push_back(&m_tracker.LatestCrossing(point));
        m_previous.push_back(&m_tracker.PreviousCrossing(point));
    }
    int64_t itemStart = 0;
    for (size_t word = 0; word < m_words.states.size(); ++word) {
        if (m_words.states[word].item) {
            itemStart = input.items.positions[word];
        }
        m_itemStarts.push_back(itemStart);
    }
    const auto lineOf = [&](int channel) { return m_tracker.LineOf(channel).value_or(kNoLine); };
    m_sclLine = lineOf(m_scl);
    m_endWatches.resize(m_index->byEnd.size());
    for (size_t entry = 0; entry < m_endWatches.size(); ++entry) {
        m_endWatches[entry].end = &m_index->byEnd[entry];
        m_endWatches[entry].line = lineOf(m_index->byEnd[entry].end.channel);
    }
    // The watches that each code of the edges completed at a sample sets off, in their order: a digit of three a line.
    size_t codes = m_tracker.LineCount() <= kMostTabledLines ? 1 : 0;
    for (size_t line = 0; line < m_tracker.LineCount() && codes > 0; ++line) {
        codes *= 3;
    }
    m_watchesByCode.resize(codes);
    for (size_t code = 0; code < codes; ++code) {
        for (EndWatch& watch : m_endWatches) {
            size_t digits = code;
            for (size_t line = 0; line < watch.line && digits > 0; ++line) {
                digits /= 3;
            }
            if (watch.line != kNoLine && digits % 3 == EdgeTracker::CompletedDigit(watch.end->end.edge)) {
                m_watchesByCode[code].push_back(&watch);
            }
        }
    }
}

I3cDefinitionIndex::I3cDefinitionIndex(std::span<const EVTestItem> definitions, int sda)
    : m_definitions(definitions), m_sda(sda) {
    std::ranges::transform(definitions, std::back_inserter(m_read), &I3cDefinitionIndex::ShapeOf);
    const auto pointOf = [&](const CrossingPoint& point) {
        const auto same = [&](const CrossingPoint& each) {
            return each.channel == point.channel && each.edge == point.edge && each.levelMv == point.levelMv;
        };
        const auto place = static_cast<uint16_t>(std::ranges::find_if(points, same) - points.begin());
        if (place == points.size()) {
            points.push_back(point);
        }
        return place;
    };
    // The edges that must come in order are timed at the two thresholds, which bound each of their edges.
    int32_t lowMv = INT32_MAX;
    int32_t highMv = INT32_MIN;
    for (const EVTestItem& definition : definitions) {
        if (definition.strictEdgeOrder != 0) {
            lowMv = std::min({lowMv, definition.start.levelMv, definition.end.levelMv});
            highMv = std::max({highMv, definition.start.levelMv, definition.end.levelMv});
        }
    }
    const auto atThreshold = [&](const CrossingPoint& point, bool first) {
        return pointOf({point.channel, point.edge, (point.edge == Edge::Rising) == first ? lowMv : highMv});
    };
    // The lists of all end edges lie in one array, in table order: counted first, then placed.
    constexpr size_t kSequences = kStates;
    std::vector<std::array<size_t, kSequences + 1>> counts;
    // The entry and list of each definition, if it has one.
    std::vector<std::pair<size_t, size_t>> places(definitions.size(), {SIZE_MAX, 0});
    for (size_t each = 0; each < definitions.size(); ++each) {
        const EVTestItem& definition = definitions[each];
        const int row = TimingRow(definition);
        if (row == Symbol || row == Eye) {
            (row == Symbol ? symbolItems : eyeItems).push_back(&definition);
            continue;
        }
        const auto sameEnd = [&](const EndEdge& entry) {
            return entry.end.channel == definition.end.channel && entry.end.edge == definition.end.edge;
        };
        const auto found = std::ranges::find_if(byEnd, sameEnd);
        const auto entry = static_cast<size_t>(found - byEnd.begin());
        if (found == byEnd.end()) {
            byEnd.push_back({.end = definition.end});
            counts.emplace_back();
        }
        const auto state = static_cast<size_t>(definition.states[0]);
        if (definition.stateCount > 1 || state < kSequences) {
            const size_t list = definition.stateCount > 1 ? kSequences : state;
            places[each] = {entry, list};
            ++counts[entry][list];
        }
    }
    size_t total = 0;
    for (std::array<size_t, kSequences + 1>& entry : counts) {
        for (size_t& count : entry) {
            total += std::exchange(count, total);
        }
    }
    // Each count is now where its list starts, and then where the next of its definitions goes.
    indexed.resize(total);
    for (size_t entry = 0; entry < byEnd.size(); ++entry) {
        const auto listAt = [&](size_t list) {
            const size_t end = list < kSequences           ? counts[entry][list + 1]
                               : entry + 1 < counts.size() ? counts[entry + 1][0]
                                                           : total;
            return std::span<const Indexed>(indexed).subspan(counts[entry][list], end - counts[entry][list]);
        };
        for (size_t state = 0; state < kSequences; ++state) {
            byEnd[entry].byState[state] = listAt(state);
        }
        byEnd[entry].sequences = listAt(kSequences);
    }
    for (size_t each = 0; each < places.size(); ++each) {
        if (const auto [entry, list] = places[each]; entry != SIZE_MAX) {
            const EVTestItem& definition = definitions[each];
            const int row = TimingRow(definition);
            const CrossingPoint& start = definition.start;
            const CrossingPoint& end = definition.end;
            const bool ordered = definition.strictEdgeOrder != 0 && (row == SetupPushPull || row == HoldTarget);
            const bool condition =
                definition.ref.group == EvGroup::Timing &&
                (definition.states[0] == I3cState::Restart || definition.states[0] == I3cState::Stop);
            indexed[counts[entry][list]++] = {
                .definition = &definition,
                .transition = IsTransition(definition),
                .ofSequence = definition.stateCount > 1,
                .highMixed = row == HighMixed || row == DigHighMixed,
                .sameEdge = IsSameEdge(definition),
                .countsClock = definition.stateCount == 1,
                .endCountWaived = condition && end.channel == sda,
                .row = row,
                .conditionMask = definition.conditionMask,
                .start = pointOf(start),
                .end = pointOf(end),
                .startBack = pointOf({start.channel, Opposite(start.edge), start.levelMv}),
                .endBack = pointOf({end.channel, Opposite(end.edge), end.levelMv}),
                .startBegun = ordered ? atThreshold(start, true) : uint16_t{0},
                .endThrough = ordered ? atThreshold(end, false) : uint16_t{0}};
        }
    }
}

I3cDefinitionIndex::Shape I3cDefinitionIndex::ShapeOf(const EVTestItem& definition) {
    const CrossingPoint& start = definition.start;
    const CrossingPoint& end = definition.end;
    return {definition.ref.group,
            definition.ref.index,
            definition.stateCount,
            definition.states[0],
            static_cast<int32_t>(definition.conditionMask),
            start.channel,
            static_cast<int32_t>(start.edge),
            start.levelMv,
            end.channel,
            static_cast<int32_t>(end.edge),
            end.levelMv};
}

bool I3cDefinitionIndex::Fits(std::span<const EVTestItem> definitions, int sda) const {
    if (definitions.data() != m_definitions.data() || definitions.size() != m_definitions.size() || sda != m_sda) {
        return false;
    }
    // Word by word: the compare of two arrays is a call into the library, once a definition.
    for (size_t each = 0; each < definitions.size(); ++each) {
        const Shape now = ShapeOf(definitions[each]);
        const Shape& read = m_read[each];
        int32_t differs = 0;
        for (size_t word = 0; word < now.size(); ++word) {
            differs |= now[word] ^ read[word];
        }
        if (differs != 0) {
            return false;
        }
    }
    return true;
}

std::shared_ptr<const I3cDefinitionIndex> I3cDefinitionCache::IndexOf(std::span<const EVTestItem> definitions,
                                                                      int sda) {
    const std::lock_guard lock(m_mutex);
    if (!m_last || !m_last->Fits(definitions, sda)) {
        m_last = std::make_shared<const I3cDefinitionIndex>(definitions, sda);
    }
    return m_last;
}

void I3cEngine::MarkDrives(std::span<uint32_t> stateWords) const {
    const BusItems& items = m_input.items;
    if (stateWords.size() != items.companionPositions.size()) {
        return;
    }
    // Each state word takes the drive of the bus item at or before it, within or beside a header's push-pull window;
    // an idle bus keeps the word's own.
    constexpr uint32_t kDriveBits = 0x3;
    constexpr uint32_t kOpenDrainWord = 1;
    constexpr uint32_t kPushPullWord = 2;
    size_t word = 0;
    std::optional<size_t> item;
    for (size_t each = 0; each < stateWords.size(); ++each) {
        const int64_t position = items.companionPositions[each];
        for (; word < m_words.states.size() && items.positions[word] <= position; ++word) {
            if (m_words.states[word].item) {
                item = word;
            }
        }
        if (!item || m_words.states[*item].state == I3cState::Idle) {
            continue;
        }
        const uint32_t segment = m_words.states[*item].SegmentAt(static_cast<double>(position));
        const uint32_t drive = (segment & kPushPull) != 0 ? kPushPullWord : kOpenDrainWord;
        stateWords[each] = (stateWords[each] & ~kDriveBits) | drive;
    }
}

void I3cEngine::OnItem(size_t index) {
    m_word = index;
    const I3cBusState& next = m_words.states[index];
    if (next.item) {
        StartItem(next);
    }
    // The data of an HDR-BT read follow its header in the same state, driven by the target.
    if (next.state == m_current.state && next.segment == m_current.segment && !next.newTransfer &&
        (!next.item || next.targetDrives == m_current.targetDrives)) {
        return;
    }
    m_ended = m_current;
    m_current = next;
    m_changeSample = m_tracker.Sample();
    if (next.state != m_history.back() || next.newTransfer) {
        m_history.erase(m_history.begin());
        m_history.push_back(next.state);
    }
    if (next.newTransfer) {
        ++m_transfer;
        m_periodEdges = 0;
    }
}

void I3cEngine::StartItem(const I3cBusState& item) {
    CloseSymbolBefore(m_tracker.Sample());
    m_symbols.Reset();
    if (item.state == I3cState::Broadcast || item.state == I3cState::Address) {
        m_addressEdges = 0;
    }
    // The data line moved for the T bit before the clock opened it.
    if (item.state == I3cState::TBit) {
        if (m_sdaFallPending) {
            WithdrawNewest(FallData);
        }
        if (m_sdaRisePending) {
            WithdrawNewest(RiseData);
        }
    }
    m_sdaRisePending = m_sdaFallPending = false;
    if (item.state == I3cState::Command && item.byte == kGetAccCr) {
        m_handoffPending = true;
    }
}

void I3cEngine::OnEdges() {
    const int64_t sample = m_tracker.Sample();
    CloseSymbolBefore(sample);
    // The edges that open an item are its own, also where the tracker begins it a sample later for sharing its
    // position with its field's context.
    const size_t lastWord = LastWordAt(sample);
    if (const int64_t start = ItemStart(lastWord); start != m_itemSample) {
        m_itemSample = start;
        m_itemEdges = {};
    }
    if (const int64_t start = SegmentStart(sample, lastWord); start != m_segmentSample) {
        m_segmentSample = start;
        m_segmentEdges = {};
    }
    if (const auto clock = EdgeOfLine(m_sclLine)) {
        ++m_addressEdges;
        ++m_itemEdges[static_cast<size_t>(*clock)];
        ++m_segmentEdges[static_cast<size_t>(*clock)];
        if (*clock == Edge::Rising) {
            m_sdaRisePending = m_sdaFallPending = false;
        }
    }
    TakeSymbolEdges();
    // Only the definitions of the bus's state can pass, and the sequences.
    const auto state = static_cast<size_t>((sample == m_changeSample ? m_ended : m_current).state);
    const auto measure = [&](EndWatch& watch) {
        const I3cDefinitionIndex::EndEdge& each = *watch.end;
        if (state < each.byState.size()) {
            Measure(each.byState[state], true, watch.passing[state]);
        }
        Measure(each.sequences, false, watch.passing.back());
    };
    if (!m_watchesByCode.empty()) {
        for (EndWatch* const watch : m_watchesByCode[m_tracker.CompletedEdges()]) {
            measure(*watch);
        }
        return;
    }
    for (EndWatch& watch : m_endWatches) {
        if (EdgeOfLine(watch.line) == watch.end->end.edge) {
            measure(watch);
        }
    }
}

void I3cEngine::Finish() {
    CloseSymbolBefore(m_tracker.Sample() + 1);
}

void I3cEngine::Measure(std::span<const Indexed> definitions, bool ofState, Passing& passing) {
    if (definitions.empty()) {
        return;
    }
    const int64_t sample = m_tracker.Sample();
    const bool atChange = sample == m_changeSample;
    const I3cBusState& bus = atChange ? m_ended : m_current;
    // A rise or fall time at the first sample of a stretch is one of that stretch.
    const std::array<uint32_t, 2> segments{bus.SegmentAt(sample, false), m_current.SegmentAt(sample, true)};
    // Compared word by word: the compare of two arrays is a call into the library.
    if (!passing.known || passing.segments[0] != segments[0] || passing.segments[1] != segments[1]) {
        passing.definitions.clear();
        for (const Indexed& each : definitions) {
            if (InSegment(each, segments[each.transition ? 1 : 0])) {
                passing.definitions.push_back(&each);
            }
        }
        passing.segments = segments;
        passing.known = true;
    }
    for (const Indexed* const candidate : passing.definitions) {
        const Indexed& each = *candidate;
        const EVTestItem& definition = *each.definition;
        const bool transition = each.transition;
        if (!ofState && !InState(definition)) {
            continue;
        }
        m_segment = segments[transition ? 1 : 0];
        if (!ClockCountsAdmit(each, transition)) {
            continue;
        }
        const int row = each.row;
        // What changes after a byte's eighth rise belongs to its T bit.
        if ((row == ClockToDataOut || row == HoldTarget) &&
            (!bus.targetDrives || m_itemEdges[static_cast<size_t>(Edge::Rising)] >= kTargetBits)) {
            continue;
        }
        // The clock to data out runs from SCL's fall, after which the target moves SDA only in SDR: in HDR-DDR and
        // HDR-BT it moves SDA after either edge.
        if (row == ClockToDataOut && (m_segment & kClassBits) != kSdr) {
            continue;
        }
        if ((row == HoldController || row == SetupPushPull) && bus.targetDrives &&
            (bus.state == I3cState::Data || bus.state == I3cState::HdrData)) {
            continue;
        }
        switch (definition.ref.group) {
        case EvGroup::Frequency: MeasureFrequency(definition); break;
        case EvGroup::Timing: MeasureTiming(each); break;
        default: MeasureLevel(definition); break;
        }
    }
}

bool I3cEngine::InState(const EVTestItem& definition) const {
    if (definition.stateCount > 1) {
        for (int step = 0; step < definition.stateCount; ++step) {
            if (definition.states[definition.stateCount - 1 - step] != m_history[kHistory - 1 - step]) {
                return false;
            }
        }
        return true;
    }
    const I3cBusState& state = m_tracker.Sample() == m_changeSample ? m_ended : m_current;
    return definition.states[0] == state.state;
}

bool I3cEngine::InSegment(const Indexed& definition, uint32_t segment) const {
    if (definition.ofSequence) {
        return true;
    }
    const uint32_t mask =
        definition.highMixed && (segment & kBulkClass) != 0 ? kBulkHighMask : definition.conditionMask;
    return (segment & kCompared & ~mask) == 0 && (segment & (kOpenDrain | kPushPull)) != 0;
}

size_t I3cEngine::LastWordAt(int64_t sample) const {
    const std::vector<int64_t>& positions = m_input.items.positions;
    size_t word = m_word;
    while (word + 1 < positions.size() && positions[word + 1] <= sample) {
        ++word;
    }
    return word;
}

int64_t I3cEngine::ItemStart(size_t word) const {
    return word < m_itemStarts.size() ? m_itemStarts[word] : 0;
}

int64_t I3cEngine::SegmentStart(int64_t sample, size_t lastWord) const {
    // A window splits the stretch that holds its first rise, and ends with the fall after the R/W bit.
    int64_t start = m_itemSample;
    if (m_words.states.empty()) {
        return start;
    }
    const I3cBusState& word = m_words.states[lastWord];
    for (const int64_t bound : {word.pushPullFirst, word.pushPullEnd}) {
        if (bound >= 0 && bound <= sample) {
            start = std::max(start, bound);
        }
    }
    return start;
}

bool I3cEngine::ClockCountsAdmit(const Indexed& each, bool transition) const {
    if (!each.countsClock) {
        return true;
    }
    const EVTestItem& definition = *each.definition;
    const int64_t sample = m_tracker.Sample();
    const auto count = [](const std::array<int, 2>& edges, Edge edge) { return edges[static_cast<size_t>(edge)]; };
    // An edge at the first sample of a stretch or an item is judged as one of the stretch or item before; later ones
    // need the edges between which they measure to have come since it began: a period two of its kind.
    if (transition || sample != m_segmentSample) {
        const int needed = (each.sameEdge ? 1 : 0) + (transition ? 0 : 1);
        if (count(m_segmentEdges, definition.start.edge) < needed ||
            (!each.endCountWaived && count(m_segmentEdges, definition.end.edge) < needed)) {
            return false;
        }
    }
    return transition || sample == m_itemSample || count(m_itemEdges, definition.start.edge) >= 1;
}

void I3cEngine::MeasureFrequency(const EVTestItem& definition) {
    m_periodEdges += definition.ref.index == I3cFrequency::PushPullScl ? 2 : 1;
    if (m_periodEdges < 2) {
        return;
    }
    NewRecord record(m_input.records, definition);
    if (m_tracker.MeasureFrequency(definition, *record)) {
        Keep(record, record->value, record->value);
    }
}

void I3cEngine::MeasureTiming(const Indexed& each) {
    const EVTestItem& definition = *each.definition;
    const int row = each.row;
    const bool acrossLines = definition.start.channel != definition.end.channel;
    const std::optional<double>& start = *m_latest[each.start];
    const std::optional<double>& end = *m_latest[each.end];
    if (acrossLines) {
        // The start crossing came after the end line's last edge the other way, so that both are of one cycle.
        if (!(start > *m_latest[each.endBack])) {
            return;
        }
        // A skew is between the two lines' edges of one change of both: pairing edges of successive symbols would
        // give the symbol time.
        if (row == Skew && !InOneSymbol(definition)) {
            return;
        }
        if (definition.strictEdgeOrder != 0) {
            // The end edge comes after the start edge, and the start line has not moved back since. A skew's other
            // order is the row's other pairing. Data that cross their level while the clock's edge is under way have
            // moved on the wrong side of it: before the clock is through, a setup's start, or after the clock has
            // begun, a hold's end, give a time below zero that fails. Data that cross after the clock is through, or
            // before it has begun, are the hold or setup of a bit of their own.
            const std::optional<double>& through = *m_latest[each.endThrough];
            const std::optional<double>& begun = *m_latest[each.startBegun];
            const bool underWay = row == SetupPushPull ? start && through && *start <= *through
                                  : row == HoldTarget  ? end && begun && *end >= *begun
                                                       : false;
            if (!((end > start || underWay) && start > *m_latest[each.startBack])) {
                return;
            }
        } else if (row == SetupOpenDrain && start && IsPushPullOnly(SegmentOf(*start))) {
            return;
        } else if ((row == HoldController || row == HoldTarget || row == HoldData) &&
                   !(start > *m_latest[each.startBack])) {
            // A hold runs from the clock's fall to the data's change before the clock rises again: the change after a
            // rise is one of that rise's bit.
            return;
        }
    }
    if (!start || !end) {
        return;
    }
    NewRecord record(m_input.records, definition);
    m_tracker.MeasureBetween(definition, *start, *end, *record);
    if (each.sameEdge) {
        // From the edge before to this one.
        const std::optional<double>& previous = *m_previous[each.start];
        if (!previous) {
            return;
        }
        record->startSample = *previous;
        record->anchor = *previous * m_psPerSample;
        record->value = std::round((record->endSample - *previous) * m_psPerSample);
    }
    if (row == NewControllerLock && !std::exchange(m_handoffPending, false)) {
        return;
    }
    const int32_t state = definition.states[0];
    // A time between the lines, whose crossings are of one cycle, is 0 or less where SDA moves on the wrong side of
    // SCL's edge: a legacy device's data hold where SDA leaves its level before SCL has fallen through 30 %, a setup
    // where SDA moves after SCL has risen through it. No pairing of the wrong edges, but a setup or hold that is
    // broken, and judged as such.
    if ((record->value <= 0 && !acrossLines) ||
        (definition.stateCount == 1 && (state == I3cState::Idle || state == I3cState::Stop) && !acrossLines) ||
        !OwnRuleHolds(row, *record)) {
        return;
    }
    Keep(record, record->value, record->value);
    m_sdaFallPending = m_sdaFallPending || row == FallData;
    m_sdaRisePending = m_sdaRisePending || row == RiseData;
}

bool I3cEngine::OwnRuleHolds(int timingRow, const EVAcqRecord& record) const {
    const auto initial = [&] {
        const double middle = (record.startSample + record.endSample) / 2;
        return m_initialFirst >= 0 && middle >= m_initialFirst && middle < m_initialEnd;
    };
    switch (timingRow) {
    // Of a header driven push-pull, only the low before its first bit is one of open drain.
    case LowOpenDrain:
    case DigLowOpenDrain:
    case SetupOpenDrain: return !IsPushPullOnly(m_segment) || m_addressEdges < 2;
    case HighInit: return initial();
    case HighOpenDrainMixed:
    case DigHighOpenDrainMixed:
    case HighOpenDrain:
    case DigHighOpenDrain: return !initial();
    case BusIdle: return HotJoinFollows();
    default: return true;
    }
}

bool I3cEngine::HotJoinFollows() const {
    int seen = 0;
    for (size_t word = m_word + 1; word < m_words.states.size() && seen < kHotJoinLookahead; ++word) {
        const I3cBusState& next = m_words.states[word];
        if (!next.item) {
            continue;
        }
        ++seen;
        if (next.field == kHotJoinField) {
            return true;
        }
        if (next.state == I3cState::Start || next.state == I3cState::Restart || next.state == I3cState::Stop) {
            return false;
        }
    }
    return false;
}

uint32_t I3cEngine::SegmentOf(double sample) const {
    const std::vector<int64_t>& positions = m_input.items.positions;
    const auto after = std::ranges::upper_bound(positions, sample, {}, [](int64_t each) { return double(each); });
    const auto word = std::max<std::ptrdiff_t>(after - positions.begin() - 1, 0);
    return m_words.states[word].SegmentAt(sample);
}

void I3cEngine::MeasureLevel(const EVTestItem& definition) {
    const RampLevels ramps{.lowMv = m_options.lowMv, .highMv = m_options.highMv};
    // As it was summarised beside the decode, if it was: the stretch that the line's latest edge has ended, which is
    // whole from its second edge on.
    std::optional<LevelSummary> found;
    if (const std::optional<size_t> line =
            m_input.stretchLevels != nullptr ? m_tracker.LineOf(definition.end.channel) : std::nullopt;
        line && m_tracker.EdgesTakenOfLine(*line) > 1) {
        found = m_input.stretchLevels->BeforeRamp(*line, m_tracker.EdgesTakenOfLine(*line) - 1, ramps);
    }
    NewRecord record(m_input.records, definition);
    if (m_tracker.MeasureLevelBefore(definition, ramps, *record, found ? &*found : nullptr)) {
        Keep(record, record->value, record->value);
    }
}

void I3cEngine::Keep(NewRecord& record, double lowest, double highest) const {
    // Values are judged in whole units.
    record.Keep(m_transfer, std::trunc(lowest), std::trunc(highest));
}

void I3cEngine::Record(const EVTestItem& definition, EVAcqRecord record, double lowest, double highest) {
    record.packetIndex = m_transfer;
    // Values are judged in whole units.
    record.pass = definition.Admits(std::trunc(lowest), std::trunc(highest));
    m_input.records[definition.ref].push_back(record);
}

void I3cEngine::WithdrawNewest(int timingRow) {
    if (Records& records = m_input.records[{EvGroup::Timing, timingRow}]; !records.empty()) {
        records.pop_back();
    }
}

bool I3cEngine::InTernarySegment() const {
    const uint32_t segment = m_current.segment;
    return IsPushPullOnly(segment) && (segment & kClassBits) == kTernary &&
           (m_current.state == I3cState::TernaryCommand || m_current.state == I3cState::TernaryData) &&
           m_hasThresholds && m_scl != m_sda;
}

void I3cEngine::TakeSymbolEdges() {
    m_symbolEdgeLines = 0;
    if (!InTernarySegment()) {
        m_symbols.Reset();
        return;
    }
    const double itemPs = static_cast<double>(m_input.items.positions[m_word]) * m_psPerSample;
    std::array<SymbolEdge, 2> edges;
    size_t count = 0;
    for (const int channel : {m_scl, m_sda}) {
        const auto edge = m_tracker.EdgeOf(channel);
        if (!edge) {
            continue;
        }
        // A rise leaves the low threshold first, a fall the high one.
        const bool rise = *edge == Edge::Rising;
        const int32_t firstMv = rise ? m_options.lowMv : m_options.highMv;
        const int32_t otherMv = rise ? m_options.highMv : m_options.lowMv;
        const auto start = m_tracker.LatestCrossing({channel, *edge, firstMv});
        const auto end = m_tracker.LatestCrossing({channel, *edge, otherMv});
        if (!start || !end) {
            continue;
        }
        const SymbolEdge taken{*start * m_psPerSample, *end * m_psPerSample, channel, firstMv, otherMv};
        if (taken.startPs > 0 && taken.startPs >= itemPs && taken.startPs <= taken.endPs) {
            edges[count++] = taken;
        }
    }
    if (count == 2 && edges[1].endPs < edges[0].endPs) {
        std::swap(edges[0], edges[1]);
    }
    for (size_t edge = 0; edge < count; ++edge) {
        RecordGap(m_symbols.Add(edges[edge]));
        m_symbolEdgeLines |= TernarySymbols::LineBit(edges[edge].channel);
    }
    CloseSymbolBefore(m_tracker.Sample() + 1);
}

bool I3cEngine::InOneSymbol(const EVTestItem& definition) const {
    const int end = definition.end.channel;
    return (m_symbolEdgeLines & TernarySymbols::LineBit(end)) != 0 && m_symbols.NewestMoved(end) &&
           m_symbols.NewestMoved(definition.start.channel);
}

void I3cEngine::CloseSymbolBefore(int64_t sample) {
    // Where the open symbol would have been closed at the end of the sample before.
    RecordGap(m_symbols.CloseBefore(static_cast<double>(sample - 1) * m_psPerSample));
}

void I3cEngine::RecordGap(const std::optional<SymbolGap>& gap) {
    if (!gap) {
        return;
    }
    const uint32_t conditions = m_current.segment & kCompared;
    const auto firstOf = [&](const std::vector<const EVTestItem*>& items) -> const EVTestItem* {
        const auto found = std::ranges::find_if(items, [&](const EVTestItem* each) {
            return each->stateCount == 1 && each->states[0] == m_current.state &&
                   (conditions & ~each->conditionMask) == 0;
        });
        return found == items.end() ? nullptr : *found;
    };
    const auto record = [&](const EVTestItem* definition, const SymbolEdge& from, double valuePs) {
        if (definition == nullptr) {
            return;
        }
        const double value = std::floor(valuePs + 0.5);
        Record(*definition,
               {.anchor = from.endPs,
                .value = value,
                .startChannel = from.channel,
                .endChannel = gap->next.channel,
                .startSample = from.endPs / m_psPerSample,
                .endSample = gap->next.startPs / m_psPerSample,
                .startLevel = from.endLevelMv * 1000.0,
                .endLevel = gap->next.startLevelMv * 1000.0},
               value, value);
    };
    record(firstOf(m_index->symbolItems), gap->first, gap->SymbolPs());
    record(firstOf(m_index->eyeItems), gap->latest, gap->EyePs());
}

}  // namespace ev
