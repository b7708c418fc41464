#pragma once

#include <array>

#include <QString>

/// Trigger type codes. A code names a plain type or a protocol, one a row of trigger_buses.def; kTrigFromLaPod may be
/// or-ed in. The values are stored in files and sent by remote clients.
namespace TrigType {
enum : qint32 {
    Edge = 0,
    Video = 1,
    Width = 2,
    Runt = 3,
    Pattern = 4,
    State = 5,
    Timeout = 6,
    Transition = 7,
    SetupHold = 8,
    BTrig = 9,
    BEvent = 10,
    Window = 11,

#define TRIG_BUS(bus, code, ...) bus = code,
#include "common/trigger/trigger_buses.def"
};
}  // namespace TrigType

constexpr int kPlainTrigTypeCount = 12;
constexpr qint32 kTrigProtocolBit = 0x1000;
constexpr qint32 kTrigFromLaPod = 0x2000;
constexpr qint32 kTrigTypeMask = 0x1FFF;

/// The type that a code names, without the logic-pod bit.
constexpr qint32 TrigTypeOf(qint32 code) {
    return code & kTrigTypeMask;
}
constexpr bool IsProtocolTrig(qint32 code) {
    return (code & kTrigProtocolBit) != 0;
}
constexpr bool IsLaPodTrig(qint32 code) {
    return (code & kTrigFromLaPod) != 0;
}

/// Source code of the external trigger input; every other source is a channel index.
constexpr qint32 kTrigSourceExternal = 0x400;

/// Engine number of a protocol that the FPGA cannot trigger on.
constexpr int kNoTrigEngine = -1;

struct ProtocolTrigger {
    qint32 code;
    const char* name;
    const char* imageWord;  ///< The part of the FPGA image's file name that selects this protocol.
    int engine;             ///< Trigger engine number in the register image, or kNoTrigEngine.
};

/// Every protocol trigger, in the order in which files store their parameter objects.
inline constexpr auto kProtocolTriggers = std::to_array<ProtocolTrigger>({
#define TRIG_BUS(bus, code, name, imageWord, engine, ...) {TrigType::bus, name, imageWord, engine},
#include "common/trigger/trigger_buses.def"
});

/// The codes run on from kTrigProtocolBit + 1 with no gap and none twice, so that a bus, whose code files and clients
/// keep, cannot be taken out of the table.
static_assert(
    [] {
        std::array<bool, kProtocolTriggers.size()> taken{};
        for (const ProtocolTrigger& protocol : kProtocolTriggers) {
            const qint32 index = protocol.code - kTrigProtocolBit - 1;
            if (index < 0 || index >= qint32(taken.size()) || taken[index]) {
                return false;
            }
            taken[index] = true;
        }
        return true;
    }(),
    "the codes of trigger_buses.def run on from 0x1001 with no gap");

/// The row of a protocol code (the logic-pod bit is ignored); null for any other code.
const ProtocolTrigger* FindProtocolTrigger(qint32 code);

/// Display name of a plain type or a protocol; empty for any other code, also for one that still
/// carries the logic-pod bit.
QString TrigTypeName(quint32 code);

/// `TrigTypeName` in the user's language, as the screen shows it; bus names stay as they are.
QString TrigTypeText(quint32 code);

/// "EXT." for the external input, else "CH 3" or, without the prefix, "3".
QString TrigSourceName(quint32 source, bool withPrefix);
