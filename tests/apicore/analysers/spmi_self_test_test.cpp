#include <gmock/gmock.h>

#include <QRegularExpression>

#include "apicore/OsqAPICore.h"
#include "tests/support/test_files.h"

namespace {

QString RunSelfTest(bool* passed) {
    const QByteArray folder = ScratchPath().toLocal8Bit();
    static char text[65536];
    *passed = OsqAPI_RunSPMIAnalogSelfTest(folder, text, sizeof text);
    return QString::fromLocal8Bit(text);
}

TEST(SpmiSelfTest, JudgesTheTwoFramesAndWritesBothPages) {
    bool passed = false;
    const QString text = RunSelfTest(&passed);
    ASSERT_TRUE(passed) << qPrintable(text);
    const QStringList lines = text.split('\n');
    // 100 idle samples, 259 of clocks without a start, 940 idle, two frames of 1070 with 200 between, 500 idle.
    EXPECT_EQ(lines[0],
              "analog_samples=4139 duration_us=8.278 config_ok=1 digital_ok=1 decode_ok=1 ev_ok=1 html_ok=1 "
              "filter_detail_ok=1");
    // The test has a GUI application, so the pages have their pictures.
    EXPECT_TRUE(lines[2].startsWith("html_ok=1 html_full=1 ")) << qPrintable(lines[2]);
    EXPECT_TRUE(lines[2].contains(" external_images=30 uncombined_ok=1 ")) << qPrintable(lines[2]);
    EXPECT_EQ(lines[3], "overview rows=10 cols=10");
    // A bit of 20 samples at 2 ns is 25 MHz; a clock high for 10 samples crosses 70 % of a straight step 0.4 samples
    // after it rises and 0.3 samples after it falls, and passes 30 % to 70 % in 0.4 samples.
    EXPECT_TRUE(lines[4].startsWith("f<sub>SCLK</sub>|SCLK Frequency|32.000 KHz|26.000 MHz|25.000 MHz|25.000 MHz|"))
        << qPrintable(lines[4]);
    EXPECT_TRUE(lines[5].contains("|19.200 ns|19.200 ns|19.200 ns|")) << qPrintable(lines[5]);
    EXPECT_TRUE(lines[7].contains("|800.000 ps|800.000 ps|800.000 ps|")) << qPrintable(lines[7]);
    const int detail = static_cast<int>(lines.indexOf(QRegularExpression("^detail rows=.*")));
    ASSERT_GT(detail, 0);
    EXPECT_EQ(lines[detail], "detail rows=1 cols=10");
    EXPECT_EQ(lines[detail + 1].section('|', 2, 2), "31h");
}

TEST(SpmiSelfTest, RefusesMissingArgumentsAndTakesTheIdleStretchFromTheEnvironment) {
    char text[16] = "#";
    EXPECT_FALSE(OsqAPI_RunSPMIAnalogSelfTest(nullptr, text, sizeof text));
    EXPECT_FALSE(OsqAPI_RunSPMIAnalogSelfTest(ScratchPath().toLocal8Bit(), text, 1));
    EXPECT_STREQ(text, "#");

    for (const auto& [setting, samples] : {std::pair{"400", 4439}, {"12", 4139}, {"many", 4139}}) {
        qputenv("SPMI_ANALOG_PREIDLE_SAMPLES", setting);
        bool passed = false;
        const QString result = RunSelfTest(&passed);
        EXPECT_TRUE(passed) << setting;
        EXPECT_TRUE(result.startsWith(QStringLiteral("analog_samples=%1 ").arg(samples))) << setting;
    }
    qunsetenv("SPMI_ANALOG_PREIDLE_SAMPLES");
}

}  // namespace
