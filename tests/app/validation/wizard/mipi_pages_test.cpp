#include <QGroupBox>
#include <QPushButton>

#include "app/validation/buses/bus_descriptor.h"
#include "app/validation/pages/ev_page.h"
#include "common/validation/models/ev_rffe_struct.h"
#include "common/validation/models/ev_spmi_struct.h"
#include "tests/app/validation/wizard/wizard_fixture.h"

namespace {

class RffePages : public Wizard {
protected:
    void SetUp() override { Open(DefaultEvSettings(EvProtocolId::Rffe)); }
};

class SpmiPages : public Wizard {
protected:
    void SetUp() override { Open(DefaultEvSettings(EvProtocolId::Spmi)); }
};

}  // namespace

TEST_F(RffePages, ARegisterReadTriggerStoresItsCommandAndAddresses) {
    Press("btnNext");
    Choose("cbCmdType", "Register Read");
    EXPECT_TRUE(IsEnabled("leRegAddrLower") && IsEnabled("leSlaveAddr") && IsEnabled("leData1"));
    EXPECT_FALSE(IsEnabled("leRegAddrUpper") || IsEnabled("leData2"));
    Type("leSlaveAddr", "Ah");
    // The address inside a Register Read has 5 bits.
    Type("leRegAddrLower", "1FFh");
    EXPECT_TRUE(!IsEnabled("btnNext"));
    Type("leRegAddrLower", "1Fh");
    EXPECT_TRUE(IsEnabled("btnNext"));
    const EV_SETTINGS applied = Apply();
    EXPECT_EQ(BytesAt(applied.triggerArea, 0, 8), Hex("60 E0 0A 0F 00 00 1F FF"));
}

TEST_F(RffePages, DataFollowTheCommandsWidthAtOnceAndDisabledFieldsStoreNothing) {
    Press("btnNext");
    Choose("cbCmdType", "Register Write");
    Type("leData1", "FFh");
    // Register 0 Write carries 7 bits of data: FFh no longer fits.
    Choose("cbCmdType", "Register 0 Write");
    EXPECT_FALSE(IsEnabled("btnNext"));
    Type("leData1", "7Fh");
    Choose("cbCmdType", "Extended Register Write");
    Type("leData3", "junk");
    EXPECT_FALSE(IsEnabled("btnNext"));
    // Masked Write has one data byte, and a disabled field holds nothing up.
    Choose("cbCmdType", "Masked Write");
    EXPECT_TRUE(IsEnabled("btnNext"));
    Choose("cbCmdType", "Extended Register Write");
    Type("leData3", "5h");
    const EV_SETTINGS applied = Apply();
    EXPECT_EQ(BytesAt(applied.triggerArea, 0, 2), Hex("00 F0"));
    EXPECT_EQ(std::tuple(applied.triggerArea[8], applied.triggerArea[16], applied.triggerArea[10]),
              std::tuple(0x7F, 0xFF, 0x05));
    // The last data byte with a condition is the third.
    EXPECT_EQ(applied.triggerArea[25], 2 << 1);
}

