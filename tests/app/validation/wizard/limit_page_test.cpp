#include <QCheckBox>

#include "tests/app/validation/wizard/wizard_fixture.h"

namespace {

using LimitPages = Wizard;

constexpr int kClockHighRow = 1;

TEST_F(LimitPages, InvalidTextsOfCheckedRowsBlockApplyAndExport) {
    const auto blocked = [this] {
        EXPECT_EQ(IsEnabled("btnNext"), IsEnabled("btnExport"));
        return !IsEnabled("btnNext");
    };
    GoToLimits();
    Press("ckCustomEnable");
    MinEdit("Time", 0).setText("5");
    MaxEdit("Time", 0).setText("2 s");
    EXPECT_EQ(MinEdit("Time", 0).styleSheet(), "color: rgb(255,0,0)");
    EXPECT_EQ(MinEdit("Time", 0).toolTip(), "Type a number with its unit (ms, us, ns, ps, s), or X for no limit.");
    EXPECT_EQ(MaxEdit("Time", 0).toolTip(), "The value is out of range (-1 s to 1 s).");
    EXPECT_TRUE(blocked());
    // A micro sign is read as the "u" of "us"; it turned the limit red.
    MinEdit("Time", 0).setText(QString::fromUtf8("5 \u00B5s"));
    EXPECT_TRUE(MinEdit("Time", 0).toolTip().isEmpty());
    MinEdit("Time", 0).setText("5");

    EXPECT_FALSE(IsShown("tbTime"));
    Press("bnDeselectAllTime");
    EXPECT_TRUE(IsShown("tbTime"));
    EXPECT_FALSE(blocked() || MinEdit("Time", 0).isEnabled());
    MaxEdit("Time", 0).setText("x");
    Press("bnSelectAllTime");
    EXPECT_EQ(Table("Time").ErrorTotal(), 1);
    EXPECT_FALSE(MinEdit("Time", I2cTiming::ClockStretch).isEnabled());

    MaxEdit("Volt", 0).setText("1 ns");
    MinEdit("Time", 0).setText("5 ns");
    EXPECT_TRUE(blocked());
    Press("btnPrev");
    Press("btnNext");
    EXPECT_FALSE(blocked());
}

TEST_F(LimitPages, DefaultRestoresTheTextsButNotTheCheckMarks) {
    GoToLimits();
    Press("ckCustomEnable");
    const int outputLowOfData = 13;  // follows a row that is not listed
    MaxEdit("Volt", outputLowOfData).setText("high");
    Table("Time").SetChecked(0, false);
    Press("btnDefault");
    EXPECT_EQ(Range("Volt", outputLowOfData), "0 V..0.4 V");
    EXPECT_FALSE(Table("Time").IsChecked(0));
    EXPECT_TRUE(IsEnabled("btnNext"));
}

TEST_F(LimitPages, ReopeningAndApplyingChangesNoValue) {
    GoToLimits();
    Press("ckCustomEnable");
    MaxEdit("Freq", 0).setText("3.072 MHz");
    MinEdit("Time", 0).setText("606.55 ns");
    MaxEdit("Time", 0).setText("999600 ps");
    MinEdit("Time", 1).setText("2.01 ns");
    Table("Volt").SetChecked(2, false);
    const EV_SETTINGS applied = Apply();
    EXPECT_EQ(NumberAt<qint64>(applied.limitArea, 48), 2010);

    Open(applied);
    GoToLimits();
    EXPECT_EQ(Range("Freq", 0), "0 Hz..3.072 MHz");
    EXPECT_EQ(Range("Time", 0), "606.55 ns..999.6 ns");
    EXPECT_FALSE(IsShown("wdOverwrite"));
    EXPECT_EQ(Apply(), applied);
}

TEST_F(LimitPages, AChangedBusOffersToOverwriteUntilCancelled) {
    for (const auto& [bus, overwritten] : {std::pair{"I2C", "1.26 V..2.3 V"}, {"SMBus", "1.35 V..1.8 V"}}) {
        ChooseBus(bus);
        Open(Apply());
        SetVoltage(1.8);
        Press("btnNext");
        Press("btnPrev");
        GoToLimits();
        const QString stored = Range("Volt", kClockHighRow);
        Press("btnDefault");
        Press("btnOverwrite");
        EXPECT_FALSE(IsShown("wdOverwrite"));
        EXPECT_EQ(Range("Volt", kClockHighRow), overwritten);
        EXPECT_NE(stored, overwritten);

        Press("btnPrev");
        Press("btnNext");
        Press("btnCancel");
        Press("btnPrev");
        Press("btnNext");
        EXPECT_FALSE(IsShown("wdOverwrite"));
        EXPECT_EQ(Range("Volt", kClockHighRow), stored);
    }
}

TEST_F(LimitPages, EveryInputOfTheDefaultsRaisesTheOfferAndNoOtherDoes) {
    using Edit = std::function<void()>;
    const auto press = [this](const char* button) { return Edit([=, this] { Press(button); }); };
    const auto choose = [this](const char* combo, const char* entry) {
        return Edit([=, this] { Choose(combo, entry); });
    };
    const auto onDecodeStep = [this](Edit edit) { return Edit([=, this] { Press("btnNext"), edit(); }); };
    const struct {
        const char* bus;
        const char* mode;
        Edit edit;
        bool offers;
    } cases[] = {
        {"I2C", "raHSMode", choose("cbCB", "400pf"), true},
        {"I2C", "raStandardMode", press("raCustom"), true},
        {"I2C", "raCustom", [this] { Find<QSpinBox>("spCustomSpeed").setValue(200); }, true},
        {"I2C", "raCustom", choose("cbFrameFilter", "Read Only"), false},
        {"SMBus", "raStandardMode", press("raCustom"), true},
        {"SMBus", "raFastMode", choose("cbSpecVersion", "SMBus 3.0"), true},
        {"SMBus", "raFastMode", choose("cbProbe_SDA", "Direct-in"), false},
        {"SMBus", "raFastMode", onDecodeStep(press("ckPEC")), true},
        {"SMBus", "raFastMode", onDecodeStep(press("ra8bitMode")), false},
    };
    for (const auto& test : cases) {
        Open(EV_SETTINGS());
        ChooseBus(test.bus);
        Press(test.mode);
        Open(Apply());
        test.edit();
        GoToLimits();
        EXPECT_EQ(IsShown("wdOverwrite"), test.offers) << &test - cases;
    }
}

TEST_F(LimitPages, OtherTargetsBringTheirOwnRowsWithoutAQuestion) {
    const int firstTargetRow = 15;
    Open(Apply());
    Choose("cbAnalysisMode", "Single Target");
    Usable<QSpinBox>("spAddr").setValue(0x5A);
    Press("btnNext");
    Press("btnPrev");
    GoToLimits();
    EXPECT_FALSE(IsShown("wdOverwrite"));
    EXPECT_EQ(RowCounts(), QList<int>({1, 21, 12}));
    EXPECT_TRUE(Table("Time").IsChecked(firstTargetRow));

    Open(Apply());
    Press("raFastMode");
    GoToLimits();
    Press("btnOverwrite");
    EXPECT_EQ(Symbol("Time", firstTargetRow), "t<sub>HD,DAT(0x5A)</sub>");

    Open(Apply());
    Choose("cbAnalysisMode", "Controller Only");
    const EV_SETTINGS applied = Apply();
    EXPECT_EQ(BytesAt(applied.limitArea, 648, 3), Hex("0F 0F F0"));
    EXPECT_EQ(BytesAt(applied.limitArea, 392, 64), QByteArray(64, 0));
}

}  // namespace
