#include "apicore/powerseq/logic_meas.h"

#include <algorithm>
#include <cmath>

#include "apicore/powerseq/analog_input.h"
#include "common/text/value_format.h"

namespace {

using Record = LA_RUNTIME_MEAS_VAR;

/// Counts also take a change that lies exactly on the window's start.
enum class StartChange { Ignored, Counted };

LevelChanges ChangesOf(const WFM_LIST& list, const Record& record, int channel,
                       StartChange startChange = StartChange::Ignored) {
    const auto isHigh = [&](size_t index) {
        return channel >= 0 && channel < WFM_LIST::kChannelBits && (list.WordAt(index) >> channel & 1) != 0;
    };
    size_t index = list.IndexAt(record.windowStartPs);
    if (startChange == StartChange::Counted && index > 0 && list.TimeAt(index) == record.windowStartPs) {
        --index;
    }
    LevelChanges changes{isHigh(index), static_cast<int64_t>(record.windowStartPs), {}};
    for (++index; index < list.Count() && list.TimeAt(index) <= record.windowEndPs; ++index) {
        if (isHigh(index) != isHigh(index - 1)) {
            changes.times.push_back(static_cast<int64_t>(list.TimeAt(index)));
        }
    }
    return changes;
}

std::vector<double> QualifyingEdges(const LevelChanges& changes, EdgeDirection edge, int64_t stableTimePs) {
    std::vector<double> edges;
    const auto& times = changes.times;
    for (size_t i = 0; i < times.size(); ++i) {
        if (changes.EdgeAt(i) == edge && (i + 1 == times.size() || times[i + 1] - times[i] > stableTimePs)) {
            edges.push_back(static_cast<double>(times[i]));
        }
    }
    return edges;
}

void MeasureEdgeToEdge(const LevelChanges& a, const LevelChanges& b, EdgeCheck check, int64_t stableTimePs,
                       Record& record) {
    const auto timeA = EdgeAfterPassing(QualifyingEdges(a, check.edgeA, stableTimePs), record.a.passCount);
    if (!timeA) {
        return;
    }
    if (const auto timeB =
            FindPartnerEdge(QualifyingEdges(b, check.edgeB, stableTimePs), *timeA, check.partner, record.b.passCount)) {
        record.SetResult(*timeB - *timeA, {}, {}, FormatMeasTime(*timeB - *timeA));
        record.a.time = std::llround(*timeA);
        record.b.time = std::llround(*timeB);
    }
}

void MeasureLevelTime(const LevelChanges& changes, bool high, Record& record) {
    double sum = changes.PulseWidths(high ? EdgeDirection::Rising : EdgeDirection::Falling).sum;
    if (changes.startsHigh == high && !changes.times.empty()) {
        sum += static_cast<double>(changes.times.front() - changes.start);
    }
    record.SetResult(sum, {}, FormatMeasTime(sum), FormatMeasTime(sum));
}

void ReportCountAboveZero(int64_t count, Record& record) {
    if (count > 0) {
        record.SetResult(static_cast<double>(count), kNoValueText);
        record.countText = QString::number(count);
    }
}

void ReportCount(int64_t count, Record& record) {
    record.countText = QString::number(count);
    record.SetResult(static_cast<double>(count), record.countText);
}

/// Statistics give texts only, no value.
template <typename Format>
void ReportStatistics(const Statistics& values, Format text, const QString& countText, Record& record) {
    if (values.count > 0) {
        record.SetResult(0, text(values.Mean()), text(values.largest), text(values.smallest));
        record.countText = countText;
        record.a.time = values.smallestAt;
        record.b.time = values.largestAt;
    }
}

void MeasurePeriods(const WFM_LIST& list, const LevelChanges& changes, Record& record) {
    Statistics periods = changes.Periods();
    if (record.measurementId == MeasId::LogicPeriod) {
        const uint64_t windowPs = std::min(record.windowEndPs, list.LastTime()) - record.windowStartPs;
        ReportStatistics(periods, FormatMeasTime, FormatMeasTime(static_cast<double>(windowPs)), record);
        return;
    }
    std::swap(periods.largest, periods.smallest);
    std::swap(periods.largestAt, periods.smallestAt);
    ReportStatistics(
        periods, [](double ps) { return FormatFrequency(1e12 / ps, 3, 1.0); }, {}, record);
}

void MeasurePhase(const LevelChanges& a, const LevelChanges& b, Record& record) {
    const std::vector<double> rises = a.Edges(EdgeDirection::Rising);
    if (rises.size() < 2) {
        return;
    }
    const double periodPs = (rises.back() - rises.front()) / static_cast<double>(rises.size() - 1);
    const auto text = [=](double ps) { return PercentText(ps / periodPs, 'f', 3); };
    ReportStatistics(PairDelays(rises, b.Edges(EdgeDirection::Rising)), text, {}, record);
}

std::optional<int64_t> FirstMoment(const LevelChanges& changes, PsCondition condition) {
    const bool wantsHigh = condition == PsCondition::High || condition == PsCondition::Rising;
    const bool wantsLevel = condition == PsCondition::High || condition == PsCondition::Low;
    if (condition == PsCondition::Any || (wantsLevel && changes.startsHigh == wantsHigh)) {
        return changes.start;
    }
    const size_t index = condition == PsCondition::Changing || changes.startsHigh != wantsHigh ? 0 : 1;
    return index < changes.times.size() ? std::optional(changes.times[index]) : std::nullopt;
}

void MeasureStrap(const LevelChanges& a, const LevelChanges& b, Record& record) {
    if (const auto moment = FirstMoment(b, static_cast<PsCondition>(record.measurementId - MeasId::StrapLow))) {
        const int level = a.IsHighAt(*moment) ? 1 : 0;
        record.SetResult(level, QString::number(level), {}, {});
        record.a.time = record.b.time = *moment;
    }
}

}  // namespace

