#include <gtest/gtest.h>

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QSpinBox>

#include "common/clause/buses/espi_clause_struct.h"
#include "tests/app/trigger/trigger_user.h"

namespace {

TEST(EspiTrigger, AFreshBlockHoldsTheDefaultsAndEditsOutliveAFileAReopeningAndACancelledDefault) {
    // 15 ns at 4 ns a period: 3 periods and 6 eighths.
    ExpectFreshBlock(TrigType::Espi, {584, "63 00 00 10 00 00 00"});
    ExpectEditsOutliveAFileAReopeningAndACancelledDefault(TrigType::Espi);
}

TEST(EspiTrigger, TakesNoTwoLinesOnOneInput) {
    TrigParam_Protocol trigger(TrigType::Espi);
    QString refusal;
    Edit(
        trigger, [](const User& user) { user.Set("spSCLK", user.Find<QSpinBox>("spCS").value()); }, "bnOK", &refusal);
    EXPECT_EQ(refusal,
              "\"SCLK\" cannot be taken: CS# and SCLK are on the same input; each needs one of its own.\n"
              "Mend it, or leave with Cancel.");
    Edit(trigger, [](const User& user) { user.Set("spSCLK", 3); });
    EXPECT_EQ(trigger.channels.Get().value(ESPI_ClauseStruct::kClock), 3);
}

TEST(EspiTrigger, EncodesACommandWithItsHeaderAndTheResponseDataSide) {
    QByteArray buffer = BufferAfter(TrigType::Espi, [](const User& user) {
        user.Choose("cbOpCodeType", "GET_CONFIGURATION (21h)");
        user.Type("edCmd0", "00h");
        user.Type("edCmd1", "08h");
    });
    ASSERT_EQ(buffer.size(), 584);
    // SCLK first, though the grid shows CS# first.
    ExpectBytes(buffer, {{8, 14, "01 00 02 03 04 05 06"},
                         {145, 146, "21 FF"},
                         {147, 148, "00 00"},
                         {149, 151, "02 00 08"},
                         {161, 162, "FF FF"},
                         // Data in the response, at any offset.
                         {182, 182, "40"}});

    // A cycle type goes into header byte 0; half a byte typed compares half a byte.
    buffer = BufferAfter(TrigType::Espi, [](const User& user) {
        user.Choose("cbOpCodeType", "PUT_PC (00h)");
        user.Choose("cbCmdCycleType", "Mem Write 32 (01h)");
        user.Type("edCmd3", "AXh");
        user.Choose("cbRespType", "ACCEPT (08h)");
        user.Type("edResp0", "12h");
        user.Click("ckDataAnyOfs");
        user.Set("slDataOfs", 5);
    });
    ExpectBytes(buffer, {{145, 148, "00 FF 08 0F"},
                         {149, 152, "03 01 00 A0"},
                         {161, 163, "FF 00 F0"},
                         {176, 179, "12 00 FF 00"},
                         {180, 182, "05 00 80"}});

    // What is no pattern of its box is red and refused; an empty box compares nothing.
    buffer = BufferAfter(TrigType::Espi, [](const User& user) {
        user.Choose("cbOpCodeType", "GET_CONFIGURATION (21h)");
        user.Type("edCmd0", "1Zh");
        user.Type("edCmd1", "08h");
        EXPECT_EQ(user.Find<QLineEdit>("edCmd1").palette().color(QPalette::Text), QColor(Qt::black));
        ExpectRefusedThenEmpty(user, "edCmd0");
    });
    ExpectBytes(buffer, {{149, 151, "02 00 08"}, {161, 162, "00 FF"}});
}

TEST(EspiTrigger, TheRowsLayTheirPacketsOutAndOnlyTheUserSetsTheDataSide) {
    TrigParam_Protocol trigger(TrigType::Espi);
    Edit(trigger, [](const User& user) {
        user.Choose("cbOpCodeType", "PUT_VWIRE (04h)");
        EXPECT_TRUE(user.Find<QAbstractButton>("raDataCmd").isChecked());
        const QStringList labels{"Count",       "Index (D0+)", "Data (D1+)",  "Index (D2+)", "Data (D3+)",
                                 "Index (D4+)", "Data (D5+)",  "Index (D6+)", "Data (D7+)",  "CRC"};
        QStringList shown;
        for (QLabel* label : user.Find<QWidget>("saCmdData").findChildren<QLabel*>()) {
            if (label->isVisible() && label->frameShape() == QFrame::Box) {
                shown.append(label->text());
            }
        }
        EXPECT_EQ(shown, labels);
        EXPECT_FALSE(user.Find<QLineEdit>("edCmd9").isEnabled());
        // Any Command leaves the response nothing to compare.
        user.Choose("cbOpCodeType", "Any Command (XXh)");
        user.Choose("cbRespType", "ACCEPT (08h)");
        EXPECT_FALSE(user.Find<QLineEdit>("edResp0").isEnabled());
        user.Choose("cbOpCodeType", "RESET (FFh)");
        EXPECT_FALSE(user.Find<QComboBox>("cbRespType").isEnabled());
        user.Choose("cbOpCodeType", "GET_VWIRE (05h)");
        EXPECT_TRUE(user.Find<QAbstractButton>("raDataResp").isChecked());
        user.Choose("cbRespType", "ACCEPT (x1 Data) (08h)");
        user.Type("edResp0", "5Ah");
        // A stored direction stays when the dialog opens again.
        user.Click("raDataCmd");
    });
    Edit(trigger, [](const User& user) { EXPECT_TRUE(user.Find<QAbstractButton>("raDataCmd").isChecked()); });
    EXPECT_EQ(Hex(trigger.buffer.Get(), 182, 182), "00");
}

TEST(EspiTrigger, StoresTheStartupAndErrorBitsAndSaturatesTheOutputDelay) {
    const QByteArray buffer = BufferAfter(TrigType::Espi, [](const User& user) {
        for (const char* box : {"ckFormatErr", "ckOPCodeErr", "ckRespErr", "ckStatusErr", "ckCRCErr"}) {
            user.Click(box);
        }
        user.Choose("cbIOMode", "Quad Mode");
        user.Choose("cbAlertMode", "Alert From Alert Pin");
        user.Choose("cbCRCMode", "CRC Check Disable");
        user.Set("slTCLQV", 30);
        EXPECT_EQ(user.Find<QGroupBox>("gbTCLQV").title(), "tCLQV  150ns");
    });
    // 150 ns is 37.5 periods of 4 ns: more than the four bits hold.
    EXPECT_EQ(Hex(buffer, 137, 140), "7F B0 3D 10");
}

}  // namespace
