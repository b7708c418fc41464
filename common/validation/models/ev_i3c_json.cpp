// The MIPI I3C section of the settings document.

#include <algorithm>
#include <array>

#include "common/pattern/bit_pattern_text.h"
#include "common/validation/models/ev_i3c_struct.h"
#include "common/validation/models/ev_json_section.h"

namespace {

using namespace I3cTiming;

constexpr JsonWord kLines[] = {{"SCL", I3cLine::Scl}, {"SDA", I3cLine::Sda}};
constexpr JsonWord kFrequencyNames[] = {
    {"f_SCL", I3cFrequency::LegacyScl}, {"f_SCL_PP", I3cFrequency::PushPullScl}, {"f_BT_FREQ", I3cFrequency::BulkScl}};
constexpr JsonWord kTimeNames[] = {
    {"t_LOW_OD", LowOpenDrain},
    {"t_DIG_OD_L", DigLowOpenDrain},
    {"t_HIGH_INIT", HighInit},
    {"t_HIGH_OD_MIXED", HighOpenDrainMixed},
    {"t_DIG_OD_H_MIXED", DigHighOpenDrainMixed},
    {"t_HIGH_OD", HighOpenDrain},
    {"t_DIG_OD_H", DigHighOpenDrain},
    {"t_fDA_OD", FallDataOpenDrain},
    {"t_SU_OD", SetupOpenDrain},
    {"t_CAS", ClockAfterStart},
    {"t_CBP", ClockBeforeStop},
    {"t_CRHPOverlap", HandoffOverlap},
    {"t_AVAL", BusAvailable},
    {"t_IDLE", BusIdle},
    {"t_NEWCRLock", NewControllerLock},
    {"t_LOW", Low},
    {"t_DIG_L", DigLow},
    {"t_HIGH_MIXED", HighMixed},
    {"t_DIG_H_MIXED", DigHighMixed},
    {"t_HIGH", High},
    {"t_DIG_H", DigHigh},
    {"t_SCO", ClockToDataOut},
    {"t_CR_PP", RiseClockPushPull},
    {"t_CF_PP", FallClockPushPull},
    {"t_HD_PP_Controller", HoldController},
    {"t_HD_PP_Target", HoldTarget},
    {"t_SU_PP", SetupPushPull},
    {"t_CASr", ClockAfterRestart},
    {"t_CBRr", ClockBeforeRestart},
    {"t_BT_HO", BulkHandoff},
    {"t_BT_DBD", BulkDelayBytes},
    {"t_EDGE", Edge},
    {"t_SKEW", Skew},
    {"t_EYE", Eye},
    {"t_SYMBOL", Symbol},
    {"t_CLOCK", SymbolClock},
};
constexpr JsonWord kTimeI2cNames[] = {
    {"t_SU_STA", SetupStart}, {"t_HD_STA", HoldStart},    {"t_LOW", LegacyLow},    {"t_DIG_L", LegacyDigLow},
    {"t_HIGH", LegacyHigh},   {"t_DIG_H", LegacyDigHigh}, {"t_SU_DAT", SetupData}, {"t_HD_DAT", HoldData},
    {"t_rCL", RiseClock},     {"t_fCL", FallClock},       {"t_rDA", RiseData},     {"t_rDA_OD", RiseDataOpenDrain},
    {"t_fDA", FallData},      {"t_SU_STO", SetupStop},    {"t_BUF", BusFree},      {"t_SPIKE", Spike},
};
constexpr JsonWord kSclVoltageNames[] = {{"V_Low", I3cVoltage::Low}, {"V_High", I3cVoltage::High}};
constexpr JsonWord kSdaVoltageNames[] = {{"V_Low_SDA", I3cVoltage::LowSda}, {"V_High_SDA", I3cVoltage::HighSda}};
// SDA's rows are read after SCL's, so that one that the document lacks follows SCL's as read.
constexpr JsonLimitGroup kReadGroups[] = {
    {"frequency", EvGroup::Frequency, kFrequencyNames},
    {"time", EvGroup::Timing, kTimeNames},
    {"timeI2C", EvGroup::Timing, kTimeI2cNames},
    {.key = "voltage", .group = EvGroup::Voltage, .rows = kSclVoltageNames, .skippedRows = kSdaVoltageNames},
    {.key = "voltage", .group = EvGroup::Voltage, .rows = kSdaVoltageNames, .skippedRows = kSclVoltageNames},
};
constexpr JsonSectionFormat kReadFormat{kLines, kReadGroups};

// The reader knows no customized speed: a document with one reads as SDR.
constexpr JsonWord kSpeedModes[] = {{"SDR", I3cSpeedMode::Sdr},        {"HDR-DDR", I3cSpeedMode::HdrDdr},
                                    {"HDR-TSL", I3cSpeedMode::HdrTsl}, {"HDR-TSP", I3cSpeedMode::HdrTsp},
                                    {"HDR-BT", I3cSpeedMode::HdrBt},   {"Customized Speed", I3cSpeedMode::Customized}};
constexpr JsonWords kReadSpeedModes = JsonWords(kSpeedModes).first(5);
constexpr JsonWord kBusConfigurations[] = {{"Pure Bus", false}, {"Mixed Bus", true}};
constexpr JsonWord kI2cModes[] = {{"Fast Mode", false}, {"Fast Mode Plus", true}};
constexpr JsonWord kHeaderOptimizations[] = {
    {"Off", I3cHeaderOptimization::Off},
    {"On", I3cHeaderOptimization::On},
    {"On, first 7E/W of each capture Open Drain", I3cHeaderOptimization::OnFirstOfEachCapture},
    {"On, first 7E/W of the first capture Open Drain", I3cHeaderOptimization::OnFirstOfFirstCapture}};

constexpr int kAnyCode = 255;
// The spellings are those of existing files.
constexpr JsonWord kCommandCodes[] = {
    {"Any", kAnyCode},
    {"Broadcast ENEC", 0x00},
    {"Braodcast DISEC", 0x01},
    {"Braodcast ENTAS0", 0x02},
    {"Braodcast ENTAS1", 0x03},
    {"Braodcast ENTAS2", 0x04},
    {"Braodcast ENTAS3", 0x05},
    {"Braodcast RSTDAA", 0x06},
    {"Braodcast ENTDAA", 0x07},
    {"Braodcast DEFSLVS", 0x08},
    {"Braodcast SETMWL", 0x09},
    {"Braodcast SETMRL", 0x0A},
    {"Braodcast ENTTM", 0x0B},
    {"Braodcast SETBUSCON", 0x0C},
    {"Braodcast ENDXFER", 0x12},
    {"Braodcast ENTHDR0", 0x20},
    {"Braodcast ENTHDR1", 0x21},
    {"Braodcast ENTHDR2", 0x22},
    {"Braodcast ENTHDR3", 0x23},
    {"Braodcast ENTHDR4", 0x24},
    {"Braodcast ENTHDR5", 0x25},
    {"Braodcast ENTHDR6", 0x26},
    {"Braodcast ENTHDR7", 0x27},
    {"Broadcast SETXTIME", 0x28},
    {"Broadcast SETAASA", 0x29},
    {"Broadcast RSTACT", 0x2A},
    {"Broadcast DEFGRPA", 0x2B},
    {"Broadcast RSTGRPA", 0x2C},
    {"Broadcast MLANE", 0x2D},
    // Offered by the trigger page; written so that it reads back.
    {"Broadcast MIPI Vendor Extension", 0x7F},
    {"Direct ENEC", 0x80},
    {"Direct DISEC", 0x81},
    {"Direct ENTAS0", 0x82},
    {"Direct ENTAS1", 0x83},
    {"Direct ENTAS2", 0x84},
    {"Direct ENTAS3", 0x85},
    {"Direct RSTDAA", 0x86},
    {"Direct SETDASA", 0x87},
    {"Direct SETNEWDA", 0x88},
    {"Direct SETMWL", 0x89},
    {"Direct SETMRL", 0x8A},
    {"Direct GETMWL", 0x8B},
    {"Direct GETMRL", 0x8C},
    {"Direct GETPID", 0x8D},
    {"Direct GETBCR", 0x8E},
    {"Direct GETDCR", 0x8F},
    {"Direct GETSTATUS", 0x90},
    {"Direct GETACCCR", 0x91},
    {"Direct ENDXFER", 0x92},
    {"Direct SETBRGTGT", 0x93},
    {"Direct GETMXDS", 0x94},
    {"Direct GETCAPS", 0x95},
    {"Direct SETROUTE", 0x96},
    {"Direct D2DXFER", 0x97},
    {"Direct SETXTIME", 0x98},
    {"Direct GETXTIME", 0x99},
    {"Direct RSTACT", 0x9A},
    {"Direct SETGRPA", 0x9B},
    {"Direct RSTGRPA", 0x9C},
    {"Direct MLANE", 0x9D},
};

constexpr int kHexadecimal = 16;
constexpr int kAddressBits = 7;

QList<int> ReadDevices(EvJsonReader& reader, JsonValue devices) {
    QList<int> addresses;
    if (!devices.IsPresent()) {
        return addresses;
    }
    const std::vector<JsonValue> elements = devices.Elements();
    if (!devices.IsArray() || elements.size() > kMaxLegacyDevices) {
        reader.Fail(EvJsonError::Value);
        return addresses;
    }
    for (const JsonValue device : elements) {
        unsigned address = 0;
        const auto text = device["staticAddress"].String();
        if (!text || !ParseI3CAddressText(*text, address) || IsReservedI3CAddress(static_cast<int>(address)) ||
            addresses.contains(static_cast<int>(address))) {
            reader.Fail(EvJsonError::Value);
            return {};
        }
        addresses.append(static_cast<int>(address));
    }
    return addresses;
}

EVI3C_TriggerBlock ReadTrigger(EvJsonReader& reader, JsonValue object) {
    EVI3C_TriggerBlock trigger;
    if (const JsonValue address = object["address"]; address.IsPresent()) {
        BitPattern pattern(kAddressBits);
        const auto text = address.String();
        if (!text) {
            reader.Fail(EvJsonError::Value);
        }
        TextToBits(pattern, text.value_or(QString()));
        trigger.SetAddress(pattern);
    } else if (const JsonValue command = object["commonCommandCode"]; command.IsPresent()) {
        const int code = reader.ReadJsonEnum(command, kCommandCodes, kAnyCode);
        trigger.SetCommand(code == kAnyCode ? std::nullopt : std::optional(static_cast<uint8_t>(code)));
    }
    return trigger;
}

bool IsWrittenTimeRow(int row, const I3cBus& bus) {
    switch (row) {
    case HighOpenDrainMixed:
    case DigHighOpenDrainMixed:
    case HighMixed:
    case DigHighMixed: return bus.mixed;
    case HighOpenDrain:
    case DigHighOpenDrain:
    case High:
    case DigHigh: return !bus.mixed;
    case BulkHandoff:
    case BulkDelayBytes: return bus.mode == I3cSpeedMode::HdrBt;
    default: return row < Edge || bus.mode == I3cSpeedMode::HdrTsl || bus.mode == I3cSpeedMode::HdrTsp;
    }
}

}  // namespace

