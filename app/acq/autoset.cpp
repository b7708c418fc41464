#include "app/acq/autoset.h"

#include <algorithm>
#include <thread>

#include "common/trigger/trig_types.h"
#include "hwctrl/osq_hw_ctrl.h"

namespace {

constexpr qint64 kRecordLength = 10'000;
constexpr double kHalfScreenDivisions = 4;
/// The smallest swing that counts, at the input, is twice this.
constexpr qint64 kSmallestSwingUv = 2'000;
/// The time base when no signal is periodic: 100 µs/div.
constexpr qint64 kDefaultTimeDivPs = 100'000'000;
/// Above this the counter needs two more readings to settle.
constexpr double kFastSignalHz = 40'000'000;
constexpr qint64 kPsPerSecond = 1'000'000'000'000;

/// One voltmeter channel at a time is on in a unit; `kOff` switches it off.
bool SelectVoltmeter(OsqHwCtrl& hardware, int unit, int channel, VoltmeterResult* reading = nullptr) {
    VoltmeterResult local;
    VoltmeterResult& result = reading ? *reading : local;
    result = VoltmeterResult{};
    result.stackPosition = unit;
    result.channel = channel;
    return hardware.GetData(unit, HwData::kVoltmeter, &result);
}

class Search {
public:
    Search(OsqHwCtrl& hardware, const AbortFlag& abort, const AutosetPace& pace)
        : m_hardware(hardware), m_abort(abort), m_pace(pace) {}

    bool Aborted() const { return m_abort; }

    void Sleep(std::chrono::milliseconds time) const {
        if (!Aborted()) {
            std::this_thread::sleep_for(time);
        }
    }

    /// Starts and waits for data; a unit that fell back to idle is started again.
    void Acquire() {
        if (!m_hardware.Run(false)) {
            return;
        }
        for (int poll = 0; poll < m_pace.pollsPerAcquisition && !Aborted(); ++poll) {
            const int status = m_hardware.GetStatus();
            if (status == HwStatus::kFrameReady) {
                return;
            }
            if (status == HwStatus::kIdle) {
                m_hardware.Run(false);
            }
            Sleep(m_pace.poll);
        }
    }

    void ApplyAndAcquire(const CtrlPanelParam& settings, int acquisitions) {
        for (int i = 0; i < acquisitions && !Aborted(); ++i) {
            m_hardware.ApplySettings(settings);
            Acquire();
        }
    }

    /// The last valid reading of a few, or nothing when the voltmeter gave none.
    std::optional<VoltmeterResult> Measure(const CtrlPanelParam& settings, int unit, int channel) {
        // The first reading after selecting a channel is never valid; fast signals need two more to settle.
        int settling = 2;
        int fastSettling = 2;
        std::optional<VoltmeterResult> last;
        for (int read = 0; read < m_pace.readsPerScale && !Aborted(); ++read) {
            m_hardware.ApplySettings(settings);
            Acquire();
            VoltmeterResult reading;
            if (SelectVoltmeter(m_hardware, unit, channel, &reading) && reading.valid) {
                last = reading;
                if (fastSettling > 0 && reading.frequencyHz > kFastSignalHz) {
                    --fastSettling;
                } else if (settling == 0) {
                    return last;
                } else {
                    --settling;
                }
            }
            Sleep(m_pace.betweenReads);
        }
        return Aborted() ? std::nullopt : last;
    }

    OsqHwCtrl& m_hardware;

private:
    const AbortFlag& m_abort;
    const AutosetPace& m_pace;
};

struct ChannelFinding {
    bool found = false;
    qint64 middleUv = 0;
    double frequencyHz = 0;
};

}  // namespace

ScaleFit JudgeScale(qint64 maximumUv, qint64 minimumUv, qint64 voltDivUv, double offsetDiv, double probeRatio) {
    const auto top = static_cast<qint64>((kHalfScreenDivisions - offsetDiv) * double(voltDivUv));
    const auto bottom = static_cast<qint64>(-(kHalfScreenDivisions + offsetDiv) * double(voltDivUv));
    const qint64 threshold = std::max(voltDivUv, 2 * static_cast<qint64>(kSmallestSwingUv * probeRatio));
    const bool fits = maximumUv < top && minimumUv > bottom;
    if (!fits) {
        return ScaleFit::Overflows;
    }
    return maximumUv - minimumUv > threshold ? ScaleFit::Found : ScaleFit::TooSmall;
}

qint64 AutosetTimeDiv(const QList<qint64>& timeDivTable, double frequencyHz) {
    if (timeDivTable.isEmpty() || frequencyHz <= 0) {
        return kDefaultTimeDivPs;
    }
    const auto periodPs = static_cast<qint64>(double(kPsPerSecond) / frequencyHz);
    const auto holding =
        std::find_if(timeDivTable.begin(), timeDivTable.end(), [&](qint64 ps) { return ps >= periodPs; });
    if (holding != timeDivTable.end()) {
        return *holding;
    }
    return std::clamp(kDefaultTimeDivPs, timeDivTable.first(), timeDivTable.last());
}

