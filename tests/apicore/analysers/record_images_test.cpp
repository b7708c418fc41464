#include "apicore/analysers/common/record_images.h"

#include <gmock/gmock.h>

#include <random>

#include "apicore/analysers/common/spill_codec.h"
#include "apicore/analysers/i2c/i2c_items.h"
#include "tests/apicore/analysers/results_fixture.h"
#include "tests/support/test_files.h"

namespace {

using testing::ElementsAre;

}  // namespace

TEST(RecordImages, OneThatRepeatsEarlierAcquisitionsStillLoads) {
    const QByteArray file =
        ev::EncodeSpill({{kLowTime, {{.value = 1, .acqNumber = 1}, {.value = 2, .acqNumber = 2}}}}, 3);
    ASSERT_EQ(file.size(), 384 * 4 + 2 * 108);
    EXPECT_EQ(file.mid((128 + 5) * 4, 4) + file.mid(384 * 4, 4), Hex("00000002 00000068"));
    EXPECT_THAT(ev::DecodeSpill(file, 3, kLowTime, 2).value(), ElementsAre(testing::Field(&ev::EVAcqRecord::value, 2)));
    EXPECT_FALSE(ev::DecodeSpill(file.chopped(1), 3, kLowTime, 2));
}

TEST(RecordImages, AFileOfManyPiecesIsItsCountsAndThenItsRecordsInTheOrderOfTheSlots) {
    // Written as the layout says, record by record, for slots given out of order.
    const ev::ItemRef items[] = {{2, 7}, {0, 3}, {1, 0}};
    ev::FrameRecords records;
    QByteArray expected(384 * 4, '\0');
    for (int at = 0; at < 3; ++at) {
        expected.replace(items[at].Slot() * 4, 4,
                         QByteArray::fromHex(QByteArray::number(10'000 * (at + 1), 16).rightJustified(8, '0')));
    }
    std::mt19937_64 random(5);
    for (const ev::ItemRef item : {items[1], items[2], items[0]}) {
        const int at = static_cast<int>(std::find(std::begin(items), std::end(items), item) - std::begin(items));
        for (int record = 0; record < 10'000 * (at + 1); ++record) {
            const ev::EVAcqRecord made{.anchor = static_cast<double>(random()),
                                       .acqNumber = 1,
                                       .packetIndex = static_cast<int32_t>(random() % 99)};
            expected += QByteArray::fromHex("00000068") + QByteArray(reinterpret_cast<const char*>(&made), 104);
            records[item].push_back(made);
        }
    }
    EXPECT_TRUE(ev::EncodeSpill(records, 3) == expected);
}
