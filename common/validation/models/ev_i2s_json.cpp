// The I2S section of the settings document.

#include "common/pattern/bit_pattern_text.h"
#include "common/validation/models/ev_i2s_struct.h"
#include "common/validation/models/ev_json_section.h"

namespace {

using namespace I2sTiming;
using General = EVI2S_GeneralBlock;
using Trigger = EVI2S_TriggerBlock;

constexpr JsonWord kLines[] = {{"SCK", I2sLine::Sck}, {"WS", I2sLine::Ws}, {"SD", I2sLine::Sd}};
constexpr JsonWord kFrequencyNames[] = {{"f_SCK", 0}};
constexpr JsonWord kTimingNames[] = {{"t_HC", HighClock},       {"t_LC", LowClock},       {"t_h_WS", HoldWs},
                                     {"t_d_SCKWS", DelayWs},    {"t_R", RiseClock},       {"t_F", FallClock},
                                     {"t_duty_SCK", DutyClock}, {"t_d_SCKSD", DelayData}, {"t_s_WS", SetupWs},
                                     {"t_duty_WS", DutyWs},     {"t_s_SD", SetupData},    {"t_h_SD", HoldData}};
constexpr JsonWord kVoltageNames[] = {{"V_Low", I2sVoltage::Low}, {"V_High", I2sVoltage::High}};
constexpr JsonLimitGroup kLimitGroups[] = {{"frequency", EvGroup::Frequency, kFrequencyNames},
                                           {"time", EvGroup::Timing, kTimingNames},
                                           {"voltage", EvGroup::Voltage, kVoltageNames}};
constexpr JsonSectionFormat kFormat{kLines, kLimitGroups};

constexpr JsonWord kModes[] = {
    {"I2S", I2sMode::I2s}, {"Left Justified", I2sMode::LeftJustified}, {"PCM", I2sMode::Pcm}, {"TDM", I2sMode::Tdm}};
constexpr JsonWord kBitOrders[] = {{"MSB first", 0}, {"LSB first", 1}};
constexpr JsonWord kMethods[] = {{"Data Match", I2sTriggerMethod::DataMatch},
                                 {"Rising", I2sTriggerMethod::Rising},
                                 {"Falling", I2sTriggerMethod::Falling},
                                 {"Glitch", I2sTriggerMethod::Glitch},
                                 {"Mute", I2sTriggerMethod::Mute},
                                 {"Clip", I2sTriggerMethod::Clip}};
constexpr JsonWord kChannels[] = {
    {"Both", I2sAudioChannel::Both}, {"Left", I2sAudioChannel::Left}, {"Right", I2sAudioChannel::Right}};
constexpr JsonWord kCompares[] = {
    {"Equal", I2sCompare::Equal},        {"Not equal", I2sCompare::NotEqual}, {"Greater than", I2sCompare::GreaterThan},
    {"Less than", I2sCompare::LessThan}, {"In range", I2sCompare::InRange},   {"Out range", I2sCompare::OutRange}};

constexpr int kHexadecimal = 16;
constexpr int64_t kDurationFrames = 65'536;

/// Only the methods that look at words for a while have a duration.
bool HasDuration(I2sTriggerMethod method) {
    return method == I2sTriggerMethod::DataMatch || method == I2sTriggerMethod::Mute ||
           method == I2sTriggerMethod::Clip;
}

/// A member that is not a text is taken as absent; so is an empty text.
BitPattern ReadPattern(EvJsonReader& reader, JsonValue member, int dataBits) {
    BitPattern pattern(dataBits);
    if (const auto text = member.String(); text && !text->isEmpty() && !TextToBits(pattern, *text)) {
        reader.Fail(EvJsonError::Value);
    }
    return pattern;
}

void ReadGeneral(EvJsonReader& reader, General& general) {
    general.workingVoltage = reader.WorkingVoltage(general.workingVoltage);
    if (const JsonValue rate = reader.General("dataRate"); rate.IsPresent()) {
        general.dataRate = rate.Integer();
    }
    // The clock period follows from the rate.
    if (general.dataRate <= 0) {
        reader.Fail(EvJsonError::Value);
    }
    general.SetMode(reader.ReadJsonEnum(reader.General("mode"), kModes, I2sMode::I2s));
}

void ReadDecode(EvJsonReader& reader, JsonValue decode, General& general) {
    const int lsbFirst = reader.ReadJsonEnum(decode["bitOrder"], kBitOrders, 0);
    general.formatFlags = static_cast<uint8_t>(lsbFirst != 0 ? general.formatFlags | General::kLsbFirst
                                                             : general.formatFlags & ~General::kLsbFirst);
    if (const JsonValue bits = decode["dataBits"]; bits.IsPresent()) {
        const int64_t count = bits.Integer();
        if (count < 1 || count > General::kMaxDataBits) {
            return reader.Fail(EvJsonError::Value);
        }
        general.dataBitsLess1 = static_cast<uint8_t>(count - 1);
    }
}

void ReadTrigger(EvJsonReader& reader, JsonValue object, int dataBits, Trigger& trigger) {
    trigger = {};
    trigger.SetMethod(reader.ReadJsonEnum(object["method"], kMethods, I2sTriggerMethod::DataMatch));
    trigger.SetChannel(reader.ReadJsonEnum(object["channel"], kChannels, I2sAudioChannel::Both));
    if (const JsonValue duration = object["duration"]; duration.IsPresent()) {
        const int64_t frames = duration.Integer();
        if (frames < 1 || frames > kDurationFrames) {
            return reader.Fail(EvJsonError::Value);
        }
        trigger.durationLess1 = static_cast<uint16_t>(frames - 1);
    }
    const JsonValue pattern = object["pattern"];
    trigger.SetCompare(reader.ReadJsonEnum(pattern["compareMethod"], kCompares, I2sCompare::Equal));
    const bool range = trigger.IsRange();
    trigger.SetLower(ReadPattern(reader, pattern[range ? "lowerValue" : "value"], dataBits));
    trigger.SetUpper(range ? ReadPattern(reader, pattern["upperValue"], dataBits) : trigger.Lower(dataBits));
}

}  // namespace

