// The MIPI SPMI section of the settings document.

#include "common/validation/models/command_trigger_json.h"
#include "common/validation/models/ev_spmi_struct.h"

namespace {

using General = EVSPMI_GeneralBlock;
using namespace SpmiTiming;

constexpr JsonWord kLines[] = {{"SCLK", MipiLine::Sclk}, {"SDATA", MipiLine::Sdata}};
constexpr JsonWord kFrequencyNames[] = {{"f_SCLK", 0}};
constexpr JsonWord kTimingNames[] = {
    {"t_SCLKOH", ClockHigh},        {"t_SCLKOL", ClockLow}, {"t_D", DataValid}, {"t_SCLKOTR", ClockTransition},
    {"t_SDATAOTR", DataTransition}, {"t_H", Hold},          {"t_S", Setup}};
constexpr JsonWord kVoltageNames[] = {{"V_L", SpmiVoltage::Low}, {"V_H", SpmiVoltage::High}};
constexpr JsonLimitGroup kLimitGroups[] = {{"frequency", EvGroup::Frequency, kFrequencyNames},
                                           {"time", EvGroup::Timing, kTimingNames},
                                           {"voltage", EvGroup::Voltage, kVoltageNames}};
constexpr JsonSectionFormat kFormat{kLines, kLimitGroups};

constexpr JsonWord kDeviceTypes[] = {{"High Speed Device", SpmiDeviceType::HighSpeed},
                                     {"Low Speed Device", SpmiDeviceType::LowSpeed}};
constexpr JsonWord kVersions[] = {{"1.0", SpmiVersion::V1_0}, {"2.0", SpmiVersion::V2_0}};

/// An integer member in [lowest, highest]; a real or any other kind reads as 0.
template <typename Field>
void ReadBounded(EvJsonReader& reader, JsonValue value, int64_t lowest, int64_t highest, Field& field) {
    if (!value.IsPresent()) {
        return;
    }
    const int64_t number = value.IsInteger() ? static_cast<int32_t>(value.Integer()) : 0;
    if (number < lowest || number > highest) {
        reader.Fail(EvJsonError::Value);
        return;
    }
    field = static_cast<Field>(number);
}

void ReadGeneral(EvJsonReader& reader, EVSPMI_Struct& model) {
    General& general = model.general;
    general.workingVoltage = reader.WorkingVoltage(general.workingVoltage);
    general.filterEnabled = reader.General("addressFilterEnabled").IsTrue() ? 1 : 0;
    ReadBounded(reader, reader.General("addressFilterType"), 0, 1, general.filterType);
    ReadBounded(reader, reader.General("addressFilterValue"), 0, UINT16_MAX, general.filterValue);
    general.marker = General::kFilterMarker;
    ReadBounded(reader, reader.General("testSignalMask"), 1, 3, general.testSignals);
    model.SetDeviceType(reader.ReadJsonEnum(reader.General("deviceType"), kDeviceTypes, SpmiDeviceType::HighSpeed));
}

void ReadTrigger(EvJsonReader& reader, JsonValue object, TriggerArea& area) {
    const CommandTriggerFormat& format = SpmiTriggerFormat();
    ReadJsonCommand(reader, object, format, area);
    ReadJsonPattern(object["slaveAddress"], format.slave, area);
    ReadJsonPattern(object["registerAddress"], format.lower, area);
    ReadJsonData(object, format, area);
}

void WriteTrigger(JsonWriter& out, const TriggerArea& area) {
    const CommandTriggerFormat& format = SpmiTriggerFormat();
    const CommandRow* row = FindCommandRow(format, area[0], area[1]);
    if (row != nullptr) {
        out.AddString("commandSequence", row->name);
    }
    out.AddString("slaveAddress", PatternToJson(area, format.slave));
    out.AddString("registerAddress", PatternToJson(area, format.lower));
    out.AddArray("data", [&] {
        for (int index = 0; index < format.dataCount; ++index) {
            PatternPlace place = DataPlace(format, index);
            place.bits = row != nullptr ? DataBits(format, row->code) : 8;
            out.AddString(nullptr, PatternToJson(area, place));
        }
    });
}

}  // namespace

EvJsonError EVSPMI_Struct::ReadJson(JsonValue root) {
    SetDefaults();
    SetDeviceType(SpmiDeviceType::HighSpeed);
    EvJsonReader reader(*this, root, kFormat);
    ReadGeneral(reader, *this);
    reader.ReadLimits();
    general.version = reader.ReadJsonEnum(root["decode"]["version"], kVersions, SpmiVersion::V2_0);
    trigger = {};
    ReadTrigger(reader, root["trigger"], trigger);
    reader.ReadChannels(general.workingVoltage);
    reader.ReadCapture();
    return reader.Error();
}

EvJsonError EVSPMI_Struct::WriteJson(JsonWriter& root) {
    EvJsonWriter writer(*this, root, kFormat);
    writer.AddChannels();
    root.AddObject("decode", [&] { writer.AddWord("version", kVersions, general.version); });
    root.AddObject("trigger", [&] { WriteTrigger(root, trigger); });
    writer.AddValidation(general.workingVoltage, [&] {
        writer.AddWord("deviceType", kDeviceTypes, DeviceType());
        root.AddBool("addressFilterEnabled", general.filterEnabled != 0);
        root.AddInteger("addressFilterType", static_cast<int>(general.filterType));
        root.AddInteger("addressFilterValue", general.filterValue);
        root.AddInteger("testSignalMask", general.TestedLines());
    });
    return writer.Error();
}
