// The SPI section of the settings document, in its 4-wire and 3-wire forms.

#include <cmath>

#include "common/pattern/bit_pattern_text.h"
#include "common/validation/models/ev_json_section.h"
#include "common/validation/models/ev_spi_struct.h"

namespace {

using namespace SpiTiming;
using General = EVSPI_GeneralBlock;
using Trigger = EVSPI_TriggerBlock;

constexpr const char* kThreeWireName = "3-wire SPI";

constexpr JsonWord kFrequencyNames[] = {{"f_SCLK", 0}};
constexpr JsonWord kVoltageNames[] = {{"V_Low", SpiVoltage::Low}, {"V_High", SpiVoltage::High}};

constexpr JsonWord kFourWireLines[] = {
    {"SCLK", SpiLine::Sclk}, {"CS", SpiLine::Cs}, {"SDI", SpiLine::In}, {"SDO", SpiLine::Out}};
constexpr JsonWord kFourWireTimingNames[] = {
    {"t_SU_SDI", SetupIn},  {"t_HD_SDI", HoldIn}, {"t_DUTY", Duty},      {"t_HD_SDO", HoldOut}, {"t_DIO", DelayIn},
    {"t_SU_SDO", SetupOut}, {"t_HIGH", High},     {"t_D", DelayOut},     {"t_LOW", Low},        {"t_SU_CS", SetupCs},
    {"t_HD_CS", HoldCs},    {"t_CS", Deselect},   {"t_CLKr", RiseClock}, {"t_CLKf", FallClock}};
constexpr JsonLimitGroup kFourWireLimits[] = {{"frequency", EvGroup::Frequency, kFrequencyNames},
                                              {"time", EvGroup::Timing, kFourWireTimingNames, {}, Duty},
                                              {"voltage", EvGroup::Voltage, kVoltageNames}};
constexpr JsonSectionFormat kFourWire{kFourWireLines, kFourWireLimits};

constexpr JsonWord kThreeWireLines[] = {{"SCLK", SpiLine::Sclk}, {"CS", SpiLine::Cs}, {"SDA", SpiLine::In}};
constexpr JsonWord kThreeWireTimingNames[] = {{"t_SU_SDA", SetupIn}, {"t_HD_SDA", HoldIn}, {"t_DUTY", Duty},
                                              {"t_DIO", DelayIn},    {"t_HD_CS", HoldCs},  {"t_SU_CS", SetupCs},
                                              {"t_HIGH", High},      {"t_CS", Deselect},   {"t_LOW", Low},
                                              {"t_CLKr", RiseClock}, {"t_CLKf", FallClock}};
constexpr JsonLimitGroup kThreeWireLimits[] = {{"frequency", EvGroup::Frequency, kFrequencyNames},
                                               {"time", EvGroup::Timing, kThreeWireTimingNames, {}, Duty},
                                               {"voltage", EvGroup::Voltage, kVoltageNames}};
constexpr JsonSectionFormat kThreeWire{kThreeWireLines, kThreeWireLimits};

constexpr JsonWord kChipSelects[] = {{"active high", false}, {"active low", true}};
constexpr JsonWord kEdges[] = {{"rising", false}, {"falling", true}};
constexpr JsonWord kBitOrders[] = {{"MSB first", false}, {"LSB first", true}};
constexpr JsonWord kDataPins[] = {{"SDI", SpiDataPin::In}, {"SDO", SpiDataPin::Out}, {"Dual Data", SpiDataPin::Dual}};

constexpr int kHexadecimal = 16;
constexpr uint8_t kDefaultWordSize = 8;

void ReadDecode(EvJsonReader& reader, JsonValue decode, General& general, bool threeWire) {
    general.spiType = threeWire ? SpiType::ThreeWire : SpiType::FourWire;
    general.SetFlag(General::kCsActiveLow, reader.ReadJsonEnum(decode["edgeChipSelect"], kChipSelects, false));
    general.SetFlag(General::kInFalling, reader.ReadJsonEnum(decode[threeWire ? "edgeSDA" : "edgeSDI"], kEdges, false));
    general.SetFlag(General::kOutFalling, !threeWire && reader.ReadJsonEnum(decode["edgeSDO"], kEdges, false));
    general.SetFlag(General::kLsbFirst, reader.ReadJsonEnum(decode["bitOrder"], kBitOrders, false));
    const JsonValue wordSize = decode["wordSize"];
    general.wordSize = !wordSize.IsPresent()  ? kDefaultWordSize
                       : wordSize.IsInteger() ? static_cast<uint8_t>(wordSize.Integer())
                                              : 0;
}

void ReadTrigger(EvJsonReader& reader, JsonValue object, Trigger& trigger, int wordSize, bool threeWire) {
    trigger.SetDataPin(threeWire ? SpiDataPin::In : reader.ReadJsonEnum(object["dataPin"], kDataPins, SpiDataPin::In));
    const JsonValue fixed = object["fixedOffset"];
    const bool hasOffset = fixed["enable"].IsTrue();
    trigger.SetFixedOffset(hasOffset);
    trigger.SetOffset(hasOffset && fixed["fixedOffset"].IsInteger() ? static_cast<int>(fixed["fixedOffset"].Integer())
                                                                    : 0);

    // An empty text leaves the pattern as the text before it left it.
    BitPattern pattern(BitPattern::kMaxLength);
    pattern.Resize(wordSize);
    const std::vector<JsonValue> words = object["data"].Elements();
    for (int index = 0; index < std::min<int>(std::ssize(words), Trigger::kDataWords); ++index) {
        if (const auto text = words[index].String()) {
            TextToBits(pattern, *text);
            trigger.SetData(index, pattern);
        }
    }
}

void WriteTrigger(EvJsonWriter& writer, JsonWriter& out, const Trigger& trigger, int wordSize, bool threeWire) {
    if (threeWire) {
        out.AddString("dataPin", "SDA");
    } else {
        writer.AddWord("dataPin", kDataPins, trigger.DataPin());
    }
    out.AddObject("fixedOffset", [&] {
        out.AddBool("enable", trigger.HasFixedOffset());
        out.AddInteger("fixedOffset", trigger.Offset());
    });
    out.AddArray("data", [&] {
        for (int index = 0; index < Trigger::kDataWords; ++index) {
            out.AddString(nullptr, BitsToText(trigger.Data(index, wordSize), kHexadecimal));
        }
    });
}

}  // namespace

