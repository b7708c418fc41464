#include <algorithm>
#include <optional>

#include <QtGlobal>

#include "plugins/kit/change_reader.h"
#include "plugins/kit/decoder_plugin.h"
#include "plugins/kit/ui/settings_dialog.h"
#include "plugins/kit/value_format.h"
#include "plugins/uart/uart_bus.h"

namespace uart {
namespace {

// The words as the validation set-up writes them: the rate and the idle level; the frame; the colours with the
// inversion of the data in bit 31.
constexpr kit::SettingField kBaudRate{0, 0, 30};
constexpr kit::SettingField kIdleLow{0, 30, 2};
constexpr kit::SettingField kStopBits{1, 5, 3};  ///< index i: 1 + i / 2 stop bits
constexpr kit::SettingField kParityField{1, 16, 3};
constexpr kit::SettingField kDataBits{1, 19, 5};  ///< index i: 4 + i data bits
constexpr kit::SettingField kFrameMarker{1, 24, 1};
constexpr kit::SettingField kInvertData{2, 31, 1};
constexpr kit::SettingField kMsbFirst = kit::OptionBit(1);
/// Clear: the rate is found from the line.
constexpr kit::SettingField kFixedRate = kit::OptionBit(5);
constexpr uint16_t kHostOptions = 0x000C;
constexpr uint32_t kDefaultColours = 0x6000'0A0A;
constexpr int kDataBitsOffset = 4;
constexpr int kMostDataBits = 16;

enum Colour { kStartColour, kDataColour, kParityColour, kStopColour, kErrorColour };
/// The colours are kept in settings word 2.
constexpr int kColourWord = 2;

constexpr kit::SettingField ColourField(Colour colour) {
    return kit::ColourNibble(kColourWord, colour);
}

constexpr const char* kInputNames[kInputCount] = {"RX"};
constexpr const char* kPolarities[] = {QT_TRANSLATE_NOOP("DecoderSettings", "Idle high"),
                                       QT_TRANSLATE_NOOP("DecoderSettings", "Idle low")};
constexpr const char* kRateSources[] = {QT_TRANSLATE_NOOP("DecoderSettings", "Auto Detect"),
                                        QT_TRANSLATE_NOOP("DecoderSettings", "Baud Rate")};
constexpr const char* kDataBitChoices[] = {"4", "5", "6", "7", "8", "9", "10", "11", "12", "13", "14", "15", "16"};
constexpr const char* kParities[] = {
    QT_TRANSLATE_NOOP("DecoderSettings", "None"), QT_TRANSLATE_NOOP("DecoderSettings", "Odd"),
    QT_TRANSLATE_NOOP("DecoderSettings", "Even"), QT_TRANSLATE_NOOP("DecoderSettings", "Mark"),
    QT_TRANSLATE_NOOP("DecoderSettings", "Space")};
constexpr const char* kStopBitChoices[] = {"1", "1.5", "2", "2.5", "3", "3.5", "4", "4.5"};
constexpr const char* kBitOrders[] = {QT_TRANSLATE_NOOP("DecoderSettings", "LSB first"),
                                      QT_TRANSLATE_NOOP("DecoderSettings", "MSB first")};

using Editor = kit::SettingRow::Editor;
constexpr kit::SettingRow kSettings[] = {
    {QT_TRANSLATE_NOOP("DecoderSettings", "Baud Rate Source"), Editor::Choice, kFixedRate, kRateSources},
    {QT_TRANSLATE_NOOP("DecoderSettings", "Baud Rate"), Editor::Number, kBaudRate, {}, 50, 100'000'000},
    {QT_TRANSLATE_NOOP("DecoderSettings", "Data Bits"), Editor::Choice, kDataBits, kDataBitChoices},
    {QT_TRANSLATE_NOOP("DecoderSettings", "Parity"), Editor::Choice, kParityField, kParities},
    {QT_TRANSLATE_NOOP("DecoderSettings", "Stop Bits"), Editor::Choice, kStopBits, kStopBitChoices},
    {QT_TRANSLATE_NOOP("DecoderSettings", "Polarity"), Editor::Choice, kIdleLow, kPolarities},
    {QT_TRANSLATE_NOOP("DecoderSettings", "Bit Order"), Editor::Choice, kMsbFirst, kBitOrders},
    {QT_TRANSLATE_NOOP("DecoderSettings", "Invert Bits"), Editor::Check, kInvertData},
    kit::ColourRow(QT_TRANSLATE_NOOP("DecoderSettings", "Start"), kColourWord, kStartColour),
    kit::ColourRow(QT_TRANSLATE_NOOP("DecoderSettings", "Data"), kColourWord, kDataColour),
    kit::ColourRow(QT_TRANSLATE_NOOP("DecoderSettings", "Parity"), kColourWord, kParityColour),
    kit::ColourRow(QT_TRANSLATE_NOOP("DecoderSettings", "Stop"), kColourWord, kStopColour),
    kit::ColourRow(QT_TRANSLATE_NOOP("DecoderSettings", "Error"), kColourWord, kErrorColour),
};

void Defaults(_PLUGINCFG& context) {
    context.pluginSettings[0] = 9600;
    context.pluginSettings[1] = 0;
    kDataBits.Set(context, 8 - kDataBitsOffset);
    kFrameMarker.Set(context, 1);
    context.pluginSettings[2] = kDefaultColours;
    context.optionFlags = kHostOptions;
    kFixedRate.Set(context, 1);
}

Format FormatOf(const _PLUGINCFG& context) {
    return {.baudRate = kFixedRate.Get(context) != 0 ? double(kBaudRate.Get(context)) : 0,
            .dataBits = std::min(int(kDataBits.Get(context)) + kDataBitsOffset, kMostDataBits),
            .parity = Parity(std::min(kParityField.Get(context), uint32_t(Parity::Space))),
            .stopBits = 1 + kStopBits.Get(context) / 2.0,
            .idleLow = kIdleLow.Get(context) != 0,
            .msbFirst = kMsbFirst.Get(context) != 0,
            .invertData = kInvertData.Get(context) != 0};
}

kit::ItemLabel Label(const _PLUGINCFG& context, uint32_t code) {
    const bool brief = kit::WantsShortText(context);
    const auto word = [&](const char* text, const char* shortText, Colour colour) {
        return kit::ItemLabel{brief ? shortText : text, int(ColourField(colour).Get(context))};
    };
    switch (code & kKindMask) {
    case kStart: return word("Start", "S", kStartColour);
    case kData: {
        kit::ItemLabel label = word("Data: ", "", kDataColour);
        const int bits = FormatOf(context).dataBits;
        label.text += kit::FormatValue(context.flags, code >> kValueShift & ((1u << bits) - 1),
                                       kit::ValueMode(context.displayFormat), bits);
        return label;
    }
    case kParity:
        return code & kParityError ? word("Parity error", "PE", kErrorColour) : word("Parity", "P", kParityColour);
    case kStop: return code & kFrameError ? word("Frame error", "FE", kErrorColour) : word("Stop", "T", kStopColour);
    case kBreak: return word("Break", "BK", kErrorColour);
    default: return {.text = "Idle", .idle = true};
    }
}

constexpr kit::DecoderDescriptor kDecoder{
    .name = "UART(RS232)",
    .inputNames = kInputNames,
    .defaults = Defaults,
    .decode = Decode,
    .label = Label,
    .configure = kit::RunSettingsDialog,
    .settings = kSettings,
};

}  // namespace

bool Decode(_PLUGINCFG& context, kit::DecodeOutput& output) {
    const Format format = FormatOf(context);
    // A rate found from the line, or a wave whose end the host leaves open, needs a walk before the frames: its steps
    // are kept for the walk that reads them.
    const bool walksFirst = format.baudRate <= 0 || context.lastSample == 0;
    kit::KeptWalk walk;
    ShortestPulse shortest;
    int64_t end = 0;
    if (walksFirst) {
        kit::ChangeReader reader(context, kInputCount, {}, kOvProgressDone / 4, &walk);
        bool mark = reader.Level(kRx) != format.idleLow;
        shortest.Add({0, mark});
        while (reader.Next()) {
            end = reader.Position();
            if (const bool now = reader.Level(kRx) != format.idleLow; now != mark) {
                mark = now;
                shortest.Add({reader.Position(), mark});
            }
        }
        if (reader.Stopped())
            return false;
    }

    kit::ChangeReader reader(context, kInputCount, {}, kOvProgressDone / 2, walksFirst ? &walk : nullptr);
    std::optional<bool> mark;
    const ChangeFeed feed = [&](Change& change) {
        if (!mark) {
            mark = reader.Level(kRx) != format.idleLow;
            change = {0, *mark};
            return true;
        }
        while (reader.Next()) {
            if (const bool now = reader.Level(kRx) != format.idleLow; now != *mark) {
                mark = now;
                change = {reader.Position(), now};
                return true;
            }
        }
        return false;
    };
    // The last change need not be the end of the wave, which a host gives as its last sample.
    DecodeFrames(feed, std::max(end, context.lastSample) + 1, double(context.sampleRate), format, shortest.Samples(),
                 output.lane);
    return !reader.Stopped();
}

}  // namespace uart

OSQ_EXPORT_DECODER(uart::kDecoder)
OSQ_EXPORT_DELETE_NOTIFY()
