#include "common/validation/models/command_trigger.h"

#include <algorithm>

namespace {

using namespace CommandField;

constexpr uint8_t kAddressed = Slave | Lower;
constexpr uint8_t kLong = Slave | Lower | Upper;

// Each mask covers the fixed bits of its code; the others carry a byte count or an address.
constexpr CommandRow kRffeCommands[] = {
    {QT_TRANSLATE_NOOP("CommandTriggerPage", "Any Command"), 0x00, 0x00},
    {"Extended Register Write", 0x00, 0xF0, kAddressed, 8},
    {"Masked Write", 0x19, 0xFF, kAddressed, 1},
    {"Masked Context Transfer Read", 0x1A, 0xFF, kAddressed, 8},
    {"Masked Context Transfer Write", 0x1B, 0xFF, kAddressed, 8},
    {"Master Read", 0x1C, 0xFF, kAddressed, 2},
    {"Master Write", 0x1D, 0xFF, kAddressed, 2},
    {"Master Ownership Handover", 0x1E, 0xFF, Lower},
    {"Extended Register Read", 0x20, 0xF0, kAddressed, 8},
    {"Interrupt Summary and Identification", 0x25, 0xFF, Lower, 0, 0xF8},
    {"Extended Register Write Long", 0x30, 0xF8, kLong, 8},
    {"Extended Register Read Long", 0x38, 0xF8, kLong, 8, 0xE0},
    {"Register Write", 0x40, 0xE0, kAddressed | ShortLower, 1},
    {"Register Read", 0x60, 0xE0, kAddressed | ShortLower, 1, 0x80},
    {"Register 0 Write", 0x80, 0x80, Slave, 1, 0xFF},
};

constexpr CommandRow kSpmiCommands[] = {
    {QT_TRANSLATE_NOOP("CommandTriggerPage", "Any Command"), 0x00, 0x00},
    {"Extended Register Write", 0x00, 0xF0},
    {"Reset", 0x10, 0xFF},
    {"Sleep", 0x11, 0xFF},
    {"Shutdown", 0x12, 0xFF},
    {"Wakeup", 0x13, 0xFF},
    {"Authentication", 0x14, 0xFF},
    {"Master Read", 0x15, 0xFF},
    {"Master Write", 0x16, 0xFF},
    {"Transfer Bus Ownership", 0x1A, 0xFF},
    {"Device Descriptor Block Master Read", 0x1B, 0xFF},
    {"Device Descriptor Block Slave Read", 0x1C, 0xFF},
    {"Extended Register Read", 0x20, 0xF0},
    {"Extended Register Write Long", 0x30, 0xF8},
    {"Extended Register Read Long", 0x38, 0xF8},
    {"Register Write", 0x40, 0xE0},
    {"Register Read", 0x60, 0xE0},
    {"Register 0 Write", 0x80, 0x80},
};

constexpr int kDataOffset = 8;

const CommandTriggerFormat kRffe{.commands = kRffeCommands,
                                 .slave = {2, 3, 4},
                                 .lower = {6, 7, 8},
                                 .upper = PatternPlace{4, 5, 8},
                                 .dataCount = 8,
                                 .offsetFlagsOffset = 25};

const CommandTriggerFormat kSpmi{
    .commands = kSpmiCommands, .slave = {2, 3, 4}, .lower = {4, 6, 16}, .dataCount = 16, .allFieldsAlways = true};

int BytesOf(int bits) {
    return (bits + 7) / 8;
}

}  // namespace

const CommandRow* FindCommandRow(const CommandTriggerFormat& format, uint8_t code, uint8_t mask) {
    for (const bool former : {false, true}) {
        const auto found = std::ranges::find_if(format.commands, [&](const CommandRow& row) {
            return row.code == code && (former ? row.formerMask == mask : row.mask == mask);
        });
        if (found != format.commands.end()) {
            return &*found;
        }
    }
    return nullptr;
}

BitPattern ReadPattern(const TriggerArea& area, const PatternPlace& place) {
    quint64 value = 0;
    quint64 mask = 0;
    for (int byte = 0; byte < BytesOf(place.bits); ++byte) {
        value |= quint64{area[place.valueOffset + byte]} << 8 * byte;
        mask |= quint64{area[place.maskOffset + byte]} << 8 * byte;
    }
    BitPattern pattern(place.bits);
    pattern.SetValueMask64(value, mask);
    return pattern;
}

void WritePattern(TriggerArea& area, const PatternPlace& place, const BitPattern& pattern) {
    BitPattern sized = pattern;
    sized.Resize(place.bits, true);
    quint64 value = 0;
    quint64 mask = 0;
    sized.GetValueMask64(value, mask);
    for (int byte = 0; byte < BytesOf(place.bits); ++byte) {
        area[place.valueOffset + byte] = static_cast<uint8_t>(value >> 8 * byte);
        area[place.maskOffset + byte] = static_cast<uint8_t>(mask >> 8 * byte);
    }
}

PatternPlace DataPlace(const CommandTriggerFormat& format, int index) {
    return {kDataOffset + index, kDataOffset + format.dataCount + index, 8};
}

int DataBits(const CommandTriggerFormat& format, uint8_t code) {
    return code == format.shortDataCode ? 7 : 8;
}

const CommandTriggerFormat& RffeTriggerFormat() {
    return kRffe;
}

const CommandTriggerFormat& SpmiTriggerFormat() {
    return kSpmi;
}
