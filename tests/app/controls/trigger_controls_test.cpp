#include <QSet>

#include "app/controls/standard_triggers.h"
#include "common/trigger/trig_param_set.h"
#include "tests/app/controls/scope_fixture.h"

namespace {

using TriggerPanelTest = ScopeFixture;

TEST_F(TriggerPanelTest, ChoosingATypeKeepsAndShowsItsStoredValues) {
    auto* width = TrigCast<TrigParam_Width>(context.CurrentWfmSubWnd()->Document().TrigParams().Find(TrigType::Width));
    width->polarity = TrigPolarity::Either;
    ASSERT_TRUE(Choose(form.trigger.bnTrigType->menu(), "Width"));
    EXPECT_EQ(width->condition, TrigCondition::Less);
    EXPECT_EQ(form.trigger.time.control->text(), "< 1 ns");
    EXPECT_TRUE(window.findChild<QToolButton*>("bnTrigWidthType_2")->isChecked());
    EXPECT_TRUE(form.trigger.slope.control->isHidden());

    window.findChild<QToolButton*>("bnTrigWidthType_1")->click();
    EXPECT_EQ(width->polarity, TrigPolarity::Negative);
    ASSERT_TRUE(Choose(form.trigger.source[0].control->menu(), "EXT."));
    EXPECT_EQ(width->GetSource(0), 1024);
}

TEST_F(TriggerPanelTest, ALevelIsTypedAsThePanelWritesIt) {
    // "500mV" and "500 mV" were refused as out of the range of -20 to 20 V.
    for (const auto& [text, levelUv] :
         {std::pair("500mV", 500'000), {"-1,25 V", -1'250'000}, {"0.3", 300'000}, {"500 mV", 500'000}}) {
        AnswerInput(text);
        form.trigger.level[0].control->click();
        EXPECT_EQ(Panel().CurrentTrigParam()->GetLevel(0), levelUv) << text;
    }
    QString note;
    AnswerInput("high", &note);
    form.trigger.level[0].control->click();
    EXPECT_EQ(note, "This is not a number.");
    EXPECT_EQ(Panel().CurrentTrigParam()->GetLevel(0), 500'000);
}

TEST_F(TriggerPanelTest, AnEdgeInThePatternLeavesAndAndNand) {
    ASSERT_TRUE(Choose(form.trigger.bnTrigType->menu(), "Pattern / State"));
    ASSERT_TRUE(Choose(form.trigger.bnTrigPattern->menu(), "Present <"));
    EXPECT_EQ(form.trigger.stackedWidget->currentWidget(), form.trigger.bnPatternP2->parentWidget());

    window.findChild<QToolButton*>("bnTrigPattern3_3")->click();
    const auto* pattern = TrigCast<TrigParam_Pattern>(Panel().CurrentTrigParam());
    EXPECT_EQ(pattern->state[2], PatternState::Rising);
    EXPECT_EQ(pattern->mode, PatternMode::WithEdge);
    EXPECT_EQ(form.trigger.bnTrigPattern->text(), "And");
    EXPECT_EQ(Entries(form.trigger.bnTrigPattern->menu()), (QStringList{"And", "Nand"}));
}

TEST(TriggerTypeMenu, OffersAProtocolOnlyFromSourcesThatCanRunIt) {
    QMenu menu;
    BuildTrigTypeMenu(
        &menu, {{{TrigType::I2c, 19, 17}, {TrigType::Lpc, 19, 0}, {TrigType::Spi | TrigFeature::kNotOffered, 19, 17}},
                17,
                TrigCapability::kNoPod});
    EXPECT_EQ(menu.actions().size(), 11 + 3);
    const QList<QAction*> protocols = menu.actions().last()->menu()->actions();
    ASSERT_EQ(protocols.size(), 2);
    const QList<QAction*> i2c = protocols[0]->menu()->actions();
    EXPECT_TRUE(i2c[0]->isEnabled());
    EXPECT_FALSE(i2c[1]->isEnabled());
    EXPECT_EQ(i2c[1]->data().toInt(), 0x3008);
    EXPECT_EQ(i2c[1]->toolTip(), "LA POD Not Connected!");
    EXPECT_EQ(protocols[1]->menu()->actions().size(), 1);
}

TEST(TriggerTimes, AreCutToTheTimersTick) {
    struct Case {
        int adcBits;
        TrigTime from;
        double to;
    };
    constexpr auto kUs = TrigTimeUnit::Us;
    for (const Case& c :
         {Case{12, {5}, 4}, {12, {1}, 2}, {12, {6}, 6}, {14, {1.005, kUs}, 1}, {16, {0.003, kUs}, 0.01}, {8, {5}, 5}}) {
        TrigParam_Timeout timeout;
        timeout.time = c.from;
        RequantizeTrigTimes(&timeout, TrigTimeStepNs(c.adcBits));
        EXPECT_DOUBLE_EQ(timeout.time.value, c.to) << c.from.value;
        EXPECT_EQ(timeout.time.unit, c.from.unit);
    }
}

TEST(TriggerTimes, StepBySecondDigitAndBack) {
    TrigParam_Width width;
    width.time = {990};
    for (const auto& [direction, text] : {std::pair(1, "< 1 us"), {1, "< 1.1 us"}, {-1, "< 1 us"}, {-1, "< 990 ns"}}) {
        StepTrigTime(&width, 0, direction, 2);
        EXPECT_EQ(TrigConditionText(&width), text);
    }
}

TEST(TriggerPictures, RuntFollowsItsConditionAndRangesUseTheFirstGroup) {
    TrigParam_Runt runt;
    EXPECT_EQ(TrigConditionText(&runt), "OFF");
    EXPECT_TRUE(MethodPictures(&runt, 0)[1].endsWith("/Runt1.png"));
    runt.time = {10, TrigTimeUnit::Us};
    runt.time2 = {20, TrigTimeUnit::Us};
    runt.condition = TrigCondition::Equal;
    EXPECT_TRUE(MethodPictures(&runt, 0)[1].endsWith("/Runt10.png"));
    runt.condition = TrigCondition::InRange;
    EXPECT_TRUE(MethodPictures(&runt, 0)[1].endsWith("/Runt1.png"));
    EXPECT_EQ(TrigConditionText(&runt), "10us < T <= 20us");
}

TEST(TriggerPictures, AllExistAndDiffer) {
    const TrigParamSet triggers;
    QStringList paths;
    for (TrigParam* trigger : triggers.Objects()) {
        paths += MethodPictures(trigger, 0) + MethodPictures(trigger, 1);
    }
    for (int i = 0; i < 4; ++i) {
        TrigParam_Runt runt;
        runt.time = {1};
        runt.condition = TrigCondition(i);
        paths += MethodPictures(&runt, 0) + PatternPictures(i);
    }
    QSet<QByteArray> pictures;
    for (const QString& path : paths) {
        pictures.insert(FileBytes(path));
    }
    EXPECT_EQ(pictures.size(), 35 + 12 + 24);
}

}  // namespace
