#include "hwctrl/driver/trigger_mapping.h"

#include "common/trigger/plain_triggers.h"
#include "hwctrl/driver/pattern_mapping.h"
#include "hwctrl/driver/trigger_engine.h"

namespace {

/// The bits of `Reg::kTriggerCondition` that no trigger type touches.
constexpr quint32 kKeptConditionBits = 0x60800000;
/// With logic channels on, a protocol engine finds the analog channels behind them.
constexpr int kAnalogInputsAfterLogic = 16;
/// "Equal" takes in durations this far from the given one.
constexpr double kBelowTolerance = 0.95;
constexpr double kAboveTolerance = 1.05;

enum EdgeBits : quint32 { kRising = 1, kFalling = 2, kBothEdges = 3 };

/// For any of the enums that count rising or positive, falling or negative, either.
template <typename Selection>
quint32 EdgeBitsOf(Selection selection) {
    const auto code = static_cast<qint32>(selection);
    return code == 0 ? kRising : code == 1 ? kFalling : kBothEdges;
}

void ClearConditions(RegisterImage& image) {
    image.Set(Reg::kTriggerCondition, image.Get(Reg::kTriggerCondition) & kKeptConditionBits);
    image.Set(Reg::kVideoControl, 0);
    image.Set(Reg::kVideoLine, 0);
}

void MapFollower(RegisterImage& image) {
    ClearConditions(image);
    image.Set(Reg::kTriggerEngine, TrigEngineId::kStandard);
    image.Set(Reg::kWaitForTrigger, true);
    image.Set(Reg::kEdge, kRising);
    image.Set(Reg::kTriggerSources, Reg::kExternalChannel);
    image.Set(Reg::kAnalogTrigger, true);
}

bool IsAnalogChannel(qint32 source) {
    return source >= 0 && source < kChannelsPerUnit;
}

qint64 InputLevelUv(const UnitSettings& settings, int channel, qint64 tipLevelUv) {
    return Truncate(tipLevelUv / settings.channels[channel].probeRatio);
}

void MapSources(UnitSettings& settings, const UnitCalibration& calibration, const TrigParam& trigger) {
    RegisterImage& image = settings.image;
    for (int input = 0; input < std::min(trigger.SourceCount(), Reg::kTriggerInputs); ++input) {
        const qint32 source = trigger.GetSource(input);
        if (!IsAnalogChannel(source)) {
            if (source != Reg::kExternalChannel) {
                image.Set(Reg::kExternalSource, true);
            }
            image.Set(Reg::TriggerSource(input), Reg::kExternalChannel);
            image.Set(Reg::TriggerLevel(input), Reg::kMidScale);
            continue;
        }
        qint64 levelUv = InputLevelUv(settings, source, trigger.GetLevel(input));
        // The filter takes the offset out of the signal along with its mean.
        if (image.Get(Reg::kTriggerFilter) == Reg::kRejectLowFrequencies && !image.IsSet(Reg::kExternalSource)) {
            const ChannelSettings& channel = settings.channels[source];
            levelUv -= Truncate(channel.InputVoltDivUv() * channel.offsetDiv);
        }
        image.Set(Reg::TriggerSource(input), source);
        image.Set(Reg::TriggerLevel(input), calibration.LevelCode(settings, source, levelUv));
        settings.triggerLevelUv[input] = levelUv;
    }
}

void PutHigherLevelFirst(RegisterImage& image) {
    const auto [lower, higher] = std::minmax({image.Get(Reg::TriggerLevel(0)), image.Get(Reg::TriggerLevel(1))});
    image.Set(Reg::TriggerLevel(0), higher);
    image.Set(Reg::TriggerLevel(1), lower);
}

void SetBounds(RegisterImage& image, double lowerNs, double upperNs) {
    image.Set(Reg::kLowerBound, TimerTicks(image, lowerNs));
    image.Set(Reg::kUpperBound, TimerTicks(image, upperNs));
}

void MapDuration(RegisterImage& image, TrigCondition condition, const TrigTime& time) {
    image.Set(Reg::kTimeComparison, static_cast<quint32>(condition));
    if (condition == TrigCondition::Less || condition == TrigCondition::Greater) {
        SetBounds(image, time.Ns(), time.Ns());
    } else if (condition == TrigCondition::Equal || condition == TrigCondition::NotEqual) {
        SetBounds(image, time.Ns() * kBelowTolerance, time.Ns() * kAboveTolerance);
    }
}

void MapBAfterA(RegisterImage& image, RegField bEdge, BAfterA sequence) {
    const bool bRises = sequence == BAfterA::RiseAfterRise || sequence == BAfterA::RiseAfterFall;
    image.Set(bEdge, bRises ? kRising : kFalling);
    image.Set(Reg::kAEdgeFalling, sequence == BAfterA::RiseAfterFall || sequence == BAfterA::FallAfterFall);
}

void MapType(RegisterImage& image, const TrigParam_Edge& edge) {
    image.Set(Reg::kEdge, EdgeBitsOf(edge.slope));
}

/// The video engine hands its result to the edge trigger, on the external input's line.
void MapType(RegisterImage& image, const TrigParam_Video& video) {
    image.Set(Reg::kTriggerEngine, TrigEngineId::kVideo);
    image.Set(Reg::kVideoOn, true);
    image.SetAllBits(Reg::kVideoSyncOn);
    image.Set(Reg::kVideoSource, video.GetSource(0));
    image.Set(Reg::kVideoTriggerOn, static_cast<quint32>(video.triggerOn));
    image.Set(Reg::kVideoLine, video.line);
    image.Set(Reg::TriggerSource(0), Reg::kExternalChannel);
    image.Set(Reg::kEdge, kRising);
}

void MapType(RegisterImage& image, const TrigParam_Width& width) {
    image.Set(Reg::kWidth, EdgeBitsOf(width.polarity));
    image.Set(Reg::kAEdgeFalling, 0);
    if (width.condition == TrigCondition::InRange || width.condition == TrigCondition::OutOfRange) {
        const bool within = width.condition == TrigCondition::InRange;
        image.Set(Reg::kTimeComparison, within ? TimeComparison::kWithin : TimeComparison::kOutside);
        SetBounds(image, width.time.Ns() * kBelowTolerance, width.time2.Ns() * kAboveTolerance);
    } else {
        MapDuration(image, width.condition, width.time);
    }
}

void MapType(RegisterImage& image, const TrigParam_Runt& runt) {
    image.Set(Reg::kRunt, EdgeBitsOf(runt.polarity));
    PutHigherLevelFirst(image);
    MapDuration(image, runt.condition, runt.time);
    if (runt.time.value == 0.0) {
        image.SetAllBits(Reg::kLowerBound);
        image.SetAllBits(Reg::kUpperBound);
    }
}

void MapType(RegisterImage& image, const TrigParam_Timeout& timeout) {
    image.Set(Reg::kTimeout, EdgeBitsOf(timeout.state));
    image.Set(Reg::kTimeComparison, TimeComparison::kLonger);
    SetBounds(image, 0, timeout.time.Ns());
}

void MapType(RegisterImage& image, const TrigParam_Transition& transition) {
    image.Set(Reg::kTransition, EdgeBitsOf(transition.slope));
    PutHigherLevelFirst(image);
    MapDuration(image, transition.condition, transition.time);
}

void MapType(RegisterImage& image, const TrigParam_SetupHold& setupHold) {
    image.Set(Reg::kSetupHoldClock, EdgeBitsOf(setupHold.clockEdge));
    image.Set(Reg::kSetupHoldData, EdgeBitsOf(setupHold.dataEdge));
    SetBounds(image, setupHold.setupTime.Ns(), setupHold.holdTime.Ns());
}

void MapType(RegisterImage& image, const TrigParam_B_Trig& delayed) {
    MapBAfterA(image, Reg::kDelayedBEdge, delayed.sequence);
    image.Set(Reg::kUpperBound, TimerTicks(image, delayed.delay.Ns()));
}

void MapType(RegisterImage& image, const TrigParam_B_Event& counted) {
    MapBAfterA(image, Reg::kCountedBEdge, counted.sequence);
    image.Set(Reg::kEventCount, counted.eventCount);
}

void MapType(RegisterImage& image, const TrigParam_Window& window) {
    image.Set(Reg::kWindow, true);
    image.Set(Reg::kEdge, window.type == WindowTrigType::Exit ? quint32{kBothEdges} : 0);
    PutHigherLevelFirst(image);
}

void MapType(RegisterImage& image, const TrigParam_Pattern& pattern) {
    MapPattern(image, pattern);
}

/// Calls the `MapType` of whichever of `Types` the trigger is.
template <typename... Types>
void MapAsOneOf(RegisterImage& image, const TrigParam& trigger) {
    ((TrigCast<Types>(&trigger) ? MapType(image, *TrigCast<Types>(&trigger)) : void()), ...);
}

void MapPlain(UnitSettings& settings, const UnitCalibration& calibration, const TrigParam& trigger) {
    RegisterImage& image = settings.image;
    image.Set(Reg::kTriggerEngine, TrigEngineId::kStandard);
    image.Set(Reg::kAnalogTrigger, true);
    MapSources(settings, calibration, trigger);
    // The state trigger has nothing but its sources.
    MapAsOneOf<TrigParam_Edge, TrigParam_Video, TrigParam_Width, TrigParam_Runt, TrigParam_Pattern, TrigParam_Timeout,
               TrigParam_Transition, TrigParam_SetupHold, TrigParam_B_Trig, TrigParam_B_Event, TrigParam_Window>(
        image, trigger);
}

/// Trigger input n reads channel n; the control block tells the engine which of them is which line of the bus.
void MapProtocol(UnitSettings& settings, const UnitCalibration& calibration, const TrigParam& trigger) {
    RegisterImage& image = settings.image;
    if (const ProtocolTrigger* protocol = FindProtocolTrigger(trigger.TypeId());
        protocol && protocol->engine != kNoTrigEngine) {
        image.Set(Reg::kTriggerEngine, protocol->engine);
    }
    image.Set(Reg::kAnalogTrigger, !trigger.GetLaFlag());
    for (int input = 0; input < Reg::kTriggerInputs; ++input) {
        image.Set(Reg::TriggerSource(input), input);
        image.Set(Reg::TriggerLevel(input), 0);
    }
    for (int line = 0; line < std::min(trigger.SourceCount(), Reg::kTriggerInputs); ++line) {
        if (const qint32 channel = trigger.GetSource(line); IsAnalogChannel(channel)) {
            const qint64 levelUv = InputLevelUv(settings, channel, trigger.GetLevel(line));
            image.Set(Reg::TriggerLevel(channel), calibration.LevelCode(settings, channel, levelUv));
        }
    }
    image.controlBlock = trigger.ChannelBytes(image.IsSet(Reg::kLogicOn), kAnalogInputsAfterLogic);
}

}  // namespace

void MapTrigger(UnitSettings& settings, const UnitCalibration& calibration, const TrigParam& trigger) {
    settings.imageChoiceChanged |= trigger.TypeId() != settings.protocolCode;
    settings.protocolCode = trigger.TypeId();
    if (settings.IsFollower()) {
        MapFollower(settings.image);
        return;
    }
    ClearConditions(settings.image);
    settings.image.SetAllBits(Reg::kEventCount);
    if (IsProtocolTrig(trigger.TypeId())) {
        MapProtocol(settings, calibration, trigger);
    } else {
        MapPlain(settings, calibration, trigger);
    }
}
