#include <QComboBox>
#include <QSpinBox>

#include "app/controls/standard_triggers.h"
#include "tests/app/dialogs/dialogs_fixture.h"

namespace {

class TriggerEditors : public DialogsFixture {
protected:
    template <typename Trigger>
    Trigger& Select(qint32 type) {
        context.Edit([=](CtrlPanelParam& p) { return p.SetTrigType(type); });
        return *TrigCast<Trigger>(Panel().CurrentTrigParam());
    }

    static void Run(QPushButton* opener, std::function<void(const DialogDriver&)> act, const char* closer = "bnOK") {
        OnNextDialog([=](const DialogDriver& dialog) {
            act(dialog);
            dialog.Click(closer);
        });
        opener->click();
    }

    static void TypeTime(const DialogDriver& dialog, const QString& number, const std::string& unit) {
        while (dialog.Text("pbUnit") != unit) {
            dialog.Click("pbUnit");
        }
        TypeNumber(dialog, "dsbWidth", number);
    }
};

TEST_F(TriggerEditors, AWidthIsRoundedLimitedAndReopensInItsLargestUnit) {
    const auto& width = Select<TrigParam_Width>(TrigType::Width);
    const std::tuple<const char*, const char*, const char*> cases[] = {
        {"0.5", "us", "500 ns"}, {"1.001", "us", "1.001 us"},   {"5000", "s", "68 s"},
        {"2500", "ms", "2.5 s"}, {"600000000000", "s", "68 s"}, {"2", "ns", "2 ns"}};
    for (const auto& [number, unit, result] : cases) {
        Run(form.trigger.time.control, [n = number, u = unit](const DialogDriver& d) { TypeTime(d, n, u); });
        EXPECT_EQ(TrigTimeText(width.time).toStdString(), result);
        Run(form.trigger.time.control,
            [r = result](const DialogDriver& d) { EXPECT_EQ(d.Text("dsbWidth") + ' ' + d.Text("pbUnit"), r); });
    }
}

TEST_F(TriggerEditors, TheTriggerFollowsTheDialogAndCancelRestoresIt) {
    auto& width = Select<TrigParam_Width>(TrigType::Width);
    context.Edit([&](CtrlPanelParam&) {
        width.polarity = TrigPolarity::Negative;
        return Change::kNone;
    });
    const QByteArray before = width.Save();
    const auto edit = [&](const DialogDriver& dialog) {
        EXPECT_EQ(dialog.Get<QComboBox>("cbWidthTriggerMatch")->currentText(), "0");
        EXPECT_FALSE(dialog.Get("dsbWidth_2")->isVisible());
        dialog.Select("cbWidthTriggerType", 4);
        TypeTime(dialog, "5", "us");
        TypeNumber(dialog, "dsbWidth_2", "9000");
        EXPECT_EQ(form.trigger.time.control->text(), "5us < T <= 9000ns");
    };
    Run(form.trigger.time.control, edit, "bnCancel");
    EXPECT_EQ(width.Save(), before);
}

TEST_F(TriggerEditors, EachTypeEditsItsOwnTimeAndMatchTypes) {
    const auto& timeout = Select<TrigParam_Timeout>(TrigType::Timeout);
    Run(form.trigger.time.control, [](const DialogDriver& dialog) { dialog.Click("bnDefault"); });
    EXPECT_EQ(timeout.condition, TrigCondition::Greater);

    const auto& runt = Select<TrigParam_Runt>(TrigType::Runt);
    Run(form.trigger.time.control, [](const DialogDriver& dialog) {
        const QAbstractItemModel* types = dialog.Get<QComboBox>("cbWidthTriggerType")->model();
        EXPECT_TRUE(types->index(3, 0).flags() & Qt::ItemIsEnabled);
        EXPECT_FALSE(types->index(4, 0).flags() & Qt::ItemIsEnabled);
    });
    EXPECT_EQ(runt.time.value, 0);

    auto& pattern = Select<TrigParam_Pattern>(TrigType::Pattern);
    context.Edit([&](CtrlPanelParam&) {
        pattern.condition = PatternCondition::Range;
        return Change::kNone;
    });
    Run(form.trigger.bnPatternR1, [](const DialogDriver& dialog) { TypeTime(dialog, "3", "us"); });
    Run(form.trigger.bnPatternR2, [](const DialogDriver& dialog) { TypeTime(dialog, "7", "ms"); });
    EXPECT_EQ(pattern.time.Ns(), 3e3);
    EXPECT_EQ(pattern.time2.Ns(), 7e6);
}

TEST_F(TriggerEditors, TheEventCountIsLimited) {
    const auto& event = Select<TrigParam_B_Event>(TrigType::BEvent);
    for (const auto& [typed, count] : {std::pair("5000", 1024), {"0", 1}, {"40000000000", 1024}, {"1000", 1000}}) {
        Run(form.trigger.count.control, [t = typed](const DialogDriver& d) { TypeNumber(d, "dsbTime", t); });
        EXPECT_EQ(event.eventCount, count);
    }
    const auto reset = [&](const DialogDriver& dialog) {
        dialog.Click("pbReset");
        EXPECT_EQ(event.eventCount, 1);
    };
    Run(form.trigger.count.control, reset, "bnCancel");
    EXPECT_EQ(event.eventCount, 1000);
}

TEST_F(TriggerEditors, HoldoffAndCoupling) {
    const DialogDriver popup(OpenPopup(form.trigger.bnTrigAdvanced, "TrigAdvSetting"));
    EXPECT_EQ(popup.Text("bnHoldOff"), "OFF");
    popup.Choose("bnCoupling", "LF Reject");
    AnswerNextInput("1.5ms");
    popup.Choose("bnHoldOff", "Customize...");
    EXPECT_EQ(Panel().trigCoupling, TrigCoupling::LfReject);
    EXPECT_EQ(Panel().trigHoldoff, 1'500'000'000);
    EXPECT_EQ(popup.Text("bnHoldOff"), "1.5 ms");
    popup.Choose("bnHoldOff", "OFF");
    EXPECT_EQ(Panel().trigHoldoff, 0);
}

}  // namespace
