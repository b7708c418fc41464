#include <gtest/gtest.h>

#include <QMap>
#include <QSet>

#include "common/device/device_models.h"
#include "common/device/scrambler.h"
#include "common/device/trig_feature_table.h"
#include "tests/support/test_files.h"
#include "tests/support/trigger_rows.h"

namespace {

TEST(Scrambler, EachSchemeIsReversibleAndUnlikeTheOthers) {
    const QByteArray plain = QByteArray("PX7K8_Std.bin").repeated(5);
    QSet<QByteArray> forms{plain};
    for (const auto scheme : {ScrambleScheme::FeatureTable, ScrambleScheme::PackName, ScrambleScheme::InfoBlock}) {
        forms.insert(Scramble(scheme, plain));
        EXPECT_EQ(Unscramble(scheme, Scramble(scheme, plain)), plain);
    }
    EXPECT_EQ(forms.size(), 4);
}

TEST(TrigFeatureTable, SplitsWholeEntriesOnly) {
    QByteArray plain(90, '\0');
    plain.replace(44, 4, Hex("19 90 00 00"));
    plain[44 + 37] = 19;
    plain[44 + 38] = 17;
    const QList<TrigFeature> features = ParseTrigFeatureTable(Scramble(ScrambleScheme::FeatureTable, plain));
    ASSERT_EQ(features.size(), 2);
    EXPECT_EQ(features[1], (TrigFeature{0x9019, 19, 17}));
    EXPECT_FALSE(features[1].IsOffered());
    EXPECT_TRUE(ParseTrigFeatureTable({}).isEmpty());
}

TEST(TrigFeatureTable, ListsEveryBusAndTakesWideOnesFromTheProbeOnly) {
    QMap<int, TrigFeature> byCode;
    for (const TrigFeature& feature : ParseTrigFeatureTable(TrigFeatureTableBytes())) {
        byCode[feature.code & ~TrigFeature::kNotOffered] = feature;
    }
    EXPECT_EQ(byCode.size(), TriggerRows::kInFeatureTable);
    EXPECT_FALSE(byCode.contains(0x1021));
    EXPECT_FALSE(byCode[0x1018].IsOffered());
    EXPECT_EQ(byCode[0x1019].minAnalogLevel, 17);
    EXPECT_EQ(byCode[0x100C].minAnalogLevel, 0);
    EXPECT_EQ(byCode[0x100C].minPodLevel, 19);
}

TEST(DeviceModels, FourteenHaveNamesOfTheirOwn) {
    QSet<QString> names;
    for (int code = 0; code < 1000; ++code) {
        names.insert(DeviceModelName(code));
    }
    EXPECT_EQ(names.size(), 15);
    EXPECT_EQ(DeviceModelName(505), "Unknown");
}

}  // namespace
