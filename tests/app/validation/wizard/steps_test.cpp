#include <QDialogButtonBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

#include "app/validation/buses/bus_descriptor.h"
#include "app/validation/pages/pattern_field.h"
#include "tests/app/validation/wizard/wizard_fixture.h"

namespace {

TEST(BusDescriptors, TheWizardOffersEveryBusOnceInTheOrderOfTheirNames) {
    EXPECT_EQ(BusDescriptors().size(), EvProtocols().size());
    for (const EvProtocol& bus : EvProtocols()) {
        const BusDescriptor* descriptor = FindBusDescriptor(bus.id);
        ASSERT_NE(descriptor, nullptr) << bus.name;
        EXPECT_TRUE(descriptor->general && descriptor->limits) << bus.name;
    }
    QStringList names;
    for (const BusDescriptor& descriptor : BusDescriptors()) {
        names << EvProtocolName(descriptor.id);
    }
    QStringList sorted = names;
    sorted.sort();
    EXPECT_EQ(names, sorted);
}

TEST_F(Wizard, EachStepHasItsCaptionsAndButtons) {
    EXPECT_FALSE(IsShown("btnPrev") || IsShown("btnAdv") || IsEnabled("btnExport"));
    Press("btnNext", 2);
    EXPECT_TRUE(IsShown("wdTriggerSettings") && IsShown("btnPrev"));
    EXPECT_FALSE(IsShown("wdGeneralSettings") || IsShown("btnAdv") || IsEnabled("btnExport"));
    EXPECT_TRUE(Text("lbDecode").contains("BtnFinished"));
    EXPECT_EQ(Text("lbTrigger"),
              R"(<html><head/><body><p><img src=":/Pic/res/BtnCurrent.png"/>Trigger</p></body></html>)");
    EXPECT_TRUE(Text("lbValid").contains("BtnUnfinished"));
    Press("btnNext");
    EXPECT_EQ(Text("btnNext"), "Apply");
    EXPECT_TRUE(IsShown("btnAdv") && IsEnabled("btnExport"));

    ChooseBus("SMBus");
    EXPECT_FALSE(IsShown("lbTrigger"));
    Press("btnNext", 2);
    EXPECT_EQ(Text("btnNext"), "Apply");
}

TEST_F(Wizard, OnlyTheCallersBusReturnsWithItsSettings) {
    SetVoltage(1.8);
    Open(Apply());
    SetVoltage(5);
    ChooseBus("I2C");
    EXPECT_EQ(Text("spWorkVoltage"), "5.00 V");
    ChooseBus("SMBus");
    EXPECT_EQ(Text("spWorkVoltage"), "3.30 V");
    ChooseBus("I2C");
    EXPECT_EQ(Text("spWorkVoltage"), "1.80 V");
}

TEST_F(Wizard, AnUnconfirmedRecordIsNeverLoaded) {
    EV_SETTINGS unset;
    EVSettings_UI::MakeDefaultSettings(unset);
    ASSERT_EQ(unset.common.autoClockCount, 500);
    Open(unset);
    ChooseBus("SMBus");
    ChooseBus("I2C");
    EXPECT_EQ(Apply().common.autoClockCount, 1200);
}

TEST_F(Wizard, ABusThatIsNotOfferedOpensAsFreshI2c) {
    EV_SETTINGS foreign;
    foreign.isDefault = 0;
    foreign.protocolId = EvProtocolId(77);
    Open(foreign);
    EXPECT_EQ(Text("spWorkVoltage"), "3.30 V");
    EXPECT_EQ(Apply().protocolId, EvProtocolId::I2c);
}

TEST_F(Wizard, AMissingInputBlocksNextUntilItOrTheBusIsChanged) {
    EV_SETTINGS stacked = Apply();
    stacked.channelItems[0].sourceIndex = 9;
    stacked.channelItems[1].sourceIndex = -1;
    Open(stacked);
    EXPECT_EQ(Text("cbSCL"), "(Invalid) OSQ Channel 10");
    EXPECT_FALSE(IsEnabled("btnNext"));
    ChooseBus("SMBus");
    EXPECT_TRUE(IsEnabled("btnNext"));
    ChooseBus("I2C");
    EXPECT_FALSE(IsEnabled("btnNext"));

    Choose("cbSCL", "OSQ Channel 4");
    const EV_SETTINGS applied = Apply();
    EXPECT_EQ(applied.channelItems[0].sourceIndex, 3);
    EXPECT_EQ(applied.channelItems[1].sourceIndex, -1);
}

TEST_F(Wizard, AdvanceSetsTheCaptureLength) {
    const auto advance = [this](const char* choice, QDialogButtonBox::StandardButton answer) {
        GoToLimits();
        OnNextDialog([=](QWidget& dialog) {
            EXPECT_EQ(Child<QLabel>(dialog, "lbDefaultClks").text(), "1200 clocks");
            EXPECT_EQ(Child<QLabel>(dialog, "lbDefaultCaptureTime").text(), "12 ms");
            Click(dialog, "raCustom");
            EXPECT_FALSE(Child<QWidget>(dialog, "gbDefault").isEnabled());
            Child<QSpinBox>(dialog, "spClkCount").setValue(20'000);
            EXPECT_EQ(Child<QLabel>(dialog, "lbCustomTime").text(), "120 ms");
            Click(dialog, choice);
            Child<QDialogButtonBox>(dialog, "btnOKCancel").button(answer)->click();
        });
        Press("btnAdv");
        const EV_SETTINGS applied = Apply();
        Open(applied);
        return std::pair<int, int>(applied.common.autoCaptureLength, applied.common.clockCount);
    };
    EXPECT_EQ(advance("raCustom", QDialogButtonBox::Ok), std::pair(0, 12'000));
    EXPECT_EQ(advance("raDefault", QDialogButtonBox::Cancel), std::pair(0, 12'000));
    EXPECT_EQ(advance("raDefault", QDialogButtonBox::Ok), std::pair(1, 1200));
}

TEST_F(Wizard, AdvanceDoesNotTakeACountBeyondItsRange) {
    GoToLimits();
    OnNextDialog([](QWidget& dialog) {
        Click(dialog, "raCustom");
        auto& count = Child<QSpinBox>(dialog, "spClkCount");
        QPushButton* ok = Child<QDialogButtonBox>(dialog, "btnOKCancel").button(QDialogButtonBox::Ok);
        auto* edit = count.findChild<QLineEdit*>();
        edit->selectAll();
        QTest::keyClicks(edit, "20000");
        EXPECT_EQ(count.text(), "20000 clocks");
        EXPECT_EQ(count.toolTip(), "The value is out of range (50 to 12000 clocks).");
        EXPECT_FALSE(ok->isEnabled());
        Click(dialog, "raDefault");
        EXPECT_TRUE(ok->isEnabled());
        ok->click();
    });
    Press("btnAdv");
    EXPECT_EQ(Apply().common.autoCaptureLength, 1);
}

TEST_F(Wizard, EveryNumberAndPatternOfEveryBusHoldsNextWhileItIsBeyondWhatItTakes) {
    for (const BusDescriptor& descriptor : BusDescriptors()) {
        const QString bus = EvProtocolName(descriptor.id);
        SCOPED_TRACE(bus.toStdString());
        Open(EV_SETTINGS());
        ChooseBus(bus);
        int tried = 0;
        const auto expectHeld = [&](QWidget& field, const QString& typed) {
            EXPECT_FALSE(IsEnabled("btnNext")) << field.objectName().toStdString() << " \"" << typed.toStdString();
            EXPECT_FALSE(field.toolTip().isEmpty()) << field.objectName().toStdString();
            ++tried;
        };
        // Each step up to the limits, whose tables have tests of their own.
        for (int step = 0; Text("btnNext") == "Next" && step < 4; ++step) {
            for (QAbstractSpinBox* box : wizard->findChildren<QAbstractSpinBox*>()) {
                if (!box->isVisible() || !box->isEnabled()) {
                    continue;
                }
                auto* edit = box->findChild<QLineEdit*>();
                const QString before = edit->text().mid(box->property("prefix").toString().size());
                const double maximum = box->property("maximum").toDouble();
                // Beyond the top, as a user types it; a plain box dropped the last key and took the rest.
                const QString typed = QString::number(static_cast<qint64>(std::floor(maximum)) + 1);
                edit->selectAll();
                QTest::keyClicks(edit, typed);
                EXPECT_TRUE(box->text().contains(typed))
                    << box->objectName().toStdString() << ": " << box->text().toStdString();
                expectHeld(*box, typed);
                edit->selectAll();
                QTest::keyClicks(edit, before);
                EXPECT_TRUE(IsEnabled("btnNext")) << box->objectName().toStdString();
            }
            for (QLineEdit* edit : wizard->findChildren<QLineEdit*>()) {
                auto* pattern = dynamic_cast<PatternField*>(edit);
                if (pattern == nullptr || !pattern->isVisible() || !pattern->isEnabled()) {
                    continue;
                }
                const QString before = pattern->text();
                pattern->setText("1.2.3");
                expectHeld(*pattern, "1.2.3");
                pattern->setText(before);
                EXPECT_TRUE(IsEnabled("btnNext")) << pattern->objectName().toStdString();
            }
            Press("btnNext");
        }
        EXPECT_GT(tried, 0);
    }
}

}  // namespace

// Escape threw away every step, customised limits included, without asking.
TEST_F(Wizard, EscapeAsksBeforeItDropsChangedSteps) {
    const auto escape = [this](std::optional<bool> answer) {
        bool asked = false;
        QTimer::singleShot(0, [&] {
            auto* question = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            asked = question != nullptr;
            if (question != nullptr) {
                answer.value_or(true) ? question->accept() : question->reject();
            }
        });
        const QSignalSpy rejected(wizard.get(), &QDialog::rejected);
        QTest::keyClick(wizard.get(), Qt::Key_Escape);
        QCoreApplication::processEvents();
        EXPECT_EQ(asked, answer.has_value());
        return rejected.size() == 1;
    };
    GoToLimits();
    EXPECT_TRUE(escape(std::nullopt)) << "nothing changed, nothing to ask";
    Open(EV_SETTINGS());
    ChooseBus("SMBus");
    ChooseBus("SPI");
    EXPECT_TRUE(escape(std::nullopt)) << "only looked at other buses";

    const std::vector<std::function<void()>> edits = {[this] { SetVoltage(5); },
                                                      [this] {
                                                          GoToLimits();
                                                          MaxEdit("Time", 0).setText("1 us");
                                                      },
                                                      [this] {
                                                          ChooseBus("SMBus");
                                                          SetVoltage(5);
                                                      }};
    for (const auto& edit : edits) {
        Open(EV_SETTINGS());
        edit();
        EXPECT_FALSE(escape(false));
        EXPECT_TRUE(wizard->isVisible());
        EXPECT_TRUE(escape(true));
    }
}
