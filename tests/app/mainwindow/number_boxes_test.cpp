#include <functional>
#include <memory>

#include <QAbstractButton>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTest>

#include "app/dialogs/logic/additional_ch_setting.h"
#include "app/dialogs/trigger/trig_adv_setting_delay.h"
#include "app/dialogs/trigger/trig_adv_setting_width.h"
#include "app/files/auto_save_setting_dlg.h"
#include "app/remote/ov_visa_monitor_dlg.h"
#include "app/validation/reports/ov_ev_html_report_detail.h"
#include "app/validation/reports/ov_pwr_seq_html_report_dlg.h"
#include "tests/app/controls/scope_fixture.h"
#include "tests/app/reports/result_models.h"

namespace {

/// A dialog's number box typed beyond its range by the user, and the buttons that would have taken the value before.
struct Refused {
    const char* dialog;
    std::function<std::unique_ptr<QWidget>()> open;
    const char* box;
    const char* typed;
    const char* reason;
    /// An empty name is the Ok button of the dialog's button box.
    std::vector<const char*> held;
    const char* mended;
};

class NumberBoxes : public ScopeFixture {
protected:
    static void Type(QAbstractSpinBox& box, const char* text) {
        box.selectAll();
        QTest::keyClicks(&box, text);
    }

    static QAbstractButton* Button(const QWidget& dialog, const char* name) {
        if (*name == '\0') {
            return dialog.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok);
        }
        return dialog.findChild<QAbstractButton*>(name);
    }

    OvVISA server{"osq-number-boxes"};
    TextModel results{kEvOverview};
};

TEST_F(NumberBoxes, ANumberBeyondTheRangeStaysRedWithTheReasonAndHoldsUpWhatWouldTakeIt) {
    const WidthRules rules{.matchTypes = {TrigCondition::Less, TrigCondition::InRange}, .stepNs = 2, .defaultNs = 2};
    const std::vector<Refused> cases = {
        {"pulse width",
         [&] { return std::make_unique<TrigAdvSetting_Width>(rules, WidthCondition{}); },
         "dsbWidth",
         "1",
         "The value is out of range (2 to 1360000000000).",
         {"bnOK"},
         "4"},
        {"event count",
         [] { return std::make_unique<TrigAdvSetting_Delay>(); },
         "dsbTime",
         "-1",
         "The value is out of range (0 to 50000000000).",
         {"bnOK"},
         "12"},
        {"digital threshold",
         [&] {
             CtrlPanelParam param = Panel();
             param.SetLaChannelsOn(true);
             return std::make_unique<AdditionalChSetting>(param, &context.Analysis(),
                                                          AdditionalChSetting::Page::Digital, true, true);
         },
         "spThresD8D15",
         "31",
         "The value is out of range (-30.00 to 30.00 V).",
         {"bnOK"},
         "-2.5"},
        {"remote port",
         [&] { return std::make_unique<OvVISAMonitorDlg>(server, nullptr); },
         "spPort",
         "6000",
         "The value is out of range (5025 to 5050).",
         {"btnStartStop"},
         "5030"},
        {"report magnification",
         [&] { return std::make_unique<OvEVHtmlReport_Adv>(results, QList<KEYED_TEXT_ITEM>{}, nullptr); },
         "spMax",
         "11",
         "The value is out of range (1 to 10).",
         {"btnApply", ""},
         "10"},
        {"power report magnification",
         [&] { return std::make_unique<OvPwrSeqHtmlReportDlg_Adv>(results, QList<PS_REPORT_ITEM>{}, nullptr); },
         "spMax",
         "0",
         "The value is out of range (1 to 10).",
         {"btnApply", ""},
         "3"},
    };
    for (const Refused& refused : cases) {
        SCOPED_TRACE(refused.dialog);
        const std::unique_ptr<QWidget> dialog = refused.open();
        auto& box = *dialog->findChild<QAbstractSpinBox*>(refused.box);
        const QString before = box.text();
        Type(box, refused.typed);
        // A plain box dropped the key or went back to the value before once the focus left.
        QFocusEvent away(QEvent::FocusOut, Qt::TabFocusReason);
        QApplication::sendEvent(&box, &away);
        EXPECT_NE(box.text(), before);
        EXPECT_TRUE(box.text().contains(refused.typed)) << box.text().toStdString();
        EXPECT_EQ(box.toolTip(), refused.reason);
        EXPECT_EQ(box.findChild<QLineEdit*>()->palette().color(QPalette::Text), Qt::red);
        for (const char* held : refused.held) {
            EXPECT_FALSE(Button(*dialog, held)->isEnabled()) << held;
        }
        Type(box, refused.mended);
        EXPECT_TRUE(box.toolTip().isEmpty());
        for (const char* held : refused.held) {
            EXPECT_TRUE(Button(*dialog, held)->isEnabled()) << held;
        }
    }
}