EvJsonError EVI3C_Struct::ReadJson(JsonValue root) {
    SetDefaults();
    EvJsonReader reader(*this, root, kReadFormat);
    general.workingVoltage = reader.WorkingVoltage(general.workingVoltage);
    general.SetSpeedMode(reader.ReadJsonEnum(reader.General("speedMode"), kReadSpeedModes, I3cSpeedMode::Sdr));
    SetOption(I3cBusOptions::kMixedBus, reader.ReadJsonEnum(reader.General("busConfiguration"), kBusConfigurations, 0));
    SetOption(I3cBusOptions::kFastModePlus, reader.ReadJsonEnum(reader.General("i2cMode"), kI2cModes, 0));
    if (const JsonValue header = reader.General("addressHeaderOptimization"); header.IsPresent()) {
        const auto option = FindJsonWord(kHeaderOptimizations, header.String().value_or(QString()));
        if (!option) {
            reader.Fail(EvJsonError::Value);
        }
        SetHeaderOptimization(static_cast<I3cHeaderOptimization>(option.value_or(0)));
    }

    Limits().SetCustom(false);
    ClearSdaRows();
    reader.ReadLimits();

    general.decodeOptions = EVI3C_GeneralBlock::kDevicesStored;
    SetLegacyDeviceAddresses(ReadDevices(reader, root["decode"]["device"]));
    trigger = ReadTrigger(reader, root["trigger"]);
    reader.ReadChannels(general.workingVoltage);
    reader.ReadCapture();
    return reader.Error();
}

