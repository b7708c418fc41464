// The members of CtrlPanelParam that keep sample rate, time/div, record length and position in step.

#include <algorithm>
#include <optional>

#include "common/panel/ctrl_panel_param.h"

namespace {

constexpr long double kPsPerSecond = 1e12L;
constexpr qint64 kRateWithoutAdcMode = 200'000'000;
/// Below this rate a 12-bit unit stores all four channels, whichever are on.
constexpr qint64 kInterleaved12BitRate = 125'000'000;

/// Rate times time/div is fixed by the record length, so either follows from the other. The long mantissa keeps whole
/// quotients exact.
qint64 Counterpart(qint64 rateOrTimeDiv, qint64 recordLength) {
    constexpr long double kLargest = 1e17L;
    const long double divisor = static_cast<long double>(std::max<qint64>(rateOrTimeDiv, 1)) * kHorzDivisions;
    return qint64(std::min(kPsPerSecond * recordLength / divisor, kLargest));
}

std::optional<qint64> LargestUpTo(const QList<qint64>& ascending, qint64 limit) {
    const auto above = std::upper_bound(ascending.begin(), ascending.end(), limit);
    return above == ascending.begin() ? std::nullopt : std::optional(*std::prev(above));
}

std::optional<qint64> SmallestFrom(const QList<qint64>& ascending, qint64 limit) {
    const auto entry = std::lower_bound(ascending.begin(), ascending.end(), limit);
    return entry == ascending.end() ? std::nullopt : std::optional(*entry);
}

QList<qint64> CutAbove(QList<qint64> ascending, qint64 limit) {
    while (!ascending.isEmpty() && ascending.constLast() > limit) {
        ascending.removeLast();
    }
    return ascending;
}

const AdcModeEntry* FindAdcMode(const QList<AdcModeEntry>& modes, int bits, int channelsOn) {
    const AdcModeEntry* fallback = nullptr;
    for (const AdcModeEntry& mode : modes) {
        if (mode.adcBits == bits && mode.maxChannels >= channelsOn) {
            return &mode;
        }
        if (mode.adcBits == bits && !fallback) {
            fallback = &mode;
        }
    }
    return fallback;
}

}  // namespace

void CtrlPanelParam::UpdateRateTables() {
    if (unitCount == 0) {
        return;
    }
    laRateTable.clear();
    const AdcModeEntry* mode = FindAdcMode(adcModeTable, adcBits, MaxChannelsPerAdc());
    if (!mode) {
        sampleRateTable = {kRateWithoutAdcMode};
        return;
    }
    const bool rolling = IsRollOrStream();
    sampleRateTable =
        rolling ? BuildSampleRates(kMaxRollRate, 0) : BuildSampleRates(mode->maxSampleRate, mode->rateOptions);
    if (sampleRateTable.isEmpty()) {
        return;
    }
    QList<qint64> logicRates = sampleRateTable;
    for (const int factor : {2, 4, 8, 16}) {
        logicRates.append(sampleRateTable.constLast() * factor);
    }
    laRateTable = CutAbove(logicRates, rolling ? kMaxRollRate : std::min(maxLaRate, mode->sampleRateLimit));
}

void CtrlPanelParam::UpdateLaRate() {
    laRate = sampleRate;
    // Once the converters are at their limit, the logic inputs can still go faster.
    if (!sampleRateTable.isEmpty() && sampleRate == sampleRateTable.constLast()) {
        const qint64 needed = Counterpart(timeDiv, recordLength);
        laRate = LargestUpTo(laRateTable, needed).value_or(needed);
    }
    if (IsRollOrStream()) {
        laRate = std::min(laRate, kMaxRollRate);
    }
}

void CtrlPanelParam::LimitRateForLaTrigger() {
    maxLaRate = kMaxLaRate;
    laRate = std::min(laRate, kMaxLaRate);
    UpdateRateTables();
}

