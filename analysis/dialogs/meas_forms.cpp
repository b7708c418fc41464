#include "analysis/dialogs/meas_forms.h"

#include <map>

const MeasForm& MeasFormOf(MeasType type) {
    using enum MeasType;
    using Edge = EdgeControl;
    constexpr bool kEntireWaveform = true;
    static const std::vector pair{kHighLevel, kLowLevel};
    static const std::map<MeasType, MeasForm> forms{
        {None, {"OvMeasUnknown"}},
        {Frequency, {"OvMeasFreq", pair, Edge::StartEdge, kEntireWaveform}},
        {Period, {"OvMeasPeriod", pair, Edge::StartEdge, kEntireWaveform}},
        {VMax, {"OvMeasVMax"}},
        {VMin, {"OvMeasVMin"}},
        {VHigh, {"OvMeasVHigh"}},
        {VLow, {"OvMeasVLow"}},
        {Vpp, {"OvMeasVpp"}},
        {VAmplitude, {"OvMeasVAmp"}},
        {VMid, {"OvMeasVMid"}},
        {VMean, {"OvMeasVMean"}},
        {Vrms, {"OvMeasVRMS"}},
        {HighDuty, {"OvMeasHighDuty", {kMiddleLevel}, Edge::StartEdge, kEntireWaveform}},
        {LowDuty, {"OvMeasLowDuty", {kMiddleLevel}, Edge::StartEdge, kEntireWaveform}},
        {HighPeriod, {"OvMeasHighPeriod", {kMiddleLevel}, Edge::None, kEntireWaveform}},
        {LowPeriod, {"OvMeasLowPeriod", {kMiddleLevel}, Edge::None, kEntireWaveform}},
        {RiseTime, {"OvMeasRiseTime", pair, Edge::AlwaysRising, kEntireWaveform}},
        {FallTime, {"OvMeasFallTime", pair, Edge::AlwaysFalling, kEntireWaveform}},
        {PositiveOvershoot, {"OvMeasPOvershoot", {kHighLevel}, Edge::None, kEntireWaveform}},
        {NegativeOvershoot, {"OvMeasNOvershoot", {kLowLevel}, Edge::None, kEntireWaveform}},
        {CycleVrms, {"OvMeasCycVRMS"}},
        {CycleVMean, {"OvMeasCycVMean"}},
        {Delay, {"OvMeasDelay", pair, Edge::EdgeType}},
        {RisePreshoot, {"OvMeasRPreshoot", {kLowLevel}, Edge::None, kEntireWaveform}},
        {FallPreshoot, {"OvMeasFPreshoot", {kHighLevel}, Edge::None, kEntireWaveform}},
        {Phase, {"OvMeasPhase", pair}},
        {EdgeCount, {"OvMeasEdgeCount", {kMiddleLevel}, Edge::EdgeType}},
        {HighPulseCount, {"OvMeasHighCount", {kMiddleLevel}}},
        {LowPulseCount, {"OvMeasLowCount", {kMiddleLevel}}},
        {SlewRate, {"OvMeasSlewRate", pair, Edge::AlwaysRising, kEntireWaveform}},
    };
    return forms.at(FindMeasType(type) ? type : None);
}

const std::vector<MeasCategory>& MeasCategories() {
    using enum MeasType;
    const auto allTypes = [] {
        std::vector<MeasType> types;
        for (const MeasTypeInfo& info : MeasTypes()) {
            types.push_back(info.type);
        }
        return types;
    };
    static const std::vector<MeasCategory> categories{
        {QT_TRANSLATE_NOOP("OvMeasSettings", "All"), allTypes()},
        {QT_TRANSLATE_NOOP("OvMeasSettings", "Vertical"),
         {VMax, VMin, VHigh, VLow, Vpp, VAmplitude, VMid, VMean, Vrms, PositiveOvershoot, NegativeOvershoot,
          RisePreshoot, FallPreshoot, CycleVrms, CycleVMean}},
        {QT_TRANSLATE_NOOP("OvMeasSettings", "Time"),
         {Frequency, Period, HighDuty, LowDuty, HighPeriod, LowPeriod, RiseTime, FallTime, Delay, Phase, SlewRate}},
        {QT_TRANSLATE_NOOP("OvMeasSettings", "Counter"), {EdgeCount, HighPulseCount, LowPulseCount}},
    };
    return categories;
}