TEST_F(RffePages, TheLimitPageListsTheRowsOfTheTestPointAndRange) {
    GoToLimits();
    EXPECT_EQ(Table("Time_FS").RowCount(), 7);
    EXPECT_EQ(Table("Time_HSDR").RowCount(), 5);
    EXPECT_EQ(Range("Volt", 1), "1.44 V..1.8 V");
    Press("btnPrev", 2);
    Press("raSlave");
    Press("raSFRSub");
    SetVoltage(1.2);
    GoToLimits();
    EXPECT_EQ(Table("Time_FS").RowCount(), 7);
    EXPECT_EQ(Table("Time_HSDR").RowCount(), 5);
    EXPECT_EQ(Range("Volt", 0), "0 V..0.24 V");
    const EV_SETTINGS applied = Apply();
    EXPECT_EQ(std::tuple(applied.limitArea[kRffeRangeOffset], applied.limitArea[kRffeTestPointOffset] & 1,
                         applied.common.clockPeriod),
              std::tuple(1, 0, 40'000));
}

TEST_F(SpmiPages, OneInputForBothLinesHoldsNextAndTheVoltageLimitsFollowTheSupply) {
    Choose("cbSDA", "OSQ Channel 1");
    EXPECT_FALSE(IsEnabled("btnNext"));
    Choose("cbSDA", "OSQ Channel 2");
    SetVoltage(1.2);
    Press("ckTestSCLK");
    Press("ckTestSDATA");
    Press("ckAddressFilter");
    Usable<QSpinBox>("spAddressFilter").setValue(7);
    Press("btnNext");
    Choose("cbCmdType", "Register 0 Write");
    Type("leData1", "FFh");
    EXPECT_FALSE(IsEnabled("btnNext")) << "Register 0 Write has 7 bits of data";
    Type("leData1", "7Fh");
    Type("leRegAddr", "12X4h");
    GoToLimits();
    EXPECT_EQ(Range("Volt", 0), "0 V..0.24 V");
    EXPECT_EQ(Range("Volt", 1), "0.96 V..1.2 V");
    const EV_SETTINGS applied = Apply();
    const auto general = ReadArea<EVSPMI_GeneralBlock>(applied.generalArea);
    // Without either line both are tested.
    EXPECT_EQ(std::tuple(general.testSignals, general.FilterOn(), general.filterValue, general.HasMarker()),
              std::tuple(3, true, 7, true));
    EXPECT_EQ(BytesAt(applied.triggerArea, 0, 8), Hex("80 80 00 00 0412 0FFF"));
    EXPECT_EQ(std::tuple(applied.triggerArea[8], applied.triggerArea[24]), std::tuple(0x7F, 0x7F));
    EXPECT_EQ(std::tuple(applied.common.triggerPosition, applied.common.clockPeriod), std::tuple(40, 38'461));
}

TEST(MipiDecodePages, AreTheEmptySpiFormAndLeaveTheModelAsItIs) {
    for (const EvProtocolId bus : {EvProtocolId::Rffe, EvProtocolId::Spmi}) {
        EV_SETTINGS record = DefaultEvSettings(bus);
        // Far from the defaults, so that a page which wrote them would show.
        record.limitArea.fill(0x5A);
        record.isDefault = 0;
        const std::unique_ptr<VirtualEVStruct> model = FindEvModelType(bus)->create();
        model->LoadFromSettings(record);
        model->changed = true;
        EV_SETTINGS before;
        model->StoreConfirmed(before);

        const std::unique_ptr<EvWizardPage> page = FindBusDescriptor(bus)->decode(model.get(), 4);
        EXPECT_EQ(page->objectName(), bus == EvProtocolId::Rffe ? "EVRFFE_Decode" : "EVSPMI_Decode");
        for (const char* combo : {"cbCSEdge", "cbSDIEdge", "cbSDOEdge", "cbBitOrder", "cbDataValidClks"}) {
            EXPECT_EQ(Child<QComboBox>(*page, combo).count(), 0) << combo;
        }
        EXPECT_EQ(Child<QPushButton>(*page, "btnFrameGuardTime").text(), "10 ns");
        EXPECT_EQ(Child<QGroupBox>(*page, "gbEdgeType").title(), "4-wire SPI");
        const auto& wordSize = Child<QSpinBox>(*page, "spWordSize");
        EXPECT_EQ(std::tuple(wordSize.minimum(), wordSize.maximum(), wordSize.suffix()), std::tuple(4, 32, " bits"));
        for (const char* row : {"wdOverwrite", "wdCS", "wdSDO", "wdFrameGuardTime", "wdDataValidDelay"}) {
            EXPECT_FALSE(Child<QWidget>(*page, row).isHidden()) << row;
        }

        page->loadFromModel(model.get());
        page->setPageDefaults();
        page->on_DefaultClicked();
        page->saveToModel(model.get());
        EXPECT_EQ(page->ErrorCount(), 0);
        EV_SETTINGS after;
        model->StoreConfirmed(after);
        EXPECT_TRUE(after == before);
        EXPECT_TRUE(model->changed);
    }
}

TEST_F(SpmiPages, TheRegisterAddressTakesDontCareDigitsAndRefusesWhatTheHexRuleDoesWithTheReason) {
    Choose("cbSDA", "OSQ Channel 2");
    Press("btnNext");
    // A letter that is no digit, five digits, a hexadecimal text without its suffix, a binary one with a 2.
    for (const char* text : {"12G4h", "1X2X4h", "12X4", "1201X1b"}) {
        SCOPED_TRACE(text);
        Type("leRegAddr", text);
        EXPECT_FALSE(IsEnabled("btnNext"));
        EXPECT_TRUE(Usable<QLineEdit>("leRegAddr").toolTip().startsWith("This is no value of 16 bits."));
    }
    // A digit X is a group of four bits of any value.
    Type("leRegAddr", "12X4h");
    EXPECT_TRUE(IsEnabled("btnNext"));
    EXPECT_TRUE(Usable<QLineEdit>("leRegAddr").toolTip().isEmpty());
    const EV_SETTINGS applied = Apply();
    EXPECT_EQ(BytesAt(applied.triggerArea, 4, 4), Hex("0412 0FFF"));
    Open(applied);
    Choose("cbSDA", "OSQ Channel 2");
    Press("btnNext");
    EXPECT_EQ(Text("leRegAddr"), "12X4h");
}
