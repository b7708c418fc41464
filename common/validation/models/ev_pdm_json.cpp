// The PDM section of the settings document.

#include <cmath>

#include "common/validation/models/ev_json_section.h"
#include "common/validation/models/ev_pdm_struct.h"

namespace {

using namespace PdmTiming;
using General = EVPDM_GeneralBlock;

constexpr JsonWord kLines[] = {{"CLK", PdmLine::Clock}, {"DATA", PdmLine::Data}};
constexpr JsonWord kFrequencyNames[] = {{"f_CLK", 0}};
constexpr JsonWord kTimingNames[] = {{"t_LOW", LowClock},    {"t_HIGH", HighClock},   {"t_SU_rCL", SetupRise},
                                     {"t_rDD", RiseDriven},  {"t_rCL", RiseClock},    {"t_fCL", FallClock},
                                     {"t_rDV", RiseValid},   {"t_fDD", FallDriven},   {"t_fDV", FallValid},
                                     {"t_HD_rCL", HoldRise}, {"t_SU_fCL", SetupFall}, {"t_HD_fCL", HoldFall}};
constexpr JsonWord kVoltageNames[] = {{"V_ClkLow", PdmVoltage::ClockLow},
                                      {"V_ClkHigh", PdmVoltage::ClockHigh},
                                      {"V_DataLow", PdmVoltage::DataLow},
                                      {"V_DataHigh", PdmVoltage::DataHigh}};
constexpr JsonLimitGroup kLimitGroups[] = {{"frequency", EvGroup::Frequency, kFrequencyNames},
                                           {"time", EvGroup::Timing, kTimingNames},
                                           {"voltage", EvGroup::Voltage, kVoltageNames}};
constexpr JsonSectionFormat kFormat{kLines, kLimitGroups};

constexpr JsonWord kModes[] = {
    {"Latch On Rise Only", PdmMode::RiseOnly}, {"Latch On Fall Only", PdmMode::FallOnly}, {"Stereo", PdmMode::Stereo}};
constexpr JsonWord kDecimations[] = {{"x16", 0},   {"x24", 1},    {"x32", 2},   {"x48", 3},  {"x64", 4},
                                     {"x96", 5},   {"x128", 6},   {"x192", 7},  {"x256", 8}, {"x384", 9},
                                     {"x512", 10}, {"x1024", 11}, {"x2048", 12}};
constexpr JsonWord kAudioFrequencies[] = {{"8", 8},   {"16", 16}, {"24", 24},  {"32", 32},
                                          {"48", 48}, {"96", 96}, {"192", 192}};
constexpr int kDecimationIndexWhenAbsent = 0;

constexpr double kHzPerKhz = 1000;
constexpr int64_t kMaxPercent = 100;

/// The clock in kHz as decimal text: "3072", or "876.5" for a clock that is no whole number of kHz.
QString ClockText(int64_t hertz) {
    constexpr int kAllDigits = 15;
    return hertz % 1000 == 0 ? QString::number(hertz / 1000)
                             : QString::number(static_cast<double>(hertz) / kHzPerKhz, 'g', kAllDigits);
}

/// Any positive decimal text in kHz; nothing for another text.
std::optional<int64_t> ReadClockText(const QString& text) {
    bool isNumber = false;
    const double kilohertz = text.trimmed().toDouble(&isNumber);
    if (!isNumber || !(kilohertz > 0) || kilohertz > 1e12) {
        return std::nullopt;
    }
    return static_cast<int64_t>(std::llround(kilohertz * kHzPerKhz));
}

void ReadGeneral(EvJsonReader& reader, General& general) {
    if (const JsonValue voltage = reader.General("workingVoltage"); voltage.IsPresent()) {
        general.workingVoltage = voltage.IsNumber() ? reader.WorkingVoltage(0) : 0;
    }
    if (const JsonValue clock = reader.General("clockSpeed"); clock.IsPresent()) {
        const std::optional<QString> text = clock.String();
        const std::optional<int64_t> hertz = text ? ReadClockText(*text) : std::nullopt;
        if (!hertz) {
            return reader.Fail(EvJsonError::Value);
        }
        general.clockSpeed = *hertz;
    }
    constexpr std::pair<const char*, uint8_t General::*> kThresholds[] = {
        {"edgeThresholdHighPercent", &General::edgeHighPercent},
        {"edgeThresholdLowPercent", &General::edgeLowPercent},
        {"referenceThresholdHighPercent", &General::referenceHighPercent},
        {"referenceThresholdLowPercent", &General::referenceLowPercent}};
    for (const auto& [key, field] : kThresholds) {
        const JsonValue percent = reader.General(key);
        if (!percent.IsPresent()) {
            continue;
        }
        if (!percent.IsInteger() || percent.Integer() < 0 || percent.Integer() > kMaxPercent) {
            return reader.Fail(EvJsonError::Value);
        }
        general.*field = static_cast<uint8_t>(percent.Integer());
    }
    if (!general.ThresholdsValid()) {
        reader.Fail(EvJsonError::Value);
    }
    general.revision = General::kRevision;
}

void ReadDecode(EvJsonReader& reader, JsonValue decode, General& general) {
    const JsonValue audio = decode["audioSettings"];
    if (const JsonValue decimation = audio["decimationRate"]; decimation.IsPresent()) {
        general.decimationIndex = static_cast<uint8_t>(reader.ReadJsonEnum(decimation, kDecimations, 4));
        general.useAudioFrequency = 0;
    } else if (const JsonValue frequency = audio["frequency"]; frequency.IsPresent()) {
        general.audioKhz = static_cast<uint8_t>(reader.ReadJsonEnum(frequency, kAudioFrequencies, 48));
        general.useAudioFrequency = 1;
    } else {
        general.decimationIndex = kDecimationIndexWhenAbsent;
        general.useAudioFrequency = 0;
    }
    general.mode = reader.ReadJsonEnum(decode["mode"], kModes, PdmMode::Stereo);
}

}  // namespace

EvJsonError EVPDM_Struct::ReadJson(JsonValue root) {
    SetDefaults();
    EvJsonReader reader(*this, root, kFormat);
    ReadGeneral(reader, general);
    reader.ReadLimits();
    ReadDecode(reader, root["decode"], general);
    reader.ReadChannels(general.workingVoltage);
    reader.ReadCapture();
    return reader.Error();
}

EvJsonError EVPDM_Struct::WriteJson(JsonWriter& root) {
    EvJsonWriter writer(*this, root, kFormat);
    writer.AddChannels();
    root.AddObject("decode", [&] {
        writer.AddWord("mode", kModes, general.mode);
        if (general.useAudioFrequency == 0) {
            root.AddObject("audioSettings",
                           [&] { writer.AddWord("decimationRate", kDecimations, general.decimationIndex); });
        } else if (general.useAudioFrequency == 1) {
            root.AddObject("audioSettings", [&] { writer.AddWord("frequency", kAudioFrequencies, general.audioKhz); });
        }
    });
    writer.AddValidation(general.workingVoltage, [&] {
        root.AddString("clockSpeed", ClockText(general.clockSpeed));
        root.AddInteger("edgeThresholdHighPercent", general.edgeHighPercent);
        root.AddInteger("edgeThresholdLowPercent", general.edgeLowPercent);
        root.AddInteger("referenceThresholdHighPercent", general.referenceHighPercent);
        root.AddInteger("referenceThresholdLowPercent", general.referenceLowPercent);
    });
    return writer.Error();
}