QList<qint64> CtrlPanelParam::RecordLengthTable() const {
    const int channelsOn = MaxChannelsPerAdc();
    int shares = channelsOn == 2 ? 2 : channelsOn == 3 || channelsOn == 4 ? 4 : 1;
    if (adcBits > 12 || (adcBits == 12 && sampleRate < kInterleaved12BitRate)) {
        shares = 4;
    }
    qint64 limit = memoryDepth / (adcBits == 8 ? 8 : 16) / shares / (laOn ? 2 : 1);
    if (IsRollOrStream()) {
        limit = std::min(limit, kMaxRollRecordLength);
    }
    return CutAbove(recordLengthTable, limit);
}

ChangeMask CtrlPanelParam::RefitHorizontal() {
    UpdateRateTables();
    SetRecordLength(recordLength);
    ChangeMask mask = SetTimeDiv(timeDiv) | Change::kSampleRate | Change::kRecordLength;
    // A time/div that is not in the table picks no rate, and the old one may be too fast now.
    if (!sampleRateTable.isEmpty() && !sampleRateTable.contains(sampleRate)) {
        sampleRate = LargestUpTo(sampleRateTable, sampleRate).value_or(sampleRateTable.constFirst());
        UpdateLaRate();
        mask = WithReacquire(mask);
    }
    return mask;
}

ChangeMask CtrlPanelParam::SetRecordLength(qint64 points) {
    const QList<qint64> allowed = RecordLengthTable();
    if (!allowed.isEmpty()) {
        points = std::clamp(points, allowed.first(), allowed.last());
    }
    if (points == recordLength || points <= 0) {
        return Change::kNone;
    }
    recordLength = points;

    const ChangeMask mask = WithReacquire(Change::kRecordLength);
    if (horizontalMode == HorizontalMode::KeepTimeDiv) {
        const qint64 rate = LargestUpTo(sampleRateTable, Counterpart(timeDiv, recordLength)).value_or(sampleRate);
        return rate == sampleRate ? mask : mask | SetSampleRate(rate);
    }
    const qint64 time = LargestUpTo(timeDivTable, Counterpart(sampleRate, recordLength)).value_or(timeDiv);
    return time == timeDiv ? mask : mask | SetTimeDiv(time);
}

ChangeMask CtrlPanelParam::SetSampleRate(qint64 rate) {
    if (!sampleRateTable.contains(rate)) {
        return Change::kNone;
    }
    sampleRate = rate;
    ChangeMask mask = Change::kSampleRate;
    // At the top rate a shorter time/div is a magnification, which stays.
    const qint64 fullRecord = Counterpart(rate, recordLength);
    if (fullRecord != timeDiv && (rate != sampleRateTable.constLast() || timeDiv >= fullRecord)) {
        timeDiv = fullRecord;
        mask |= Change::kTimeDiv;
    }
    UpdateLaRate();
    return WithReacquire(mask);
}

int CtrlPanelParam::FindRateIndex() const {
    const auto above = std::upper_bound(sampleRateTable.begin(), sampleRateTable.end(), sampleRate);
    return int(above - sampleRateTable.begin()) - 1;
}

ChangeMask CtrlPanelParam::StepSampleRate(int direction) {
    rateIndex = FindRateIndex();
    return SetSampleRate(sampleRateTable.value(rateIndex + (direction < 0 ? 1 : -1)));
}

ChangeMask CtrlPanelParam::StoreTimeDiv(qint64 ps) {
    timeDiv = ps;
    const qint64 rate = LargestUpTo(sampleRateTable, Counterpart(timeDiv, recordLength)).value_or(sampleRate);
    const bool rateChanged = std::exchange(sampleRate, rate) != rate;
    UpdateLaRate();
    return rateChanged ? WithReacquire(Change::kTimeDiv | Change::kSampleRate) : Change::kTimeDiv;
}

ChangeMask CtrlPanelParam::SetTimeDiv(qint64 ps) {
    return timeDivTable.contains(ps) ? StoreTimeDiv(ps) : Change::kNone;
}

