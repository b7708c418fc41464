#include <gtest/gtest.h>

#include <QDoubleSpinBox>
#include <QLabel>
#include <QListWidget>
#include <QScopeGuard>

#include "analysis/dialogs/meas_forms.h"
#include "analysis/dialogs/ov_meas_edit_ui.h"
#include "analysis/dialogs/ov_meas_settings.h"
#include "analysis/dialogs/threshold_button.h"
#include "analysis/dialogs/virtual_meas_settings_ui.h"
#include "tests/analysis/dialog_driver.h"
#include "tests/support/panel_builder.h"

namespace {

using enum MeasType;

class MeasDialogs : public testing::Test {
protected:
    /// The item after `act` has worked its controls.
    _OneMeasureSettings Edited(_OneMeasureSettings item, const std::function<void(const DialogDriver&)>& act) {
        VirtualMeasSettings_UI controls({}, item, panel);
        act(DialogDriver(&controls));
        controls.BuildSettings(item);
        return item;
    }

    CtrlPanelParam panel = MakePanel();
    MEAS_SETTINGS stored;
    std::function<void(const MEAS_SETTINGS&)> store = [this](const MEAS_SETTINGS& settings) { stored = settings; };
};

TEST_F(MeasDialogs, ThePickerAddsEveryTypeAndEachReopensUnchanged) {
    OvMeasSettings picker({}, panel, store, [] {});
    const DialogDriver ui(&picker);
    for (const auto& [row, count] : {std::pair{1, 15}, {2, 11}, {3, 3}, {0, 29}}) {
        ui.Select("TypeList", row);
        EXPECT_EQ(ui.Get<QListWidget>("ItemList")->count(), count);
    }
    for (int row = 0; row < kMeasTypeCount; ++row) {
        ui.Select("ItemList", row);
        EXPECT_EQ(ui.Get<QLabel>("lbPic")->pixmap(Qt::ReturnByValue).width(), 128) << row;
        ui.Select("cbChannel", 2);
        ui.Click("btnAdd");
        EXPECT_EQ(stored.itemState.count(MeasItemState::Unchanged), row);
        EXPECT_EQ(stored.itemState.last(), MeasItemState::Added);
    }
    ui.Click("btnClose");
    ASSERT_EQ(stored.items.size(), kMeasTypeCount);
    EXPECT_EQ(stored.items[10].name, "VRMS");

    panel.measSettings = stored.Committed();
    for (int index = 0; index < kMeasTypeCount; ++index) {
        OvMeasEdit_UI editor({}, panel, index, store);
        DialogDriver(&editor).Click("btnOK");
        EXPECT_EQ(stored.items, panel.measSettings.items) << index;
        EXPECT_EQ(stored.items[index].type, static_cast<MeasType>(index));
        EXPECT_EQ(stored.items[index].source1, 2);
        EXPECT_EQ(stored.itemState[index], MeasItemState::Modified);
    }
}

TEST_F(MeasDialogs, OkAddsWhatAddHasNotAddedYet) {
    const struct {
        const char* steps;  // a: Add, c: another channel
        qsizetype rows;
    } cases[] = {{"", 1}, {"a", 1}, {"aa", 2}, {"ac", 2}, {"aca", 2}};
    for (const auto& [steps, rows] : cases) {
        stored = {};
        OvMeasSettings picker({}, panel, store, [] {});
        const DialogDriver ui(&picker);
        ui.Select("ItemList", 6);
        for (const char step : std::string(steps)) {
            step == 'a' ? ui.Click("btnAdd") : ui.Select("cbChannel", 1);
        }
        ui.Click("btnOK");
        EXPECT_EQ(stored.items.size(), rows) << steps;
    }
}

TEST_F(MeasDialogs, TheEditorNamesAnItemAndCancelChangesNothing) {
    panel.measSettings.Append({.type = SlewRate});
    OvMeasEdit_UI editor({}, panel, 0, store);
    const DialogDriver ui(&editor);
    EXPECT_EQ(ui.Text("edName"), "Slew Rate");
    ui.Type("edName", QString(40, 'x'));
    ui.Click("btnCancel");
    EXPECT_TRUE(stored.items.isEmpty());
    ui.Click("btnOK");
    EXPECT_EQ(stored.items[0].name, QString(30, 'x'));
}

TEST_F(MeasDialogs, ASingleThresholdWritesOnlyItsOwnLevel) {
    const std::pair<MeasType, std::array<double, 3>> cases[] = {
        {NegativeOvershoot, {0.9, 0.2, 0.5}}, {RisePreshoot, {0.9, 0.2, 0.5}}, {PositiveOvershoot, {0.2, 0.1, 0.5}},
        {FallPreshoot, {0.2, 0.1, 0.5}},      {HighDuty, {0.9, 0.1, 0.2}},     {LowPulseCount, {0.9, 0.1, 0.2}}};
    for (const auto& [type, levels] : cases) {
        EXPECT_EQ(Edited({.type = type}, [](auto& ui) { ui.Choose("btnThreshold", "20%"); }).level1, levels);
    }
}

TEST_F(MeasDialogs, EdgesAndTheEntireWaveform) {
    const auto untouched = [](auto&) {};
    EXPECT_EQ(Edited({.type = FallTime}, untouched).edge1, MeasEdge::Falling);
    EXPECT_EQ(Edited({.type = SlewRate, .edge1 = MeasEdge::Falling}, untouched).edge1, MeasEdge::Rising);
    EXPECT_EQ(Edited({.type = Frequency, .edge1 = MeasEdge::Any}, untouched).edge1, MeasEdge::Rising);
    EXPECT_EQ(Edited({.type = EdgeCount, .edge1 = MeasEdge(5)}, untouched).edge1, MeasEdge(5));
    EXPECT_EQ(Edited({.source1 = 6, .type = VMax}, untouched).source1, 0);

    const _OneMeasureSettings period = Edited({.type = Period}, [](auto& ui) {
        ui.Select("cbRefEdge", 1);
        ui.Click("ckAllWave");
    });
    EXPECT_EQ(period.edge1, MeasEdge::Falling);
    EXPECT_EQ(period.entireWaveform, 1);
}

TEST_F(MeasDialogs, DelayHasTwoSourcesAndAPassCount) {
    for (const auto& [text, count] : {std::pair{"12", 12}, {"-4", 0}, {"3x", 0}}) {
        const _OneMeasureSettings built = Edited({.type = Delay}, [typed = text](auto& ui) {
            EXPECT_EQ(ui.Text("edPassCnt"), "0");
            ui.Select("cbChannel_2", 3);
            ui.Choose("btnThreshold_High_2", "80%");
            ui.Click("rbBoth_2");
            ui.Click("rbPreviousPt");
            ui.Type("edPassCnt", typed);
        });
        EXPECT_EQ(built, (_OneMeasureSettings{.source1 = 0,
                                              .type = Delay,
                                              .useSource2 = true,
                                              .source2 = 3,
                                              .level2 = {0.8, 0.1, 0.5},
                                              .edge2 = MeasEdge::Any,
                                              .edgePassCount = count,
                                              .edgeDirection = MeasDirection::Previous}));
    }
}

TEST_F(MeasDialogs, ACustomThresholdIsTheSameInAGermanLocale) {
    const auto restore = qScopeGuard([before = QLocale()] { QLocale::setDefault(before); });
    QLocale::setDefault(QLocale::German);
    const _OneMeasureSettings item = Edited({.type = EdgeCount}, [](auto& ui) {
        for (const char* button : {"btnCancel", "btnOK"}) {
            EXPECT_EQ(ui.Text("btnThreshold"), "50%");
            OnNextDialog([button](const DialogDriver& dialog) {
                dialog.Select("cbUnit", 1);
                dialog.Click(button);
            });
            ui.Choose("btnThreshold", "Customize...");
        }
        EXPECT_EQ(ui.Text("btnThreshold"), "1.600V");
    });
    EXPECT_EQ(item.level1[kMiddleLevel], 1.6);
    EXPECT_EQ(item.levelUnit1[kMiddleLevel], MeasLevelUnit::Volts);

    // A comma typed as the decimal sign is one, and never a thousands separator.
    const _OneMeasureSettings typed = Edited({.type = EdgeCount}, [](auto& ui) {
        OnNextDialog([](const DialogDriver& dialog) {
            dialog.Select("cbUnit", 1);
            auto* edit = dialog.Get("spValue")->template findChild<QLineEdit*>();
            edit->selectAll();
            QTest::keyClicks(edit, "0,25");
            EXPECT_EQ(dialog.Get("spValue")->property("value").toDouble(), 0.25);
            dialog.Click("btnOK");
        });
        ui.Choose("btnThreshold", "Customize...");
        EXPECT_EQ(ui.Text("btnThreshold"), "0.250V");
    });
    EXPECT_EQ(typed.level1[kMiddleLevel], 0.25);
}

// The box of volts dropped the keys "m" and "V" of "250mV" and took 250 V.
TEST_F(MeasDialogs, ACustomThresholdTypedWithAUnitIsTakenInIt) {
    const _OneMeasureSettings typed = Edited({.type = EdgeCount}, [](auto& ui) {
        // An emptied box kept its value before, with OK on.
        for (const char* refused : {"2 MV", "250 mA", ""}) {
            OnNextDialog([refused](const DialogDriver& dialog) {
                dialog.Select("cbUnit", 1);
                auto* edit = dialog.Get("spValue")->template findChild<QLineEdit*>();
                edit->selectAll();
                QTest::keyClick(edit, Qt::Key_Backspace);
                QTest::keyClicks(edit, refused);
                if (*refused != 0) {
                    EXPECT_EQ(edit->text(), refused);
                }
                EXPECT_FALSE(dialog.Get("spValue")->toolTip().isEmpty()) << refused;
                EXPECT_FALSE(dialog.Get("btnOK")->isEnabled()) << refused;
                dialog.Click("btnCancel");
            });
            ui.Choose("btnThreshold", "Customize...");
        }
        OnNextDialog([](const DialogDriver& dialog) {
            dialog.Select("cbUnit", 1);
            auto* edit = dialog.Get("spValue")->template findChild<QLineEdit*>();
            edit->selectAll();
            QTest::keyClicks(edit, "250mV");
            dialog.Click("btnOK");
        });
        ui.Choose("btnThreshold", "Customize...");
        EXPECT_EQ(ui.Text("btnThreshold"), "0.250V");
    });
    EXPECT_EQ(typed.level1[kMiddleLevel], 0.25);
}

TEST(ThresholdTexts, ReadBackWhatTheyShow) {
    for (const Threshold threshold :
         {Threshold{0.29}, {0.57}, {1e-5, MeasLevelUnit::Volts}, {-2.5, MeasLevelUnit::Volts}}) {
        EXPECT_EQ(ParseThreshold(ThresholdText(threshold)), threshold);
    }
    EXPECT_EQ(ParseThreshold("250mv"), (Threshold{0.25, MeasLevelUnit::Volts}));
    for (const char* text : {"101%", "1.5%", "1.2.3V", "1.5mV", "7"}) {
        EXPECT_FALSE(ParseThreshold(text)) << text;
    }
}

TEST(MeasSettingsBuilders, GiveTwoSourceTypesTheNextChannel) {
    const MEAS_SETTINGS all = OvMeasSettings::GetAllMeasSettings(2);
    ASSERT_EQ(all.items.size(), 58);
    EXPECT_EQ(all.items[24].source2, 1);
    EXPECT_EQ(all.items[29 + 21].source2, 0);
    EXPECT_EQ(all.items[21].edgePassCount, 0);

    const _OneMeasureSettings delay = OvMeasSettings::GetSingleMeasSettings(3, Delay, 4, false).items[0];
    EXPECT_EQ(delay.source2, 0);
    EXPECT_EQ(delay.edge2, MeasEdge::Falling);
    EXPECT_EQ(delay.edgePassCount, 0);
}

}  // namespace
