#include <QtGlobal>

#include "plugins/i2s/i2s_bus.h"
#include "plugins/kit/change_reader.h"
#include "plugins/kit/decoder_plugin.h"
#include "plugins/kit/palette.h"
#include "plugins/kit/report_writer.h"
#include "plugins/kit/ui/settings_dialog.h"
#include "plugins/kit/value_format.h"

namespace i2s {
namespace {

/// 16 bits of I2S, MSB first, sampled as SCK rises.
constexpr uint32_t kDefaultFormat = FormatWord(uint32_t(Mode::I2s), 16, true, true, true);

enum Colour { kLeftColour = 2, kRightColour = 5 };

constexpr const char* kInputNames[kInputCount] = {"SCK", "WS", "SD"};
constexpr const char* kModes[] = {"I2S", QT_TRANSLATE_NOOP("DecoderSettings", "Left Justified"), "PCM", "TDM"};
constexpr const char* kBitOrders[] = {QT_TRANSLATE_NOOP("DecoderSettings", "LSB First"),
                                      QT_TRANSLATE_NOOP("DecoderSettings", "MSB First")};
constexpr const char* kEdges[] = {QT_TRANSLATE_NOOP("DecoderSettings", "Falling"),
                                  QT_TRANSLATE_NOOP("DecoderSettings", "Rising")};
constexpr const char* kPolarities[] = {QT_TRANSLATE_NOOP("DecoderSettings", "Inverted"),
                                       QT_TRANSLATE_NOOP("DecoderSettings", "Standard")};

constexpr kit::SettingRow kSettings[] = {
    {QT_TRANSLATE_NOOP("DecoderSettings", "Mode"), kit::SettingRow::Editor::Choice, kMode, kModes},
    {QT_TRANSLATE_NOOP("DecoderSettings", "Data Bits"),
     kit::SettingRow::Editor::Number,
     kDataBits,
     {},
     1,
     kMaxDataBits},
    {QT_TRANSLATE_NOOP("DecoderSettings", "Bit Order"), kit::SettingRow::Editor::Choice, kMsbFirst, kBitOrders},
    {QT_TRANSLATE_NOOP("DecoderSettings", "Sampling Edge"), kit::SettingRow::Editor::Choice, kRisingEdge, kEdges},
    {QT_TRANSLATE_NOOP("DecoderSettings", "WS Polarity"), kit::SettingRow::Editor::Choice, kUsualPolarity, kPolarities},
};

void Defaults(_PLUGINCFG& context) {
    context.pluginSettings[0] = kDefaultFormat;
}

/// `code` is the word's first item, which has its channel and slot.
kit::ItemLabel WordLabel(const _PLUGINCFG& context, uint32_t code, uint32_t value) {
    const int bits = DataBits(context);
    const bool right = (code & kRightChannel) != 0;
    std::string text = right ? "R: " : "L: ";
    // TDM has no left and right, but numbered slots.
    if (static_cast<Mode>(kMode.Get(context)) == Mode::Tdm) {
        text = (kit::WantsShortText(context) ? "" : "Slot ") + std::to_string(code >> kSlotShift & kSlotMask) + ": ";
    }
    text += kit::FormatValue(context.flags, value, kit::ValueMode(context.displayFormat), bits);
    return {text, right ? kRightColour : kLeftColour};
}

/// A long word is drawn by its value, the last of its items, whose channel only the report knows.
kit::ItemLabel Label(const _PLUGINCFG& context, uint32_t code) {
    const bool wide = DataBits(context) > kNarrowBits;
    if (code == kIdle) {
        return {.text = "Idle", .idle = true};
    }
    if (!wide && (code & kKindMask) == kWord) {
        return WordLabel(context, code, code & kNarrowValueMask);
    }
    if (wide) {
        return {kit::FormatValue(context.flags, code, kit::ValueMode(context.displayFormat), DataBits(context)),
                kLeftColour};
    }
    return {.text = "Idle", .idle = true};
}

/// A row for each word, with its channel.
void Report(const _PLUGINCFG& context, const kit::DecodeOutput& output, kit::ReportWriter& writer) {
    for (int colour = 0; colour < kit::CColorPicker::kCount; ++colour)
        writer.SetColor(colour, kit::CColorPicker::GetTextColor(colour), kit::CColorPicker::GetBackColor(colour));
    writer.SetColumnTitle(0, "Information");
    writer.WriteHeader();
    const kit::ItemList& items = output.lane;
    const bool wide = DataBits(context) > kNarrowBits;
    for (int64_t i = 0; i < items.Count() && !kit::StopRequested(context); ++i) {
        const uint32_t code = items.codes.At(i);
        if (code == kIdle || (code & kKindMask) == kIdle) {
            continue;
        }
        uint32_t value = code & kNarrowValueMask;
        if (wide) {
            if (i + 2 >= items.Count()) {
                break;
            }
            value = items.codes.At(i + 2);
            i += 2;
        }
        const kit::ItemLabel label = WordLabel(context, code, value);
        writer.BeginRow(items.positions.At(i));
        writer.SetColumnColor(0, label.colour);
        writer.SetColumnName(0, label.text);
        writer.WriteRow();
    }
}

constexpr kit::DecoderDescriptor kDecoder{
    .name = "I2S",
    .inputNames = kInputNames,
    .defaults = Defaults,
    .decode = Decode,
    .label = Label,
    .configure = kit::RunSettingsDialog,
    .settings = kSettings,
    .report = Report,
};

}  // namespace
}  // namespace i2s

OSQ_EXPORT_DECODER(i2s::kDecoder)
OSQ_EXPORT_DELETE_NOTIFY()
