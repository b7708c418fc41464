#include "common/color/color_table.h"

namespace {

// clang-format off
constexpr QRgb kColorTable[kColorTableSize] = {
    // 0: a basic set
    0x000000, 0x000080, 0x008000, 0x008080, 0x800000, 0x800080, 0x808000, 0xC0C0C0,
    0x707070, 0x6CFFA7, 0x00FF00, 0x00FFFF, 0xFF0000, 0xFF00FF, 0xFFFF00, 0xFFFFFF,
    // 16: black, then shades of yellow and of cyan
    0x000000, 0xC0C000, 0x808000, 0x404000, 0x202000, 0x00C0C0, 0x008080, 0x004040, 0x002020,
    // 25: the basic set with pure blue
    0x000000, 0x000080, 0x008000, 0x008080, 0x800000, 0x800080, 0x808000, 0xC0C0C0,
    0x707070, 0x0000FF, 0x00FF00, 0x00FFFF, 0xFF0000, 0xFF00FF, 0xFFFF00, 0xFFFFFF,
    // 41: light accents
    0xFFA6E4, 0xFFFFFB, 0x6BB5FF, 0xFFC735, 0xCFFF26, 0xFFA2A2, 0xD5FC98, 0x628B8B, 0x99D9EA, 0xEFE4B0, 0xFF741D,
    // 52: greys
    0xCCCCCC, 0xC0C0C0, 0x969696, 0x808080,
};
// clang-format on

constexpr int kChannelColorOrder[ChannelColorCount()] = {14, 11, 10, 13, 9, 51, 41, 42, 43, 44, 45, 46, 47, 48, 49, 50};

}  // namespace

QColor ColorFromTable(int index) {
    return QColor::fromRgb(kColorTable[index >= 0 && index < kColorTableSize ? index : 0]);
}

QColor ChannelColor(int channel) {
    return ColorFromTable(kChannelColorOrder[static_cast<unsigned>(channel) % ChannelColorCount()]);
}