void MeasureLogic(const WFM_LIST& list, int64_t stableTimePs, Record& record) {
    const int id = record.measurementId;
    const LevelChanges a = ChangesOf(list, record, record.a.channel);
    const auto b = [&] { return ChangesOf(list, record, record.b.channel); };
    const auto counted = [&] { return ChangesOf(list, record, record.a.channel, StartChange::Counted); };
    const auto edgeIf = [id](int risingId) { return id == risingId ? EdgeDirection::Rising : EdgeDirection::Falling; };
    const auto check = EdgeCheckOf(id);

    if (id >= MeasId::FirstEdgeToEdge && id <= MeasId::LastToFarthestEdge && check) {
        return MeasureEdgeToEdge(a, b(), *check, stableTimePs, record);
    }
    record.a.time = record.b.time = a.start;
    if (id >= MeasId::StrapLow && id <= MeasId::StrapChanging) {
        return MeasureStrap(a, b(), record);
    }
    if (id >= MeasId::LogicDelayRiseRise && id <= MeasId::LogicDelayFallRise) {
        return ReportStatistics(PairDelays(a.Edges(check->edgeA), b().Edges(check->edgeB)), FormatMeasTime,
                                kNoValueText, record);
    }
    switch (id) {
    case MeasId::LogicPeriod:
    case MeasId::LogicFrequency: return MeasurePeriods(list, a, record);
    case MeasId::LogicPhase: return MeasurePhase(a, b(), record);
    case MeasId::HighTime:
    case MeasId::LowTime: return MeasureLevelTime(a, id == MeasId::HighTime, record);
    case MeasId::LogicEdgeCount:
    case MeasId::EdgeCount: return ReportCountAboveZero(std::ssize(counted().times), record);
    case MeasId::LogicHighPulseCount:
    case MeasId::HighPulseCount:
        return ReportCountAboveZero(counted().PulseWidths(EdgeDirection::Rising).count, record);
    case MeasId::LogicLowPulseCount:
    case MeasId::LowPulseCount:
        return ReportCountAboveZero(counted().PulseWidths(EdgeDirection::Falling).count, record);
    case MeasId::RiseEdgeCount:
    case MeasId::FallEdgeCount: return ReportCount(a.EdgeCount(edgeIf(MeasId::RiseEdgeCount)), record);
    case MeasId::LogicCycleCount:
        if (const size_t cycles = a.times.size() / 2; cycles > 0) {
            record.found = true;
            record.countText = QString::number(cycles);
        }
        return;
    case MeasId::LogicHighDuty:
    case MeasId::LogicLowDuty:
        return ReportStatistics(
            a.Duty(edgeIf(MeasId::LogicHighDuty)), [](double ratio) { return PercentText(ratio, 'g', 6); }, {}, record);
    case MeasId::LogicHighWidth:
    case MeasId::LogicLowWidth: {
        const Statistics widths = a.PulseWidths(edgeIf(MeasId::LogicHighWidth));
        return ReportStatistics(widths, FormatMeasTime, FormatMeasTime(widths.sum), record);
    }
    default: return;
    }
}
