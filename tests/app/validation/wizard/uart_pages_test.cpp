#include "app/validation/buses/uart_pages.h"

#include <QCheckBox>

#include "app/validation/buses/pdm_pages.h"
#include "common/validation/models/ev_uart_struct.h"
#include "tests/app/validation/wizard/wizard_fixture.h"

namespace {

class UartPages : public Wizard {
protected:
    void SetUp() override { Open(DefaultEvSettings(EvProtocolId::Uart)); }

    EVUART_GeneralBlock General(const EV_SETTINGS& settings) {
        return ReadArea<EVUART_GeneralBlock>(settings.generalArea);
    }
    EvLimit Limit(EV_SETTINGS settings, int group) {
        return LimitBlock(settings.limitArea, UartLimitLayout()).Get(group, 0);
    }
    void SetLevels(double high, double low) {
        Usable<QDoubleSpinBox>("spWorkVoltage_High").setValue(high);
        Usable<QDoubleSpinBox>("spWorkVoltage_Low").setValue(low);
    }
    void TypeBaudRate(const QString& text) { Usable<QComboBox>("cbBaudRate").setEditText(text); }
};

}  // namespace

TEST_F(UartPages, ThreeStepsWithTheBaudWindowUnderItsTolerance) {
    Press("btnNext", 2);
    EXPECT_EQ(Text("btnNext"), "Apply") << "no Trigger step";
    EXPECT_EQ((QList<int>{Table("Percent").RowCount(), Table("Percent2").RowCount(), Table("Time").RowCount(),
                          Table("Volt").RowCount()}),
              (QList<int>{1, 1, 5, 4}));
    EXPECT_EQ(Range("Percent", 0), "-0.5 %..0.5 %");
    EXPECT_EQ(Range("Percent2", 0), "9.552 Kbps..9.648 Kbps");
    EXPECT_EQ(Range("Volt", 0), "-5.5 V..-4.5 V");
    EXPECT_EQ(Range("Time", 4), "271 ns..X");
    EXPECT_EQ(Table("Percent2").verticalHeaderItem(0)->text(), "2");

    const EV_SETTINGS applied = Apply();
    EXPECT_EQ(applied.protocolId, EvProtocolId::Uart);
    EXPECT_EQ(std::tuple(applied.common.vScaleMinDivs, applied.common.vScaleMaxDivs, applied.common.sampleRate),
              std::tuple(1, 4, 250'000'000));
    EXPECT_EQ(General(applied).sampleRate, 250'000'000) << "200 MS/s is not on offer";
    EXPECT_EQ(Limit(applied, UartGroup::Baud), (EvLimit{true, true, true, 9552, 9647}));
}

