// The I2C section of the settings document.

#include <cmath>

#include "common/pattern/bit_pattern_text.h"
#include "common/validation/models/ev_i2c_struct.h"
#include "common/validation/models/ev_json_section.h"

namespace {

using namespace I2cTiming;
using namespace I2cVoltage;
using Trigger = EVI2C_TriggerBlock;

constexpr JsonWord kLines[] = {{"SCL", I2cLine::Scl}, {"SDA", I2cLine::Sda}};
constexpr JsonWord kFrequencyNames[] = {{"f_SCL", 0}};
// Existing files hold the data line's rise and fall time under "t_rCL" and "t_rDA".
constexpr JsonWord kTimingNames[] = {{"t_HD_STA", HoldStart},
                                     {"t_SU_STA", SetupStart},
                                     {"t_HD_DAT", HoldData},
                                     {"t_SU_DAT", SetupData},
                                     {"t_SU_STO", SetupStop},
                                     {"t_LOW", Low},
                                     {"t_HIGH", High},
                                     {"t_rCL", RiseData},
                                     {"t_rDA", FallData},
                                     {"t_BUF", BusFree},
                                     {"t_VD_DAT", ValidData},
                                     {"t_VD_ACK", ValidAck},
                                     {"t_CLK_STRETCH", ClockStretch}};
constexpr JsonWord kVoltageNames[] = {{"V_Low", ClockLow},  {"V_High", ClockHigh}, {"V_Low", DataLow},
                                      {"V_High", DataHigh}, {"V_Max", ClockMax},   {"V_Min", ClockMin},
                                      {"V_Max", DataMax},   {"V_Min", DataMin}};
constexpr JsonLimitGroup kLimitGroups[] = {{"frequency", EvGroup::Frequency, kFrequencyNames},
                                           {"time", EvGroup::Timing, kTimingNames},
                                           {"voltage", EvGroup::Voltage, kVoltageNames}};
constexpr JsonSectionFormat kFormat{kLines, kLimitGroups};

constexpr JsonWord kSpeedModes[] = {{"Standard Mode", I2cSpeedMode::Standard},
                                    {"Fast Mode", I2cSpeedMode::Fast},
                                    {"Fast Mode Plus", I2cSpeedMode::FastPlus},
                                    {"High Speed Mode", I2cSpeedMode::HighSpeed}};
constexpr JsonWord kAddressModes[] = {
    {"7-bit", I2cAddressMode::Bits7}, {"8-bit", I2cAddressMode::Bits8}, {"10-bit", I2cAddressMode::Bits10}};
// In both lists the digits stand for the opposite of the bit on the bus.
constexpr JsonWord kDirections[] = {{"Don't Care", BitCondition::Any}, {"Read", BitCondition::High},
                                    {"R", BitCondition::High},         {"0", BitCondition::High},
                                    {"Write", BitCondition::Low},      {"W", BitCondition::Low},
                                    {"1", BitCondition::Low}};
constexpr JsonWord kAcknowledges[] = {{"Don't Care", BitCondition::Any},
                                      {"ACK", BitCondition::Low},
                                      {"1", BitCondition::Low},
                                      {"NACK", BitCondition::High},
                                      {"0", BitCondition::High}};
constexpr JsonWord kTruths[] = {{"1", true}, {"true", true}};

constexpr int kHexadecimal = 16;

BitPattern ReadPattern(EvJsonReader& reader, const std::optional<QString>& text, int bits) {
    BitPattern pattern(bits);
    if (!text || (!text->isEmpty() && !TextToBits(pattern, *text))) {
        reader.Fail(EvJsonError::Value);
    }
    return pattern;
}

/// Calls `take` with the index and the rest of each member such as "2 A5h".
template <typename Take>
void ReadIndexed(EvJsonReader& reader, const std::vector<JsonValue>& members, Take take) {
    for (const JsonValue member : members) {
        const QString text = member.String().value_or(QString());
        bool isNumber = false;
        const int index = text.section(' ', 0, 0).toInt(&isNumber);
        if (!text.contains(' ') || !isNumber || index < 0 || index >= Trigger::kDataBytes) {
            return reader.Fail(EvJsonError::Value);
        }
        take(index, text.section(' ', 1));
    }
}

Trigger ReadTrigger(EvJsonReader& reader, JsonValue object, I2cAddressMode mode) {
    Trigger trigger;
    for (const char* key : {"address", "RW", "addrAck", "ofsMode", "ofsByte", "dataByte", "dataAck"}) {
        if (object[key].IsPresent() && mode == I2cAddressMode::Bits10) {
            trigger.addressKind = Trigger::kLongAddress;
        }
    }
    if (object["address"].IsPresent()) {
        trigger.SetAddress(mode, ReadPattern(reader, object["address"].String(), AddressBits(mode)));
    }
    const BitCondition direction = reader.ReadJsonEnum(object["RW"], kDirections, BitCondition::Any);
    if (mode != I2cAddressMode::Bits8) {
        trigger.SetReadWrite(direction);
    }
    trigger.SetAddressAck(reader.ReadJsonEnum(object["addrAck"], kAcknowledges, BitCondition::Any));
    if (const JsonValue fixed = object["ofsMode"];
        fixed.IsBool() ? fixed.IsTrue() : reader.ReadJsonEnum(fixed, kTruths, false)) {
        trigger.SetFixedOffset(static_cast<uint8_t>(static_cast<int>(std::fmod(object["ofsByte"].Number(), 256))));
    }
    ReadIndexed(reader, object.Members("dataByte"),
                [&](int index, const QString& text) { trigger.SetData(index, ReadPattern(reader, text, 8)); });
    ReadIndexed(reader, object.Members("dataAck"), [&](int index, const QString& text) {
        const auto code = FindJsonWord(kAcknowledges, text, Qt::CaseInsensitive);
        trigger.SetDataAck(index, code ? static_cast<BitCondition>(*code) : BitCondition::Any);
    });
    return trigger;
}

void WriteTrigger(EvJsonWriter& writer, JsonWriter& out, const Trigger& trigger, I2cAddressMode mode) {
    out.AddString("address", BitsToText(trigger.Address(mode), kHexadecimal));
    writer.AddWord("RW", kDirections, mode == I2cAddressMode::Bits8 ? BitCondition::Any : trigger.ReadWrite());
    writer.AddWord("addrAck", kAcknowledges, trigger.AddressAck());
    out.AddBool("ofsMode", trigger.FixedOffset().has_value());
    out.AddReal("ofsByte", trigger.FixedOffset().value_or(0));
    for (int index = 0; index < Trigger::kDataBytes; ++index) {
        out.AddString("dataByte", QString::number(index) + ' ' + BitsToText(trigger.Data(index), kHexadecimal));
    }
    for (int index = 0; index < Trigger::kDataBytes; ++index) {
        out.AddString("dataAck", QString::number(index) + ' ' +
                                     writer.WordOf(kAcknowledges, static_cast<int>(trigger.DataAck(index))));
    }
}

}  // namespace

EvJsonError EVI2C_Struct::ReadJson(JsonValue root) {
    SetDefaults();
    EvJsonReader reader(*this, root, kFormat);
    general.workingVoltage = reader.WorkingVoltage(general.workingVoltage);
    general.SetSpeedMode(reader.ReadJsonEnum(reader.General("speedMode"), kSpeedModes, general.speedMode));
    reader.ReadLimits();
    general.addressMode = reader.ReadJsonEnum(root["decode"]["addressMode"], kAddressModes, general.addressMode);
    trigger = ReadTrigger(reader, root["trigger"], general.addressMode);
    reader.ReadChannels(general.workingVoltage);
    reader.ReadCapture();
    return reader.Error();
}

EvJsonError EVI2C_Struct::WriteJson(JsonWriter& root) {
    EvJsonWriter writer(*this, root, kFormat);
    writer.AddChannels();
    root.AddObject("decode", [&] { writer.AddWord("addressMode", kAddressModes, general.addressMode); });
    root.AddObject("trigger", [&] { WriteTrigger(writer, root, trigger, general.addressMode); });
    writer.AddValidation(general.workingVoltage, [&] { writer.AddWord("speedMode", kSpeedModes, general.speedMode); });
    return writer.Error();
}
