#include <gmock/gmock.h>

#include <QJsonArray>

#include "tests/e2e/support/running_program.h"
#include "tests/support/sim/sim_bench.h"

namespace {

/// The control block that the unit was last armed with by that engine: the buffer, then filler up to the next whole
/// word after it.
QByteArray ArmedBlock(const SimBench& bench, int engine) {
    const QString lastCall = bench.Calls(QStringLiteral("BusTrigger %1 ").arg(engine)).join(' ').section(' ', -1);
    return QByteArray::fromHex(lastCall.toLatin1());
}

bool Holds(const QByteArray& block, int length, int offset, const char* bytes) {
    const QByteArray filler = block.mid(length);
    return block.size() == (length / 4 + 1) * 4 && filler.count('\xFF') == filler.size() &&
           block.mid(offset).startsWith(QByteArray::fromHex(bytes));
}

/// A bus in the trigger menu, and what its engine is armed with when it is chosen.
struct DefaultBus {
    const char* menu;
    int engine;
    int length;
    const char* busBytes;  ///< from the end of the clause state section
};

TEST(ProtocolTrigger, ReachesTheUnitWithItsDefaultsAndAgainAfterOk) {
    const SimBench bench;
    const VirtualScreen screen;
    RunningProgram osq(screen);
    osq.AwaitMainWindow();
    osq.Choose("bnTrigType", {"Protocol", "SPI", "Source From OSQ"});
    ASSERT_TRUE(WaitUntil([&] { return Holds(ArmedBlock(bench, 5), 424, 8, "01 00 02 03"); }));

    osq.Click("bnTrigSetDlg");
    osq.Type("edData_Value1", "A5h");
    EXPECT_THAT(osq.Flaws(), testing::IsEmpty());
    osq.Click("bnOK");
    EXPECT_TRUE(WaitUntil([&] { return Holds(ArmedBlock(bench, 5), 424, 147, "A5"); }));
    EXPECT_EQ(osq.Quit(), 0);
}

TEST(ProtocolTrigger, EveryBusReachesItsEngineWithItsDefaults) {
    const DefaultBus buses[] = {
        {"DALI", 8, 200, "95 6C 01 4B B6 00 00"},
        {"DP Aux", 12, 484, "7D 00 3F 00 86 01 00"},
        {"MIPI SPMI 2.0", 18, 464, "00 00 00 4B 00 00 00"},
        {"SVI2", 19, 284, "22 00 00"},
        {"SVID", 25, 216, "80 00 00 FF FF 00 00 00 00 FF FF"},
        {"SVI3", 28, 216, "20 05 64 01 00 00 00"},
        {"LIN 2.2", 20, 297, "00 00 BA 65 00 DD 32 00"},
        {"SENT", 15, 288, "EE 02 00 00 16 04 00"},
        {"BiSS-C", 11, 344, "D0 07 F4 01 0C 00 80"},
        {"Profibus", 10, 399, "BA 65 DD 32 00 00"},
        {"MDIO", 9, 212, "00 1F 00"},
        {"10BASE-T1S", 13, 564, "00 00 00 61 05 0F 19 10"},
        {"USB PD 3.1", 14, 320, "A1 01 D0 00 1E 00 00"},
        {"USB 1.1", 13, 297, "A7 53 02 00 00 00 00 00"},
    };
    const SimBench bench;
    const VirtualScreen screen;
    RunningProgram osq(screen);
    osq.AwaitMainWindow();
    for (const auto& bus : buses) {
        SCOPED_TRACE(bus.menu);
        osq.Choose("bnTrigType", {"Protocol", bus.menu, "Source From OSQ"});
        EXPECT_TRUE(WaitUntil([&] { return Holds(ArmedBlock(bench, bus.engine), bus.length, 137, bus.busBytes); }));
    }
    EXPECT_THAT(osq.Flaws(), testing::IsEmpty());
    EXPECT_EQ(osq.Quit(), 0);
}

TEST(ProtocolTrigger, EveryBusOfTheLogicProbeReachesItsEngine) {
    const DefaultBus buses[] = {
        // MII on the rising edge, then no event.
        {"MII / RGMII / RMII", 23, 528, "00 00 10 00 00 00 00"},
        {"eSPI", 17, 584, "63 00 00 10 00 00 00"},
        // LPC on the rising edge, no error trigger.
        {"LPC", 21, 324, "01 00 00"},
        // One sampling phase of a 20 MHz DCLK.
        {"Mini/Micro LED", 27, 440, "80 00 00 00 00 00 00 00 00 00 01"},
        // tCLQV 8 ns, a glitch of 8 ns, tSHSL 4 ns.
        {"Serial Flash (SPI NAND)", 26, 484, "08 02 01"},
        // 4-bit data, 5 ns device delay, a 10 ms gap, CMD only; both card types have the one engine.
        {"SD 3.0 (SDIO 2.0)", 30, 528, "01 00 21 C4 09 00 C0"},
        {"eMMC 4.5", 30, 528, "01 00 21 C4 09 00 C0"},
    };
    QJsonObject unit = simspec::Unit();
    QJsonArray logic;
    for (int line = 0; line < 8; ++line) {
        logic.append(QJsonObject{{"kind", "square"}, {"hz", 1000 << line}, {"volts", -1.65}, {"offset", 1.65}});
    }
    unit["logic"] = logic;
    const SimBench bench({unit});
    const VirtualScreen screen;
    RunningProgram osq(screen);
    osq.AwaitMainWindow();
    for (const auto& bus : buses) {
        SCOPED_TRACE(bus.menu);
        osq.Choose("bnTrigType", {"Protocol", bus.menu, "Source From LA"});
        EXPECT_TRUE(WaitUntil([&] { return Holds(ArmedBlock(bench, bus.engine), bus.length, 137, bus.busBytes); }));
    }
    EXPECT_THAT(osq.Flaws(), testing::IsEmpty());
    EXPECT_EQ(osq.Quit(), 0);
}

}  // namespace
