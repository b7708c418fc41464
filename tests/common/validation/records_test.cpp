#include <gtest/gtest.h>

#include "common/io/tagged_records.h"
#include "common/validation/oev_file.h"
#include "common/validation/ps_section.h"
#include "tests/support/test_files.h"

namespace {

EV_SETTINGS EditedSettings() {
    EV_SETTINGS settings;
    settings.isDefault = 0;
    settings.protocolId = EvProtocolId::Smbus;
    settings.lineCount = 3;
    settings.common = {0, 11, 12, 13, 14, 15, 16, 17, 18, -3.5, -40};
    settings.channelItems[0] = {2, EvProbeType::Direct, 4, 5, -6, 7};
    settings.channelItems[127].sourceIndex = 9;
    settings.limitArea.fill(1);
    settings.generalArea.fill(2);
    settings.triggerArea.fill(3);
    return settings;
}

QByteArray Record(qint32 tag, const QByteArray& value) {
    QByteArray form;
    AppendTaggedRecord(form, tag, value);
    return form;
}

}  // namespace

TEST(EvSettings, TaggedFormHoldsEveryField) {
    const QByteArray form = EditedSettings().Save();
    EXPECT_EQ(form.size(), 10'181);
    EXPECT_EQ(form.left(12), Hex("00000064 00000004 08000000"));
    EXPECT_EQ(form.mid(173, 22), Hex("000007D0 0000000E 0002 05 FFFFFFFFFFFFFFFA 07 01 04"));

    EV_SETTINGS loaded;
    ASSERT_TRUE(loaded.Load(form + Record(113, "unknown")));
    EXPECT_TRUE(loaded == EditedSettings());

    ASSERT_TRUE(loaded.Load(form + Record(3000, Hex("07"))));
    EXPECT_EQ(loaded.generalArea[0], 7);
    EXPECT_EQ(loaded.generalArea[1], 0);
}

TEST(EvSettings, DamagedFormsChangeNothing) {
    const QByteArray form = EditedSettings().Save();
    for (const QByteArray& damaged :
         {QByteArray(), form.chopped(1), form.left(173), Record(2000, "") + form, Record(7, "") + form,
          form + Record(100, QByteArray(8, 0)), form + Record(3000, QByteArray(1025, 0))}) {
        EV_SETTINGS settings;
        EXPECT_FALSE(settings.Load(damaged)) << damaged.size();
        EXPECT_TRUE(settings == EV_SETTINGS());
    }
}

TEST(OevFile, RoundTripsAndReportsAFailedWrite) {
    const QString path = ScratchPath("bus.OEV");
    ASSERT_TRUE(SaveOevFile(path, EditedSettings()));
    EXPECT_EQ(FileBytes(path).size(), 10'204);

    EV_SETTINGS loaded;
    ASSERT_TRUE(LoadOevFile(path, loaded));
    EXPECT_EQ(std::exchange(loaded.isDefault, 0), 1);
    EXPECT_TRUE(loaded == EditedSettings());
    EXPECT_FALSE(SaveOevFile(ScratchPath("missing/bus.OEV"), loaded));
}

TEST(OevFile, IsReadOnlyFromItsMagicOn) {
    const QByteArray magic = Record(10, "OrvekEVTesting");
    const QByteArray body = EditedSettings().Save();
    const QByteArray wrongLength = Record(102, QByteArray(8, 0));
    const std::pair<QByteArray, bool> cases[] = {
        {magic + body, true},
        {wrongLength + magic + body, true},
        {magic + wrongLength + body, false},
        {Record(10, "OrvekEVTestingX") + body, false},
        {magic + body + Record(10, QByteArray(16, 0)), false},
        {body, false},
        {magic + body.left(173 + 127 * 22), false},
        {magic + body.chopped(5), false},
        {QByteArray(), false},
    };
    for (const auto& [image, sound] : cases) {
        EV_SETTINGS settings;
        EXPECT_EQ(LoadOevFile(PutFile(ScratchPath("a.OEV"), image), settings), sound) << image.size();
        EXPECT_EQ(settings == EV_SETTINGS(), !sound);
    }
}

TEST(PsSectionList, RoundTripsAndRefusesEveryCut) {
    EXPECT_EQ(WriteVariantRecordList({}), Hex("69269147 00000000"));

    const PsSectionList sections{{PsSectionId::SampleRate, 1, {5e8}},
                                 {PsSectionId::Trigger, 4, {"VCC", 6, QVariant(), Hex("01 02")}}};
    const QByteArray form = WriteVariantRecordList(sections);
    PsSectionList loaded;
    for (int size = 0; size < form.size(); ++size) {
        EXPECT_FALSE(ReadVariantRecordList(loaded, form.left(size))) << size;
    }
    EXPECT_FALSE(ReadVariantRecordList(loaded, Hex("69269147 7FFFFFFF")));
    ASSERT_TRUE(ReadVariantRecordList(loaded, form));
    EXPECT_TRUE(loaded == sections);
}