// A box shows its number in one unit and takes one typed in another: "20us" in the box of nanoseconds was 20 ns.
TEST_F(NumberBoxes, AValueTypedWithItsUnitIsTakenInThatUnit) {
    TrigAdvSetting_Width width({.matchTypes = {TrigCondition::Less}, .stepNs = 1, .defaultNs = 1}, {});
    auto& time = *width.findChild<QAbstractSpinBox*>("dsbWidth");
    for (const auto& [typed, ns] :
         {std::pair("20us", 20'000.0), {"20 µs", 20'000.0}, {"1,5 ms", 1.5e6}, {"40", 40.0}}) {
        Type(time, typed);
        EXPECT_TRUE(time.toolTip().isEmpty()) << typed << ": " << time.toolTip().toStdString();
        EXPECT_DOUBLE_EQ(width.GetParam().time[0].Ns(), ns) << typed;
    }
    Type(time, "20 uV");
    EXPECT_EQ(time.toolTip(), "\"uV\" is no unit of this value, which is in s.");
    EXPECT_FALSE(Button(width, "bnOK")->isEnabled());

    AutoSaveSettingDlg autoSave({}, nullptr, false, nullptr);
    autoSave.findChild<QAbstractButton*>("raSaveByTime")->click();
    auto& interval = *autoSave.findChild<QDoubleSpinBox*>("spTimeIntv");
    Type(interval, "500 ms");
    EXPECT_DOUBLE_EQ(interval.value(), 0.5);
}

TEST_F(NumberBoxes, TheSecondWidthHoldsOkOnlyWhileARangeShowsIt) {
    const WidthRules rules{.matchTypes = {TrigCondition::Less, TrigCondition::InRange}, .stepNs = 2, .defaultNs = 2};
    TrigAdvSetting_Width dialog(rules, {.match = TrigCondition::InRange});
    QAbstractButton* ok = Button(dialog, "bnOK");
    Type(*dialog.findChild<QAbstractSpinBox*>("dsbWidth_2"), "0");
    EXPECT_FALSE(ok->isEnabled());
    dialog.findChild<QComboBox*>("cbWidthTriggerType")->setCurrentIndex(int(TrigCondition::Less));
    EXPECT_TRUE(ok->isEnabled());
}

TEST_F(NumberBoxes, AutoSaveNamesARefusedIntervalOnlyWhenItSavesByTime) {
    AutoSaveSettingDlg dialog({}, nullptr, false, nullptr);
    dialog.findChild<QAbstractButton*>("raSaveByTime")->click();
    Type(*dialog.findChild<QAbstractSpinBox*>("spTimeIntv"), "0");
    dialog.findChild<QAbstractButton*>("bnApply")->click();
    EXPECT_EQ(dialog.result(), QDialog::Rejected);
    EXPECT_EQ(dialog.findChild<QLabel*>("lbWarning")->text(),
              "Interval: The value is out of range (0.1 to 100000.0 s).");

    // Saving on every trigger leaves the interval unused.
    dialog.findChild<QAbstractButton*>("raSaveOnTrig")->click();
    dialog.findChild<QAbstractButton*>("bnApply")->click();
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
}

}  // namespace
