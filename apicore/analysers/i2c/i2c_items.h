#pragma once

#include "apicore/analysers/common/item_table.h"
#include "apicore/analysers/i2c/i2c_events.h"

namespace ev {

/// The words in which the item tables of I2C and SMBus are written.
namespace i2c_terms {

/// The levels that times are measured at. SMBus has two more for its rise and fall times.
enum Level : int { kLow, kHigh, kEdgeLow, kEdgeHigh };

constexpr RolePoint SclFall(Level level) {
    return {I2cLine::Scl, Edge::Falling, level};
}
constexpr RolePoint SclRise(Level level) {
    return {I2cLine::Scl, Edge::Rising, level};
}
constexpr RolePoint SdaFall(Level level) {
    return {I2cLine::Sda, Edge::Falling, level};
}
constexpr RolePoint SdaRise(Level level) {
    return {I2cLine::Sda, Edge::Rising, level};
}

constexpr RoleSpan kClockPeriod{SclFall(kLow), SclFall(kLow)};
constexpr RoleSpan kClockLow{SclFall(kLow), SclRise(kLow)};
constexpr RoleSpan kClockHigh{SclRise(kHigh), SclFall(kHigh)};
constexpr RoleSpan kDataLow{SdaFall(kLow), SdaRise(kLow)};
constexpr RoleSpan kDataHigh{SdaRise(kHigh), SdaFall(kHigh)};
constexpr RoleSpan kStartHold{SdaFall(kLow), SclFall(kHigh)};
constexpr RoleSpan kStartSetup{SclRise(kHigh), SdaFall(kHigh)};
constexpr RoleSpan kStopSetup{SclRise(kHigh), SdaRise(kLow)};
constexpr RoleSpan kHoldToRise{SclFall(kLow), SdaRise(kLow)};
constexpr RoleSpan kHoldToFall{SclFall(kLow), SdaFall(kHigh)};
constexpr RoleSpan kSetupFromRise{SdaRise(kHigh), SclRise(kLow)};
constexpr RoleSpan kSetupFromFall{SdaFall(kLow), SclRise(kLow)};

constexpr int32_t kIdle = EVP_I2C_IDLE;
constexpr int32_t kStart = EVP_I2C_START;
constexpr int32_t kRestart = EVP_I2C_RESTART;
constexpr int32_t kAddress = EVP_I2C_ADDRESS;
constexpr int32_t kRdWr = EVP_I2C_RDWR;
constexpr int32_t kAck = EVP_I2C_ACK;
constexpr int32_t kData = EVP_I2C_DATA;
constexpr int32_t kStop = EVP_I2C_STOP;

constexpr ItemRef kFrequency{EvGroup::Frequency, 0};
constexpr ItemRef Timing(int row) {
    return {EvGroup::Timing, row};
}
constexpr ItemRef Voltage(int row) {
    return {EvGroup::Voltage, row};
}

}  // namespace i2c_terms

std::span<const ItemRow> I2cItemTable();

/// Whether the item is the highest or lowest sample of a line, as opposed to its settled level.
constexpr bool IsI2cPeakItem(ItemRef item) {
    return item.group == EvGroup::Voltage && item.index >= I2cVoltage::ClockMax && item.index <= I2cVoltage::DataMin;
}

}  // namespace ev