EvJsonError EVSPI_Struct::ReadJson(JsonValue root) {
    const bool threeWire = root["protocol"].String() == QLatin1String(kThreeWireName);
    SetDefaults();
    EvJsonReader reader(*this, root, threeWire ? kThreeWire : kFourWire);
    general.workingVoltage = reader.WorkingVoltage(general.workingVoltage);
    if (const JsonValue clock = reader.General("clockSpeed"); clock.IsPresent()) {
        general.clockSpeed = static_cast<int64_t>(std::clamp(std::trunc(clock.Number()), -1.0, 9e18));
    }
    // A period is derived from the clock.
    if (general.clockSpeed <= 0) {
        reader.Fail(EvJsonError::Value);
        return reader.Error();
    }
    reader.ReadLimits();
    limits[kSpiLimitCarriedByte] = 2;
    ReadDecode(reader, root["decode"], general, threeWire);
    ReadTrigger(reader, root["trigger"], trigger, general.wordSize, threeWire);
    reader.ReadChannels(general.workingVoltage);
    reader.ReadCapture();
    return reader.Error();
}

EvJsonError EVSPI_Struct::WriteJson(JsonWriter& root) {
    if (general.spiType != SpiType::FourWire && general.spiType != SpiType::ThreeWire) {
        return EvJsonError::Unwritable;
    }
    const bool threeWire = general.spiType == SpiType::ThreeWire;
    EvJsonWriter writer(*this, root, threeWire ? kThreeWire : kFourWire);
    writer.AddChannels();
    root.AddObject("decode", [&] {
        writer.AddWord("edgeChipSelect", kChipSelects, general.HasFlag(General::kCsActiveLow));
        writer.AddWord(threeWire ? "edgeSDA" : "edgeSDI", kEdges, general.HasFlag(General::kInFalling));
        if (!threeWire) {
            writer.AddWord("edgeSDO", kEdges, general.HasFlag(General::kOutFalling));
        }
        writer.AddWord("bitOrder", kBitOrders, general.HasFlag(General::kLsbFirst));
        root.AddInteger("wordSize", general.wordSize);
    });
    root.AddObject("trigger", [&] { WriteTrigger(writer, root, trigger, general.wordSize, threeWire); });
    writer.AddValidation(general.workingVoltage, [&] { root.AddInteger("clockSpeed", general.clockSpeed); });
    return writer.Error();
}