TEST_F(UartPages, AnyPositiveRateIsTakenAndItsWindowIsTruncated) {
    TypeBaudRate("0");
    EXPECT_FALSE(IsEnabled("btnNext"));
    TypeBaudRate("115200");
    SetLevels(2.01, 0);
    const EV_SETTINGS applied = Apply();
    EXPECT_EQ(Limit(applied, UartGroup::Baud), (EvLimit{true, true, true, 114'624, 115'775}));
    EXPECT_EQ(std::tuple(General(applied).voltageHigh, General(applied).highVoltageCopy, applied.channelItems[0].level),
              std::tuple(2'010'000, 2'010'000, 1'005'000));
    EXPECT_EQ(applied.common.clockPeriod, 8'680'555);

    // A rate is read in the unit typed, and a text that is no whole rate is refused.
    for (const auto& [typed, rate] : std::vector<std::pair<QString, int64_t>>{
             {"115.2k", 115'200}, {"115.2 kbps", 115'200}, {"1M", 1'000'000}, {"9600 bps", 9600}}) {
        Open(applied);
        TypeBaudRate(typed);
        EXPECT_EQ(General(Apply()).baudRate, rate) << typed.toStdString();
    }
    Open(applied);
    // 0 and negative rates turned Next off with no word.
    for (const char* typed : {"115k2", "9600.5", "abc", "96 00", "5 mV", "0", "-0", "-9600", "", "2T"}) {
        TypeBaudRate(typed);
        EXPECT_FALSE(IsEnabled("btnNext")) << typed;
        EXPECT_FALSE(Find<QComboBox>("cbBaudRate").toolTip().isEmpty()) << typed;
        EXPECT_TRUE(Find<QComboBox>("cbBaudRate").styleSheet().contains("255, 0, 0")) << typed;
    }
    TypeBaudRate("-9600");
    EXPECT_EQ(Find<QComboBox>("cbBaudRate").toolTip().toStdString(), "A baud rate is at least 1 bps.");
    TypeBaudRate("9600");
    EXPECT_EQ(Find<QComboBox>("cbBaudRate").toolTip().toStdString(), "");
    EXPECT_EQ(Find<QComboBox>("cbBaudRate").styleSheet().toStdString(), "");
    Open(applied);
    TypeBaudRate("31250");
    const EV_SETTINGS odd = Apply();
    EXPECT_EQ(std::tuple(General(odd).baudRate, odd.common.clockPeriod), std::tuple(31'250, 32'000'000));
}

TEST_F(UartPages, LevelsStayApartAndBothArriveWhole) {
    Usable<QDoubleSpinBox>("spWorkVoltage_Low").setValue(5);
    EXPECT_DOUBLE_EQ(Find<QDoubleSpinBox>("spWorkVoltage_Low").value(), 4.99);
    EV_SETTINGS stored = Apply();
    EVUART_GeneralBlock general = General(stored);
    general.voltageHigh = -6'000'000;
    general.voltageLow = -10'000'000;
    WriteArea(stored.generalArea, general);
    Open(stored);
    EXPECT_EQ(Text("spWorkVoltage_High"), "-6.00 V");
    EXPECT_EQ(Text("spWorkVoltage_Low"), "-10.00 V");
}

TEST_F(UartPages, TheRateAndEitherLevelCallTheLimitsIntoQuestion) {
    const EV_SETTINGS applied = Apply();
    for (const auto& edit :
         std::vector<std::function<void()>>{[this] { TypeBaudRate("19200"); }, [this] { SetLevels(5, -4); }}) {
        Open(applied);
        edit();
        GoToLimits();
        EXPECT_TRUE(IsShown("wdOverwrite"));
    }
    // Overwrite puts every row back to what the bus now gives, the baud window too.
    Open(applied);
    TypeBaudRate("19200");
    GoToLimits();
    Press("ckCustomEnable");
    Press("btnOverwrite");
    EXPECT_EQ(Range("Percent2", 0), "19.104 Kbps..19.296 Kbps");
}

TEST_F(UartPages, DecodeFormatIsStoredAsChosenAndDefaultLeavesItEditable) {
    Press("btnNext");
    Choose("cbParity", "Odd");
    Choose("cbDataBits", "7");
    Press("ckMSBFirst");
    Press("btnDefault");
    for (const char* box : {"cbDataBits", "cbParity", "cbPolarity", "cbStopBits", "cbRptSize"}) {
        EXPECT_TRUE(IsEnabled(box)) << box;
    }
    Choose("cbParity", "Odd");
    Choose("cbRptSize", "32");
    const EVUART_GeneralBlock general = General(Apply());
    EXPECT_EQ(std::tuple(general.parity, general.dataBitsCode, general.report32, general.decodeFlags),
              std::tuple(UartParity::Odd, 4, 1, 0));
}

// The wizard never shows these pages, so they are loaded here by hand.
TEST(UartTriggerPage, IsOffWhileALineIsBeyondTheMainUnit) {
    EVUART_Struct uart;
    uart.SetDefaults();
    EVUART_Trigger uartPage(&uart);
    EVPDM_Trigger pdmPage(&uart);
    for (const auto& [source, triggerable] : {std::pair{3, true}, {4, false}, {-1, true}}) {
        uart.lines[0].sourceIndex = static_cast<int16_t>(source);
        for (NoticeTriggerPage* page : std::initializer_list<NoticeTriggerPage*>{&uartPage, &pdmPage}) {
            page->loadFromModel(&uart);
            EXPECT_EQ(page->isEnabled(), triggerable) << source;
            EXPECT_EQ(page->findChild<QWidget*>("lbTriggerOff")->isVisibleTo(page), !triggerable) << source;
        }
    }
    EXPECT_EQ(pdmPage.objectName(), "EVPDM_Trigger");
}
