#include "app/validation/buses/i3c_pages.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QRadioButton>
#include <QSpinBox>
#include <QTableView>
#include <QTest>

#include "common/validation/models/ev_i3c_struct.h"
#include "tests/app/validation/wizard/wizard_fixture.h"

namespace {

using namespace I3cTiming;

class I3cPages : public Wizard {
protected:
    void SetUp() override { Open(DefaultEvSettings(EvProtocolId::I3c)); }

    QList<int> I3cRowCounts() {
        QList<int> counts;
        for (const char* section : {"Freq", "Time_LegacyI2C", "Time_OD", "Time_PP", "Volt"}) {
            counts.append(IsShown("btn" + QString(section)) ? Table(section).RowCount() : -1);
        }
        return counts;
    }
    /// The row of a table that shows a symbol, or -1.
    int RowOf(const QString& section, const QString& symbol) {
        for (int row = 0; row < Table(section).RowCount(); ++row) {
            if (Symbol(section, row) == symbol) {
                return row;
            }
        }
        return -1;
    }
    QString RangeOf(const QString& section, const QString& symbol) {
        const int row = RowOf(section, symbol);
        return row >= 0 ? Range(section, row) : QString("none");
    }
};

TEST_F(I3cPages, APureSdrBusListsItsOwnRows) {
    GoToLimits();
    EXPECT_EQ(I3cRowCounts(), QList<int>({1, -1, 13, 12, 4}));
    EXPECT_EQ(RangeOf("Freq", "f<sub>SCL_PP</sub>"), "0.01 MHz..12.9 MHz");
    const int overlap = RowOf("Time_OD", "t<sub>CRHPOverlap</sub>");
    ASSERT_GE(overlap, 0);
    EXPECT_FALSE(Table("Time_OD").IsChecked(overlap));
    EXPECT_EQ(RowOf("Time_PP", "t<sub>HIGH_MIXED</sub>"), -1);
    EXPECT_EQ(Symbol("Volt", 0), "V<sub>Low,SCL</sub>");
    EXPECT_EQ(Symbol("Volt", 3), "V<sub>High,SDA</sub>");
    EXPECT_EQ(Range("Volt", 1), "1.26 V..1.98 V");
    EXPECT_EQ(Range("Volt", 3), "1.26 V..1.98 V");

    const EV_SETTINGS applied = Apply();
    EXPECT_EQ(applied.protocolId, EvProtocolId::I3c);
    EXPECT_EQ(std::tuple(applied.common.clockPeriod, applied.common.triggerPosition, applied.channelItems[1].level),
              std::tuple(int64_t(80'000), -30, int64_t(900'000)));
    // Load and Apply again change no byte.
    Open(applied);
    const EV_SETTINGS again = Apply();
    EXPECT_TRUE(again.limitArea == applied.limitArea && again.generalArea == applied.generalArea &&
                again.triggerArea == applied.triggerArea);
}

TEST_F(I3cPages, AMixedBusAddsTheLegacyRowsOfItsI2cMode) {
    Press("raMixedBus");
    EXPECT_TRUE(IsEnabled("gbI2CMode"));
    GoToLimits();
    EXPECT_EQ(I3cRowCounts(), QList<int>({2, 16, 13, 12, 4}));
    EXPECT_FALSE(Table("Time_LegacyI2C").isVisible());
    EXPECT_EQ(RangeOf("Freq", "f<sub>SCL</sub>"), "0 MHz..0.4 MHz");
    EXPECT_EQ(Range("Time_LegacyI2C", LegacyDigHigh), "606.55 ns..X");
    EXPECT_EQ(Range("Time_LegacyI2C", FallClock), "6.55 ns..300 ns");
    EXPECT_EQ(RangeOf("Time_OD", "t<sub>HIGH_OD_MIXED</sub>"), "X..41 ns");
    EXPECT_EQ(RangeOf("Time_OD", "t<sub>HIGH_OD</sub>"), "none");
    EXPECT_EQ(RangeOf("Time_PP", "t<sub>DIG_H_MIXED</sub>"), "32 ns..45 ns");
    const EV_SETTINGS mixed = Apply();
    EXPECT_EQ(NumberAt<qint64>(mixed.limitArea, 136), 606'550);

    Open(mixed);
    Press("raFastModePlus");
    SetVoltage(3.3);
    GoToLimits();
    EXPECT_EQ(Range("Time_LegacyI2C", LegacyDigHigh), "606.55 ns..X");
    ASSERT_TRUE(IsShown("btnOverwrite"));
    Press("btnOverwrite");
    EXPECT_EQ(RangeOf("Freq", "f<sub>SCL</sub>"), "0 MHz..1 MHz");
    EXPECT_EQ(Range("Time_LegacyI2C", LegacyLow), "500 ns..X");
    EXPECT_EQ(Range("Time_LegacyI2C", BusFree), "0.5 us..X");
    EXPECT_EQ(Range("Time_LegacyI2C", RiseClock), "X..120 ns");
    EXPECT_EQ(Range("Time_LegacyI2C", FallClock), "12 ns..120 ns");
    EXPECT_EQ(Range("Volt", 0), "-0.33 V..0.99 V");
    EXPECT_EQ(Range("Volt", 1), "2.31 V..3.63 V");

    // Back on a pure bus the legacy rows are hidden, and their invalid texts no longer hold the wizard.
    Press("ckCustomEnable");
    Press("btnTime_LegacyI2C");
    MinEdit("Time_LegacyI2C", 0).setText("junk");
    EXPECT_FALSE(IsEnabled("btnNext"));
    Press("btnPrev", 3);
    Press("raPureBus");
    GoToLimits();
    EXPECT_FALSE(IsShown("btnTime_LegacyI2C"));
    EXPECT_TRUE(IsEnabled("btnNext"));
}

// The longest descriptions are those of the mixed bus's push-pull and open-drain rows; each takes the lines it needs.
TEST_F(I3cPages, EveryDescriptionCanBeReadWhole) {
    Press("raMixedBus");
    GoToLimits();
    wizard->resize(1000, 700);
    for (const char* section : {"Time_OD", "Time_PP"}) {
        Press(QString("btn") + section);
        const EVTable& table = Table(section);
        for (int row = 0; row < table.RowCount(); ++row) {
            const auto& label = *static_cast<const QLabel*>(table.cellWidget(row, 1));
            const QRect room = label.contentsRect().adjusted(label.indent(), 0, 0, 0);
            const QRect needed =
                label.fontMetrics().boundingRect(QRect(0, 0, room.width(), 10'000), Qt::TextWordWrap, label.text());
            EXPECT_TRUE(needed.width() <= room.width() && needed.height() <= room.height())
                << label.text().toStdString() << ": " << room.width() << " x " << room.height() << " for "
                << needed.width() << " x " << needed.height();
        }
    }
}

// A text that cannot be read holds the wizard only while it is tested and may be edited; what is stored for it stays.
TEST_F(I3cPages, AnUnreadableLimitThatIsLockedOrUncheckedKeepsWhatWasStored) {
    GoToLimits();
    Press("ckCustomEnable");
    Press("btnTime_PP");
    MinEdit("Time_PP", 0).setText("junk");
    MaxEdit("Time_PP", 1).setText("1 ns 2");
    EXPECT_FALSE(IsEnabled("btnNext"));
    Press("ckCustomEnable");
    EXPECT_TRUE(IsEnabled("btnNext"));
    const EV_SETTINGS locked = Apply();
    // t_LOW from 24 ns, t_DIG_L up to no limit, as the standard has them.
    EXPECT_EQ(NumberAt<qint64>(locked.limitArea, 56 + 16 * Low), 24'000);
    EXPECT_EQ(locked.limitArea[896 + DigLow / 8] >> DigLow % 8 & 1, 1);

    Open(locked);
    GoToLimits();
    Press("ckCustomEnable");
    Press("btnTime_PP");
    MinEdit("Time_PP", 0).setText("junk");
    Child<QCheckBox>(Table("Time_PP"), "ckItem_0").click();
    EXPECT_TRUE(IsEnabled("btnNext"));
    const EV_SETTINGS unchecked = Apply();
    EXPECT_EQ(NumberAt<qint64>(unchecked.limitArea, 56 + 16 * Low), 24'000);
    EXPECT_EQ(unchecked.limitArea[904 + Low / 8] >> Low % 8 & 1, 0);
}

TEST_F(I3cPages, SpeedModesSetTheRateAndTheRows) {
    Press("raMixedBus");
    Press("raHDRTSP");
    EXPECT_TRUE(Find<QRadioButton>("raPureBus").isChecked());
    EXPECT_FALSE(IsEnabled("groupBox") || IsEnabled("gbI2CMode"));
    Press("raSDR");
    EXPECT_TRUE(IsEnabled("groupBox") && !IsEnabled("gbI2CMode"));
    Press("raHDRTSP");
    GoToLimits();
    EXPECT_EQ(I3cRowCounts(), QList<int>({1, -1, 13, 17, 4}));
    EXPECT_EQ(Apply().common.clockPeriod, 25'316);

    Open(DefaultEvSettings(EvProtocolId::I3c));
    Press("raHDRBT");
    GoToLimits();
    EXPECT_EQ(Symbol("Freq", 0), "f<sub>BT_FREQ</sub>");
    EXPECT_EQ(RangeOf("Time_PP", "t<sub>BT_DBD</sub>"), "X..1024 bytes");
    EXPECT_EQ(RangeOf("Time_PP", "t<sub>BT_HO</sub>"), "X..10 us");
    const EV_SETTINGS bulk = Apply();
    Open(bulk);
    GoToLimits();
    EXPECT_EQ(RangeOf("Time_PP", "t<sub>BT_DBD</sub>"), "X..1024 bytes");

    Open(DefaultEvSettings(EvProtocolId::I3c));
    Press("raCustom");
    Usable<QSpinBox>("spCustomSpeed").setValue(40000);
    const EV_SETTINGS custom = Apply();
    EXPECT_EQ(std::tuple(NumberAt<qint64>(custom.generalArea, 8), custom.common.clockPeriod),
              std::tuple(qint64(40'000'000), int64_t(25'000)));
}

// Bit periods are truncated; the working voltage keeps 10 mV and gives each line half of it; a customized rate alone
// changes no limit, so the limit step offers nothing, while another header optimization does.
TEST_F(I3cPages, TheGeneralStepStoresRatesVoltagesAndWhatChanges) {
    Press("raHDRTSL");
    SetVoltage(0.5);
    const EV_SETTINGS ternary = Apply();
    EXPECT_EQ(std::tuple(ternary.common.clockPeriod, NumberAt<qint64>(ternary.generalArea, 0),
                         ternary.channelItems[0].level, ternary.channelItems[1].level),
              std::tuple(int64_t(36'363), qint64(500'000), int64_t(250'000), int64_t(250'000)));

    Open(DefaultEvSettings(EvProtocolId::I3c));
    Press("raCustom");
    Usable<QSpinBox>("spCustomSpeed").setValue(400);
    const EV_SETTINGS slow = Apply();
    EXPECT_EQ(std::tuple(NumberAt<qint64>(slow.generalArea, 8), slow.common.clockPeriod),
              std::tuple(qint64(400'000), int64_t(2'500'000)));

    EV_SETTINGS odd = slow;
    const qint64 oddBps = 1'234'567;
    std::memcpy(&odd.generalArea[8], &oddBps, sizeof oddBps);
    Open(odd);
    EXPECT_EQ(Find<QSpinBox>("spCustomSpeed").value(), 1234);
    Usable<QSpinBox>("spCustomSpeed").setValue(2000);
    GoToLimits();
    EXPECT_FALSE(IsShown("wdOverwrite"));

    Open(slow);
    Press("raOptHeaderOn");
    GoToLimits();
    EXPECT_TRUE(IsShown("wdOverwrite"));
}

TEST_F(I3cPages, TheTriggerIsAnAddressPatternOrACommand) {
    Press("btnNext", 2);
    EXPECT_EQ(Child<QGroupBox>(Find("EVI3C_Trigger"), "groupBox").title(), "Trigger on");
    EXPECT_EQ(Text("leTrigAddress"), "XXh");
    EXPECT_FALSE(IsEnabled("cbCCCCode"));
    Type("leTrigAddress", "5Q");
    EXPECT_FALSE(IsEnabled("btnNext"));
    Press("raCCCCode");
    EXPECT_EQ(Text("leTrigAddress"), "XXh");
    EXPECT_TRUE(IsEnabled("btnNext") && !IsEnabled("leTrigAddress"));
    Choose("cbCCCCode", "07h, ENTDAA (Broadcast)");
    EV_SETTINGS applied = Apply();
    EXPECT_EQ(BytesAt(applied.triggerArea, 0, 4), Hex("FC FF 07 02"));

    Open(applied);
    Press("btnNext", 2);
    EXPECT_EQ(Text("leTrigAddress"), "7Eh");
    EXPECT_EQ(Text("cbCCCCode"), "07h, ENTDAA (Broadcast)");
    Choose("cbCCCCode", "XXh, Any");
    Press("raTrigAddress");
    Type("leTrigAddress", "50h");
    applied = Apply();
    EXPECT_EQ(BytesAt(applied.triggerArea, 0, 4), Hex("A0 FE 07 01"));

    Open(applied);
    Press("btnNext", 2);
    Press("btnDefault");
    EXPECT_EQ(BytesAt(Apply().triggerArea, 0, 4), Hex("00 00 07 01"));
}

// An empty address is all don't care, as "XXh" is; an invalid one holds the wizard only while it is in use.
TEST_F(I3cPages, AnEmptyAddressMatchesEveryHeader) {
    Press("btnNext", 2);
    Type("leTrigAddress", "");
    EXPECT_TRUE(IsEnabled("btnNext"));
    EXPECT_EQ(BytesAt(Apply().triggerArea, 0, 2), Hex("00 00"));

    Open(DefaultEvSettings(EvProtocolId::I3c));
    Press("btnNext", 2);
    Type("leTrigAddress", "1Xh");
    EXPECT_EQ(BytesAt(Apply().triggerArea, 0, 2), Hex("20 E0"));
}

// The voltage changes the limits that the stored ones came from: Overwrite takes the new ones and asks again when the
// step is shown again, while the change stands; Cancel keeps the stored ones and stops asking.
TEST_F(I3cPages, AChangedVoltageOffersToOverwriteUntilCancelled) {
    Open(Apply());
    SetVoltage(3.3);
    GoToLimits();
    const QString stored = Range("Volt", 1);
    EXPECT_EQ(stored, "1.26 V..1.98 V");
    ASSERT_TRUE(IsShown("wdOverwrite"));
    Press("btnOverwrite");
    EXPECT_FALSE(IsShown("wdOverwrite"));
    EXPECT_EQ(Range("Volt", 1), "2.31 V..3.63 V");

    Press("btnPrev");
    Press("btnNext");
    ASSERT_TRUE(IsShown("wdOverwrite"));
    Press("btnCancel");
    EXPECT_FALSE(IsShown("wdOverwrite"));
    Press("btnPrev");
    Press("btnNext");
    EXPECT_FALSE(IsShown("wdOverwrite"));
    EXPECT_EQ(Range("Volt", 1), stored);
}

TEST_F(I3cPages, LegacyDevicesAreListedThroughTheirDialog) {
    Press("btnNext");
    EXPECT_FALSE(IsEnabled("btnEditDevice") || IsEnabled("btnDeleteDevice"));
    for (const char* address : {"50h", " 23 ", "7Fh"}) {
        OnNextDialog([=](QWidget& dialog) {
            Child<QLineEdit>(dialog, "leStaticAddr").setText(address);
            if (QString(address) == "7Fh") {
                OnNextDialog([](QWidget& warning) { static_cast<QDialog&>(warning).reject(); });
                Click(dialog, "btnOK");
                Click(dialog, "btnCancel");
            } else {
                Click(dialog, "btnOK");
            }
        });
        Press("btnAddDevice");
    }
    auto& list = Find<QTableView>("tbList");
    ASSERT_EQ(list.model()->rowCount(), 2);
    EXPECT_EQ(list.model()->index(1, 0).data().toString(), "23h");
    list.selectRow(0);
    Press("btnDeleteDevice");
    const EV_SETTINGS applied = Apply();
    EXPECT_EQ(BytesAt(applied.generalArea, 20, 4), Hex("01100000"));
    EXPECT_EQ(BytesAt(applied.generalArea, 36, 12), Hex("00 00 08 01 00000300 00002300"));
}

// Enter pressed Default, which put the typed address back to the one for a new device and kept the dialog open.
TEST_F(I3cPages, EnterInTheAddressDialogTakesWhatWasTyped) {
    Press("btnNext");
    OnNextDialog([](QWidget& dialog) {
        auto& edit = Child<QLineEdit>(dialog, "leStaticAddr");
        edit.selectAll();
        QTest::keyClicks(&edit, "50");
        QTest::keyClick(&edit, Qt::Key_Return);
        if (dialog.isVisible()) {
            ADD_FAILURE() << "still open, showing " << edit.text().toStdString();
            static_cast<QDialog&>(dialog).reject();
        }
    });
    Press("btnAddDevice");
    const auto& list = Find<QTableView>("tbList");
    ASSERT_EQ(list.model()->rowCount(), 1);
    EXPECT_EQ(list.model()->index(0, 0).data().toString(), "50h");
}

// A stored list loses its reserved and repeated addresses; eight devices fill it, and a device edited to its own
// address keeps it.
TEST_F(I3cPages, TheDeviceListHoldsEightDistinctAddresses) {
    EV_SETTINGS stored = DefaultEvSettings(EvProtocolId::I3c);
    stored.isDefault = 0;
    const uint32_t words[] = {0x0308'0000, 0x3'0000, 0x7E'0000, 0x3'0000, 0x50'0000, 0x3'0000, 0x50'0000};
    std::memcpy(&stored.generalArea[36], words, sizeof words);
    Open(stored);
    Press("btnNext");
    auto& list = Find<QTableView>("tbList");
    ASSERT_EQ(list.model()->rowCount(), 1);
    EXPECT_EQ(list.model()->index(0, 0).data().toString(), "50h");

    for (const char* address : {"10h", "11h", "12h", "13h", "14h", "15h", "16h"}) {
        OnNextDialog([=](QWidget& dialog) {
            Child<QLineEdit>(dialog, "leStaticAddr").setText(address);
            Click(dialog, "btnOK");
        });
        Press("btnAddDevice");
    }
    EXPECT_EQ(list.model()->rowCount(), 8);
    EXPECT_FALSE(IsEnabled("btnAddDevice"));
    list.selectRow(0);
    OnNextDialog([](QWidget& dialog) {
        EXPECT_EQ(Child<QLineEdit>(dialog, "leStaticAddr").text(), "50h");
        Click(dialog, "btnOK");
    });
    Press("btnEditDevice");
    EXPECT_EQ(list.model()->index(0, 0).data().toString(), "50h");
    Press("btnDeleteDevice");
    EXPECT_TRUE(IsEnabled("btnAddDevice"));
    const EV_SETTINGS applied = Apply();
    EXPECT_EQ(BytesAt(applied.generalArea, 36, 12), Hex("00 00 08 07 00000300 00001000"));

    // The defaults are an empty list, which clears the count, the presence bit and every entry.
    Open(applied);
    Press("btnNext");
    Press("btnDefault");
    EXPECT_EQ(Find<QTableView>("tbList").model()->rowCount(), 0);
    EXPECT_EQ(BytesAt(Apply().generalArea, 36, 68), QByteArray(68, '\0'));
}

TEST(I3cDeviceDialog, RefusesWhatCannotBeAStaticAddress) {
    const std::pair<const char*, QString> cases[] = {
        {"50h", ""},
        {" 50H ", ""},
        {"3h", ""},
        {"", "Enter a 7-bit hex address, for example 50h."},
        {"G0h", "Enter a 7-bit hex address, for example 50h."},
        {"80h", "Enter a 7-bit hex address, for example 50h."},
        {"7e", "7Eh is reserved by the I3C specification and cannot be an I2C static address."},
        {"2h", "02h is reserved by the I3C specification and cannot be an I2C static address."},
        {"11h", "11h is already in the list."},
    };
    for (const auto& [text, problem] : cases) {
        unsigned address = 0;
        EXPECT_EQ(DeviceAddressProblem(text, {0x11}, address), problem) << text;
    }
}

TEST_F(I3cPages, AnOlderBlockShowsSclLevelsForSdaUntilApplied) {
    EV_SETTINGS older = DefaultEvSettings(EvProtocolId::I3c);
    older.isDefault = 0;
    std::fill_n(&older.limitArea[952], 4, 0);
    older.limitArea[912] = 0x10;  // V_Low's minimum is -0.180208 V
    Open(older);
    GoToLimits();
    EXPECT_EQ(Range("Volt", 2), Range("Volt", 0));
    EXPECT_EQ(Range("Volt", 2), "-180.208 mV..540 mV");
    const EV_SETTINGS applied = Apply();
    EXPECT_EQ(BytesAt(applied.limitArea, 952, 4), "VSDA");
    EXPECT_EQ(NumberAt<qint64>(applied.limitArea, 956), -180'208);
}

// A line beyond the main unit's four inputs turns the packet trigger off; a command outside the list leaves the combo
// on its entry, and the address shown is that of the broadcast that the command went to.
TEST_F(I3cPages, TheTriggerFollowsTheLinesAndKeepsACommandItDoesNotList) {
    EV_SETTINGS stored = DefaultEvSettings(EvProtocolId::I3c);
    stored.isDefault = 0;
    stored.triggerArea[0] = 0xFC;
    stored.triggerArea[1] = 0xFF;
    stored.triggerArea[2] = 0x13;
    stored.triggerArea[3] = EVI3C_TriggerBlock::kOnCommand;
    stored.channelItems[I3cLine::Scl].sourceIndex = 4;
    Open(stored, 8);
    Press("btnNext", 2);
    auto& trigger = Find("EVI3C_Trigger");
    EXPECT_TRUE(IsShown("lbTriggerOff"));
    EXPECT_FALSE(Child<QGroupBox>(trigger, "groupBox").isEnabled());
    EXPECT_TRUE(IsEnabled("btnNext"));
    EXPECT_EQ(Text("cbCCCCode"), "XXh, Any");
    EXPECT_EQ(Text("leTrigAddress"), "7Eh");

    Press("btnPrev", 2);
    Find<QComboBox>("cbSCL").setCurrentIndex(0);
    Press("btnNext", 2);
    EXPECT_FALSE(IsShown("lbTriggerOff"));
    EXPECT_TRUE(Child<QGroupBox>(trigger, "groupBox").isEnabled());
    // On the command "Any", the code stays and the address is free of the R/W bit.
    EXPECT_EQ(BytesAt(Apply().triggerArea, 0, 4), Hex("FC FE 13 03"));
}

}  // namespace
