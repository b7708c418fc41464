#include <gtest/gtest.h>

#include <algorithm>

#include <QGroupBox>
#include <QLabel>
#include <QTabWidget>

#include "tests/app/trigger/trigger_user.h"

namespace {

TEST(XBaseT1sTrigger, AFreshBlockHoldsTheDefaultsAndEditsOutliveAFileAReopeningAndACancelledDefault) {
    ExpectFreshBlock(TrigType::TenBaseT1s, {564, "00 00 00 61 05 0F 19 10"});
    // What a Default keeps, as the edits moved it on by one.
    ExpectEditsOutliveAFileAReopeningAndACancelledDefault(TrigType::TenBaseT1s,
                                                          [](const User& user) { user.Set("spData", 1); });
}

TEST(XBaseT1sTrigger, ComparesIpv4AddressesWholeAtTheirOffset) {
    TrigParam_Protocol trigger(TrigType::TenBaseT1s);
    Edit(trigger, [](const User& user) {
        user.Choose("cbDataType", "IPv4 ");
        for (const auto& [field, text] :
             {std::pair{"Input_D1_IP", "192"}, {"Input_D2_IP", "168"}, {"Input_D3_IP", "0"}, {"Input_D4_IP", "1"}}) {
            user.Type(field, text);
        }
        user.Set("sp1stPos", 21);
    });
    QByteArray buffer = trigger.buffer.Get();
    // 21 ns is 5 periods of 4 ns.
    ExpectBytes(buffer, {{141, 141, "05"},
                         // Offset 12 in force, eight bytes compared: source 192.168.0.1, destination 0.0.0.0.
                         {181, 191, "0C 80 08 C0 A8 00 01 00 00 00 00"},
                         {192, 199, "FF FF FF FF FF FF FF FF"}});

    Edit(trigger, [](const User& user) {
        EXPECT_EQ(user.Text("Input_D1_IP") + "." + user.Text("Input_D4_IP"), "192.1");
        EXPECT_EQ(user.Text("sp1stPos"), "20");
        user.Choose("cbDataType", "Raw Data");
        user.Find<QGroupBox>("cbOffset").setChecked(true);
        user.Set("spOfs", 1499);
        EXPECT_EQ(user.Text("label_D1"), "Byte 1500");
        for (int byte = 1; byte <= 8; ++byte) {
            user.Type(QStringLiteral("Input_D%1").arg(byte), byte == 3 ? "1Fh" : "");
        }
    });
    buffer = trigger.buffer.Get();
    // The offset's bits 8-10 share a byte with its flag; one byte compared.
    ExpectBytes(buffer, {{181, 183, "DB 85 01"}, {194, 194, "FF"}});
}

TEST(XBaseT1sTrigger, TheGroupsHaveTheTitlesOfTheirFormAndDashesPartTheAddressBytes) {
    TrigParam_Protocol t1s(TrigType::TenBaseT1s);
    Edit(t1s, [](const User& user) {
        EXPECT_EQ(user.Find<QGroupBox>("gbRaw").title(), "Raw Data");
        // Five dashes between the six bytes of each address.
        const QWidget& editor = *user.Find<QTabWidget>("tabConditions").currentWidget();
        EXPECT_EQ(std::ranges::count_if(editor.findChildren<QLabel*>(),
                                        [](const QLabel* label) { return label->isVisible() && label->text() == "-"; }),
                  10);
        user.Choose("cbDataType", "IPv4 ");
        EXPECT_EQ(user.Find<QGroupBox>("gbIPv4").title(), "IPv4");
    });
}

}  // namespace
