#pragma once

#include <span>

#include "common/decode/buses/decoder_settings.h"
#include "common/decode/plugin_interface.h"

namespace kit {

/// Some bits of the settings that the host saves for a decode.
struct SettingField {
    /// As `word`: the option flags instead of a word of `pluginSettings`.
    static constexpr int kOptionFlags = -1;

    int word = 0;
    int shift = 0;
    int bits = 1;

    constexpr uint32_t Maximum() const { return ~0u >> (32 - bits); }

    uint32_t Get(const _PLUGINCFG& context) const { return Word(context) >> shift & Maximum(); }

    void Set(_PLUGINCFG& context, uint32_t value) const {
        const uint32_t changed = (Word(context) & ~(Maximum() << shift)) | (value & Maximum()) << shift;
        if (word == kOptionFlags)
            context.optionFlags = uint16_t(changed);
        else
            context.pluginSettings[word] = changed;
    }

private:
    uint32_t Word(const _PLUGINCFG& context) const {
        return word == kOptionFlags ? context.optionFlags : context.pluginSettings[word];
    }
};

constexpr SettingField OptionBit(int bit) {
    return {SettingField::kOptionFlags, bit};
}

/// Colour `slot` of the palette indexes that a decoder keeps in one settings word, four bits each.
constexpr SettingField ColourNibble(int word, int slot) {
    return {word, 4 * slot, 4};
}

/// A new decode starts with all its settings 0. Defaults and dialogs set this bit.
inline constexpr SettingField kInitialised = OptionBit(kDecoderInitialisedBit);

/// One line of the kit's settings dialog. Its texts are translated in the context "DecoderSettings", so mark them
/// with QT_TRANSLATE_NOOP("DecoderSettings", ...) for the catalogues.
struct SettingRow {
    enum class Editor { Check, Choice, Number, Colour };

    const char* label;
    Editor editor;
    SettingField field;
    std::span<const char* const> choices = {};  ///< Choice: the field holds the index
    int minimum = 0;                            ///< Number
    int maximum = 0;                            ///< Number
};

constexpr SettingRow ColourRow(const char* label, SettingField field) {
    return {label, SettingRow::Editor::Colour, field};
}

/// The row for colour `slot` of settings word `word`.
constexpr SettingRow ColourRow(const char* label, int word, int slot) {
    return ColourRow(label, ColourNibble(word, slot));
}

}  // namespace kit
