#include <gtest/gtest.h>

#include <QComboBox>
#include <QGroupBox>

#include "tests/app/trigger/trigger_user.h"
#include "tests/support/catalogue.h"

namespace {

TEST(UartTrigger, AFreshBlockHoldsTheDefaultsAndEditsOutliveAFileAReopeningAndACancelledDefault) {
    ExpectFreshBlock(TrigType::Uart, {416, "00 00 BA 65 00 DD 32 00 04 00 00"});
    ExpectEditsOutliveAFileAReopeningAndACancelledDefault(TrigType::Uart);
}

TEST(ModBusTrigger, AFreshBlockHoldsTheDefaultsAndEditsOutliveAFileAReopeningAndACancelledDefault) {
    ExpectFreshBlock(TrigType::Modbus, {416, "00 00 BA 65 00 DD 32 00 03 00 02"});
    ExpectEditsOutliveAFileAReopeningAndACancelledDefault(TrigType::Modbus);
}

TEST(UartTrigger, KeepsWideWordsAndSaturatesSlowRates) {
    TrigParam_Protocol trigger(TrigType::Uart);
    Edit(trigger, [](const User& user) {
        user.Choose("cbDataRate", "115200");
        user.Choose("cbDataBit", "12 bits");
        user.Choose("cbDataSize", "1");
        user.Type("edData", "ABCh");
    });
    ExpectBytes(trigger.buffer.Get(),
                {{139, 145, "7A 08 00 3D 04 00 08"}, {150, 152, "01 BC 0A"}, {183, 184, "FF 0F"}});

    Edit(trigger, [&](const User& user) {
        EXPECT_EQ(user.Text("edData"), "ABCh");
        user.Choose("cbDataRate", "110");
    });
    EXPECT_EQ(Hex(trigger.buffer.Get(), 139, 141), "FF FF 1F");
    QString refusal;
    Edit(
        trigger, [&](const User& user) { user.Choose("cbDataRate", "fast"); }, "bnOK", &refusal);
    EXPECT_TRUE(refusal.contains("This is not a number.")) << refusal.toStdString();
    EXPECT_EQ(Hex(trigger.buffer.Get(), 139, 141), "FF FF 1F");
}

TEST(UartTrigger, SendsTextAsSignExtendedCharactersOnTheChosenLine) {
    const auto record = [](qint32 code, const Steps& steps) { return Hex(BufferAfter(code, steps), 148, 190); };
    // Rx, bypass 7, three words; values from 151, masks from 183.
    const std::string uart = record(TrigType::Uart, [](const User& user) {
        user.Click("raRx");
        user.Click("cbByPass");
        user.Set("spBypass", 7);
        user.Click("raASCII");
        user.Type("edDataASCII", QString::fromLatin1("A\xE9z"));
    });
    EXPECT_EQ(uart.substr(0, 3 * 9), "01 07 83 41 00 E9 FF 7A 00 ");
    EXPECT_EQ(uart.substr(3 * 35), "FF 00 FF 00 FF 00 00 00");
    const std::string modbus =
        record(TrigType::Modbus, [](const User& user) { user.Type("edDataASCII", QStringLiteral("ABC")); });
    EXPECT_EQ(modbus.substr(0, 3 * 9), "00 00 03 41 00 42 00 43 00 ");
    EXPECT_EQ(modbus.substr(3 * 35), "7F 00 7F 00 7F 00 00 00");
}

TEST(ModBusTrigger, TheModeDecidesWidthAndWhetherN81Counts) {
    const auto format = [](const char* lastMode) {
        return Hex(BufferAfter(TrigType::Modbus,
                               [&](const User& user) {
                                   user.Choose("cbMode", "RTU");
                                   user.Choose("cbParity", "Even");
                                   user.Click("ckRTUext");
                                   user.Choose("cbMode", lastMode);
                               }),
                   145, 147);
    };
    EXPECT_EQ(format("RTU"), "04 00 01");
    EXPECT_EQ(format("ASCII"), "03 00 02");
}

TEST(TriggerDialogs, TheSerialLineDialogsAndThePaintedTypeSpeakChinese) {
    struct Case {
        const char* language;
        QString channel, simpleTrigger, option, hexData, width, eightBits;
    };
    for (const Case& row : {Case{"zh_tw", "通道", "簡易觸發", "選項", "資料 (十六進位)", "脈寬", "8 位元"},
                            Case{"zh_cn", "通道", "简单触发", "选项", "数据 (十六进制)", "脉宽", "8 位"}}) {
        SCOPED_TRACE(row.language);
        const InstalledCatalogue catalogue(row.language);
        EXPECT_EQ(TrigTypeText(TrigType::Width), row.width);
        EXPECT_EQ(TrigTypeName(TrigType::Width), "Width");
        EXPECT_EQ(TrigTypeText(TrigType::Uart), TrigTypeName(TrigType::Uart));
        for (const qint32 code : {TrigType::Uart, TrigType::Modbus}) {
            TrigParam_Protocol trigger(code);
            Edit(trigger, [&](const User& user) {
                EXPECT_EQ(user.Find<QGroupBox>("gbChannel").title(), row.channel);
                EXPECT_EQ(user.Find<QGroupBox>("gbSimpleTrig").title(), row.simpleTrigger);
                EXPECT_EQ(user.Find<QGroupBox>("groupBox_2").title(), row.option);
                EXPECT_EQ(user.Dialog().findChild<QGroupBox*>("gbDataHex")->title(), row.hexData);
                if (code == TrigType::Uart) {
                    EXPECT_EQ(user.Find<QComboBox>("cbDataBit").currentText(), row.eightBits);
                }
            });
        }
    }
}

}  // namespace
