#pragma once

#include <algorithm>
#include <cstdint>
#include <span>

#include "plugins/svi3/svi3_settings.h"

namespace svi3 {

/// An event code is its kind with the field's value in the low 20 bits.
enum Svi3EventCode : uint32_t {
    SVI3_MISSING_CLK = 0xE0000000,  ///< reserved
    SVI3_MISSING_ACK = 0xD0000000,  ///< reserved
    SVI3_SVC_TIMEOUTERR_SVD = 0xC0000000,
    SVI3_SVC_TIMEOUTERR_SVT = 0xB0000000,
    SVI3_PKT_ERR = 0xA0000000,  ///< reserved
    SVI3_SVD_START = 0x90000000,
    SVI3_VIDSEL = 0x80000000,
    SVI3_ADRSEL = 0x70000000,
    SVI3_ADDRESS = 0x60000000,
    SVI3_VID = 0x50000000,  ///< the regulator's VR type is in the bit above the VID
    SVI3_CMD_TYP = 0x40000000,
    SVI3_PSI = 0x30000000,
    SVI3_MFG = 0x20000000,
    SVI3_SVD_RESRV = 0x10000000,
    SVI3_REG_OFS = 0x0F000000,
    SVI3_SVD_DATA = 0x0E000000,
    SVI3_REG_TYP = 0x0D000000,
    SVI3_GCMD_TYP = 0x0C000000,
    SVI3_SVD_CRC = 0x0B000000,
    SVI3_SVD_CRC_FAIL = 0x0A000000,
    SVI3_SVD_END = 0x09000000,
    SVI3_SVD_UNKNOWN = 0x08000000,
    SVI3_SVD_IDLE = 0x07000000,
    SVI3_INVALID_ACK_CLKCNT = 0x06000000,
    SVI3_INVALID_TLM_CLKCNT = 0x05000000,
    SVI3_SVT_START = 0x04000000,
    SVI3_SVT_PKT_TYPS = 0x03000000,
    SVI3_SVT_ADDRESS = 0x02000000,
    SVI3_SVT_EXP = 0x01000000,
    SVI3_SVT_REG_IDX = 0x00F00000,
    SVI3_SVT_TEL_DATA10BIT = 0x00E00000,
    SVI3_SVT_TEL_DATA16BIT = 0x00D00000,
    SVI3_SVT_EXP_TEL_TYP = 0x00C00000,
    SVI3_SVT_MFG = 0x00B00000,
    SVI3_SVT_RESRV = 0x00A00000,
    SVI3_SVT_REG_OFS = 0x00900000,
    SVI3_SVT_REG_DATA = 0x00800000,
    SVI3_SVT_ACKPKT = 0x01700000,
    SVI3_ACK_RESP = 0x00700000,
    SVI3_SVT_ADDR_OFS_PKT_TYP = 0x00600000,  ///< the number of regulators
    SVI3_SVT_CRC = 0x00500000,
    SVI3_SVT_CRC_FAIL = 0x00400000,
    SVI3_SVT_UNKNOWN = 0x00300000,
    SVI3_SVT_IDLE = 0x00200000,
    SVI3_SVT_ADDR_ERR = 0x00100000,
    SVI3_SVT_EXP_TEL_TYP_EXCP = 0x02C00000,
};

inline constexpr int kValueBits = 20;
inline constexpr uint32_t kValueMask = (1u << kValueBits) - 1;
inline constexpr int kVidBits = 9;
inline constexpr uint32_t kVidMask = (1u << kVidBits) - 1;

constexpr Svi3EventCode KindOf(uint32_t code) {
    return Svi3EventCode(code & ~kValueMask);
}
constexpr uint32_t ValueOf(uint32_t code) {
    return code & kValueMask;
}
/// A count that does not fit is held at the limit, so that it cannot change the kind.
constexpr uint32_t CountCode(Svi3EventCode kind, int64_t count) {
    return kind | uint32_t(std::clamp<int64_t>(count, 0, kValueMask));
}

struct Svi3Event {
    int64_t position;  ///< of the rising clock edge of the field's first bit
    uint32_t code;
};

// Field values.
enum CommandType : uint32_t {
    kChangePowerState = 1,
    kRegisterWrite = 2,
    kRegisterRead = 3,
    kRegisterReset = 4,
    kGlobalCommand = 7
};
enum GlobalCommand : uint32_t { kInit = 0, kTelemetryRequest = 1, kEnableCrc = 2, kDisableCrc = 3 };
enum SvtPacketType : uint32_t { kTelemetryPacket = 2, kHeaderPacket = 3 };
enum ExpandedType : uint32_t { kWideTelemetry = 0, kRegisterReadBack = 3 };
inline constexpr uint32_t kCompleteAck = 1;

// The idle clock cycles that the bus must keep.
inline constexpr int kAckWaitCyclesPerRegulator = 2;  ///< from the end of a command to its ACK
inline constexpr int kTlmWaitCycles = 8;              ///< from an ACK to the telemetry
inline constexpr int kSvcInitCycles = 8;              ///< at least, from an interface time-out to the next start

/// A palette index, or the display field whose chosen colour applies.
struct Tint {
    constexpr Tint(int paletteIndex) : index(paletteIndex) {}
    constexpr Tint(DisplayField field) : index(int(field)), chosen(true) {}

    int index;
    bool chosen = false;
};

/// What an event is to the packet that it belongs to.
enum class Role {
    Idle,
    Start,
    Payload,  ///< covered by the CRC
    Other,
    End,
};

struct EventKind {
    Svi3EventCode kind;
    Input line;
    Role role;
    int bits;  ///< on the wire and in a label; 0 for a count, which is as wide as its value
    Tint tint;
    const char* text;  ///< "%s" stands for the value
    const char* shortText = "%s";
    std::span<const char* const> textByValue = {};  ///< in place of `text` where it has an entry
    uint32_t errorValues = 0;                       ///< bit v: the value v is shown as an error
};

/// Null for a code of no known kind.
const EventKind* FindKind(uint32_t code);

}  // namespace svi3
