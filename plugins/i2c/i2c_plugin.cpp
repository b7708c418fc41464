#include <algorithm>

#include <QtGlobal>

#include "plugins/i2c/i2c_bus.h"
#include "plugins/kit/decoder_plugin.h"
#include "plugins/kit/ui/settings_dialog.h"
#include "plugins/kit/value_format.h"

namespace i2c {
namespace {

/// Word 1 holds the colours; the other two words are what the validation set-ups store, and are not read.
constexpr uint32_t kDefaultSettings[] = {0x8000'0E00, 0xAB8C'F645, 17};

enum Colour {
    kAddressColour,
    kDirectionColour,
    kWriteColour,
    kNackColour,
    kStartColour,
    kStopColour,
    kAckColour,
    kReadColour
};

/// The colours are kept in settings word 1.
constexpr int kColourWord = 1;

constexpr kit::SettingField ColourField(Colour colour) {
    return kit::ColourNibble(kColourWord, colour);
}

constexpr const char* kInputNames[kInputCount] = {"SCL", "SDA"};

constexpr kit::SettingRow kSettings[] = {
    kit::ColourRow(QT_TRANSLATE_NOOP("DecoderSettings", "Start"), kColourWord, kStartColour),
    kit::ColourRow(QT_TRANSLATE_NOOP("DecoderSettings", "Address"), kColourWord, kAddressColour),
    kit::ColourRow(QT_TRANSLATE_NOOP("DecoderSettings", "Read/Write"), kColourWord, kDirectionColour),
    kit::ColourRow(QT_TRANSLATE_NOOP("DecoderSettings", "Data Write"), kColourWord, kWriteColour),
    kit::ColourRow(QT_TRANSLATE_NOOP("DecoderSettings", "Data Read"), kColourWord, kReadColour),
    kit::ColourRow(QT_TRANSLATE_NOOP("DecoderSettings", "ACK"), kColourWord, kAckColour),
    kit::ColourRow(QT_TRANSLATE_NOOP("DecoderSettings", "NACK"), kColourWord, kNackColour),
    kit::ColourRow(QT_TRANSLATE_NOOP("DecoderSettings", "Stop"), kColourWord, kStopColour),
};

void Defaults(_PLUGINCFG& context) {
    std::ranges::copy(kDefaultSettings, context.pluginSettings);
}

kit::ItemLabel Label(const _PLUGINCFG& context, uint32_t code) {
    const bool brief = kit::WantsShortText(context);
    const bool bit = code & 1;
    const auto word = [&](const char* text, const char* shortText, Colour colour) {
        return kit::ItemLabel{brief ? shortText : text, int(ColourField(colour).Get(context))};
    };
    const auto number = [&](const char* name, int bits, Colour colour, uint32_t value) {
        kit::ItemLabel label = word(name, "", colour);
        label.text += kit::FormatValue(context.flags, value, kit::ValueMode(context.displayFormat), bits);
        return label;
    };
    constexpr int kTenBits = 10;

    switch (code & kKindMask) {
    case kStart: return bit ? word("Repeated Start", "Sr", kStartColour) : word("Start", "S", kStartColour);
    case kAddress:
        return code & kTenBitAddress ? number("Address: ", kTenBits, kAddressColour, code >> kTenBitShift & 0x3FF)
                                     : number("Address: ", 7, kAddressColour, uint8_t(code));
    case kAddressLow: return number("Address (low): ", 8, kAddressColour, uint8_t(code));
    case kDirection: return bit ? word("Read", "R", kDirectionColour) : word("Write", "W", kDirectionColour);
    case kAck: return bit ? word("NACK", "N", kNackColour) : word("ACK", "A", kAckColour);
    case kDataWrite: return number("Data Write: ", 8, kWriteColour, uint8_t(code));
    case kDataRead: return number("Data Read: ", 8, kReadColour, uint8_t(code));
    case kStop: return word("Stop", "P", kStopColour);
    default: return {.text = "Idle", .idle = true};
    }
}

constexpr kit::DecoderDescriptor kDecoder{
    .name = DECODER_NAME,
    .inputNames = kInputNames,
    .defaults = Defaults,
    .decode = Decode,
    .label = Label,
    .configure = kit::RunSettingsDialog,
    .settings = kSettings,
};

}  // namespace
}  // namespace i2c

OSQ_EXPORT_DECODER(i2c::kDecoder)
OSQ_EXPORT_DELETE_NOTIFY()
