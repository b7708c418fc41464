#include <set>

#include <QDir>

#include "common/device/scrambler.h"
#include "common/trigger/trig_types.h"
#include "hwctrl/driver/device_info_block.h"
#include "hwctrl/driver/fpga_loader.h"
#include "platform/system.h"
#include "tests/hwctrl/sim_unit_fixture.h"
#include "tests/support/test_files.h"
#include "tests/support/trigger_rows.h"

using testing::ElementsAre;

namespace {

/// Works in a scratch folder, where a pack or a loose image goes before the ones beside the library.
class Usb : public SimUnitFixture {
protected:
    void SetUp() override {
        bench.emplace();
        QDir::setCurrent(bench->Folder());
    }

    void TearDown() override { QDir::setCurrent(m_previousFolder); }

    static QByteArray Pack() { return FileBytes(platform::ModuleFolder() + "RV7KFwPack.bin"); }

private:
    const QString m_previousFolder = QDir::currentPath();
};

TEST_F(Usb, ShortPacketsArePaddedAndEepromReadsArePieced) {
    cUSB3 usb(9);
    ASSERT_TRUE(usb.Connect(0));
    bench->ClearCalls();
    const quint32 value = 0xA1B2C3D4;
    EXPECT_TRUE(usb.WriteRegs(0, {&value, 1}, 2));
    EXPECT_FALSE(usb.WriteRegs(0, {&value, 1}, -1));
    std::array<std::byte, 600> bytes{};
    EXPECT_TRUE(usb.ReadEeprom(0, 0x400, bytes));
    EXPECT_THAT(bench->Calls(),
                ElementsAre("WriteData 0612425702000100d4c3b2a1" + QString(40, '0'), "ReadEeprom 0x04000000 256",
                            "ReadEeprom 0x05000000 256", "ReadEeprom 0x06000000 88"));

    bench->SetFaults({"eepromRefused"});
    bench->ClearCalls();
    EXPECT_FALSE(usb.ReadEeprom(0, 0x400, bytes));
    EXPECT_EQ(bench->Calls().size(), 4);
    // The unit has 128 bytes of status, so the rest never comes.
    EXPECT_FALSE(usb.ReadBlock(0, ReadKind::Status, bytes));
}

TEST_F(Usb, EveryImageThatTheDriverCanAskForIsInThePackAndUnlikeTheOneBefore) {
    cUSB3 usb(9);
    ASSERT_TRUE(usb.Connect(0));
    std::set<QString> names{"PX7K8I_Std.bin", "PX7K8_HUR4.bin", "LYR7K8_LaClkDbg.bin", "PX7K_Dummy.bin",
                            "RV7K_ChkStack.bin"};
    for (const qint32 code : triggers.Codes()) {
        for (int variant = 0; variant < 8; ++variant) {
            names.insert(FpgaImageName({Resolution(variant & 1), (variant & 2) != 0, code, (variant & 4) != 0}, {}));
        }
    }
    // The five above, the two stacked ones, and an image of each word at each of the four resolutions and inputs.
    EXPECT_EQ(names.size(), 7U + 4U * TriggerRows::ImageWords());
    for (const QString& name : names) {
        EXPECT_EQ(usb.LoadFpgaImage(0, name, false), ImageLoad::Downloaded) << qPrintable(name);
    }
    EXPECT_EQ(usb.LoadFpgaImage(0, *names.rbegin(), false), ImageLoad::AlreadyLoaded);
    EXPECT_EQ(usb.LoadFpgaImage(0, *names.rbegin(), true), ImageLoad::Downloaded);
}

TEST_F(Usb, ALooseImageGoesBeforeThePack) {
    cUSB3 usb(9);
    ASSERT_TRUE(usb.Connect(0));
    PutFile("./PX7K8_Std.bin", FwPackIndex(platform::ModuleFolder() + "RV7KFwPack.bin").Lookup("PX7K8_SPI.bin"));
    EXPECT_EQ(usb.LoadFpgaImage(0, "PX7K8_Std.bin", false), ImageLoad::Downloaded);
    EXPECT_EQ(bench->Calls().last(), "LoadFpgaFw PX7K8_SPI");
    PutFile("./PX7K8_Std.bin", {});
    EXPECT_EQ(usb.LoadFpgaImage(0, "PX7K8_Std.bin", false), ImageLoad::Failed);
}

TEST_F(Usb, ADamagedPackLosesImagesAndStartsNothing) {
    QByteArray pack = Pack();
    pack[88 + 80] = static_cast<char>(pack[88 + 80] + 1);
    const FwPackIndex firstOnly(PutFile("./other.bin", pack));
    EXPECT_FALSE(firstOnly.Lookup("PX7K8I_Std.bin").isEmpty());
    EXPECT_TRUE(firstOnly.Lookup("LYR7K8R.bin").isEmpty());

    // The index has an entry of 88 bytes for each image (the seven fixed ones and four of each image word) and one of
    // zeros that ends it.
    const int firstImageAt = (7 + 4 * TriggerRows::ImageWords() + 1) * 88;
    for (const QByteArray& damaged :
         {QByteArray(), Pack().left(firstImageAt + 10), Pack().replace(firstImageAt, 4, Hex("7F FF FF FF"))}) {
        PutFile("./RV7KFwPack.bin", damaged);
        Reopen();
        EXPECT_EQ(bench->Calls("LoadFpgaFw PX7K8I_Std").size(), 0);
        if (damaged.size() < Pack().size()) {
            EXPECT_FALSE(hw->Run());
        }
    }
}

TEST(DeviceInfoBlock, TakesTheFirstSoundRecordScrambledOrNot) {
    const auto record = [](quint16 first, quint16 second, quint16 error) {
        std::array<quint16, 16> words{0x1120, static_cast<quint16>(0x55AA - 0x1120 - first - second + error), first, 0,
                                      second};
        return QByteArray(reinterpret_cast<const char*>(words.data()), sizeof words);
    };
    const QByteArray body = Hex("01000000 02000000 03000000 04000000").leftJustified(116, '\0');
    const std::pair<QByteArray, UnitWords> cases[] = {{record(5, 6, 0) + record(7, 8, 0), {5, 6, 3, 4}},
                                                      {record(5, 6, 1) + record(7, 8, 0), {7, 8, 3, 4}},
                                                      {record(5, 0, 0) + record(7, 8, 0), {7, 8, 3, 4}},
                                                      {record(5, 6, 1) + record(7, 8, 1), {1, 2, 3, 4}}};
    for (const auto& [records, expected] : cases) {
        EXPECT_EQ(ParseDeviceInfoBlock(QByteArray(8, '\0') + body + records), expected);
        EXPECT_EQ(ParseDeviceInfoBlock(Hex("00000000 94960000") + Scramble(ScrambleScheme::InfoBlock, body + records)),
                  expected);
    }
}

}  // namespace
