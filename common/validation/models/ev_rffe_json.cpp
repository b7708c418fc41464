// The MIPI RFFE section of the settings document.

#include "common/validation/models/command_trigger_json.h"
#include "common/validation/models/ev_rffe_struct.h"

namespace {

using Trigger = EVRFFE_TriggerBlock;

constexpr JsonWord kLines[] = {{"SCLK", MipiLine::Sclk}, {"SDATA", MipiLine::Sdata}};
constexpr JsonWord kFrequencyNames[] = {{"f_SCLK", 0}};
constexpr JsonWord kVoltageNames[] = {{"V_Low", RffeVoltage::Low}, {"V_High", RffeVoltage::High}};

constexpr JsonWord kRanges[] = {{"Standard Frequency Range", RffeFrequencyRange::Standard},
                                {"Standard Frequency Range - 1/2 Sub-Rate", RffeFrequencyRange::StandardHalfRate},
                                {"Extended Frequency Range", RffeFrequencyRange::Extended},
                                {"Extended Frequency Range - 1/2 Sub-Rate", RffeFrequencyRange::ExtendedHalfRate}};
constexpr JsonWord kTestPoints[] = {{"BOM", 1}, {"non-BOM", 0}};
constexpr JsonWord kReadOperations[] = {{"Read", 0}, {"sRead", 1}};

/// The timing rows that `rows` selects, by their names.
std::vector<JsonWord> TimingNames(auto rows) {
    std::vector<JsonWord> names;
    for (int row = 0; row < kRffeTimingRows; ++row) {
        if (rows(row)) {
            names.emplace_back(RffeTimingName(row), row);
        }
    }
    return names;
}

struct Format {
    explicit Format(std::vector<JsonWord> timing)
        : timingNames(std::move(timing)),
          groups{{{"frequency", EvGroup::Frequency, kFrequencyNames},
                  {"time", EvGroup::Timing, timingNames},
                  {"voltage", EvGroup::Voltage, kVoltageNames}}},
          section{kLines, groups} {}

    std::vector<JsonWord> timingNames;
    std::array<JsonLimitGroup, 3> groups;
    JsonSectionFormat section;
};

void ReadTrigger(EvJsonReader& reader, JsonValue object, TriggerArea& area) {
    const CommandTriggerFormat& format = RffeTriggerFormat();
    ReadJsonCommand(reader, object, format, area);
    ReadJsonPattern(object["slaveAddress"], format.slave, area);
    ReadJsonPattern(object["registerLowerAddress"], format.lower, area);
    ReadJsonPattern(object["registerUpperAddress"], *format.upper, area);

    const JsonValue offset = object["fixedOffset"];
    const bool fixed = offset["enable"].IsTrue();
    const int flagsOffset = *format.offsetFlagsOffset;
    area[flagsOffset - 1] = fixed && offset["value"].IsInteger() ? static_cast<uint8_t>(offset["value"].Integer()) : 0;
    const int count = ReadJsonData(object, format, area);
    area[flagsOffset] = static_cast<uint8_t>((area[flagsOffset] & ~0x0F) | (fixed ? Trigger::kFixedOffset : 0) |
                                             ((count + 7) % 8) << Trigger::kDataCountShift);
}

void WriteTrigger(JsonWriter& out, const TriggerArea& area) {
    const CommandTriggerFormat& format = RffeTriggerFormat();
    const CommandRow* row = FindCommandRow(format, area[0], area[1]);
    if (row == nullptr) {
        return;
    }
    out.AddString("commandSequence", row->name);
    const int flagsOffset = *format.offsetFlagsOffset;
    out.AddObject("fixedOffset", [&] {
        out.AddBool("enable", (area[flagsOffset] & Trigger::kFixedOffset) != 0);
        out.AddInteger("value", area[flagsOffset - 1]);
    });
    if ((row->fields & CommandField::Slave) != 0) {
        out.AddString("slaveAddress", PatternToJson(area, format.slave));
    }
    if ((row->fields & CommandField::Lower) != 0) {
        out.AddString("registerLowerAddress", PatternToJson(area, format.lower));
    }
    if ((row->fields & CommandField::Upper) != 0) {
        out.AddString("registerUpperAddress", PatternToJson(area, *format.upper));
    }
    if (row->dataBytes > 0) {
        out.AddArray("data", [&] {
            for (int index = 0; index < row->dataBytes; ++index) {
                PatternPlace place = DataPlace(format, index);
                place.bits = DataBits(format, area[0]);
                out.AddString(nullptr, PatternToJson(area, place));
            }
        });
    }
}

}  // namespace

EvJsonError EVRFFE_Struct::ReadJson(JsonValue root) {
    SetDefaults();
    const Format format(TimingNames([](int) { return true; }));
    EvJsonReader reader(*this, root, format.section);
    general.workingVoltage = reader.WorkingVoltage(general.workingVoltage);
    SetRange(reader.ReadJsonEnum(reader.General("frequencyRange"), kRanges, RffeFrequencyRange::Standard));
    SetBom(reader.ReadJsonEnum(reader.General("testPoint"), kTestPoints, 1) != 0);
    general.readOperation =
        static_cast<uint8_t>(reader.ReadJsonEnum(reader.General("readOperation"), kReadOperations, 0));
    reader.ReadLimits();
    trigger = {};
    ReadTrigger(reader, root["trigger"], trigger);
    reader.ReadChannels(general.workingVoltage);
    reader.ReadCapture();
    return reader.Error();
}

EvJsonError EVRFFE_Struct::WriteJson(JsonWriter& root) {
    const Format format(
        TimingNames([this](int row) { return IsRffeTimingRowInScope(row, IsBom(), general.IsSRead(), Range()); }));
    EvJsonWriter writer(*this, root, format.section);
    writer.AddChannels();
    root.AddObject("trigger", [&] { WriteTrigger(root, trigger); });
    writer.AddValidation(general.workingVoltage, [&] {
        writer.AddWord("frequencyRange", kRanges, Range());
        writer.AddWord("testPoint", kTestPoints, IsBom() ? 1 : 0);
        writer.AddWord("readOperation", kReadOperations, general.IsSRead() ? 1 : 0);
    });
    return writer.Error();
}
