#include "plugins/svi3/registers/register_table.h"

#include "plugins/kit/value_format.h"
#include "plugins/svi3/vrtable/telemetry_scales.h"

namespace svi3 {
namespace {

using Meaning = RegisterField::Meaning;
using Texts = std::vector<std::string>;
using std::to_string;
using enum Quantity;

constexpr Availability kBefore320{.last = Revision::Two};
constexpr Availability kSince320{.first = Revision::Three20};
constexpr Availability kForType1{.types = Availability::kDescribedForType1};
constexpr Availability kCurrentLimit{.first = Revision::Three20, .types = Availability::kType1Only};

constexpr int kCelsiusAtZero = -40;
constexpr double kTelemetrySteps = 1024;
/// Amperes for each code of a current limit, as a share of the telemetry's full scale.
constexpr double kLimitStep = 4.0 / 512;
constexpr double kThresholdStep = kLimitStep * 1023 / 1024;

// ---- Meanings that several fields share ----

Meaning Says(const char* text) {
    return [=](Description& d, uint32_t) { d.Say(text); };
}

Meaning OneOf(std::string label, Texts texts) {
    return [=](Description& d, uint32_t v) { d.Say(label + texts[v]); };
}

struct Line {
    int step = 1;
    int atZero = 0;
};

/// A whole number that rises evenly with the field, for either VR type.
Meaning Linear(std::string label, Line type1, Line type2, std::string unit) {
    return [=](Description& d, uint32_t v) {
        const Line line = d.IsType1() ? type1 : type2;
        d.Say(label + to_string(line.step * int(v) + line.atZero) + (unit.empty() ? "" : ' ' + unit));
    };
}

Meaning Linear(std::string label, Line line = {}, std::string unit = {}) {
    return Linear(std::move(label), line, line, std::move(unit));
}

Meaning Celsius(const char* label) {
    return Linear(label, {1, kCelsiusAtZero}, "degrees Celsius");
}

Meaning Amperes(std::string label, Quantity fullScale, double step) {
    return [=](Description& d, uint32_t v) {
        d.Say(label + ' ' + kit::Fixed(v * ScaleOf(fullScale, d.revision, d.regulator).high * step, 8) + " A");
    };
}

Meaning Telemetry(Quantity quantity) {
    return [=](Description& d, uint32_t v) {
        const auto [low, high, digits] = ScaleOf(quantity, d.revision, d.regulator);
        d.Say(kit::Fixed(low + (high - low) * v / kTelemetrySteps, digits) + ' ' + UnitOf(quantity));
    };
}

Meaning ZeroIs(Meaning zero, Meaning other) {
    return [=](Description& d, uint32_t v) { (v == 0 ? zero : other)(d, v); };
}

Meaning Unindented(const char* type1, const char* type2) {
    return [=](Description& d, uint32_t) { d.lines.emplace_back(d.IsType1() ? type1 : type2); };
}

Meaning Unindented(const char* text) {
    return Unindented(text, text);
}

/// A line for each label, the last being that of bit 0.
void SayBits(Description& d, uint32_t v, const Texts& labels, const char* clear = "0", const char* set = "1") {
    size_t bit = labels.size();
    for (const std::string& label : labels)
        d.Say(label + (v >> --bit & 1 ? set : clear));
}

Meaning TelemetryBits(const char* clear, const char* set) {
    return [=](Description& d, uint32_t v) {
        const bool power = d.revision != Revision::One && d.IsType1();
        SayBits(d, v,
                {power ? "System Power " : "Mfg. Custom Telemetry ", "Input Voltage ", "Input Current ",
                 "Temperature 2 ", "Temperature 1 ", "Output Voltage ", "Output Current "},
                clear, set);
    };
}

// ---- Meanings of single fields ----

void TypeId(Description& d, uint32_t v) {
    if (v == 0)
        d.Say("Type1:Multi-Phase Step-Down");
    else if (v == 1)
        d.Say(d.Is320() ? "Type2:AM5 Misc. Rail" : "Type2:Point of Load");
}

void Manufacturer(Description& d, uint32_t v) {
    // clang-format off
    constexpr const char* kNames[] = {
        "AMD (Eval Platform)", "Infineon", "Monolithic Power Systems", "Renesas", "Richtek", "MaxLinear", "OnSemi",
        "STMicro", "uPI", "Maxim Integrated", "Texas Instuments", "Anpec", "Ferric", "Vicor", "Alpha and Omega",
        "Aura Semiconductor", "Reed Semiconductor", "Silergy", "BPsemi", "Vishay", "PowerX",
        "Innovision Semiconductor", "Joulwatt", "Rohm", "Samsung"};
    // clang-format on
    constexpr uint32_t kLastOfRevision[] = {13, 15, 24};
    d.Say(v <= kLastOfRevision[int(d.revision)] ? kNames[v] : "Undefined MFG_ID");
}

void DefaultVid(Description& d, uint32_t v) {
    constexpr int kMillivolts[2][16] = {
        {0, 500, 600, 700, 800, 900, 1000, 1100, 1200, 1300, 1400, 1500, 1800, 2000, 2500, 2800},
        {0, 500, 600, 700, 800, 900, 1000, 1100, 1200, 1300, 1400, 1500, 1800, 2500, 3300, 5000}};
    const std::string voltage = v == 0 ? "OFF" : kit::Fixed(kMillivolts[!d.IsType1()][v] / 1000.0, 3) + " V";
    d.Say("Default VID= " + voltage + (d.IsType1() ? "(Type1)" : "(Type2)"));
}

std::string CustomScale(uint32_t v) {
    return "Custom Scale(" + to_string(v) + ')';
}

/// Each code doubles the full scale. Code 0 is a custom scale before revision 3.20, and revision 1 names no values.
std::string DoublingScale(const Description& d, uint32_t v, int atZero, const char* unit, bool named = true) {
    if (v == 0 && !d.Is320())
        return CustomScale(v);
    return named && d.revision != Revision::One ? to_string(atZero << v) + unit + " Scale" : "Scale " + to_string(v);
}

void InputVoltageScale(Description& d, uint32_t v) {
    if (v < 2 && !d.Is320())
        d.Say(CustomScale(v));
    else
        d.Say(v == 0 ? "Reserved" : DoublingScale(d, v, 8, "V"));
}

void OutputCurrentScale(Description& d, uint32_t v) {
    d.Say(!d.IsType1() && v > 2 ? "Reserved" : DoublingScale(d, v, 16, "A", d.IsType1() || d.Is320()));
}

void InputCurrentScale(Description& d, uint32_t v) {
    d.Say(DoublingScale(d, v, 2, "A"));
}

void PowerScale(Description& d, uint32_t v) {
    d.Say(v == 0 && !d.Is320() ? "Custom Scale (0)" : DoublingScale(d, v, 16, "W"));
}

void Faults(Description& d, uint32_t v) {
    const char* warning = !d.IsType1() ? "Reserved=" : d.Is320() ? "OCP_WARN/I_IN_WARN=" : "OCP_WARN=";
    if (d.Is320())
        SayBits(d, v >> 6, {"Phase fault="});
    SayBits(d, v, {"VRHOT=", warning, "OTP=", "UVP=", "OVP=", "OCP="});
}

void Nacks(Description& d, uint32_t v) {
    constexpr std::pair<const char*, const char*> kCauses[] = {
        {"NACK: Communication Error:", "Command before ACK= "},
        {"NACK:Communication Error:", "Framing Error= "},
        {"NACK:Communication Error:", "CRC Error= "},
        {"NACK:Invalid Command:", "Undefined Register Command= "},
        {"NACK:Invalid Command:", "Undefined Payload= "},
        {"NACK:Invalid Command:", "Not Executed/Not Supported= "}};
    size_t bit = std::size(kCauses);
    for (const auto& [group, cause] : kCauses) {
        d.Say(group);
        SayBits(d, v >> --bit, {std::string("    ") + cause});
    }
}

void DecayConditions(Description& d, uint32_t v) {
    if (!d.IsType1())
        SayBits(d, v, {"Decay in PSI0=", "Decay in PSI3=", "Decay in PSI6="});
    else if (d.Is320())
        SayBits(d, v,
                {"Decay in PSI0, PSI1, PSI2 (or eq. in PSI7)=", "Decay in PSI3 (or eq. in PSI7)=",
                 "Decay in PSI6 or PWR_ENABLE de-asserted="});
    else
        SayBits(d, v, {"Decay in PSI0, PSI1, PSI2=", "Decay in PSI3, PSI4=", "Decay in PSI6="});
}

void SlewRate(Description& d, uint32_t v) {
    d.Say("Slew rate= " + kit::Fixed(2.5 * v + 2.5, 1) + " mV/us");
}

void DebugSwitches(Description& d, uint32_t v) {
    SayBits(d, v,
            {"Extend timeout clock by factor of 1024 ", "Overwrite Temp 1 telemetry ",
             "Overwrite output voltage telemetry ", "Overwrite output current telemetry ", "Manually control PWRGD ",
             "Manually control VRHOT ", "Manually control OCP_WARN "},
            "disabled", "enabled");
}

void OutputVoltage(Description& d, uint32_t v) {
    d.Say(kit::Fixed((d.IsType1() ? 0.005 : 0.01) * v, 3) + " V");
}

// ---- Rows ----

/// A register that is one field and has that field's name.
SVI3Register Whole(uint32_t offset, const char* name, Meaning meaning = {}, Availability availability = {}) {
    return {offset, name, {{7, 0, 2, name, std::move(meaning)}}, availability};
}

SVI3Register TenBits(uint32_t index, const char* name, Meaning meaning, Availability availability = {}) {
    return {index, name, {{9, 0, 3, name, std::move(meaning)}}, availability};
}

std::vector<SVI3Register> MakeRegisters() {
    const Texts offOn = {"disabled", "enabled"};
    const Texts references = {"VID", "VID_MAX"};
    const std::vector<RegisterField> bootFields = {
        {7, 6},
        {5, 4, 1, "DEFAULT_SLEW_RATE", OneOf("Default slew rate= ", {"2.5 mV/us", "10 mV/us", "20 mV/us", "40 mV/us"})},
        {3, 0, 1, "VID_DEFAULT_VOLTAGE", DefaultVid}};
    const RegisterField powerScale = {2, 0, 2, "P_SYS_SCALE", PowerScale};

    // clang-format off
    return {
        // Identification and configuration
        Whole(0x01, "SVI3_VERSION", Linear("SVI3 Rev. ")),
        {0x02, "TYPE_ID;MFC_ID", {{7, 5, 1, "TYPE_ID", TypeId}, {4, 0, 2, "MFG_ID", Manufacturer}}},
        Whole(0x03, "MODEL_ID"),
        Whole(0x04, "TEN_BIT_TEL_AVAIL", TelemetryBits("unavail.", "avail.")),
        Whole(0x05, "SIXTEEN_BIT_TEL_AVAIL"),
        {0x06, "CRC_ENABLED;PSI;VID",
         {{7, 7, 2, "CRC_ENABLED", OneOf("CRC is ", offOn)}, {6, 5}, {4, 2, 1, "PSI"}, {1, 1}, {0, 0, 1, "VID[8]"}},
         kBefore320},
        {0x06, "PSI;VID",
         {{7, 7}, {6, 5}, {4, 2, 1, "PSI"}, {1, 1}, {0, 0, 1, "VID[8]", Says("Default VID copied from DEFAULT_VID[8]")}},
         kSince320},
        {0x07, "VID", {{7, 0, 2, "VID[7:0]"}}, kBefore320},
        {0x07, "VID", {{7, 0, 2, "VID[7:0]", Says("Default VID copied from DEFAULT_VID[7:0]")}}, kSince320},
        {0x08, "DEFAULT_SLEW_RATE;VID_DEFAULT_VOLTAGE", bootFields, kBefore320},
        {0x08, "LEGACY_VBOOT_SLEW", bootFields, kSince320},
        {0x09, "V_IN_SCALE;I_OUT_SCALE;I_IN_SCALE",
         {{7, 6, 1, "V_IN_SCALE", InputVoltageScale},
          {5, 3, 1, "I_OUT_SCALE", OutputCurrentScale},
          {2, 0, 1, "I_IN_SCALE", InputCurrentScale}}},
        Whole(0x0A, "MAX_VOUT_SUPPORTED", Linear("Max Vout=", {20}, {40}, "mV")),
        Whole(0x0B, "MIN_VOUT_SUPPORTED", Linear("Min Vout=", {5}, "mV")),
        {0x0C, "P_SYS_SCALE", {powerScale}, {Revision::Two, Revision::Two, Availability::kDescribedForType1}},
        {0x0C, "P_SYS_SCALE;DEFAULT_VID[8]", {powerScale, {7, 7, 1, "DEFAULT_VID[8]"}},
         {.first = Revision::Three20, .types = Availability::kDescribedForType1}},
        {0x0D, "DEFAULT_VID",
         {{7, 0, 2, "DEFAULT_VID[7:0]", Says("Default VID LSBs, programmed at platform level through NVM")}}, kSince320},
        Whole(0x0E, "DEFAULT_LL", Linear("Default load-line= ", {25}, "uOhm"), kSince320),

        // Status
        Whole(0x10, "FAULT_STATUS", Faults),
        Whole(0x11, "NACK_STATUS", Nacks),

        // Regulation and protection
        {0x20, "DECAY_CONDITIONS;DOWN_SLEW_RATE;UP_SLEW_RATE",
         {{7, 5, 1, "DECAY_CONDITIONS", DecayConditions},
          {4, 4, 1, "DOWN_SLEW_RATE", OneOf("Negative slew rate=", {"Positive slew rate", "1/4 Positive slew rate"})},
          {3, 0, 1, "UP_SLEW_RATE", SlewRate}}},
        {0x21, "LL_ADJUST", {{4, 0, 2, "LL_ADJUST", Linear("Load-line=")}}, kForType1},
        Whole(0x22, "VOUT_OFFSET", Linear("Offset=", {5, -250}, {20, -500}, "mV")),
        Whole(0x23, "VID_MAX", ZeroIs(Says("Maximum VID disabled"), Linear("Maximum VID=", {10, 250}, {20, 500}, "mV"))),
        Whole(0x24, "VID_MIN", ZeroIs(Says("Minimum VID disabled"), Linear("Minimum VID=", {10, 250}, {20, 500}, "mV"))),
        Whole(0x25, "TEN_BIT_TEL_EN", TelemetryBits("disabled", "enabled")),
        {0x26, "SIXTEEN_BIT_LEN_EN", {{7, 0, 2, "SIXTEEN_BIT_TEL_EN"}}},
        Whole(0x27, "OCP_THRESH",
              ZeroIs(Says("Over current protection disabled"), Amperes("OCP Threshold=", OutputCurrent, kThresholdStep))),
        Whole(0x28, "OCP_WARN_THRESH",
              ZeroIs(Says("Over current warning disabled"),
                     Amperes("OCP Warning Threshold=", OutputCurrent, kThresholdStep)), kForType1),
        {0x29, "OCP_WARN_MIN_PULSE",
         {{7, 3, 2, "OCP_WARN_MIN_PULSE", Linear("Minimum pulse=", {500}, "ns")},
          {2, 0, 1, "OCP_WARN_MIN_PULSE", ZeroIs(Says("Instantaneous fault"), Linear("Fault delay=", {5}, "us"))}}},
        Whole(0x2A, "VRHOT_THRESH", ZeroIs(Unindented("VRHOT Threshold disabled"), Celsius("VRHOT Threshold="))),
        Whole(0x2B, "OTP_THRESH", ZeroIs(Unindented("OTP Threshold disabled"), Celsius("OTP Threshold="))),
        {0x2C, "OVP_REF;OVP_DELTA;UVP_REF;UVP_DELTA",
         {{7, 7, 1, "OVP_REF", OneOf("Reference = ", references)},
          {6, 4, 1, "OVP_DELTA", ZeroIs(Says("OVP Delta disabled"), Linear("OVP Delta=", {50, 50}, {100, 100}, "mV"))},
          {3, 3, 1, "UVP_REF", Says("Reference = VID")},
          {2, 0, 1, "UVP_DELTA", ZeroIs(Unindented("UVP Delta disabled", "UVP Deltad disabled"),
                                        Linear("UVP Delta=", {50, 50}, {100, 100}, "mV"))}}},
        {0x2D, "PHASE_SHED_1;PHASE_SHED_2",
         {{7, 4, 1, "PHASE_SHED_1", Linear("Active number of phases when in PSI1=")},
          {3, 0, 1, "PHASE_SHED_2", Linear("Active number of phases when in PSI2=")}}, kForType1},
        Whole(0x2E, "I_IN_WARN_THRESH",
              ZeroIs(Says("Input current warning disabled"),
                     Amperes("Input current Warning Threshold=", InputCurrent, kThresholdStep)),
              {.first = Revision::Two, .types = Availability::kDescribedForType1}),

        // Current limit
        {0x30, "ADV_FEATURE_EN",
         {{7, 0, 2, "ADV_FEATURE_EN"}, {7, 1}, {0, 0, 1, "Input-Based Current Limit", OneOf("Feature is ", offOn)}},
         kCurrentLimit},
        Whole(0x31, "OCL_MAX", Amperes("Max OCL=", OutputCurrent, kLimitStep), kCurrentLimit),
        Whole(0x32, "OCL_MIN", Amperes("Min OCL=", OutputCurrent, kLimitStep), kCurrentLimit),
        Whole(0x33, "I_IN_LIMIT",
              ZeroIs(Says("Limit disabled. Use OCL_MAX across entire input current range"),
                     Amperes("Input Current Limit=", InputCurrent, kLimitStep)), kCurrentLimit),
        {0x34, "OCL_SLOPE",
         {{2, 0, 1, "OCL_SLOPE", OneOf("OCL negative slope= ", {"1/8", "1/4", "1/2", "1", "2", "4", "8", "16"})}},
         kCurrentLimit},

        // Debug and general purpose
        Whole(0x40, "DEBUG_ENABLED", DebugSwitches),
        Whole(0x41, "DEBUG_TEMP1_OVERRIDE", Says("Data Payload for TEMP1")),
        Whole(0x42, "DEBUG_VOUT_OVERRIDE", Says("Data Payload for VOUT_TELEMETRY[9:2]")),
        {0x43, "DEBUG_VOUT_OVERRIDE", {{1, 0, 2, "DEBUG_VOUT_OVERRIDE", Says("Data Payload for VOUT_TELEMETRY[1:0]")}}},
        Whole(0x44, "DEBUG_IOUT_OVERRIDE", Says("Data Payload for IOUT_TELEMETRY[9:2]")),
        {0x45, "DEBUG_IOUT_OVERRIDE", {{1, 0, 2, "DEBUG_IOUT_OVERRIDE", Says("Data Payload for IOUT_TELEMETRY[1:0]")}}},
        {0x46, "DEBUG_OUTPUT_OVERRIDE", {{2, 0, 2, "DEBUG_OUTPUT_OVERRIDE"}}},
        Whole(0x50, "GEN_PURPOSE_0"), Whole(0x51, "GEN_PURPOSE_1"), Whole(0x52, "GEN_PURPOSE_2"),
        Whole(0x53, "GEN_PURPOSE_3"), Whole(0x54, "GEN_PURPOSE_4"), Whole(0x55, "GEN_PURPOSE_5"),
        Whole(0x56, "GEN_PURPOSE_6"), Whole(0x57, "GEN_PURPOSE_7"),
    };
    // clang-format on
}

std::vector<SVI3Register> MakeTelemetry() {
    const RegisterField temperature = {7, 0, 2, "Temperature", Celsius("")};
    return {
        TenBits(0, "Output Current", Telemetry(OutputCurrent)),
        TenBits(1, "Output Voltage", OutputVoltage),
        {2, "VR_HOT;OC_WARN;Temperature", {{9, 9, 1, "VR_HOT"}, {8, 8, 1, "OC_WARN", {}, true}, temperature}},
        {3, "Temperature", {{9, 8}, temperature}},
        TenBits(4, "Input Current", Telemetry(InputCurrent)),
        TenBits(5, "Input Voltage", Telemetry(InputVoltage)),
        TenBits(6, "System Power", Telemetry(SystemPower), {.first = Revision::Two, .types = Availability::kType1Only}),
    };
}

}  // namespace

const std::vector<SVI3Register>& RegisterTable() {
    static const std::vector<SVI3Register> table = MakeRegisters();
    return table;
}

const std::vector<SVI3Register>& TelemetryTable() {
    static const std::vector<SVI3Register> table = MakeTelemetry();
    return table;
}

}  // namespace svi3
