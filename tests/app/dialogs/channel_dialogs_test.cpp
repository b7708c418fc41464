#include <QComboBox>
#include <QDialog>
#include <QPointer>

#include "app/dialogs/channel/open_ref_ch_dlg.h"
#include "tests/app/dialogs/dialogs_fixture.h"
#include "tests/support/panel_builder.h"

namespace {

using ChannelPopups = DialogsFixture;

TEST_F(ChannelPopups, ScaleAndOffsetFollowTheProbe) {
    const DialogDriver popup(OpenPopup(form.channels.bnCh[1], "ChannelSetting"));
    popup.Choose("bnProbe", "1x");
    popup.Choose("bnVoltDiv", "500 mV");
    EXPECT_EQ(popup.MenuTexts("bnVoltOfs").at(0), "+4 Div (+2 V)");
    popup.Choose("bnVoltOfs", "-4 Div (-2 V)");
    EXPECT_EQ(Panel().vertOffset[1], -4);
    popup.Wheel("bnVoltOfs", 120);
    EXPECT_EQ(popup.Text("bnVoltOfs"), "-3.90 Div\n-1.95 V");

    AnswerNextInput("2.5");
    popup.Choose("bnProbe", "Voltage...");
    EXPECT_EQ(popup.Text("bnProbe"), "2.5x");
    EXPECT_EQ(Panel().voltDiv[1], 1'250'000);

    AnswerNextInput("30");
    popup.Choose("bnProbe", "Current...");
    EXPECT_EQ(popup.Text("bnProbe"), "30mV/A");
    popup.Click("bnVDivS");
    EXPECT_EQ(popup.Text("bnVoltDiv"), "33.333 A");
    popup.Click("bnVDivL");
    popup.Wheel("bnVoltDiv", 120);
    EXPECT_EQ(popup.Text("bnVoltDiv"), "6.667 A");
}

// The offset is in divisions; "500mV" and "0.5 V" were refused as "Only a number is taken here".
TEST_F(ChannelPopups, AnOffsetTypedAsALevelIsTheDivisionsThatItSpans) {
    const DialogDriver popup(OpenPopup(form.channels.bnCh[1], "ChannelSetting"));
    popup.Choose("bnProbe", "1x");
    popup.Choose("bnVoltDiv", "500 mV");
    for (const auto& [typed, divisions] : {std::pair("500mV", 1.0), {"0.5 V", 1.0}, {"-1.5", -1.5}, {"2 Div", 2.0}}) {
        AnswerNextInput(typed);
        popup.Choose("bnVoltOfs", "Customize...");
        EXPECT_DOUBLE_EQ(Panel().vertOffset[1], divisions) << typed;
    }
    OnNextDialog([](const DialogDriver& input) {
        auto* edit = input.Get<QLineEdit>({});
        edit->setText("1000 V");
        EXPECT_EQ(edit->toolTip(), "The value is out of range (-75 V to 75 V).");
        EXPECT_EQ(edit->text(), "1000 V");
        EXPECT_FALSE(input.Get<QAbstractButton>("bnOK")->isEnabled());
        input.Click("bnCancel");
    });
    popup.Choose("bnVoltOfs", "Customize...");
    EXPECT_DOUBLE_EQ(Panel().vertOffset[1], 2.0);
}

TEST_F(ChannelPopups, InputSettingsAndTheCellReachTheTab) {
    QWidget* widget = OpenPopup(form.channels.bnCh[2], "ChannelSetting");
    const DialogDriver popup(widget);
    EXPECT_FALSE(popup.Get("lbDisplayPos")->isVisible());
    context.Edit([](CtrlPanelParam& p) { return p.SetLayout(DisplayLayout::Grid2x2); });
    EXPECT_TRUE(popup.Get("bnDisplayPos4")->isVisible());

    popup.Click("bnDisplayPos3");
    popup.Choose("bnCoupling", "AC");
    popup.Choose("bnBWL", "20 MHz");
    popup.Type("enLabelName", "VDD");
    QTest::keyClick(popup.Get("enLabelName"), Qt::Key_Return);
    EXPECT_EQ(Panel().channelVisible[2], 4);
    EXPECT_FALSE(popup.Get<QAbstractButton>("bnDisplayPos1")->isChecked());
    EXPECT_EQ(Panel().Coupling(2), InputCoupling::Ac);
    EXPECT_EQ(Panel().Bandwidth(2), BandwidthLimit::Mhz20);
    EXPECT_EQ(Panel().ChannelLabel(2), "VDD");

    const bool wasOn = Panel().IsChannelOn(2);
    popup.Click("ckOnOff");
    EXPECT_NE(Panel().IsChannelOn(2), wasOn);
}

TEST_F(ChannelPopups, APanelOutlivesACloseRequestUnderItsInputDialog) {
    const QPointer<QWidget> widget = OpenPopup(form.channels.bnCh[0], "ChannelSetting");
    const double offset = Panel().vertOffset[0];
    OnNextDialog([&](const DialogDriver& input) {
        emit context.sig_CloseChSetting();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        input.Get<QLineEdit>({})->setText("2");
        input.Click("bnCancel");
    });
    DialogDriver(widget).Choose("bnVoltOfs", "Customize...");
    ASSERT_TRUE(widget && widget->isVisible());
    EXPECT_EQ(Panel().vertOffset[0], offset);

    QTest::keyClick(widget, Qt::Key_Escape);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(widget);
}

TEST_F(ChannelPopups, ADemoEditUndoesNothingThatWasChangedSince) {
    const DialogDriver editor(form.ribbon.bnDemoSignals->menu()->actions().first()->menu());
    context.CurrentWfmSubWnd()->EditCtrlParam([](CtrlPanelParam& p) {
        p.measSettings.Append({});
        return p.SetVoltDivIndex(5, 0);
    });
    TypeInPlace(editor, "bnDemoFrequency", "2.5k");
    TypeInPlace(editor, "bnDemoOffset", "-0.2");
    EXPECT_EQ(editor.Text("bnDemoFrequency"), "2.5 kHz");
    EXPECT_EQ(Panel().demoGenList[0].frequency, 2500);
    EXPECT_EQ(Panel().demoGenList[0].offset, -200'000);
    EXPECT_EQ(Panel().VoltDivIndex(0), 5);
    EXPECT_EQ(Panel().measSettings.items.size(), 1);
    // What is not one value is refused, not read as 0 or as its front.
    for (const char* slip : {"kHz", "", "-", "3abc", "1.2.3"}) {
        TypeInPlace(editor, "bnDemoFrequency", slip);
        TypeInPlace(editor, "bnDemoOffset", slip);
    }
    EXPECT_EQ(editor.Text("bnDemoFrequency"), "2.5 kHz");
    EXPECT_EQ(Panel().demoGenList[0].frequency, 2500);
    EXPECT_EQ(Panel().demoGenList[0].offset, -200'000);
    TypeInPlace(editor, "bnDemoOffset", "-0,25 V");
    EXPECT_EQ(Panel().demoGenList[0].offset, -250'000);
    // Typed key by key, the comma reaches the reader: it was filtered out, and 0,3 V became 3 V.
    KeyInPlace(editor, "bnDemoOffset", "0,3 V");
    EXPECT_EQ(Panel().demoGenList[0].offset, 300'000);

    editor.Wheel("bnDemoAmplitude", 120);
    editor.Choose("bnDemoFuncType", "DC Voltage");
    editor.Wheel("bnDemoAmplitude", 120);
    EXPECT_EQ(editor.Text("bnDemoAmplitude"), "1.1 V");
}

/// Every file is a waveform of four channels, of which the second and the fourth have samples.
class References : public DialogsFixture {
protected:
    References() {
        Slots().SetFileReader([](const QString&, bool) {
            RefFileContent file{false, MakePanel(), {}};
            file.frame.chDataType = {0, 1, 0, 1};
            file.settings.SetProbeRatio(1, ProbeKind::Current, 1000.0 / 30);
            file.settings.voltDiv[1] = 33'333'333;
            return file;
        });
    }
    RefChInfoHelper& Slots() { return context.CurrentWfmSubWnd()->References(); }
};

TEST_F(References, OnlyChannelsWithSamplesCanBeLoadedAndTheSlotIsEditedAndRemoved) {
    OnNextDialog([](const DialogDriver& dialog) {
        dialog.Get<QComboBox>("cbFile")->setCurrentText(QCoreApplication::applicationFilePath());
        EXPECT_FALSE(dialog.Get("bnOK")->isEnabled());
        EXPECT_TRUE(WaitUntil([&] { return dialog.Get("bnOK")->isEnabled(); }));
        EXPECT_TRUE(dialog.Text("lbFileInfo").ends_with("Channel Available:\nCH 2\nCH 4"));
        dialog.Select("cbRefCh", 2);
        dialog.Click("bnOK");
    });
    form.ribbon.bnOpenREF->click();
    ASSERT_EQ(Slots().GetRefChInfo(2).sourceChannel, 1);

    QWidget* widget = OpenPopup(form.channels.bnRef[2], "RefChannelSetting");
    const DialogDriver popup(widget);
    EXPECT_EQ(popup.MenuTexts("bnSrcCh"), QStringList({"CH 2", "CH 4"}));
    popup.Click("bnVDivL");
    EXPECT_EQ(popup.Text("bnVoltDiv"), "16.667 A");
    for (int i = 0; i < 20; ++i) {
        popup.Click("bnVDivL");
    }
    EXPECT_EQ(Slots().GetRefChInfo(2).voltDiv, 66'667);

    Slots().SetOffset(2, 1);
    popup.Wheel("bnVoltOfs", 120);
    popup.Wheel("bnTimeOfs", -120);
    EXPECT_DOUBLE_EQ(Slots().GetRefChInfo(2).offset, 1.1);
    EXPECT_EQ(Slots().GetRefChInfo(2).horzPosition, Panel().timeDiv / 10);

    popup.Click("bnRemove");
    EXPECT_FALSE(widget->isVisible());
    EXPECT_FALSE(form.channels.bnRef[2]->isEnabled());
}

TEST(OpenRefDialog, LoadsNeitherAProjectNorAFileWithoutSamplesAndRetriesAnUnreadableOne) {
    for (const quint32 flags : {REF_CH_INFO::kProjectFile, REF_CH_INFO::kLoaded, 0u}) {
        int reads = 0;
        OpenRefChDlg dialog([&](const QString&) {
            ++reads;
            return REF_CH_INFO{.flags = flags, .fileParam = MakePanel()};
        });
        const DialogDriver driver(&dialog);
        driver.Get<QComboBox>("cbFile")->setCurrentText(QCoreApplication::applicationFilePath());
        ASSERT_TRUE(WaitUntil([&] { return reads >= (flags == 0 ? 2 : 1); }));
        EXPECT_FALSE(driver.Get("bnOK")->isEnabled());
        EXPECT_EQ(driver.Text("lbFileInfo").starts_with("Unable to open EV file as REF!"),
                  flags == REF_CH_INFO::kProjectFile);
    }
}

}  // namespace