EvJsonError EVI2S_Struct::ReadJson(JsonValue root) {
    SetDefaults();
    EvJsonReader reader(*this, root, kFormat);
    ReadGeneral(reader, general);
    reader.ReadLimits();
    ReadDecode(reader, root["decode"], general);
    ReadTrigger(reader, root["trigger"], general.DataBits(), trigger);
    reader.ReadChannels(general.workingVoltage);
    reader.ReadCapture();
    return reader.Error();
}

EvJsonError EVI2S_Struct::WriteJson(JsonWriter& root) {
    EvJsonWriter writer(*this, root, kFormat);
    writer.AddChannels();
    root.AddObject("decode", [&] {
        writer.AddWord("bitOrder", kBitOrders, (general.formatFlags & General::kLsbFirst) != 0 ? 1 : 0);
        root.AddInteger("dataBits", general.DataBits());
    });
    root.AddObject("trigger", [&] {
        writer.AddWord("method", kMethods, trigger.Method());
        writer.AddWord("channel", kChannels, trigger.Channel());
        if (HasDuration(trigger.Method())) {
            root.AddInteger("duration", int64_t{trigger.durationLess1} + 1);
        }
        root.AddObject("pattern", [&] {
            writer.AddWord("compareMethod", kCompares, trigger.Compare());
            const int bits = general.DataBits();
            if (trigger.IsRange()) {
                root.AddString("lowerValue", BitsToText(trigger.Lower(bits), kHexadecimal));
                root.AddString("upperValue", BitsToText(trigger.Upper(bits), kHexadecimal));
            } else {
                root.AddString("value", BitsToText(trigger.Lower(bits), kHexadecimal));
            }
        });
    });
    writer.AddValidation(general.workingVoltage, [&] {
        root.AddInteger("dataRate", general.dataRate);
        writer.AddWord("mode", kModes, general.mode);
    });
    return writer.Error();
}
