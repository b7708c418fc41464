#pragma once

#include <optional>
#include <span>

#include "common/pattern/bit_pattern.h"
#include "common/validation/ev_settings.h"

// The packet triggers of RFFE and SPMI: a command byte from a table, address fields and data bytes, each a value and a
// mask in the trigger area. In a mask a set bit is compared.

namespace CommandField {
enum : uint8_t {
    Slave = 0x1,
    Lower = 0x2,       ///< the register address inside the command byte, or its low byte
    Upper = 0x4,       ///< the high byte of a long register address
    ShortLower = 0x8,  ///< `Lower` has 5 bits only
};
}

struct CommandRow {
    const char* name;
    uint8_t code;
    uint8_t mask;
    uint8_t fields = 0;  ///< `CommandField` bits
    uint8_t dataBytes = 0;
    /// A mask that earlier files stored for this command.
    std::optional<uint8_t> formerMask = std::nullopt;
};

/// Where a value and its mask lie in the trigger area, little-endian.
struct PatternPlace {
    int valueOffset;
    int maskOffset;
    int bits;
};

struct CommandTriggerFormat {
    std::span<const CommandRow> commands;
    PatternPlace slave;
    PatternPlace lower;
    std::optional<PatternPlace> upper;
    int dataCount;  ///< data value bytes from 8 on, then their masks
    /// A command code whose data bytes have 7 bits.
    uint8_t shortDataCode = 0x80;
    /// Every field counts for every command.
    bool allFieldsAlways = false;
    /// The byte with the fixed-offset flag (bit 0) and the data count (bits 1-3), behind the offset byte.
    std::optional<int> offsetFlagsOffset;
};

using TriggerArea = std::array<uint8_t, 2048>;

/// The row with the area's code and mask, also in the form of earlier files.
const CommandRow* FindCommandRow(const CommandTriggerFormat& format, uint8_t code, uint8_t mask);

BitPattern ReadPattern(const TriggerArea& area, const PatternPlace& place);
void WritePattern(TriggerArea& area, const PatternPlace& place, const BitPattern& pattern);

PatternPlace DataPlace(const CommandTriggerFormat& format, int index);
/// The width of the data bytes under a command code.
int DataBits(const CommandTriggerFormat& format, uint8_t code);

const CommandTriggerFormat& RffeTriggerFormat();
const CommandTriggerFormat& SpmiTriggerFormat();
