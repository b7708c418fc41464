#pragma once

#include "apicore/analysers/common/item_table.h"

namespace ev {

/// The segment conditions of an I3C bus: how it is driven, how it is configured and in which transfer class it runs.
namespace I3cCondition {
inline constexpr uint32_t kOpenDrain = 0x8000'0000;
inline constexpr uint32_t kPushPull = 0x4000'0000;
inline constexpr uint32_t kMixedBus = 0x2000'0000;
inline constexpr uint32_t kPureBus = 0x1000'0000;
inline constexpr uint32_t kTernary = 0x0200'0000;
inline constexpr uint32_t kBulk = 0x0100'0000;  ///< HDR-BT
inline constexpr uint32_t kDdr = 0x0080'0000;
inline constexpr uint32_t kSdr = 0x0020'0000;
inline constexpr uint32_t kLegacy = 0x0010'0000;
/// The bits that a definition's mask is compared with.
inline constexpr uint32_t kCompared = 0xFFF0'0000;
}  // namespace I3cCondition

/// The states of the bus in which items are measured.
namespace I3cState {
enum : int32_t {
    Idle = 1,
    Start = 3,
    Restart = 4,
    Stop = 5,
    Broadcast = 6,
    Broadcast1 = 7,  ///< never decoded
    Command = 8,
    Address = 9,
    Data = 10,
    HdrCommand = 11,
    HdrData = 12,
    HdrCrc = 13,
    HdrRestart = 14,  ///< never decoded
    EntdaaData = 16,
    TBit = 17,
    ReadWrite = 18,
    TernaryCommand = 19,
    TernaryData = 20,
};
}  // namespace I3cState

/// The thresholds, by role: 5, 30, 70 and 95 % of the working voltage.
enum I3cLevel { kLevel5, kLevel30, kLevel70, kLevel95, kI3cLevelCount };

/// The item table, with a row for each span and set of states.
std::span<const ItemRow> I3cItemTable();

/// The rows of legacy I2C devices, which only a mixed bus has.
bool IsLegacyI3cItem(ItemRef item);

}  // namespace ev