ChangeMask CtrlPanelParam::SetTimeDivIndex(int index) {
    return SetTimeDiv(timeDivTable.value(index));
}

ChangeMask CtrlPanelParam::SetTimeDivAtLeast(qint64 ps) {
    const qint64 time = SmallestFrom(timeDivTable, ps).value_or(ps);
    return time > 0 ? StoreTimeDiv(time) : Change::kNone;
}

ChangeMask CtrlPanelParam::StepTimeDiv(int direction) {
    const int index = timeDivTable.indexOf(timeDiv);
    return index < 0 ? Change::kNone : SetTimeDivIndex(index + (direction > 0 ? 1 : -1));
}

ChangeMask CtrlPanelParam::StepHorzZoom(bool zoomIn) {
    if (sampleRateTable.isEmpty()) {
        return Change::kNone;
    }
    qint64 time =
        (zoomIn ? LargestUpTo(timeDivTable, timeDiv - 1) : SmallestFrom(timeDivTable, timeDiv + 1)).value_or(timeDiv);
    qint64 rate = std::min(Counterpart(time, recordLength), sampleRateTable.constLast());
    const bool automated = !NeedsReacquire(WithReacquire(Change::kNone));
    if (!automated && !sampleRateTable.contains(rate)) {
        // No rate fills the screen at that time/div: step the rate instead and let the time follow.
        const int next = FindRateIndex() + (zoomIn ? 1 : -1);
        const int index = std::clamp(next, 0, sampleRateTable.size() - 1);
        rate = sampleRateTable.at(index);
        if (index == next) {
            time = Counterpart(rate, recordLength);
        }
    }

    ChangeMask mask = Change::kNone;
    if (std::exchange(timeDiv, time) != time) {
        mask = Change::kTimeDiv | SetHorzPosition(horzPosition, false);
    }
    if (std::exchange(sampleRate, rate) != rate) {
        mask |= WithReacquire(Change::kSampleRate);
    }
    UpdateLaRate();
    return mask;
}

qint64 CtrlPanelParam::LimitedPosition(qint64 ps) const {
    const qint64 halfScreen = timeDiv * (kHorzDivisions / 2);
    if (IsRollOrStream()) {
        return std::max<qint64>(std::min(ps, stopWindowEnd - halfScreen), 0);
    }
    if (!IsStopped() || stopWindowStart == stopWindowEnd) {
        return std::max(std::min(ps, halfScreen), kMinHorzPositionPs);
    }
    return std::max(std::min(ps, stopWindowEnd), stopWindowStart);
}

ChangeMask CtrlPanelParam::SetHorzPosition(qint64 ps, bool interactive) {
    const qint64 position = LimitedPosition(ps);
    if (std::exchange(horzPosition, position) == position) {
        return Change::kNone;
    }
    constexpr ChangeMask kMoved = Change::kHorzPosition | Change::kTrigParams;
    return interactive && !IsStopped() && !IsRollOrStream() ? WithReacquire(kMoved) : kMoved;
}

void CtrlPanelParam::SetStopWindow(qint64 start, qint64 end) {
    stopWindowStart = start;
    stopWindowEnd = end;
}

ChangeMask CtrlPanelParam::SetRollMode(bool on) {
    return SetRollFlags(PanelFlag::kRoll, on);
}

ChangeMask CtrlPanelParam::SetStreamMode(bool on) {
    return SetRollFlags(PanelFlag::kRoll | PanelFlag::kStream, on);
}

ChangeMask CtrlPanelParam::SetRollFlags(quint32 bits, bool on) {
    flags = on ? flags | bits : flags & ~bits;
    UpdateRateTables();
    if (on) {
        sampleRate = std::min(sampleRate, kMaxRollRate);
        laRate = std::min(laRate, kMaxRollRate);
        recordLength = std::min(recordLength, kMaxRollRecordLength);
        horzPosition = 0;
        timeDiv = Counterpart(sampleRate, recordLength);
    }
    return Change::kAll;
}
