#include <gtest/gtest.h>

#include "plugins/svi3/registers/register_map.h"

using namespace svi3;
using enum Revision;
using enum VrType;

namespace {

/// The lines joined by "|", with the indent of a value line as ">".
std::string Joined(const SVI3RegisterMap::Lines& lines) {
    std::string text;
    for (const std::string& line : lines)
        text += (text.empty() ? "" : "|") + (line.starts_with("      ") ? '>' + line.substr(6) : line);
    return text;
}

struct Case {
    Revision revision;
    VrType type;
    uint32_t offset;
    uint32_t value;
    const char* names;
    const char* text;
};

TEST(Svi3Registers, AreDescribedFieldByField) {
    const Case cases[] = {
        {One, Type1, 0x00, 1, "Reserved", ""},
        {One, Type1, 0x02, 0x23, "TYPE_ID;MFC_ID", "[7:5] TYPE_ID(1h)|>Type2:Point of Load|[4:0] MFG_ID(03h)|>Renesas"},
        {Two, Type1, 0x02, 0x50, "TYPE_ID;MFC_ID", "[7:5] TYPE_ID(2h)|[4:0] MFG_ID(10h)|>Undefined MFG_ID"},
        {Two, Type1, 0x04, 0x41, "TEN_BIT_TEL_AVAIL",
         "[7:0] TEN_BIT_TEL_AVAIL(41h)|>System Power avail.|>Input Voltage unavail.|>Input Current unavail.|"
         ">Temperature 2 unavail.|>Temperature 1 unavail.|>Output Voltage unavail.|>Output Current avail."},
        {Three20, Type1, 0x06, 0x0D, "PSI;VID",
         "[7]   Reserved|[6:5] Reserved|[4:2] PSI(3h)|[1]   Reserved|[0]   VID[8](1h)|>Default VID copied from "
         "DEFAULT_VID[8]"},
        {One, Type2, 0x08, 0x1F, "DEFAULT_SLEW_RATE;VID_DEFAULT_VOLTAGE",
         "[7:6] Reserved|[5:4] DEFAULT_SLEW_RATE(1h)|>Default slew rate= 10 mV/us|[3:0] VID_DEFAULT_VOLTAGE(Fh)|"
         ">Default VID= 5.000 V(Type2)"},
        {Two, Type2, 0x09, 0b01'010'111, "V_IN_SCALE;I_OUT_SCALE;I_IN_SCALE",
         "[7:6] V_IN_SCALE(1h)|>Custom Scale(1)|[5:3] I_OUT_SCALE(2h)|>Scale 2|[2:0] I_IN_SCALE(7h)|>256A Scale"},
        {Three20, Type1, 0x09, 0b11'111'000, "V_IN_SCALE;I_OUT_SCALE;I_IN_SCALE",
         "[7:6] V_IN_SCALE(3h)|>64V Scale|[5:3] I_OUT_SCALE(7h)|>2048A Scale|[2:0] I_IN_SCALE(0h)|>2A Scale"},
        {One, Type1, 0x0C, 1, "Reserved", ""},
        {Two, Type2, 0x0C, 1, "P_SYS_SCALE", ""},
        {Three20, Type1, 0x0C, 0x80, "P_SYS_SCALE;DEFAULT_VID[8]",
         "[2:0] P_SYS_SCALE(00h)|>16W Scale|[7]   DEFAULT_VID[8](1h)"},
        {Three20, Type1, 0x10, 0x51, "FAULT_STATUS",
         "[7:0] FAULT_STATUS(51h)|>Phase fault=1|>VRHOT=0|>OCP_WARN/I_IN_WARN=1|>OTP=0|>UVP=0|>OVP=0|>OCP=1"},
        {One, Type1, 0x22, 10, "VOUT_OFFSET", "[7:0] VOUT_OFFSET(0Ah)|>Offset=-200 mV"},
        // The full scales are the factory's: 32 A out and 4 A in before revision 3.20, half of that in it.
        {Two, Type1, 0x27, 128, "OCP_THRESH", "[7:0] OCP_THRESH(80h)|>OCP Threshold= 31.96875000 A"},
        {Three20, Type1, 0x33, 64, "I_IN_LIMIT", "[7:0] I_IN_LIMIT(40h)|>Input Current Limit= 1.00000000 A"},
        {Three20, Type2, 0x33, 64, "", ""},
        {One, Type1, 0x29, 0xFF, "OCP_WARN_MIN_PULSE",
         "[7:3] OCP_WARN_MIN_PULSE(1Fh)|>Minimum pulse=15500 ns|[2:0] OCP_WARN_MIN_PULSE(7h)|>Fault delay=35 us"},
        {One, Type1, 0x2A, 0, "VRHOT_THRESH", "[7:0] VRHOT_THRESH(00h)|VRHOT Threshold disabled"},
        {One, Type2, 0x2C, 0xA8, "OVP_REF;OVP_DELTA;UVP_REF;UVP_DELTA",
         "[7]   OVP_REF(1h)|>Reference = VID_MAX|[6:4] OVP_DELTA(2h)|>OVP Delta=300 mV|[3]   UVP_REF(1h)|"
         ">Reference = VID|[2:0] UVP_DELTA(0h)|UVP Deltad disabled"},
    };
    for (const Case& c : cases) {
        const SVI3RegisterMap map{c.revision, {.type = c.type}};
        EXPECT_EQ(map.RegisterFieldNames(c.offset), c.names);
        EXPECT_EQ(Joined(map.DescribeRegister(c.offset, c.value)), c.text);
    }
    EXPECT_EQ((SVI3RegisterMap{One, {}}.DescribeRegister(0x11, 0x20)[2]), "          Command before ACK= 1");
}

TEST(Svi3Registers, ExistAtTheOffsetsOfTheirRevision) {
    for (const auto& [revision, count] : {std::pair(One, 42), std::pair(Two, 44), std::pair(Three20, 51)}) {
        int described = 0;
        for (uint32_t offset = 0; offset < 256; ++offset) {
            for (uint32_t value = 0; value < 256; ++value)
                described += !SVI3RegisterMap{revision, {}}.DescribeRegister(offset, value).empty();
        }
        EXPECT_EQ(described, count * 256);
    }
}

TEST(Svi3Registers, TelemetryAndPowerStates) {
    const Case cases[] = {
        {One, Type2, 1, 0xFC64, "Output Voltage", "[9:0] Output Voltage(064h)|>1.000 V"},
        {One, Type2, 2, 0x31E, "VR_HOT;OC_WARN;Temperature",
         "[9]   VR_HOT(1h)|[8]   Reserved|[7:0] Temperature(1Eh)|>-10 degrees Celsius"},
        {Three20, Type1, 4, 512, "Input Current", "[9:0] Input Current(200h)|>1.00000000 A"},
        {Two, Type1, 6, 1, "System Power", "[9:0] System Power(001h)|>0.03125 W"},
        {Two, Type2, 6, 1, "", ""},
        {One, Type1, 6, 1, "Reserved", ""},
    };
    for (const Case& c : cases) {
        const SVI3RegisterMap map{c.revision, {.type = c.type}};
        EXPECT_EQ(map.TelemetryFieldNames(c.offset), c.names);
        EXPECT_EQ(Joined(map.DescribeTelemetry(c.offset, c.value)), c.text);
    }
    const SVI3RegisterMap type2{One, {.type = Type2}};
    EXPECT_EQ(Joined(type2.DescribePsi(3)),
              "Type 2|Power State Indicator:3h|Single Phase Operation|  + Active Dode Emulation");
    EXPECT_EQ(type2.DescribeVid(0), "Type2 VID:000h(OFF)");
}

}  // namespace
