#include <algorithm>

#include "plugins/kit/decoder_plugin.h"
#include "plugins/kit/palette.h"
#include "plugins/kit/ui/settings_dialog.h"
#include "plugins/kit/value_format.h"
#include "plugins/mipi/rffe_bus.h"

namespace rffe {
namespace {

using Palette = kit::CColorPicker;

/// The words that the validation set-up passes; the decoder reads none of them.
constexpr uint32_t kDefaultSettings[] = {0x7654'3200, 0x7654'3210};
constexpr const char* kInputNames[mipi::kInputCount] = {"SCLK", "SDATA"};

void Defaults(_PLUGINCFG& context) {
    std::ranges::copy(kDefaultSettings, context.pluginSettings);
}

kit::ItemLabel Label(const _PLUGINCFG& context, uint32_t code) {
    const bool brief = kit::WantsShortText(context);
    const auto mode = kit::ValueMode(context.displayFormat);
    const std::string parity = (code & Code::kParityError) != 0 ? (brief ? "!" : " (parity error)") : "";
    const auto byte = [&](const char* name, const char* shortName, int colour) {
        return kit::ItemLabel{
            (brief ? shortName : name) + kit::FormatValue(context.flags, code & 0xFF, mode, 8) + parity, colour};
    };
    switch (KindOf(code)) {
    case Kind::Start: return {brief ? "SSC" : "Sequence Start", Palette::kGreen};
    case Kind::Command: {
        const uint32_t slave = code >> 26 & 0xF;
        const uint32_t command = code >> 16 & 0xFF;
        const std::string text = brief ? "C:" + kit::Hex(command, 8)
                                       : "Slave " + kit::Hex(slave, 4) + "h Command " + kit::Hex(command, 8) + "h";
        return {text + parity, Palette::kCyan};
    }
    case Kind::Address: return byte("Address: ", "A:", 2);
    case Kind::Data: return byte("Data: ", "D:", 3);
    case Kind::ReadData: return byte("Read Data: ", "R:", 4);
    case Kind::BusPark: return {brief ? "BP" : "Bus Park", Palette::kViolet};
    default: return {.text = "Idle", .idle = true};
    }
}

bool DecodeAndRows(_PLUGINCFG& context, kit::DecodeOutput& output);

constexpr kit::DecoderDescriptor kDecoder{
    .name = "MIPI RFFE",
    .inputNames = kInputNames,
    .defaults = Defaults,
    .decode = DecodeAndRows,
    .label = Label,
    .configure = kit::RunSettingsDialog,
    .readsInOrder = true,
    .readsOnThreads = true,
    .reportsAfter = true,
};

bool DecodeAndRows(_PLUGINCFG& context, kit::DecodeOutput& output) {
    return DecodeWithRows(context, output, kDecoder);
}

}  // namespace
}  // namespace rffe

OSQ_EXPORT_DECODER(rffe::kDecoder)
OSQ_EXPORT_DELETE_NOTIFY()
