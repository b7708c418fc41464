#include "apicore/analysers/uart/uart_engine.h"

#include "common/validation/limits/uart_limits.h"

namespace ev {
namespace {

constexpr int64_t kPsPerSecond = 1'000'000'000'000;
constexpr double kUvPerMv = 1000;
constexpr double kTenthsOfPercent = 1000;

constexpr ItemRef kTolerance{UartGroup::Tolerance, 0};
constexpr ItemRef kBaud{UartGroup::Baud, 0};
constexpr ItemRef kBitTime{UartGroup::Timing, UartTiming::Bit};

bool IsFrameItem(ItemRef item) {
    return item == kTolerance || item == kBaud || item == kBitTime;
}

/// How far the rate of a frame of `bits` bits in `durationPs` lies from `baudRate`, in tenths of a percent. It is
/// exact: cut to tenths, a line 0.59 % off passed a limit of 0.5 %. The difference is formed in whole numbers, so that
/// a rate exactly 0.5 % off reads 5 and not 4.9999.
double RateDeviation(int64_t bits, int64_t durationPs, int64_t baudRate) {
    __extension__ using Wide = __int128;
    const Wide nominal = Wide{baudRate} * durationPs;
    const Wide difference = Wide{bits} * kPsPerSecond - nominal;
    return static_cast<double>(difference) * kTenthsOfPercent / static_cast<double>(nominal);
}

}  // namespace

int32_t UartFieldOf(uint32_t code) {
    switch (code >> 24) {
    case 0x01: return UartField::Start;
    case 0x08: return UartField::Data;
    case 0x02: return UartField::Parity;
    case 0x04: return UartField::Stop;
    case 0x40:
    case 0x80: return UartField::Idle;
    default: return UartField::Other;
    }
}

UartEngine::UartEngine(const EngineInput& input, const UartFrameFormat& format)
    : m_input(input), m_tracker(input.tracker), m_format(format), m_line(input.channels.front()) {
    // The decoder marks the first sample idle only when the line has rested there for a whole frame. Within a
    // character the line stays at rest for at most its data and parity bits but one before it falls, so a line that
    // rests longer than that from the first sample to its first fall falls there into a start bit. After a shorter
    // lead the capture may have cut into a run of ones, and the fall may be a data bit's.
    const std::span<const uint32_t> codes = input.items.codes;
    const std::vector<EdgeSample>& edges = m_tracker.EdgesOf(m_line).samples;
    const bool restsToStart =
        !codes.empty() && UartFieldOf(codes.front()) == UartField::Start &&
        (edges.empty() || edges.front() >= input.items.positions.front()) &&
        input.items.positions.front() * input.items.psPerSample >= BitsPs(m_format.bitsBeforeStop - 1);
    m_framed = restsToStart || (!codes.empty() && UartFieldOf(codes.front()) == UartField::Idle);
}

void UartEngine::OnItem(size_t index) {
    // The first item may lie in a field that the capture cut into, but a start bit begins at its own edge, so a frame
    // that it opens is whole however short the rest before it.
    if (index == 0 && UartFieldOf(m_input.items.codes[index]) != UartField::Start) {
        return;
    }
    const int64_t position = m_input.items.positions[index];
    m_previousField = std::exchange(m_field, UartFieldOf(m_input.items.codes[index]));
    if (m_inFrame && m_previousField == UartField::Stop) {
        m_frame.end = position;
        if (m_framed) {
            MeasureFrame(m_frame);
        } else {
            m_unframed.push_back(m_frame);
        }
    }
    switch (m_field) {
    case UartField::Start:
        if (!m_framed && m_previousField == UartField::Idle && RestedAFrame(position)) {
            m_framed = true;
            m_unframed.clear();
        }
        m_inFrame = true;
        m_frame.start = position;
        m_frame.number = ++m_frameNumber;
        break;
    case UartField::Stop: m_frame.stop = m_previousField != UartField::Stop ? position : m_frame.stop; break;
    case UartField::Idle:
        m_inFrame = false;
        m_restFrom = position;
        break;
    case UartField::Other: m_inFrame = false; break;
    default: break;
    }
    m_edgesInField = 0;
}

bool UartEngine::IsDue(const EVTestItem& definition) const {
    // The first edges after a change of field may still belong to the field that has just ended.
    const int32_t field = definition.states[0];
    return m_field == field || (m_previousField == field && m_edgesInField <= definition.gates.minEdgeCount);
}

void UartEngine::OnEdges() {
    if (!m_tracker.EdgeOf(m_line)) {
        return;
    }
    ++m_edgesInField;
    m_levelTaken.clear();
    m_endedLevel.reset();
    for (const EVTestItem& definition : m_input.definitions) {
        if (IsFrameItem(definition.ref) || !m_tracker.Completes(definition.end) || !IsDue(definition)) {
            continue;
        }
        if (definition.ref.group == UartGroup::Voltage) {
            MeasureLevel(definition);
        } else if (auto record = m_tracker.Interval(definition)) {
            Record(definition, *record, record->value, record->value);
        }
    }
}

void UartEngine::MeasureLevel(const EVTestItem& definition) {
    if (m_levelTaken.contains(definition.ref)) {
        return;
    }
    auto record = m_tracker.Interval(definition);
    if (!record) {
        return;
    }
    if (!m_endedLevel) {
        m_endedLevel = m_tracker.Samples(m_line).SummariseNearMean(m_tracker.EndedStretch(m_line));
    }
    // A level without samples is no level.
    if (m_endedLevel->count == 0) {
        return;
    }
    m_levelTaken.insert(definition.ref);
    SetLevels(*record, *m_endedLevel);
    switch (definition.ref.index) {
    case UartVoltage::PeakHigh:
        record->minValue = record->typValue = record->maxValue = record->value = record->maxValue;
        break;
    case UartVoltage::PeakLow: record->maxValue = record->typValue = record->value = record->minValue; break;
    default: break;
    }
    Record(definition, *record, record->value, record->value);
}

int64_t UartEngine::BitsPs(int bits) const {
    return m_format.baudRate > 0 ? bits * kPsPerSecond / m_format.baudRate : 0;
}

bool UartEngine::RestedAFrame(int64_t start) const {
    // A start bit and its data, parity and one stop bit.
    return (start - m_restFrom) * m_input.items.psPerSample >= BitsPs(m_format.bitsBeforeStop + 1);
}

void UartEngine::Finish() {
    // Frame items have records of their own only, so these stay in time order.
    for (const Frame& frame : std::exchange(m_unframed, {})) {
        MeasureFrame(frame, Timing::SpaceRuns);
    }
}

std::optional<UartEngine::TimedBits> UartEngine::TimeFrame(const Frame& frame, double middleMv, Timing timing) const {
    const LineEdges& edges = m_tracker.EdgesOf(m_line);
    const LineSamples& line = m_tracker.Samples(m_line);
    const double bitSamples = static_cast<double>(BitsPs(1)) / static_cast<double>(m_input.items.psPerSample);
    if (!(bitSamples >= 1)) {
        return std::nullopt;
    }
    // The start bit's edge completes at or after the place where the decoder puts it.
    const auto startEdge =
        static_cast<size_t>(std::ranges::lower_bound(edges.samples, frame.start) - edges.samples.begin());
    // A line that rests low starts a frame on a rise, and returns to rest on a fall.
    const Edge intoSpace = m_format.restsLow ? Edge::Rising : Edge::Falling;
    const Edge intoMark = m_format.restsLow ? Edge::Falling : Edge::Rising;
    if (startEdge >= edges.samples.size() || edges.DirectionOf(startEdge) != intoSpace) {
        return std::nullopt;
    }
    // The last return to mark of the frame: into the STOP bit when the bit before it is 0, else into the last run of
    // ones. The STOP bit's rise, if any, completes up to half a bit after its start.
    const double lastSample = static_cast<double>(frame.start) + (m_format.bitsBeforeStop + 0.5) * bitSamples;
    const auto crossingBefore = [&](size_t edge) {
        const int64_t from = edge > 0 ? edges.samples[edge - 1] : 0;
        return line.LastCrossing(middleMv, from, edges.samples[edge]);
    };
    if (timing == Timing::SpaceRuns) {
        // Each run of space from a fall into space to the next return to mark, however the frame lies on the line.
        TimedBits timed;
        double samples = 0;
        for (size_t edge = startEdge;
             edge + 1 < edges.samples.size() && static_cast<double>(edges.samples[edge + 1]) <= lastSample; ++edge) {
            if (edges.DirectionOf(edge) != intoSpace || edges.DirectionOf(edge + 1) != intoMark) {
                continue;
            }
            const std::optional<double> into = crossingBefore(edge);
            const std::optional<double> out = crossingBefore(edge + 1);
            if (!into || !out || *out <= *into) {
                return std::nullopt;
            }
            timed.bits += std::max(1, static_cast<int>(std::lround((*out - *into) / bitSamples)));
            samples += *out - *into;
        }
        if (timed.bits == 0) {
            return std::nullopt;
        }
        timed.bits = std::min(timed.bits, m_format.bitsBeforeStop);
        timed.durationPs = std::llround(samples * static_cast<double>(m_input.items.psPerSample));
        return timed;
    }
    std::optional<size_t> lastRise;
    for (size_t edge = startEdge + 1;
         edge < edges.samples.size() && static_cast<double>(edges.samples[edge]) <= lastSample; ++edge) {
        if (edges.DirectionOf(edge) == intoMark) {
            lastRise = edge;
        }
    }
    if (!lastRise) {
        return std::nullopt;
    }
    const std::optional<double> start = crossingBefore(startEdge);
    const std::optional<double> end = crossingBefore(*lastRise);
    if (!start || !end || *end <= *start) {
        return std::nullopt;
    }
    const auto bits = static_cast<int>(std::lround((*end - *start) / bitSamples));
    return TimedBits{.bits = std::clamp(bits, 1, m_format.bitsBeforeStop),
                     .durationPs = std::llround((*end - *start) * static_cast<double>(m_input.items.psPerSample))};
}

void UartEngine::MeasureFrame(const Frame& frame, Timing timing) {
    const auto firstFrameItem = std::ranges::find_if(
        m_input.definitions, [](const EVTestItem& definition) { return IsFrameItem(definition.ref); });
    if (firstFrameItem == m_input.definitions.end()) {
        return;
    }
    // From the frame's own start edge to its last return to mark, by the bits between them. The decoder puts a STOP
    // that starts without an edge where its fit of the frame's edges, in whole samples, says; timed from there a line
    // just within the limit of its rate could read just outside it.
    const TimedBits timed =
        TimeFrame(frame, firstFrameItem->start.levelMv, timing)
            .value_or(TimedBits{.bits = m_format.bitsBeforeStop,
                                .durationPs = (frame.stop - frame.start) * m_input.items.psPerSample});
    const int64_t durationPs = timed.durationPs;
    const int64_t bits = timed.bits;
    const bool known = bits > 0 && durationPs > 0;
    const int64_t baud = known ? bits * kPsPerSecond / durationPs : 0;
    const double tolerance = m_format.baudRate <= 0 ? 0
                             : known                ? RateDeviation(bits, durationPs, m_format.baudRate)
                                                    : -kTenthsOfPercent;
    for (const EVTestItem& definition : m_input.definitions) {
        if (!IsFrameItem(definition.ref)) {
            continue;
        }
        const double value = definition.ref == kTolerance ? tolerance
                             : definition.ref == kBaud    ? static_cast<double>(baud)
                                                          : static_cast<double>(bits > 0 ? durationPs / bits : 0);
        EVAcqRecord record{.anchor = static_cast<double>(frame.start),
                           .value = value,
                           .packetIndex = frame.number,
                           .startChannel = definition.start.channel,
                           .endChannel = definition.end.channel,
                           .startSample = static_cast<double>(frame.start),
                           .endSample = static_cast<double>(frame.end),
                           .startLevel = definition.start.levelMv * kUvPerMv,
                           .endLevel = definition.end.levelMv * kUvPerMv};
        record.pass = definition.Admits(value, value);
        m_input.records[definition.ref].push_back(record);
    }
}

void UartEngine::Record(const EVTestItem& definition, EVAcqRecord record, double lowest, double highest) {
    record.packetIndex = m_frameNumber;
    record.pass = definition.Admits(lowest, highest);
    m_input.records[definition.ref].push_back(record);
}

}  // namespace ev
