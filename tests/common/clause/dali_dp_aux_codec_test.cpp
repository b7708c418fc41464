#include <gtest/gtest.h>

#include "common/clause/buses/dali_clause_struct.h"
#include "common/clause/buses/dp_aux_clause_struct.h"
#include "common/clause/buses/dpcd_registers.h"

namespace {

using Aux = DP_AUX_ClauseStruct;

DaliChoice Gear(int kind, int address, bool arcPower = false) {
    return {DaliChoice::k102, kind, arcPower, address};
}

std::pair<int, int> Address(const DaliChoice& choice) {
    const DaliBytes bytes = choice.Bytes();
    return {bytes.address, bytes.addressMask};
}

TEST(DaliChoice, AddressesControlGearAsIec62386Does) {
    // Bit 0 clear selects a direct arc power level.
    EXPECT_EQ(Address(Gear(DaliChoice::kShort, 5, true)), std::pair(0x0A, 0xFF));
    EXPECT_EQ(Address(Gear(DaliChoice::kShort, 5)), std::pair(0x0B, 0xFF));
    EXPECT_EQ(Address(Gear(DaliChoice::kShort, 64, true)), std::pair(0x00, 0x81));
    EXPECT_EQ(Address(Gear(DaliChoice::kGroup, 3)), std::pair(0x87, 0xFF));
    EXPECT_EQ(Address(Gear(DaliChoice::kGroup, 16)), std::pair(0x81, 0xE1));
    EXPECT_EQ(Address(Gear(DaliChoice::kBroadcast, 0, true)), std::pair(0xFE, 0xFF));
    // Special commands stand for their address byte, all of which is compared.
    const DaliChoice terminate = Gear(DaliChoice::kSpecial102, 16);
    EXPECT_EQ(terminate.Addresses()[16], "256_TERMINATE");
    EXPECT_EQ(Address(terminate), std::pair(0xA1, 0xFF));

    const DaliBytes fresh = DaliChoice().Bytes();
    EXPECT_EQ(fresh, (DaliBytes{0x01, 0xFF, 0x00, 0xFF, 0x00, 0x00}));
    const QStringList commands = DaliChoice().Data();
    ASSERT_EQ(commands.size(), 257);
    EXPECT_EQ(commands[0], "0_OFF");
    EXPECT_EQ(commands[9], "9_RESERVED");
    EXPECT_EQ(commands[21], "21_GO TO SCENE 5");
    EXPECT_EQ(commands[173], "173_PING");
    EXPECT_EQ(commands[230], "230_APPLICATION EXTENDED COMMANDS");
    EXPECT_EQ(commands[256], "Any command");
}

TEST(DaliChoice, AResponseComparesItsByteAloneAndAnyEntryComparesNothing) {
    for (const int data : {0, 3}) {
        DaliChoice response = Gear(DaliChoice::kResponse102, 7);
        response.data = data;
        EXPECT_EQ(response.Bytes(), (DaliBytes{0x07, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF}));
    }
    EXPECT_EQ(Address(Gear(DaliChoice::kResponse102, DaliChoice::kAnyEntry)), std::pair(0, 0));
    DaliChoice anyCommand = Gear(DaliChoice::kShort, 1);
    anyCommand.data = DaliChoice::kAnyEntry;
    EXPECT_EQ(anyCommand.Bytes(), (DaliBytes{0x03, 0xFF, 0x00, 0x00, 0x00, 0x00}));
}

TEST(DaliChoice, ControlDevicesHaveOpcodesAndDeviceCommandsOfTheirOwn) {
    DaliChoice device{DaliChoice::k103, DaliChoice::kShort, false, 2, 0xFE, 0x10};
    EXPECT_EQ(device.Opcodes()[0x10], "16_RESET");
    EXPECT_EQ(device.Bytes(), (DaliBytes{0x05, 0xFF, 0xFE, 0xFF, 0x10, 0xFF}));
    device.data = 4;
    EXPECT_EQ(device.Opcodes()[0x62], "98_ENABLE INSTANCE");
    EXPECT_EQ(device.Opcodes()[256], "Any DALI_103 command");

    DaliChoice special{DaliChoice::k103,      DaliChoice::kSpecial103, false, 1,
                       DaliChoice::kAnyEntry, DaliChoice::kAnyEntry};
    EXPECT_EQ(special.Bytes(), (DaliBytes{0xC5, 0xFF, 0x00, 0x00, 0x00, 0x00}));
    special.address = 0;
    EXPECT_EQ(special.Data()[0x21], QString::fromUtf8("33_WRITE MEMORY LOCATION \u2013 NO REPLY (DTR1, DTR0, data)"));
}

Aux::Condition NativeWrite(quint32 address, int length, std::initializer_list<const char*> data) {
    Aux::Condition condition;
    condition.command = Aux::kNativeWrite;
    condition.address = address;
    condition.addressEntry = OfferedDpcdEntry(address);
    condition.length = length;
    int field = 0;
    for (const char* text : data) {
        condition.data[field++] = text;
    }
    return condition;
}

std::string Bytes(const std::array<quint8, 20>& bytes, int count) {
    return QByteArray(reinterpret_cast<const char*>(bytes.data()), count).toHex(' ').toUpper().toStdString();
}

TEST(DpAuxRecord, ANativeWriteHoldsAddressLengthAndItsDataAlone) {
    Aux::Record record = Aux::ToRecord(NativeWrite(0x00100, 2, {"0A", "X4"}));
    EXPECT_EQ(record.count, 6);
    EXPECT_EQ(Bytes(record.values, 6), "80 01 00 01 0A 04");
    EXPECT_EQ(Bytes(record.masks, 20), "FF FF FF FF FF 0F 00 00 00 00 00 00 00 00 00 00 00 00 00 00");

    Aux::Condition anyAddress = NativeWrite(0x00100, 0, {"0A"});
    anyAddress.addressEntry = 0;
    record = Aux::ToRecord(anyAddress);
    EXPECT_EQ(record.count, 4);
    EXPECT_EQ(Bytes(record.masks, 5), "F0 00 00 00 00");

    Aux::Condition read = NativeWrite(0x60000, 5, {});
    read.command = Aux::kNativeRead;
    record = Aux::ToRecord(read);
    EXPECT_EQ(Bytes(record.values, 4), "96 00 00 04");
    const Aux::Condition reread = Aux::FromRecord(record);
    EXPECT_EQ(std::tuple(reread.command, reread.address, reread.length), std::tuple(Aux::kNativeRead, 0x60000u, 5));
    EXPECT_EQ(OfferedDpcdTexts()[reread.addressEntry - 1], "60000h VENDOR_ID");
}

TEST(DpAuxRecord, RepliesAndI2cCommandsComeBackAsTheyWereMade) {
    Aux::Condition reply;
    reply.direction = Aux::Condition::kReply;
    reply.command = 2;  // AUX DEFER
    reply.length = 1;   // I2C NACK
    reply.dataSize = 2;
    reply.data[0] = "5X";
    reply.data[1] = "12";
    reply.data[2] = "77";  // beyond the data size: not compared
    Aux::Record record = Aux::ToRecord(reply);
    EXPECT_EQ(std::tuple(record.count, record.reply, record.values[0]), std::tuple(3, true, quint8{0x60}));
    EXPECT_EQ(Bytes(record.masks, 4), "FF F0 FF 00");
    const Aux::Condition back = Aux::FromRecord(record);
    EXPECT_EQ(std::tuple(back.IsReply(), back.command, back.length, back.dataSize, back.data[0], back.data[2]),
              std::tuple(true, 2, 1, 2, QString("5X"), QString("XX")));

    Aux::Condition motRead;
    motRead.command = 5;
    EXPECT_EQ(Aux::ToRecord(motRead).values[0], 0x50);
    EXPECT_EQ(Aux::FromRecord(Aux::ToRecord(motRead)).command, 5);
}

TEST(AuxByteText, KeepsTwoDigitsAndReadsXAsNotCompared) {
    EXPECT_EQ(AuxByteText::Filtered("g7z"), "7");
    EXPECT_EQ(AuxByteText::Bits("5"), (std::pair<quint8, quint8>{0x50, 0xFF}));
    EXPECT_EQ(AuxByteText::Bits("X5"), (std::pair<quint8, quint8>{0x05, 0x0F}));
    EXPECT_EQ(AuxByteText::Bits("5X"), (std::pair<quint8, quint8>{0x50, 0xF0}));
    EXPECT_EQ(AuxByteText::Bits(""), (std::pair<quint8, quint8>{0, 0}));
    EXPECT_EQ(AuxByteText::Shown(0x05, 0x0F), "X5");
    EXPECT_EQ(AuxByteText::Shown(0xA5, 0xFF), "A5");
}

TEST(DpcdRegisters, TheMapHasItsRowsAndOffersAllButTheAnalogPortCaps) {
    const auto rows = DpcdRegisters();
    EXPECT_EQ(rows.size(), 930u);
    EXPECT_TRUE(std::ranges::is_sorted(rows, {}, &DpcdRegister::address));
    EXPECT_EQ(OfferedDpcdRegisters().size(), 917u);
    for (const DpcdRegister& row : OfferedDpcdRegisters()) {
        EXPECT_FALSE(row.address >= 0x81 && row.address <= 0x8F) << row.address;
    }
    EXPECT_EQ(OfferedDpcdTexts()[0x11], "00011h SUPPORTED_LINK_RATES_0");
    EXPECT_EQ(OfferedDpcdTexts().last(), "FFF01h MyDP_POWR_CAP");
    EXPECT_EQ(OfferedDpcdEntry(0x00085), 0);
}

}  // namespace
