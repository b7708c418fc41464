// The SMBus section of the settings document.

#include <cmath>

#include "common/validation/models/ev_json_section.h"
#include "common/validation/models/ev_smbus_struct.h"

namespace {

using namespace I2cTiming;
using General = EVSMBUS_GeneralBlock;

constexpr JsonWord kLines[] = {{"SCL", I2cLine::Scl}, {"SDA", I2cLine::Sda}};
constexpr JsonWord kFrequencyNames[] = {{"f_SCL", 0}};
constexpr JsonWord kTimingNames[] = {{"t_HD_STA", HoldStart}, {"t_SU_STA", SetupStart}, {"t_fCL", FallClock},
                                     {"t_SU_STO", SetupStop}, {"t_HD_DAT", HoldData},   {"t_SU_DAT", SetupData},
                                     {"t_HIGH", High},        {"t_LOW", Low},           {"t_rCL", RiseClock},
                                     {"t_rDA", RiseData},     {"t_fDA", FallData},      {"t_BUF", BusFree}};
constexpr JsonWord kUnmeasuredTimingNames[] = {
    {"t_VD_DAT", ValidData}, {"t_VD_ACK", ValidAck}, {"t_LOW_SEXT", ValidAck + 1}, {"t_LOW_MEXT", ValidAck + 2}};
constexpr JsonWord kVoltageNames[] = {{"V_Low", SmbusVoltage::Low}, {"V_High", SmbusVoltage::High}};
constexpr JsonWord kUnmeasuredVoltageNames[] = {{"V_Max", SmbusVoltage::Max}, {"V_Min", SmbusVoltage::Min}};
constexpr JsonLimitGroup kLimitGroups[] = {{"frequency", EvGroup::Frequency, kFrequencyNames},
                                           {"time", EvGroup::Timing, kTimingNames, kUnmeasuredTimingNames},
                                           {"voltage", EvGroup::Voltage, kVoltageNames, kUnmeasuredVoltageNames}};
constexpr JsonSectionFormat kFormat{kLines, kLimitGroups};

constexpr JsonWord kVersions[] = {{"SMBus 2.0", SmbusVersion::V2_0},
                                  {"SMBus 3.0", SmbusVersion::V3_0},
                                  {"SMBus 3.1 / 3.2", SmbusVersion::V3_1},
                                  {"SMBus 3.3 / 3.3.1", SmbusVersion::V3_3}};
constexpr JsonWord kSpeedModes[] = {{"Standard Mode", SmbusSpeedMode::Standard},
                                    {"Fast Mode", SmbusSpeedMode::Fast},
                                    {"Fast Mode Plus", SmbusSpeedMode::FastPlus},
                                    {"High Speed Mode", SmbusSpeedMode::FastPlus},
                                    {"Customized Speed", SmbusSpeedMode::Customized}};
constexpr JsonWord kAddressModes[] = {{"7-bit", I2cAddressMode::Bits7}, {"8-bit", I2cAddressMode::Bits8}};
constexpr JsonWord kSpdTypes[] = {{"DDR4", SpdMemoryType::Ddr4},
                                  {"DDR3", SpdMemoryType::Ddr3},
                                  {"DDR2", SpdMemoryType::Ddr2},
                                  {"DDR", SpdMemoryType::Ddr},
                                  {"SPD SDRAM", SpdMemoryType::Sdram}};
constexpr std::pair<const char*, uint8_t> kOptions[] = {{"enablePEC", General::kPec},
                                                        {"enableMCTP", General::kMctp},
                                                        {"enableSBS", General::kSmartBattery},
                                                        {"enableSPD", General::kSpd}};

void ReadSpeed(EvJsonReader& reader, General& general) {
    const SmbusSpeedMode mode = reader.ReadJsonEnum(reader.General("speedMode"), kSpeedModes, general.speedMode);
    const double customHz = std::trunc(reader.General("customSpeedBps").Number());
    const bool usable = customHz >= General::kLowestCustomHz && customHz <= General::kHighestCustomHz;
    if (mode == SmbusSpeedMode::Customized && !usable) {
        reader.Fail(EvJsonError::Value);
    }
    general.SetSpeedMode(mode, usable ? static_cast<int64_t>(customHz) : 0);
    general.Normalise();
}

}  // namespace

EvJsonError EVSMBUS_Struct::ReadJson(JsonValue root) {
    SetDefaults();
    EvJsonReader reader(*this, root, kFormat);
    general.workingVoltage = reader.WorkingVoltage(general.workingVoltage);
    general.version = reader.ReadJsonEnum(reader.General("specVersion"), kVersions, general.version);
    ReadSpeed(reader, general);
    reader.ReadLimits();
    DisableUnmeasuredSmbusRows(Limits());

    const JsonValue decode = root["decode"];
    for (const auto& [key, option] : kOptions) {
        general.SetOption(option, decode[key].IsTrue());
    }
    general.addressMode = reader.ReadJsonEnum(decode["addressMode"], kAddressModes, general.addressMode);
    general.SetSpdType(reader.ReadJsonEnum(decode["selectSPDMode"], kSpdTypes, general.SpdType()));
    reader.ReadChannels(general.workingVoltage);
    reader.ReadCapture();
    return reader.Error();
}

EvJsonError EVSMBUS_Struct::WriteJson(JsonWriter& root) {
    EvJsonWriter writer(*this, root, kFormat);
    writer.AddChannels();
    root.AddObject("decode", [&] {
        writer.AddWord("addressMode", kAddressModes, general.addressMode);
        writer.AddWord("selectSPDMode", kSpdTypes, general.SpdType());
        for (const auto& [key, option] : kOptions) {
            root.AddBool(key, general.HasOption(option));
        }
    });
    writer.AddValidation(general.workingVoltage, [&] {
        writer.AddWord("specVersion", kVersions, general.version);
        writer.AddWord("speedMode", kSpeedModes, general.speedMode);
        if (general.speedMode == SmbusSpeedMode::Customized) {
            root.AddInteger("customSpeedBps", general.clockFrequency);
        }
    });
    return writer.Error();
}
