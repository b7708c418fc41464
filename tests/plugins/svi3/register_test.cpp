#include <gtest/gtest.h>

#include "plugins/svi3/registers/register_map.h"
#include "tests/plugins/svi3/svi3_fixture.h"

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

namespace {

/// Register writes and telemetry as the report shows them.
class Svi3RegisterRows : public Svi3Test {
protected:
    Svi3RegisterRows() {
        VRTable table;
        table.entries[1].type = Type2;
        EXPECT_FALSE(SaveVRTable(table));
    }

    /// The rows that follow the packet's first, before its last, in the form of `Joined`.
    std::string After(const QString& firstCells) const {
        const QStringList rows = run.Rows();
        const qsizetype first = rows.indexOf(firstCells);
        EXPECT_GE(first, 0) << qPrintable(rows.join('\n'));
        SVI3RegisterMap::Lines lines;
        for (qsizetype row = first + 1; first >= 0 && row < rows.size() - 1; ++row)
            lines.push_back(rows[row].toStdString());
        return Joined(lines);
    }
};

TEST_F(Svi3RegisterRows, DescribeEveryWrittenRegister) {
    const Case cases[] = {
        {One, Type1, 0x01, 0x03, "SVI3_VERSION", "[7:0] SVI3_VERSION(03h)|>SVI3 Rev. 3"},
        {Three20, Type1, 0x03, 0x5A, "MODEL_ID", "[7:0] MODEL_ID(5Ah)"},
        {Two, Type2, 0x04, 0x7F, "TEN_BIT_TEL_AVAIL",
         "[7:0] TEN_BIT_TEL_AVAIL(7Fh)|>Mfg. Custom Telemetry avail.|>Input Voltage avail.|>Input Current avail.|"
         ">Temperature 2 avail.|>Temperature 1 avail.|>Output Voltage avail.|>Output Current avail."},
        {One, Type1, 0x05, 0x01, "SIXTEEN_BIT_TEL_AVAIL", "[7:0] SIXTEEN_BIT_TEL_AVAIL(01h)"},
        {One, Type1, 0x06, 0x80, "CRC_ENABLED;PSI;VID",
         "[7]   CRC_ENABLED(01h)|>CRC is enabled|[6:5] Reserved|[4:2] PSI(0h)|[1]   Reserved|[0]   VID[8](0h)"},
        {Two, Type1, 0x07, 0x12, "VID", "[7:0] VID[7:0](12h)"},
        {Three20, Type1, 0x07, 0x12, "VID", "[7:0] VID[7:0](12h)|>Default VID copied from DEFAULT_VID[7:0]"},
        {Three20, Type1, 0x08, 0x3C, "LEGACY_VBOOT_SLEW",
         "[7:6] Reserved|[5:4] DEFAULT_SLEW_RATE(3h)|>Default slew rate= 40 mV/us|[3:0] VID_DEFAULT_VOLTAGE(Ch)|"
         ">Default VID= 1.800 V(Type1)"},
        {One, Type1, 0x08, 0x00, "DEFAULT_SLEW_RATE;VID_DEFAULT_VOLTAGE",
         "[7:6] Reserved|[5:4] DEFAULT_SLEW_RATE(0h)|>Default slew rate= 2.5 mV/us|[3:0] VID_DEFAULT_VOLTAGE(0h)|"
         ">Default VID= OFF(Type1)"},
        {One, Type1, 0x09, 0x83, "V_IN_SCALE;I_OUT_SCALE;I_IN_SCALE",
         "[7:6] V_IN_SCALE(2h)|>Scale 2|[5:3] I_OUT_SCALE(0h)|>Custom Scale(0)|[2:0] I_IN_SCALE(3h)|>Scale 3"},
        {Three20, Type2, 0x09, 0x18, "V_IN_SCALE;I_OUT_SCALE;I_IN_SCALE",
         "[7:6] V_IN_SCALE(0h)|>Reserved|[5:3] I_OUT_SCALE(3h)|>Reserved|[2:0] I_IN_SCALE(0h)|>2A Scale"},
        {Two, Type1, 0x09, 0x5C, "V_IN_SCALE;I_OUT_SCALE;I_IN_SCALE",
         "[7:6] V_IN_SCALE(1h)|>Custom Scale(1)|[5:3] I_OUT_SCALE(3h)|>128A Scale|[2:0] I_IN_SCALE(4h)|>32A Scale"},
        {Two, Type2, 0x0A, 0x19, "MAX_VOUT_SUPPORTED", "[7:0] MAX_VOUT_SUPPORTED(19h)|>Max Vout=1000 mV"},
        {One, Type1, 0x0B, 0xC8, "MIN_VOUT_SUPPORTED", "[7:0] MIN_VOUT_SUPPORTED(C8h)|>Min Vout=1000 mV"},
        {Two, Type1, 0x0C, 0x85, "P_SYS_SCALE", "[2:0] P_SYS_SCALE(05h)|>512W Scale"},
        {Two, Type1, 0x0C, 0x00, "P_SYS_SCALE", "[2:0] P_SYS_SCALE(00h)|>Custom Scale (0)"},
        {Three20, Type1, 0x0D, 0xA0, "DEFAULT_VID",
         "[7:0] DEFAULT_VID[7:0](A0h)|>Default VID LSBs, programmed at platform level through NVM"},
        {Two, Type1, 0x0D, 0xA0, "Reserved", ""},
        {Three20, Type1, 0x0E, 0x04, "DEFAULT_LL", "[7:0] DEFAULT_LL(04h)|>Default load-line= 100 uOhm"},
        {One, Type2, 0x10, 0x7F, "FAULT_STATUS",
         "[7:0] FAULT_STATUS(7Fh)|>VRHOT=1|>Reserved=1|>OTP=1|>UVP=1|>OVP=1|>OCP=1"},
        {Two, Type1, 0x11, 0x15, "NACK_STATUS",
         "[7:0] NACK_STATUS(15h)|>NACK: Communication Error:|>    Command before ACK= 0|>NACK:Communication Error:|"
         ">    Framing Error= 1|>NACK:Communication Error:|>    CRC Error= 0|>NACK:Invalid Command:|"
         ">    Undefined Register Command= 1|>NACK:Invalid Command:|>    Undefined Payload= 0|"
         ">NACK:Invalid Command:|>    Not Executed/Not Supported= 1"},
        {Three20, Type1, 0x20, 0xB5, "DECAY_CONDITIONS;DOWN_SLEW_RATE;UP_SLEW_RATE",
         "[7:5] DECAY_CONDITIONS(5h)|>Decay in PSI0, PSI1, PSI2 (or eq. in PSI7)=1|>Decay in PSI3 (or eq. in PSI7)=0|"
         ">Decay in PSI6 or PWR_ENABLE de-asserted=1|[4]   DOWN_SLEW_RATE(1h)|"
         ">Negative slew rate=1/4 Positive slew rate|[3:0] UP_SLEW_RATE(5h)|>Slew rate= 15.0 mV/us"},
        {One, Type2, 0x20, 0x40, "DECAY_CONDITIONS;DOWN_SLEW_RATE;UP_SLEW_RATE",
         "[7:5] DECAY_CONDITIONS(2h)|>Decay in PSI0=0|>Decay in PSI3=1|>Decay in PSI6=0|[4]   DOWN_SLEW_RATE(0h)|"
         ">Negative slew rate=Positive slew rate|[3:0] UP_SLEW_RATE(0h)|>Slew rate= 2.5 mV/us"},
        {Two, Type1, 0x20, 0xE0, "DECAY_CONDITIONS;DOWN_SLEW_RATE;UP_SLEW_RATE",
         "[7:5] DECAY_CONDITIONS(7h)|>Decay in PSI0, PSI1, PSI2=1|>Decay in PSI3, PSI4=1|>Decay in PSI6=1|"
         "[4]   DOWN_SLEW_RATE(0h)|>Negative slew rate=Positive slew rate|[3:0] UP_SLEW_RATE(0h)|>Slew rate= 2.5 "
         "mV/us"},
        {One, Type1, 0x21, 0xEA, "LL_ADJUST", "[4:0] LL_ADJUST(0Ah)|>Load-line=10"},
        {One, Type2, 0x21, 0xEA, "LL_ADJUST", ""},
        {Two, Type2, 0x22, 0x00, "VOUT_OFFSET", "[7:0] VOUT_OFFSET(00h)|>Offset=-500 mV"},
        {One, Type1, 0x23, 0x00, "VID_MAX", "[7:0] VID_MAX(00h)|>Maximum VID disabled"},
        {One, Type1, 0x23, 0x64, "VID_MAX", "[7:0] VID_MAX(64h)|>Maximum VID=1250 mV"},
        {Two, Type2, 0x24, 0x0A, "VID_MIN", "[7:0] VID_MIN(0Ah)|>Minimum VID=700 mV"},
        {One, Type1, 0x25, 0x41, "TEN_BIT_TEL_EN",
         "[7:0] TEN_BIT_TEL_EN(41h)|>Mfg. Custom Telemetry enabled|>Input Voltage disabled|>Input Current disabled|"
         ">Temperature 2 disabled|>Temperature 1 disabled|>Output Voltage disabled|>Output Current enabled"},
        {Two, Type1, 0x26, 0xFF, "SIXTEEN_BIT_LEN_EN", "[7:0] SIXTEEN_BIT_TEL_EN(FFh)"},
        // The thresholds and limits are shares of the factory full scales: 16 A out and 2 A in for revision 3.20,
        // 32 A out and 4 A in before it.
        {Three20, Type1, 0x27, 0x40, "OCP_THRESH", "[7:0] OCP_THRESH(40h)|>OCP Threshold= 7.99218750 A"},
        {Three20, Type1, 0x27, 0x00, "OCP_THRESH", "[7:0] OCP_THRESH(00h)|>Over current protection disabled"},
        {One, Type1, 0x28, 0x80, "OCP_WARN_THRESH", "[7:0] OCP_WARN_THRESH(80h)|>OCP Warning Threshold= 31.96875000 A"},
        {One, Type1, 0x28, 0x00, "OCP_WARN_THRESH", "[7:0] OCP_WARN_THRESH(00h)|>Over current warning disabled"},
        {One, Type2, 0x28, 0x80, "OCP_WARN_THRESH", ""},
        {Two, Type1, 0x29, 0x08, "OCP_WARN_MIN_PULSE",
         "[7:3] OCP_WARN_MIN_PULSE(01h)|>Minimum pulse=500 ns|[2:0] OCP_WARN_MIN_PULSE(0h)|>Instantaneous fault"},
        {One, Type1, 0x2A, 0x8C, "VRHOT_THRESH", "[7:0] VRHOT_THRESH(8Ch)|>VRHOT Threshold=100 degrees Celsius"},
        {One, Type1, 0x2B, 0x14, "OTP_THRESH", "[7:0] OTP_THRESH(14h)|>OTP Threshold=-20 degrees Celsius"},
        {One, Type1, 0x2B, 0x00, "OTP_THRESH", "[7:0] OTP_THRESH(00h)|OTP Threshold disabled"},
        {Two, Type1, 0x2C, 0x66, "OVP_REF;OVP_DELTA;UVP_REF;UVP_DELTA",
         "[7]   OVP_REF(0h)|>Reference = VID|[6:4] OVP_DELTA(6h)|>OVP Delta=350 mV|[3]   UVP_REF(0h)|>Reference = VID|"
         "[2:0] UVP_DELTA(6h)|>UVP Delta=350 mV"},
        {One, Type1, 0x2C, 0x00, "OVP_REF;OVP_DELTA;UVP_REF;UVP_DELTA",
         "[7]   OVP_REF(0h)|>Reference = VID|[6:4] OVP_DELTA(0h)|>OVP Delta disabled|[3]   UVP_REF(0h)|"
         ">Reference = VID|[2:0] UVP_DELTA(0h)|UVP Delta disabled"},
        {Three20, Type1, 0x2D, 0x42, "PHASE_SHED_1;PHASE_SHED_2",
         "[7:4] PHASE_SHED_1(4h)|>Active number of phases when in PSI1=4|[3:0] PHASE_SHED_2(2h)|"
         ">Active number of phases when in PSI2=2"},
        {Three20, Type2, 0x2D, 0x42, "PHASE_SHED_1;PHASE_SHED_2", ""},
        {Two, Type1, 0x2E, 0x80, "I_IN_WARN_THRESH",
         "[7:0] I_IN_WARN_THRESH(80h)|>Input current Warning Threshold= 3.99609375 A"},
        {Two, Type1, 0x2E, 0x00, "I_IN_WARN_THRESH", "[7:0] I_IN_WARN_THRESH(00h)|>Input current warning disabled"},
        {One, Type1, 0x2E, 0x80, "Reserved", ""},
        {Three20, Type1, 0x30, 0x01, "ADV_FEATURE_EN",
         "[7:0] ADV_FEATURE_EN(01h)|[7:1] Reserved|[0]   Input-Based Current Limit(1h)|>Feature is enabled"},
        {Three20, Type1, 0x31, 0x00, "OCL_MAX", "[7:0] OCL_MAX(00h)|>Max OCL= 0.00000000 A"},
        {Three20, Type1, 0x32, 0x20, "OCL_MIN", "[7:0] OCL_MIN(20h)|>Min OCL= 4.00000000 A"},
        {Three20, Type2, 0x32, 0x20, "", ""},
        {Three20, Type1, 0x33, 0x00, "I_IN_LIMIT",
         "[7:0] I_IN_LIMIT(00h)|>Limit disabled. Use OCL_MAX across entire input current range"},
        {Three20, Type1, 0x34, 0xFB, "OCL_SLOPE", "[2:0] OCL_SLOPE(3h)|>OCL negative slope= 1"},
        {Two, Type1, 0x34, 0xFB, "Reserved", ""},
        {One, Type1, 0x40, 0x55, "DEBUG_ENABLED",
         "[7:0] DEBUG_ENABLED(55h)|>Extend timeout clock by factor of 1024 enabled|>Overwrite Temp 1 telemetry "
         "disabled|"
         ">Overwrite output voltage telemetry enabled|>Overwrite output current telemetry disabled|"
         ">Manually control PWRGD enabled|>Manually control VRHOT disabled|>Manually control OCP_WARN enabled"},
        {One, Type1, 0x41, 0x10, "DEBUG_TEMP1_OVERRIDE", "[7:0] DEBUG_TEMP1_OVERRIDE(10h)|>Data Payload for TEMP1"},
        {Two, Type1, 0x42, 0x33, "DEBUG_VOUT_OVERRIDE",
         "[7:0] DEBUG_VOUT_OVERRIDE(33h)|>Data Payload for VOUT_TELEMETRY[9:2]"},
        {One, Type1, 0x43, 0xFE, "DEBUG_VOUT_OVERRIDE",
         "[1:0] DEBUG_VOUT_OVERRIDE(02h)|>Data Payload for VOUT_TELEMETRY[1:0]"},
        {One, Type2, 0x44, 0x07, "DEBUG_IOUT_OVERRIDE",
         "[7:0] DEBUG_IOUT_OVERRIDE(07h)|>Data Payload for IOUT_TELEMETRY[9:2]"},
        {Three20, Type1, 0x45, 0x03, "DEBUG_IOUT_OVERRIDE",
         "[1:0] DEBUG_IOUT_OVERRIDE(03h)|>Data Payload for IOUT_TELEMETRY[1:0]"},
        {One, Type1, 0x46, 0x0F, "DEBUG_OUTPUT_OVERRIDE", "[2:0] DEBUG_OUTPUT_OVERRIDE(07h)"},
        {Two, Type2, 0x57, 0x01, "GEN_PURPOSE_7", "[7:0] GEN_PURPOSE_7(01h)"},
        {Three20, Type1, 0x0F, 0x01, "Reserved", ""},
        {Three20, Type1, 0x12, 0x01, "Reserved", ""},
        {Three20, Type1, 0x58, 0x01, "Reserved", ""},
    };
    for (const Case& c : cases) {
        Set(setting::kRevision, uint32_t(c.revision));
        const uint32_t address = c.type == Type1 ? 1 : 2;
        run.Decode(Svi3Bus(Command("01 " + Bits(address, 6)) + Idle(4) +
                           Command("00 010 0 00 " + Bits(c.offset, 8) + ' ' + Bits(c.value, 8))));
        const auto hex = [](uint32_t byte) { return QString::number(byte, 16).toUpper().rightJustified(2, '0'); };
        const QString first = QString("SVD|REG WR(2)|Ofs:%1(%2)|Data: %3h").arg(hex(c.offset), c.names, hex(c.value));
        EXPECT_EQ(After(first), c.text) << std::hex << c.offset << ' ' << c.value;
    }
}

TEST_F(Svi3RegisterRows, DescribeTelemetryAndPowerStates) {
    // Regulator 1 has the factory scales: 16 A out, 2 A in, 32 V and 16 W in revision 3.20; 32 A out before it.
    const Case telemetry[] = {
        {Three20, Type1, 0, 0x200, "Output Current", "[9:0] Output Current(200h)|>8.000000 A"},
        {One, Type1, 0, 0x3FF, "Output Current", "[9:0] Output Current(3FFh)|>31.96875 A"},
        {Three20, Type1, 1, 0x0C8, "Output Voltage", "[9:0] Output Voltage(0C8h)|>1.000 V"},
        {Three20, Type1, 2, 0x2AA, "VR_HOT;OC_WARN;Temperature",
         "[9]   VR_HOT(1h)|[8]   OC_WARN(0h)|[7:0] Temperature(AAh)|>130 degrees Celsius"},
        {Two, Type1, 3, 0x3FF, "Temperature", "[9:8] Reserved|[7:0] Temperature(FFh)|>215 degrees Celsius"},
        {Three20, Type1, 4, 0x100, "Input Current", "[9:0] Input Current(100h)|>0.50000000 A"},
        {Two, Type1, 5, 0x300, "Input Voltage", "[9:0] Input Voltage(300h)|>24.00000 V"},
        {Three20, Type1, 6, 0x040, "System Power", "[9:0] System Power(040h)|>1.000000 W"},
        {One, Type1, 6, 0x040, "Reserved", ""},
        {Three20, Type1, 7, 0x040, "Reserved", ""},
    };
    for (const Case& c : telemetry) {
        Set(setting::kRevision, uint32_t(c.revision));
        run.Decode(Svi3Bus(
            "", "01" + WithCrc("11 000001 10 0 " + Bits(c.offset, 3) + ' ' + Bits(c.value, 10) + " 11 000000")));
        const QString value = QString::number(c.value, 16).toUpper().rightJustified(3, '0');
        EXPECT_EQ(After(QString("SVT|Telemetry(2)|Idx:%1(%2)|Data: %3h").arg(c.offset).arg(c.names, value)), c.text)
            << c.offset << ' ' << c.value;
    }

    const std::tuple<uint32_t, uint32_t, const char*> states[] = {
        {1, 3, "Type 1|Power State Indicator:3h|Single Phase Operation| + Active Diode Emulation"},
        {1, 4, "Type 1|Power State Indicator:4h|Single Phase Operation|+ Passive Diode Emulation"},
        {1, 7, "Type 1|Power State Indicator:7h|Automated Phase Shedding| + Active Diode Emulation"},
        {1, 5, "Type 1|Power State Indicator:5h|Reserved"},
        {2, 1, "Type 2|Power State Indicator:1h|Not Supported"},
        {2, 6, "Type 2|Power State Indicator:6h|Power down to 0 V"},
    };
    for (const auto& [address, psi, text] : states) {
        run.Decode(Svi3Bus(Command("01 " + Bits(address, 6)) + Idle(4) + Command("00 001 " + Bits(psi, 3))));
        const QStringList rows = run.Rows().mid(2);
        ASSERT_FALSE(rows.isEmpty());
        EXPECT_EQ(rows.mid(0, rows.size() - 1).join('|').remove("SVD|CHG PWR STATE(1)|"), text);
    }
}

}  // namespace