EvJsonError EVI3C_Struct::WriteJson(JsonWriter& root) {
    const I3cBus bus = Bus();
    std::vector<JsonWord> frequencies;
    if (bus.mixed) {
        frequencies.push_back(kFrequencyNames[I3cFrequency::LegacyScl]);
    }
    frequencies.push_back(
        kFrequencyNames[bus.mode == I3cSpeedMode::HdrBt ? I3cFrequency::BulkScl : I3cFrequency::PushPullScl]);
    std::vector<JsonWord> times;
    std::ranges::copy_if(kTimeNames, std::back_inserter(times),
                         [&](const JsonWord& row) { return IsWrittenTimeRow(row.code, bus); });
    const JsonWords legacyTimes = bus.mixed ? JsonWords(kTimeI2cNames) : JsonWords();
    std::vector<JsonWord> levels(std::begin(kSclVoltageNames), std::end(kSclVoltageNames));
    // SDA's row is written where it says something else than SCL's: a value beside a missing limit says nothing.
    const auto differs = [this](int sda, int scl) {
        if (IsVoltLimitEnabled(sda) != IsVoltLimitEnabled(scl)) {
            return true;
        }
        return std::ranges::any_of(std::array{0, 1}, [&](int bound) {
            return IsVoltLimitNone(sda, bound) != IsVoltLimitNone(scl, bound) ||
                   (!IsVoltLimitNone(sda, bound) && GetVoltLimit(sda, bound) != GetVoltLimit(scl, bound));
        });
    };
    for (const JsonWord& sda : kSdaVoltageNames) {
        if (differs(sda.code, sda.code - I3cVoltage::LowSda)) {
            levels.push_back(sda);
        }
    }
    const JsonLimitGroup groups[] = {{"frequency", EvGroup::Frequency, frequencies},
                                     {"time", EvGroup::Timing, times},
                                     {"timeI2C", EvGroup::Timing, legacyTimes},
                                     {"voltage", EvGroup::Voltage, levels}};
    const JsonSectionFormat format{kLines, groups};

    EvJsonWriter writer(*this, root, format);
    writer.AddChannels();
    if (const QList<int> devices = GetLegacyDeviceAddresses(); !devices.isEmpty()) {
        root.AddObject("decode", [&] {
            root.AddArray("device", [&] {
                for (const int address : devices) {
                    root.AddObject(nullptr, [&] {
                        root.AddString("type", "I2C");
                        root.AddString("staticAddress", FormatHexByte(static_cast<unsigned>(address)));
                    });
                }
            });
        });
    }
    root.AddObject("trigger", [&] {
        if (!trigger.OnCommand()) {
            root.AddString("address", BitsToText(trigger.Address(), kHexadecimal));
        } else {
            writer.AddWord("commonCommandCode", kCommandCodes,
                           trigger.AnyCommandCode() ? kAnyCode : trigger.commandCode);
        }
    });
    writer.AddValidation(general.workingVoltage, [&] {
        writer.AddWord("speedMode", kSpeedModes, general.speedMode);
        writer.AddWord("busConfiguration", kBusConfigurations, bus.mixed);
        if (bus.mixed) {
            writer.AddWord("i2cMode", kI2cModes, bus.fastModePlus);
        }
        writer.AddWord("addressHeaderOptimization", kHeaderOptimizations, HeaderOptimization());
    });
    return writer.Error();
}
