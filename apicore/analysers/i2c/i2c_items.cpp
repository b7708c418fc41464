#include "apicore/analysers/i2c/i2c_items.h"

namespace ev {

std::span<const ItemRow> I2cItemTable() {
    using namespace i2c_terms;
    using namespace I2cTiming;
    using namespace I2cVoltage;
    constexpr RoleSpan kClockRise{SclRise(kLow), SclRise(kHigh)};
    constexpr RoleSpan kClockFall{SclFall(kHigh), SclFall(kLow)};
    constexpr RoleSpan kDataRise{SdaRise(kLow), SdaRise(kHigh)};
    constexpr RoleSpan kDataFall{SdaFall(kHigh), SdaFall(kLow)};
    constexpr RoleSpan kValidHigh{SclFall(kLow), SdaRise(kHigh)};
    constexpr RoleSpan kValidLow{SclFall(kLow), SdaFall(kLow)};

    static const ItemRow kTable[] = {
        {kFrequency, {kAddress}, {0, 0, 12}, {kClockPeriod}},
        {kFrequency, {kRdWr}, {0, 0, 2}, {kClockPeriod}},
        {kFrequency, {kData}, {0, 3, 16}, {kClockPeriod}},
        {Timing(HoldStart), {kStart, kIdle, kRestart}, {0, 3, 16}, {kStartHold}},
        {Timing(SetupStart), {kRestart}, {0, 3, 16}, {kStartSetup}},
        {Timing(HoldData), {kAddress, kData}, {1, 3, 16}, {kHoldToRise, kHoldToFall}},
        {Timing(SetupData), {kAddress}, {1, 0, 14}, {kSetupFromRise}},
        {Timing(SetupData), {kAddress}, {0, 0, 14}, {kSetupFromFall}},
        {Timing(SetupData), {kData}, {1, 3, 14}, {kSetupFromRise, kSetupFromFall}},
        {Timing(TargetHoldData), {kData}, {1, 3, 14}, {kHoldToRise, kHoldToFall}},
        {Timing(TargetSetupData), {kData}, {1, 3, 14}, {kSetupFromRise, kSetupFromFall}},
        {Timing(SetupStop), {kStop}, {1, 3, 14}, {kStopSetup}},
        {Timing(Low), {kIdle, kStart, kAddress}, {1, 3, 14}, {kClockLow}},
        {Timing(Low), {kData}, {0, 2, 16}, {kClockLow}},
        {Timing(High), {kAddress, kRdWr, kData}, {1, 2, 16}, {kClockHigh}},
        {Timing(RiseClock), {kAddress, kRdWr, kAck, kData}, {0, 2, 16}, {kClockRise}},
        {Timing(FirstRiseClock), {kData}, {0, 2, 16}, {kClockRise}},
        {Timing(RiseClock), {kStop}, {0, 2, 16}, {kClockRise}},
        {Timing(FallClock), {kIdle, kStart, kAddress, kRdWr, kAck, kData}, {0, 2, 16}, {kClockFall}},
        {Timing(RiseData), {kAddress, kRdWr, kData}, {0, 2, 16}, {kDataRise}},
        {Timing(RiseData), {kStop}, {1, 2, 16}, {kDataRise}},
        {Timing(FallData), {kIdle, kStart, kAddress, kRdWr, kData}, {0, 2, 16}, {kDataFall}},
        {Timing(TargetRiseData), {kAddress, kRdWr, kAck, kData}, {0, 2, 16}, {kDataRise}},
        {Timing(TargetRiseData), {kStop}, {1, 2, 16}, {kDataRise}},
        {Timing(TargetFallData), {kIdle, kStart, kAddress, kRdWr, kAck, kData}, {0, 2, 16}, {kDataFall}},
        {Timing(BusFree), {kStop, kIdle, kStart}, {1, 2, 16}, {kDataHigh}, StateMatch::Sequence},
        {Timing(ValidData), {kAddress, kRdWr, kData}, {1, 2, 16}, {kValidHigh, kValidLow}},
        {Timing(ValidAck), {kRdWr}, {0, 2, 16}, {kValidHigh, kValidLow}},
        {Timing(ValidAck), {kData}, {14, 2, 16}, {kValidHigh, kValidLow}},
        {Timing(TargetValidData), {kRdWr, kData}, {1, 2, 16}, {kValidHigh, kValidLow}},
        {Timing(TargetValidAck), {kData}, {14, 2, 16}, {kValidHigh, kValidLow}},
        {Timing(ClockStretch), {kAddress, kRdWr, kAck, kData}, {1, 2, 16}, {kClockLow}},
        {Voltage(ClockLow), {kIdle, kAddress, kData}, {1, 2, 16}, {kClockLow}},
        {Voltage(DataLow), {kIdle, kAddress, kData}, {1, 2, 16}, {kDataLow}},
        {Voltage(ClockHigh), {kAddress, kRdWr, kData}, {1, 2, 16}, {kClockHigh}},
        {Voltage(DataHigh), {kAddress, kRdWr, kData}, {1, 2, 16}, {kDataHigh}},
        {Voltage(ClockMax), {kData}, {1, 2, 16}, {kClockHigh}},
        {Voltage(DataMax), {kData}, {1, 2, 16}, {kDataHigh}},
        {Voltage(ClockMin), {kData}, {1, 2, 16}, {kClockLow}},
        {Voltage(DataMin), {kData}, {1, 2, 16}, {kDataLow}},
        {Voltage(ClockMarginLow), {kAddress, kData}, {1, 2, 16}, {kClockLow}},
        {Voltage(ClockMarginHigh), {kAddress, kRdWr, kData}, {1, 2, 16}, {kClockHigh}},
        {Voltage(DataMarginLow), {kAddress, kData}, {1, 2, 16}, {kDataLow}},
        {Voltage(DataMarginHigh), {kAddress, kRdWr, kData}, {1, 2, 16}, {kDataHigh}},
        {Voltage(ClockOutputLow), {kIdle, kAddress, kData}, {1, 2, 16}, {kClockLow}},
        {Voltage(DataOutputLow), {kIdle, kAddress, kData}, {1, 2, 16}, {kDataLow}},
        {Voltage(ClockOutputHigh), {kAddress, kRdWr, kData}, {1, 2, 16}, {kClockHigh}},
        {Voltage(DataOutputHigh), {kAddress, kRdWr, kData}, {1, 2, 16}, {kDataHigh}},
    };
    return kTable;
}

}  // namespace ev
