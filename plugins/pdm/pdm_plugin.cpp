#include <QtGlobal>

#include "plugins/kit/decoder_plugin.h"
#include "plugins/kit/ui/settings_dialog.h"
#include "plugins/pdm/pdm_bus.h"

namespace pdm {
namespace {

/// A mono microphone latched as the clock rises, 64 clocks a sample, 48 kHz when the audio rate counts.
constexpr uint32_t kDefaultMode = 0x4510'0031;
constexpr uint32_t kDefaultRates = 0x0430'12C0;
constexpr uint32_t kDefaultColour = 3;

constexpr const char* kInputNames[kInputCount] = {"CLK", "DATA"};
constexpr const char* kDecimationNames[] = {"x16",  "x24",  "x32",  "x48",  "x64",   "x96",  "x128",
                                            "x192", "x256", "x384", "x512", "x1024", "x2048"};
constexpr const char* kSampleRateSources[] = {QT_TRANSLATE_NOOP("DecoderSettings", "Decimation Rate"),
                                              QT_TRANSLATE_NOOP("DecoderSettings", "Audio Frequency")};

constexpr kit::SettingRow kSettings[] = {
    {QT_TRANSLATE_NOOP("DecoderSettings", "Latch On Rise"), kit::SettingRow::Editor::Check, kLatchOnRise},
    {QT_TRANSLATE_NOOP("DecoderSettings", "Latch On Fall"), kit::SettingRow::Editor::Check, kLatchOnFall},
    {QT_TRANSLATE_NOOP("DecoderSettings", "Sample Rate By"), kit::SettingRow::Editor::Choice, kByAudioRate,
     kSampleRateSources},
    {QT_TRANSLATE_NOOP("DecoderSettings", "Decimation Rate"), kit::SettingRow::Editor::Choice, kDecimationIndex,
     kDecimationNames},
    {QT_TRANSLATE_NOOP("DecoderSettings", "Audio Frequency (kHz)"),
     kit::SettingRow::Editor::Number,
     kAudioKhz,
     {},
     1,
     255},
    kit::ColourRow(QT_TRANSLATE_NOOP("DecoderSettings", "Samples"), kSampleColour),
};

void Defaults(_PLUGINCFG& context) {
    context.pluginSettings[kLatchOnRise.word] = kDefaultMode;
    context.pluginSettings[kAudioKhz.word] = kDefaultRates;
    kSampleColour.Set(context, kDefaultColour);
}

/// Integers print without the locale's marks.
std::string ValueText(int value) {
    return std::to_string(value);
}

kit::ItemLabel Label(const _PLUGINCFG& context, uint32_t code) {
    const Sample sample = ReadSample(code);
    if (!sample.left && !sample.right) {
        return {.text = "Idle", .idle = true};
    }
    std::string text;
    if (sample.left) {
        text = "L: " + ValueText(*sample.left);
    }
    if (sample.right) {
        text += (text.empty() ? "R: " : " R: ") + ValueText(*sample.right);
    }
    return {text, static_cast<int>(kSampleColour.Get(context))};
}

constexpr kit::DecoderDescriptor kDecoder{
    .name = "PDM",
    .inputNames = kInputNames,
    .defaults = Defaults,
    .decode = Decode,
    .label = Label,
    .configure = kit::RunSettingsDialog,
    .settings = kSettings,
};

}  // namespace
}  // namespace pdm

OSQ_EXPORT_DECODER(pdm::kDecoder)
OSQ_EXPORT_DELETE_NOTIFY()
