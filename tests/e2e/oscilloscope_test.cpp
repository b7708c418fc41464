#include <gmock/gmock.h>

#include "common/color/color_table.h"
#include "common/text/value_parse.h"
#include "display/area_element.h"
#include "tests/e2e/support/ribbon_pages.h"
#include "tests/e2e/support/running_program.h"

namespace {

constexpr int kCurrentColumn = 1;
constexpr int kAcqCounterColumn = 7;

class Oscilloscope : public testing::Test {
protected:
    void SetUp() override {
        osq.EnterDemoMode();
        ASSERT_TRUE(WaitUntil([this] { return ShowsTrace(0); }));
    }

    /// A trace crosses most columns of the screen; a marker in its colour does not.
    bool ShowsTrace(int channel) {
        const QRect region = osq.ScreenElement(AreaElement::kDrawing);
        const QImage picture = osq.Screenshot();
        const int hue = ChannelColor(channel).hue();
        int columns = 0;
        for (int x = region.left(); x < region.right(); ++x) {
            for (int y = region.top(); y < region.bottom(); ++y) {
                if (const QColor pixel = picture.pixelColor(x, y); pixel.saturation() > 200 && pixel.hue() == hue) {
                    ++columns;
                    break;
                }
            }
        }
        return columns > region.width() / 2;
    }

    void AddFrequency() {
        if (!osq.IsVisible("TimeMeasList")) {
            osq.Click("Measure");
            osq.Click("btnMeasList");
        }
        osq.DoubleClick("Frequency");
        ASSERT_TRUE(WaitUntil([this] { return Counter() > 0; }));
    }

    QString Measured(int column) { return osq.Cells("tbMeasurement").value(0).value(column); }
    int Counter() { return Measured(kAcqCounterColumn).toInt(); }

    void AwaitFrames(int count) {
        const int target = Counter() + count;
        ASSERT_TRUE(WaitUntil([&] { return Counter() >= target; }));
    }

    bool Becomes(const QString& runState) {
        return WaitUntil([&] { return osq.Property("bnRunStop", "state") == runState; });
    }

