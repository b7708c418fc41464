#include <gtest/gtest.h>

#include <QComboBox>

#include "tests/app/trigger/trigger_user.h"

namespace {

TEST(SentTrigger, AFreshBlockHoldsTheDefaultsAndEditsOutliveAFileAReopeningAndACancelledDefault) {
    // 750 samples in a 3 us tick; six nibbles, fast messages, the recommended CRC.
    ExpectFreshBlock(TrigType::Sent, {288, "EE 02 00 00 16 04 00"});
    ExpectEditsOutliveAFileAReopeningAndACancelledDefault(TrigType::Sent);
}

TEST(SentTrigger, PacksOnlyTheComparedNibblesAndDropsWhatThe2008EditionLacks) {
    TrigParam_Protocol trigger(TrigType::Sent);
    Edit(trigger, [](const User& user) {
        user.Set("spNumOfNibbles", 6);
        for (int nibble = 1; nibble <= 6; ++nibble) {
            user.Type(QStringLiteral("edNumDat%1").arg(nibble), QStringLiteral("%1h").arg(nibble));
        }
        user.Choose("cbPause", "ON");
        user.Click("ckTrigFastCrcErr");
    });
    QByteArray buffer = trigger.buffer.Get();
    // The pause and the CRC errors; then four nibbles in the first group, two in the second, the first nibble highest.
    ExpectBytes(buffer, {{142, 143, "1C 80"}, {152, 161, "04 34 12 FF FF 02 56 00 FF 00"}});

    Edit(trigger, [](const User& user) {
        EXPECT_EQ(user.Text("edNumDat6"), "6h");
        user.Choose("cbVerSENT", "2008");
        EXPECT_FALSE(user.Find<QWidget>("cbPause").isEnabled());
    });
    EXPECT_EQ(Hex(trigger.buffer.Get(), 142, 143), "04 80");
    Edit(trigger, [](const User& user) { EXPECT_EQ(user.Find<QComboBox>("cbPause").currentText(), "OFF"); });

    buffer = BufferAfter(TrigType::Sent, [](const User& user) {
        user.Set("spNumOfNibbles", 5);
        user.Type("edNumDat1", "1h");
        user.Choose("cbMsgFormat", "Enhanc.");
        user.Type("edMsgID", "A5h");
        user.Type("edDat", "1234h");
    });
    ExpectBytes(buffer, {{141, 141, "56"},
                         {145, 150, "A5 FF 34 12 FF FF"},
                         // The five nibbles stay counted, and compare nothing.
                         {152, 161, "04 00 00 00 00 01 00 00 00 00"}});
}

TEST(SentTrigger, ANibbleInErrorStopsOkWithTheFieldAndWhatItTakes) {
    const QString takes =
        "This is no value of 4 bits.\nType it in binary with a \"b\" (1010b), in hexadecimal with an \"h\" (Ah), with "
        "X for bits of any value (10X1b, Xh), or as a decimal number from 0 to 15.";
    TrigParam_Protocol trigger(TrigType::Sent);
    Edit(trigger, [&](const User& user) {
        user.Set("spNumOfNibbles", 1);
        // What the tip names is taken; "F" and "1010" were red, yet OK stored them as don't care.
        for (const char* taken : {"Ah", "1010b", "5", "12", "10X1b", "Xh"}) {
            user.Type("edNumDat1", taken);
            EXPECT_TRUE(user.Find<QWidget>("edNumDat1").toolTip().isEmpty()) << taken;
        }
        for (const char* refused : {"F", "1010", "0101"}) {
            user.Type("edNumDat1", refused);
            EXPECT_EQ(user.Find<QWidget>("edNumDat1").toolTip().toStdString(), takes.toStdString()) << refused;
            EXPECT_EQ(ClickPastMessage(user, "bnOK").toStdString(),
                      ("\"#1~4\" cannot be taken: " + takes + "\nMend it, or leave with Cancel.").toStdString());
        }
        user.Type("edNumDat1", "Fh");
    });
    EXPECT_EQ(Hex(trigger.buffer.Get(), 153, 153), "0F");

    // A field of a condition in another state is brought to the front; one of a condition that no state holds is not
    // sent and holds nobody up.
    Edit(trigger, [&](const User& user) {
        user.Click("bnAddState");
        user.Set("spNumOfNibbles", 1);
        user.Type("edNumDat1", "F");
        QWidget& field = user.Find<QWidget>("edNumDat1");
        user.Click("bnState1");
        EXPECT_FALSE(field.isVisible());
        EXPECT_FALSE(ClickPastMessage(user, "bnOK").isEmpty());
        EXPECT_TRUE(field.isVisible());
        user.Click("bnDeleteState");
    });
}

}  // namespace
