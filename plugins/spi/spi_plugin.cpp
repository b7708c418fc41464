#include <algorithm>
#include <bit>

#include <QtGlobal>

#include "plugins/kit/decoder_plugin.h"
#include "plugins/kit/palette.h"
#include "plugins/kit/ui/settings_dialog.h"
#include "plugins/kit/value_format.h"
#include "plugins/spi/spi_bus.h"

namespace spi {
namespace {

constexpr int kDefaultWordBits = 8;
constexpr uint16_t kDefaultOptions = kCsActiveLow | kMsbFirst | kHasChipSelect | kHasDataOut;

constexpr int kWordColour = kit::CColorPicker::kCyan;
constexpr int kEmptyFrameColour = kit::CColorPicker::kViolet;

constexpr const char* kInputNames[kInputCount] = {"CS", "SDI", "SDO", "SCLK"};

constexpr auto kWordSizes = [] {
    std::array<const char*, kWordSizeBits + 1> sizes{};
    constexpr const char* kTexts[] = {"4",  "5",  "6",  "7",  "8",  "9",  "10", "11", "12", "13", "14",
                                      "15", "16", "17", "18", "19", "20", "21", "22", "23", "24", "25",
                                      "26", "27", "28", "29", "30", "31", "32", "33", "34", "35"};
    std::ranges::copy(kTexts, sizes.begin());
    return sizes;
}();

constexpr kit::SettingRow kSettings[] = {
    {QT_TRANSLATE_NOOP("DecoderSettings", "Chip Select"), kit::SettingRow::Editor::Check,
     kit::OptionBit(kHasChipSelectBit)},
    {QT_TRANSLATE_NOOP("DecoderSettings", "CS Active Low"), kit::SettingRow::Editor::Check,
     kit::OptionBit(kCsActiveLowBit)},
    {QT_TRANSLATE_NOOP("DecoderSettings", "SDO"), kit::SettingRow::Editor::Check, kit::OptionBit(kHasDataOutBit)},
    {QT_TRANSLATE_NOOP("DecoderSettings", "MSB First"), kit::SettingRow::Editor::Check, kit::OptionBit(kMsbFirstBit)},
    {QT_TRANSLATE_NOOP("DecoderSettings", "Word Size"),
     kit::SettingRow::Editor::Choice,
     {.word = kWordSizeWord, .shift = 0, .bits = std::bit_width(kWordSizeBits)},
     kWordSizes},
};

void Defaults(_PLUGINCFG& context) {
    std::ranges::copy(SettingsWords(kDefaultWordBits), context.pluginSettings);
    context.optionFlags |= kDefaultOptions;
}

kit::ItemLabel Label(const _PLUGINCFG& context, std::span<const uint32_t> codes) {
    if (codes.front() == kEmptyFrame)
        return {kit::WantsShortText(context) ? "E" : "Empty Frame", kEmptyFrameColour};
    const Format format = FormatOf(context);
    const int values = ValueItems(format.wordBits);
    if (std::ssize(codes) < 1 + values || codes.front() != kWord)
        return {.text = "Idle", .idle = true};
    // Line 0 is the data line, 1 SDO.
    const auto value = [&](int line) {
        const uint64_t high = values > 2 ? codes[3 + size_t(line)] : 0;
        return kit::FormatWide(context.flags, high << 32 | codes[1 + size_t(line)],
                               kit::ValueMode(context.displayFormat), format.wordBits);
    };
    if (!format.hasDataOut)
        return {value(0), kWordColour};
    if (kit::WantsShortText(context))
        return {value(0) + '/' + value(1), kWordColour};
    return {"SDI: " + value(0) + " SDO: " + value(1), kWordColour};
}

kit::ItemLabel LoneLabel(const _PLUGINCFG& context, uint32_t code) {
    return Label(context, std::span(&code, 1));
}

constexpr kit::DecoderDescriptor kDecoder{
    .name = "SPI",
    .inputNames = kInputNames,
    .defaults = Defaults,
    .decode = Decode,
    .label = LoneLabel,
    .groupLabel = Label,
    .configure = kit::RunSettingsDialog,
    .settings = kSettings,
};

}  // namespace
}  // namespace spi

OSQ_EXPORT_DECODER(spi::kDecoder)
OSQ_EXPORT_DELETE_NOTIFY()
