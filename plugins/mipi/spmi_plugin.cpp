#include <algorithm>

#include <QtGlobal>

#include "plugins/kit/decoder_plugin.h"
#include "plugins/kit/palette.h"
#include "plugins/kit/ui/settings_dialog.h"
#include "plugins/kit/value_format.h"
#include "plugins/mipi/spmi_bus.h"

namespace spmi {
namespace {

using Palette = kit::CColorPicker;

/// Version 2.0, and the two words that the validation set-up stores with it.
constexpr uint32_t kDefaultSettings[] = {kVersion2 << kVersionShift, 911'511'968, 30'898};
constexpr const char* kInputNames[mipi::kInputCount] = {"SCLK", "SDATA"};

constexpr kit::SettingField kVersionField{.word = 0, .shift = kVersionShift, .bits = 1};
constexpr const char* kVersions[] = {"v1.0", "v2.0"};
constexpr kit::SettingRow kSettings[] = {
    {QT_TRANSLATE_NOOP("DecoderSettings", "Version"), kit::SettingRow::Editor::Choice, kVersionField, kVersions}};

void Defaults(_PLUGINCFG& context) {
    std::ranges::copy(kDefaultSettings, context.pluginSettings);
}

kit::ItemLabel Label(const _PLUGINCFG& context, uint32_t code) {
    const bool brief = kit::WantsShortText(context);
    const auto mode = kit::ValueMode(context.displayFormat);
    const uint32_t value = code & 0xFFFF;
    const auto number = [&](const char* name, const char* shortName, int bits, int colour) {
        return kit::ItemLabel{(brief ? shortName : name) + kit::FormatValue(context.flags, value, mode, bits), colour};
    };
    switch (KindOf(code)) {
    case kStart: return {brief ? "SSC" : "Sequence Start", Palette::kGreen};
    case kSlaveAddress: return number("Slave Address: ", "SA:", 4, 1);
    case kCommand: return number("Command: ", "C:", 8, Palette::kCyan);
    case kRegisterAddress: return number("Address: ", "A:", 8, 2);
    case kData: return number("Data: ", "D:", 8, 3);
    case kParity:
        return value != 0 ? kit::ItemLabel{brief ? "P!" : "Parity Error", Palette::kRed} : kit::ItemLabel{"P", 7};
    case kBusPark: return {brief ? "BP" : "Bus Park", Palette::kViolet};
    case kAcknowledge: return value != 0 ? kit::ItemLabel{"ACK", 4} : kit::ItemLabel{"NACK", Palette::kRed};
    default: return {.text = "Idle", .idle = true};
    }
}

bool DecodeAndRows(_PLUGINCFG& context, kit::DecodeOutput& output);

constexpr kit::DecoderDescriptor kDecoder{
    .name = "MIPI SPMI",
    .inputNames = kInputNames,
    .defaults = Defaults,
    .decode = DecodeAndRows,
    .label = Label,
    .configure = kit::RunSettingsDialog,
    .settings = kSettings,
    .readsInOrder = true,
    .readsOnThreads = true,
    .reportsAfter = true,
};

bool DecodeAndRows(_PLUGINCFG& context, kit::DecodeOutput& output) {
    return DecodeWithRows(context, output, kDecoder);
}

}  // namespace
}  // namespace spmi

OSQ_EXPORT_DECODER(spmi::kDecoder)
OSQ_EXPORT_DELETE_NOTIFY()