    VirtualScreen screen;
    RunningProgram osq{screen};
};

TEST_F(Oscilloscope, StartsInDemoModeWithFourLiveTraces) {
    EXPECT_EQ(osq.Property("MainWindow", "windowTitle").toString(), "Orvek OSQ (ver2.2.9, Demo Mode)");
    EXPECT_TRUE(osq.IsVisible("untitled1"));
    EXPECT_FALSE(osq.Property("tbWaveWnd", "tabsClosable").toBool());
    EXPECT_EQ(osq.Text("bnTimeDiv"), "100 μs");
    EXPECT_EQ(osq.Text("bnSampleRate"), "10 MS/s");
    EXPECT_EQ(osq.Text("bnRecordLength"), "10 kS");
    EXPECT_EQ(osq.Text("bnTimeOfs"), "+0 s");
    EXPECT_TRUE(osq.IsEnabled("bnCh4"));
    EXPECT_FALSE(osq.IsEnabled("bnCh5"));
    for (const int channel : {1, 2, 3}) {
        EXPECT_TRUE(WaitUntil([&] { return ShowsTrace(channel); })) << channel;
    }
    EXPECT_EQ(osq.Quit(), 0);
}

TEST_F(Oscilloscope, MeasuresWhileRunningAndOnceForASingleShot) {
    osq.Choose("bnTimeDiv", {"1 ms"});
    EXPECT_TRUE(osq.Shows("bnSampleRate", "1 MS/s"));
    osq.Choose("bnTimeOfs", {"-5 Div (-5 ms)"});
    EXPECT_TRUE(osq.Shows("bnTimeOfs", "-5 ms"));

    AddFrequency();
    AwaitFrames(3);
    EXPECT_NEAR(ParseSiValue(Measured(kCurrentColumn), kNoPrefix), 1000.0, 20.0);

    // After a single shot nothing is under way any more, so the count stands.
    osq.Click("bnSingle");
    ASSERT_TRUE(Becomes("stopped"));
    const int before = Counter();
    osq.Click("bnSingle");
    ASSERT_TRUE(WaitUntil([&] { return Counter() != before && osq.Property("bnRunStop", "state") == "stopped"; }));
    EXPECT_EQ(Counter(), before + 1);

    osq.Click("bnMeasReset");
    EXPECT_TRUE(WaitUntil([this] { return Counter() == 1; }));
    osq.Press("space");
    ASSERT_TRUE(Becomes("running"));
    AwaitFrames(2);
    osq.Click("bnRunStop");
    ASSERT_TRUE(Becomes("stopped"));
    osq.Click("bnMeasDelete");
    EXPECT_TRUE(WaitUntil([this] { return osq.Cells("tbMeasurement").isEmpty(); }));
}

TEST_F(Oscilloscope, DraggingMovesTheTriggerLevelAndTheCursors) {
    const QRect region = osq.ScreenElement(AreaElement::kDrawing);
    const int divisionY = qRound(region.height() / 8.0);
    const QPoint marker = osq.ScreenElement(AreaElement::kTriggerLevels[0]).center();
    // Demo units start with the level at the middle of their sines.
    ASSERT_EQ(osq.Text("bnStdTrigThresA"), "0 V");
    osq.Drag(marker, marker - QPoint(0, divisionY));
    const auto levelUv = [this] { return ParseMicroValue(osq.Text("bnStdTrigThresA")); };
    EXPECT_TRUE(WaitUntil([&] { return std::abs(levelUv() - 1e6) <= 1e6 / divisionY; })) << levelUv();

    osq.Choose("bnTimeDiv", {"1 ms"});
    osq.Click("Cursor");
    osq.Choose("bnCursor", {"Vertical"});
    ASSERT_TRUE(osq.Shows("bnCursor", "Vertical"));
    const double divisionX = region.width() / 10.0;
    for (const int which : {0, 1}) {
        const QPoint handle = osq.ScreenElement(AreaElement::TimeCursor(0, which)).center();
        osq.Drag(handle, {region.left() + qRound(divisionX * (4 + 2 * which)), handle.y()});
    }
    const auto distancePs = [this] { return double(ParsePicoValue(osq.CursorReadout().section("Δt: ", 1))); };
    EXPECT_TRUE(WaitUntil([&] { return std::abs(distancePs() - 2e9) <= 2e9 / divisionX; })) << distancePs();
}

TEST_F(Oscilloscope, TakesTypedValuesAndTheWheel) {
    osq.Click("bnStdTrigThresA");
    osq.Type("edInput", "0.25");
    osq.Answer("Trigger Level", "OK");
    EXPECT_TRUE(osq.Shows("bnStdTrigThresA", "250 mV"));
    osq.Wheel("bnStdTrigThresA", 2);
    EXPECT_TRUE(osq.Shows("bnStdTrigThresA", "450 mV"));

    osq.Choose("bnSampleRate", {"Customize..."});
    osq.Type("edInput", "2.4M");
    osq.Answer("Sample Rate", "OK");
    EXPECT_TRUE(osq.Shows("bnSampleRate", "2.5 MS/s"));
    osq.Wheel("bnTimeDiv", -1);
    EXPECT_TRUE(osq.Shows("bnTimeDiv", "200 μs"));
}

TEST_F(Oscilloscope, RollsAndComesBack) {
    osq.Click("Acquire");
    osq.Click("bnRollMode");
    ASSERT_TRUE(osq.Shows("bnRollMode", "ON"));
    EXPECT_FALSE(osq.IsEnabled("bnTrigType"));
    osq.Click("bnRollMode");
    ASSERT_TRUE(osq.Shows("bnRollMode", "OFF"));
    AddFrequency();
    AwaitFrames(2);
}

TEST_F(Oscilloscope, KeepsItsMemoryAndEndsCleanlyWithDeepFrames) {
    constexpr qint64 kFrameBytes = 128'000'000;
    osq.Choose("bnTimeDiv", {"10 ms"});
    osq.Choose("bnRecordLength", {"32 MS"});
    ASSERT_TRUE(osq.Shows("bnRecordLength", "32 MS"));
    AddFrequency();
    AwaitFrames(4);
    const qint64 before = osq.ResidentBytes();
    AwaitFrames(8);
    // Up to three more frames can be between the instrument and the screen at one moment than at another.
    EXPECT_LT(osq.ResidentBytes() - before, 4 * kFrameBytes);
    EXPECT_EQ(osq.Quit(), 0);
}

class EveryPage : public testing::TestWithParam<QSize> {};

TEST_P(EveryPage, IsWholeAndHasItsPictures) {
    const VirtualScreen screen(GetParam());
    // A file manager that only notes what it was asked to open.
    const QString opened = PutFile(ScratchPath("opened"), {});
    QFile(PutFile(ScratchPath("bin/xdg-open"), "#!/bin/sh\necho \"$1\" >>\"" + opened.toUtf8() + "\"\n"))
        .setPermissions(QFile::ReadOwner | QFile::ExeOwner);
    RunningProgram osq(screen, {}, {{"PATH", ScratchPath("bin")}});
    osq.EnterDemoMode();
    // On a tall screen the spare room goes below the groups, not between the trigger's rows.
    EXPECT_LT(osq.Rect("bnTrigWaitMode").top() - osq.Rect("bnTrigType").bottom(), 12);
    const auto flawless = [&] { return WaitUntil([&] { return osq.Flaws().isEmpty(); }, std::chrono::seconds(20)); };
    for (const auto& [title, page] : kRibbonPages) {
        osq.Click(title);
        ASSERT_TRUE(WaitUntil([&, page = page] { return osq.IsVisible(page); })) << title;
        ASSERT_TRUE(flawless()) << title << ": " << osq.Flaws().join(", ").toStdString();
    }
    for (const char* type : {"Video", "Width", "Runt", "Pattern / State", "Timeout", "Transition", "Setup / Hold",
                             "B-Trigger", "B-Event", "Window"}) {
        osq.Choose("bnTrigType", {type});
        ASSERT_TRUE(osq.Shows("bnTrigType", type));
        ASSERT_TRUE(flawless()) << type << ": " << osq.Flaws().join(", ").toStdString();
    }
    osq.Choose("bnTrigWidthType", {"bnTrigWidthType_1"});
    EXPECT_TRUE(WaitUntil([&] { return osq.Property("bnTrigWidthType_1", "checked").toBool(); }));
    osq.Click("File");
    const std::pair<const char*, const char*> manuals[] = {
        {"OSQ User Manual", "OSQ_User_Manual.pdf"},
        {"Decode / Trigger Manual", "Decode_Trigger_Manual.pdf"},
        {"Electrical Validation Manual", "Electrical_Validation_Manual.pdf"},
        {"Power on Timing Sequence Manual", "Power_on_Timing_Sequence_Manual.pdf"},
    };
    for (const auto& [title, file] : manuals) {
        osq.Choose("bnHelp", {title});
        EXPECT_TRUE(WaitUntil([&, file = file] { return FileBytes(opened).contains(QByteArray("/manual/") + file); }))
            << title;
    }
}

INSTANTIATE_TEST_SUITE_P(Screens, EveryPage, testing::Values(QSize(1366, 768), QSize(1920, 1080)));

}  // namespace
