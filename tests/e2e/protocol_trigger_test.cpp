#include <gmock/gmock.h>

#include "tests/e2e/support/running_program.h"
#include "tests/support/sim/sim_bench.h"

namespace {

TEST(ProtocolTrigger, ReachesTheUnitWithItsDefaultsAndAgainAfterOk) {
    const SimBench bench;
    const VirtualScreen screen;
    RunningProgram osq(screen);
    const auto armedWith = [&](int offset, const char* bytes) {
        const QString lastCall = bench.Calls("BusTrigger 5 ").join(' ').section(' ', -1);
        const QByteArray block = QByteArray::fromHex(lastCall.toLatin1());
        const bool onlyPaddingFollows = block.mid(423) == QByteArray::fromHex("00 FFFFFFFF");
        return onlyPaddingFollows && block.mid(offset).startsWith(QByteArray::fromHex(bytes));
    };
    osq.AwaitMainWindow();
    osq.Choose("bnTrigType", {"Protocol", "SPI", "Source From OSQ"});
    ASSERT_TRUE(WaitUntil([&] { return armedWith(8, "01 00 02 03"); }));

    osq.Click("bnTrigSetDlg");
    osq.Type("edData_Value1", "A5h");
    EXPECT_THAT(osq.Flaws(), testing::IsEmpty());
    osq.Click("bnOK");
    EXPECT_TRUE(WaitUntil([&] { return armedWith(147, "A5"); }));
    EXPECT_EQ(osq.Quit(), 0);
}

}  // namespace
