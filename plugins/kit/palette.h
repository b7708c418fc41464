#pragma once

#include <cstdint>

namespace kit {

/// The 16 colour pairs of decoded items, as 0xBBGGRR. Any other index is black on white.
class CColorPicker {
public:
    static constexpr int kCount = 16;

    // The entries that decoders use by their meaning.
    static constexpr int kViolet = 6;
    static constexpr int kGreen = 11;
    static constexpr int kCyan = 12;
    static constexpr int kRed = 14;
    static constexpr int kBlack = 15;

    static constexpr uint32_t GetBackColor(int index) {
        return index >= 0 && index < kCount ? kBackgrounds[index] : kWhiteColour;
    }
    static constexpr uint32_t GetTextColor(int index) { return index == kRed || index == kBlack ? kWhiteColour : 0; }

private:
    static constexpr uint32_t kWhiteColour = 0xFFFFFF;
    static constexpr uint32_t kBackgrounds[kCount] = {0x3099FF, 0x99CCFF, 0x99FFFF, 0xCCFFCC, 0xFFFFCC, 0xFFCC99,
                                                      0xFF99CC, 0xFFFFFF, 0xFF00FF, 0x00CCFF, 0x00FFFF, 0x00FF00,
                                                      0xFFFF00, 0xFFCC00, 0x3333E1, 0x000000};
};

}  // namespace kit