ChangeMask ApplyAutoset(CtrlPanelParam& panel, const AutosetResult& result) {
    // The search judged each signal with the channels at their default positions.
    static const CtrlPanelParam defaults;
    ChangeMask mask = Change::kNone;
    for (int channel = 0; channel < std::min(panel.channelCount, kMaxChannels); ++channel) {
        if (result.voltDivUv[channel] > 0) {
            mask |= panel.SetVoltDivValue(channel, result.voltDivUv[channel]) |
                    panel.SetVoltOffset(defaults.vertOffset[channel], channel);
        }
    }
    if (result.triggerLevelUv) {
        mask |= panel.SetTrigLevel(0, *result.triggerLevelUv);
    }
    return mask | panel.SetTimeDiv(result.timeDivPs);
}

std::optional<AutosetResult> RunAutoset(OsqHwCtrl& hardware, const CtrlPanelParam& current, const AbortFlag& abort,
                                        const AutosetPace& pace) {
    Search search(hardware, abort, pace);
    const int channels = std::min(current.channelCount, kMaxChannels);
    const int perUnit = current.ChannelsPerUnit();
    if (channels <= 0 || perUnit <= 0 || current.voltDivTable.isEmpty()) {
        return std::nullopt;
    }

    CtrlPanelParam work = current;
    work.runState = RunState::Running;
    work.trigSweep = TrigSweep::Auto;
    work.vertOffset = CtrlPanelParam().vertOffset;
    work.SetRecordLength(kRecordLength);
    if (!work.sampleRateTable.isEmpty()) {
        work.sampleRate = work.sampleRateTable.last();
    }
    work.SetTrigType(TrigType::Edge);

    hardware.Stop();
    for (int unit = 0; unit < current.unitCount; ++unit) {
        SelectVoltmeter(hardware, unit, VoltmeterResult::kOff);
    }

    std::vector<ChannelFinding> findings(channels);
    std::optional<qint64> commonVoltDivUv;
    AutosetResult result;
    for (int channel = 0; channel < channels && !search.Aborted(); ++channel) {
        if (!current.IsChannelOn(channel)) {
            continue;
        }
        const int unit = channel / perUnit;
        const int unitChannel = channel % perUnit;
        const double ratio = work.probeRatio[channel];
        SelectVoltmeter(hardware, unit, unitChannel);
        search.ApplyAndAcquire(work, 2);
        hardware.Stop();
        search.Sleep(pace.settle);

        // Finest first: the scale of the first channel found goes in front, as the signals are often alike.
        QList<qint64> candidates = current.voltDivTable;
        if (commonVoltDivUv) {
            const auto common = static_cast<qint64>(double(*commonVoltDivUv) / ratio);
            if (candidates.contains(common)) {
                candidates.append(common);
            }
        }
        for (qsizetype k = candidates.size() - 1; k >= 0 && !search.Aborted(); --k) {
            const auto voltDivUv = static_cast<qint64>(double(candidates[k]) * ratio);
            work.voltDiv[channel] = voltDivUv;
            search.ApplyAndAcquire(work, 2);
            hardware.Stop();
            SelectVoltmeter(hardware, unit, VoltmeterResult::kOff);
            const std::optional<VoltmeterResult> reading = search.Measure(work, unit, unitChannel);
            if (!reading) {
                continue;
            }
            const ScaleFit fit =
                JudgeScale(reading->maximumUv, reading->minimumUv, voltDivUv, work.vertOffset[channel], ratio);
            if (fit == ScaleFit::Found) {
                ChannelFinding& finding = findings[channel];
                finding.found = true;
                finding.middleUv = (reading->maximumUv + reading->minimumUv) / 2;
                finding.frequencyHz = reading->frequencyValid ? reading->frequencyHz : 0;
                commonVoltDivUv = commonVoltDivUv.value_or(voltDivUv);
                ++result.foundChannels;
            }
            if (fit != ScaleFit::Overflows) {
                break;
            }
        }
        result.voltDivUv[channel] = work.voltDiv[channel];
    }
    hardware.Stop();
    for (int unit = 0; unit < current.unitCount; ++unit) {
        SelectVoltmeter(hardware, unit, VoltmeterResult::kOff);
    }
    if (search.Aborted()) {
        return std::nullopt;
    }

    for (int channel = 0; channel < channels && commonVoltDivUv; ++channel) {
        const auto common = static_cast<qint64>(double(*commonVoltDivUv) / work.probeRatio[channel]);
        if (current.IsChannelOn(channel) && !findings[channel].found && current.voltDivTable.contains(common)) {
            result.voltDivUv[channel] = *commonVoltDivUv;
        }
    }
    const auto periodic = std::find_if(findings.begin(), findings.end(),
                                       [](const ChannelFinding& finding) { return finding.frequencyHz > 0; });
    if (periodic != findings.end()) {
        result.triggerLevelUv = periodic->middleUv;
        result.timeDivPs = AutosetTimeDiv(current.timeDivTable, periodic->frequencyHz);
    } else {
        result.timeDivPs = kDefaultTimeDivPs;
    }
    return result;
}
