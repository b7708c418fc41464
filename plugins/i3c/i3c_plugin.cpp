#include <algorithm>

#include <QtGlobal>

#include "plugins/i3c/i3c_bus.h"
#include "plugins/kit/decoder_plugin.h"
#include "plugins/kit/palette.h"
#include "plugins/kit/ui/settings_dialog.h"
#include "plugins/kit/value_format.h"

namespace i3c {
namespace {

enum Colour { kConditionColour, kAddressColour, kCommandColour, kWriteColour, kReadColour, kAckColour, kHdrColour };

constexpr kit::SettingField ColourField(Colour colour) {
    return kit::ColourNibble(kColourWord, colour);
}

constexpr const char* kInputNames[kInputCount] = {"SCL", "SDA"};

constexpr int kAddressBits = 7;

constexpr kit::SettingRow kSettings[] = {
    kit::ColourRow(QT_TRANSLATE_NOOP("DecoderSettings", "Start/Stop"), kColourWord, kConditionColour),
    kit::ColourRow(QT_TRANSLATE_NOOP("DecoderSettings", "Address"), kColourWord, kAddressColour),
    kit::ColourRow(QT_TRANSLATE_NOOP("DecoderSettings", "Command"), kColourWord, kCommandColour),
    kit::ColourRow(QT_TRANSLATE_NOOP("DecoderSettings", "Data Write"), kColourWord, kWriteColour),
    kit::ColourRow(QT_TRANSLATE_NOOP("DecoderSettings", "Data Read"), kColourWord, kReadColour),
    kit::ColourRow(QT_TRANSLATE_NOOP("DecoderSettings", "ACK/T"), kColourWord, kAckColour),
    kit::ColourRow(QT_TRANSLATE_NOOP("DecoderSettings", "HDR"), kColourWord, kHdrColour),
};

struct FieldText {
    Field field;
    const char* text;
    const char* shortText;
    Colour colour;
    int bits;
};

constexpr FieldText kFields[] = {
    {kReadWrite, "R/W: ", "", kAddressColour, 1},
    {kAck, "ACK/T: ", "", kAckColour, 1},
    {kLegacyAddress, "I2C Address: ", "", kAddressColour, kAddressBits},
    {kAddress, "Address: ", "", kAddressColour, kAddressBits},
    {kBroadcast, "Broadcast: ", "", kAddressColour, kAddressBits},
    {kHotJoin, "Hot-Join: ", "", kAddressColour, kAddressBits},
    {kWriteData, "Data Write: ", "", kWriteColour, 8},
    {kReadData, "Data Read: ", "", kReadColour, 8},
    {kCommand, "CCC: ", "", kCommandColour, 8},
    {kProvisionalId, "PID: ", "", kReadColour, 8},
    {kCharacteristics, "BCR: ", "", kReadColour, 8},
    {kDeviceCharacteristics, "DCR: ", "", kReadColour, 8},
    {kDynamicAddress, "Dynamic Address: ", "", kWriteColour, 8},
    {kDdrCommand, "HDR Command: ", "", kHdrColour, 8},
    {kDdrData, "HDR Data: ", "", kHdrColour, 8},
    {kDdrCrc, "HDR CRC: ", "", kHdrColour, 8},
    {kBulkHeader, "HDR-BT Header: ", "", kHdrColour, 8},
    {kBulkData, "HDR-BT Data: ", "", kHdrColour, 8},
    {kBulkCrc, "HDR-BT CRC: ", "", kHdrColour, 8},
    {kTernaryCommand, "HDR-TS Command: ", "", kHdrColour, 8},
    {kTernaryData, "HDR-TS Data: ", "", kHdrColour, 8},
};

void Defaults(_PLUGINCFG& context) {
    std::ranges::copy(kDefaultSettings, context.pluginSettings);
}

kit::ItemLabel StateLabel(uint32_t code) {
    constexpr const char* kKinds[] = {"SDR", "SDR", "HDR-DDR", "HDR-TSP", "HDR-TSL", "HDR-BT"};
    const uint32_t kind = code >> kKindShift & 0x3F;
    std::string text = kind < std::size(kKinds) ? kKinds[kind] : "HDR";
    text += (code & 3) == kPushPull ? " Push-Pull" : " Open Drain";
    if (code & kTargetDrives) {
        text += " (Target)";
    }
    return {text, 0};
}

kit::ItemLabel Label(const _PLUGINCFG& context, uint32_t code) {
    if (context.optionFlags == kStateWords) {
        return StateLabel(code);
    }
    const bool brief = kit::WantsShortText(context);
    const auto colour = [&](Colour which) { return static_cast<int>(ColourField(which).Get(context)); };
    if (code & kContext) {
        switch (code & 0xFFFFFF) {
        case kStart: return {brief ? "S" : "Start", colour(kConditionColour)};
        case kRestart: return {brief ? "Sr" : "Repeated Start", colour(kConditionColour)};
        case kStop: return {brief ? "P" : "Stop", colour(kConditionColour)};
        default: return {.text = "Idle", .idle = true};  // a field's text is on its bit item, at the same place
        }
    }
    const auto field = static_cast<Field>(code >> kFieldShift & 0xFF);
    const auto found = std::ranges::find(kFields, field, &FieldText::field);
    if (!(code & kBit) || found == std::end(kFields)) {
        return {.text = "Idle", .idle = true};
    }
    kit::ItemLabel label{brief ? found->shortText : found->text, colour(found->colour)};
    // A header's byte ends in its R/W bit, which has an item of its own: the address is the seven bits above it.
    const uint8_t value = found->bits == kAddressBits ? uint8_t(code) >> 1 : uint8_t(code);
    label.text += kit::FormatValue(context.flags, value, kit::ValueMode(context.displayFormat), found->bits);
    if (field == kAck && (code & kParityError) != 0) {
        label.text += brief ? " PE" : " Parity Error";
        label.colour = kit::CColorPicker::kRed;
    }
    return label;
}

constexpr kit::DecoderDescriptor kDecoder{
    .name = "I3C",
    .inputNames = kInputNames,
    .defaults = Defaults,
    .decode = Decode,
    .label = Label,
    .configure = kit::RunSettingsDialog,
    .settings = kSettings,
};

}  // namespace
}  // namespace i3c

OSQ_EXPORT_DECODER(i3c::kDecoder)
OSQ_EXPORT_DELETE_NOTIFY()
