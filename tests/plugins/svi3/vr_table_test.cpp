#include <QDir>

#include "tests/plugins/svi3/svi3_fixture.h"

using namespace svi3;

namespace {

class VrTableFile : public Svi3Test {
protected:
    VrTableFile() {
        table.entries[0].inputCurrentAmperes = 1.5;
        table.entries[5] = {.type = VrType::Type2, .systemPowerScale = 7};
    }

    const QString path = workFolder + "SVI3_MultiSalveScale.bin";
    VRTable table;
};

TEST_F(VrTableFile, IsSavedWholeOrNotAtAll) {
    ASSERT_FALSE(SaveVRTable(table));
    const QByteArray bytes = FileBytes(path);
    EXPECT_EQ(bytes.size(), 424);
    EXPECT_EQ(bytes.left(16), Hex("030000A0 00000080 06000020 01000010"));
    EXPECT_EQ(LoadVRTableBinary().table, table);

    kit::KeepHostMessage(kOvMsgWorkFolder, (workFolder + "missing/").toUtf8().constData());
    EXPECT_EQ(SaveVRTable(table), VRTableError::CannotCreate);
    EXPECT_EQ(LoadVRTableBinary().error, VRTableError::CannotOpen);
}

TEST_F(VrTableFile, DamageGivesItsCodeAndFactoryValues) {
    ASSERT_FALSE(SaveVRTable(table));
    const QByteArray sound = FileBytes(path);
    const std::tuple<int, uint8_t, int> cases[] = {{3, 0xB0, 22}, {0, 4, 23},    {7, 0, 0},    {11, 0, 6}, {8, 64, 7},
                                                   {15, 0, 13},   {80, 3, 14},   {423, 0, 1},  {16, 2, 8}, {20, 8, 9},
                                                   {24, 8, 10},   {31, 255, 11}, {372, 8, 12}, {8, 7, 13}};
    for (const auto& [offset, byte, code] : cases) {
        QByteArray damaged = sound;
        damaged[offset] = char(byte);
        PutFile(path, damaged);
        const LoadedVRTable loaded = LoadVRTableBinary();
        EXPECT_EQ(loaded.error, VRTableError(code)) << "byte " << offset;
        EXPECT_EQ(loaded.table, VRTable());
    }
    for (int size = 0; size < sound.size(); ++size) {
        PutFile(path, sound.left(size));
        ASSERT_TRUE(LoadVRTableBinary().error) << size;
    }

    // An older file with fewer entries.
    PutFile(path, Hex("020000A0 00000080 01000020") + sound.mid(12, 68) + sound.right(4));
    EXPECT_EQ(LoadVRTableBinary().table, (VRTable{{table.entries[0]}}));
}

TEST_F(VrTableFile, OldSettingsReadTheTextForm) {
    Set(setting::kVersion, 0);
    const auto load = [&](const QByteArray& text) {
        PutFile(path, text);
        return LoadVRTable(SVI3SettingsView(run.context));
    };
    const QByteArray entry = "12.5\n\nignored\nScale 7\n\nCUSTOM\n";
    const VRTableEntry expected{
        .outputCurrentScale = 7, .inputVoltageScale = 0, .outputCurrentAmperes = 12.5, .inputCurrentAmperes = 0};
    EXPECT_EQ(load(entry + entry).table, (VRTable{{expected, expected}}));

    const std::pair<QByteArray, int> cases[] = {
        {entry + "1\n", 21},   {entry.repeated(7), 21},      {"1\r\n", 18}, {"1\n2A\n", 19}, {"1\n2\n\nScale 8\n", 15},
        {"1\n2\n\n\nx\n", 16}, {"1\n2\n\n\n\nScale 1\n", 17}};
    for (const auto& [text, code] : cases)
        EXPECT_EQ(load(text).error, VRTableError(code)) << text.constData();
}

}  // namespace
