#include <gmock/gmock.h>

#include <set>

#include <QDataStream>

#include "apicore/analysers/i2c/i2c_items.h"
#include "tests/apicore/analysers/bus_bench.h"
#include "tests/apicore/analysers/report_cells.h"
#include "tests/apicore/analysers/results_fixture.h"
#include "tests/support/test_files.h"

namespace {

using testing::ElementsAre;

/// A state of an older version with one value of the low time, in packet 1 of acquisition 1.
QByteArray OldState(qint64 version, int groups) {
    const ev::EVTestItem definition{.ref = kLowTime, .stateCount = 1, .hasMin = 1, .minLimit = 4'700'000};
    const ev::EVAcqRecord record{.value = 4e6, .acqNumber = 1, .packetIndex = 1};
    QByteArray state;
    QDataStream out(&state, QIODevice::WriteOnly);
    const auto list = [&](const auto& element, bool present = true) {
        out << qint32{present};
        out.writeRawData(reinterpret_cast<const char*>(&element), present ? sizeof element : 0);
    };
    const auto zeros = [&](int numbers) { out.writeRawData(QByteArray(numbers * 8, '\0'), numbers * 8); };
    out << 0x493243 << version << 3300 << 3300 << 1 << 1 << 0;
    list(990);
    list(definition);
    for (int lists = 0; lists < 3; ++lists) {
        list(kLowTime);
    }
    for (int slot = 0; slot < groups * 128; ++slot) {
        const bool used = slot == 128 + I2cTiming::Low;
        zeros(version == 20230201 ? 6 : 5);
        out << used;
        zeros(version == 20230201 ? 4 : 0);
        if (version >= 20230320) {
            out << 1 << 1 << 1 << 1 << 0 << 0;
        }
        list(definition, used);
        list(record, used);
        list(record, used);
        out << 0;
    }
    out << QByteArray();
    return state;
}

}  // namespace

TEST(SavedState, AsksOnlyForTheFilesThatThereAreAndGivesTheSameBytes) {
    ev::ResultStore store = StoreOf({{.value = 1}});
    store.acqCount = 1'000'000;
    const std::set<int> filed = {-4, 0, 2, 7, 999'999, 1'000'000, 1'000'001};
    int asked = 0;
    const auto spillFile = [&](int acquisition) {
        ++asked;
        return filed.contains(acquisition) && acquisition % 2 == 0 ? QByteArray(acquisition % 5 + 1, 'x')
                                                                   : QByteArray();
    };
    const QByteArray state = ev::EncodeState(store, {}, filed, spillFile);
    EXPECT_EQ(asked, 4);

    // Asked for every number, as the form reads.
    std::set<int> everyNumber;
    for (int acquisition = 1; acquisition <= store.acqCount; ++acquisition) {
        everyNumber.insert(acquisition);
    }
    EXPECT_TRUE(ev::EncodeState(store, {}, everyNumber, spillFile) == state);
    EXPECT_EQ(state.right(13), Hex("FFFFFFFF FFFFFFFF 00000001 78"));
}

// A run of many large frames outgrows what one byte array holds: its state must stay within the room it is given.
TEST(SavedState, LeavesOutAFileThatWouldPassItsRoomAndIsEmptyWithoutRoomForTheRecords) {
    ev::ResultStore store = StoreOf({{.value = 1}, {.value = 2}});
    store.acqCount = 3;
    const std::set<int> filed = {1, 2, 3};
    const QByteArray withoutFiles = ev::EncodeState(store, {}, {}, [](int) { return QByteArray(); });
    // Files are asked for up to half of it; the second one would pass it. A file holds a count for every slot.
    const int small = store.GroupCount() * 128 * 4;
    const int64_t room = 2 * withoutFiles.size() + 4 * small;
    const auto spillFile = [&](int acquisition) {
        return QByteArray(acquisition == 2 ? static_cast<int>(withoutFiles.size()) + 3 * small + 1'000 : small, 'x');
    };
    const QByteArray state = ev::EncodeState(store, {}, filed, spillFile, room);
    EXPECT_LE(state.size(), room);
    const std::optional<ev::DecodedState> decoded = ev::DecodeState(state, {}, store);
    ASSERT_TRUE(decoded);
    EXPECT_THAT(decoded->filed, ElementsAre(1, 3));
    EXPECT_EQ(decoded->store.Slot(kLowTime).acquisitions.at(1).count, 2u);

    // The two records and the three files' lengths
    const int64_t needed = 2 * int64_t{sizeof(ev::EVAcqRecord)} + 3 * 4;
    EXPECT_FALSE(ev::EncodeState(store, {}, filed, spillFile, needed).isEmpty());
    EXPECT_TRUE(ev::EncodeState(store, {}, filed, spillFile, needed - 1).isEmpty());
}

// Lengths beyond the count, or files too short to hold a count for every slot, would each cost a note of their own.
TEST(SavedState, TakesNoMoreFilesThanItCountsAndNoteOfNoneThatHoldNothing) {
    ev::ResultStore store = StoreOf({{.value = 1}});
    store.acqCount = 3;
    const int least = store.GroupCount() * 128 * 4;
    const QByteArray state = ev::EncodeState(
        store, {}, {1, 2, 3}, [&](int acquisition) { return QByteArray(acquisition == 2 ? least - 1 : least, 'x'); });
    const std::optional<ev::DecodedState> decoded = ev::DecodeState(state, {}, store);
    ASSERT_TRUE(decoded);
    EXPECT_THAT(decoded->filed, ElementsAre(1, 3));

    // Followed by empty files, as a stream of zeros inflates: refused however many there are.
    for (const int zeros : {4, 4 << 20}) {
        EXPECT_FALSE(ev::DecodeState(state + QByteArray(zeros, '\0'), {}, store)) << zeros;
    }
    // A length for each of a million acquisitions, each of a file that holds nothing.
    ev::ResultStore many = StoreOf({{.value = 1}});
    many.acqCount = 1 << 20;
    const QByteArray lengths = ev::EncodeState(many, {}, {}, [](int) { return QByteArray(); });
    const qsizetype lengthBytes = qsizetype{many.acqCount} * 4;
    ASSERT_EQ(lengths.right(lengthBytes), QByteArray(lengthBytes, '\xFF'));
    const std::optional<ev::DecodedState> empty =
        ev::DecodeState(lengths.chopped(lengthBytes) + QByteArray(lengthBytes, '\0'), {}, many);
    ASSERT_TRUE(empty);
    EXPECT_TRUE(empty->filed.empty());
}

TEST(SavedState, OlderVersionsAreConverted) {
    for (const auto& [version, groups, packet] :
         {std::tuple(20230201, 3, 1), {20230319, 3, 1}, {20230320, 3, 1}, {20250917, 4, 0}}) {
        SCOPED_TRACE(version);
        const BusBench bench(EvProtocolId::I2c, ScratchPath());
        ASSERT_TRUE(bench->LoadState(OldState(version, groups)));
        ASSERT_TRUE(bench->LoadState(bench->SaveState()));
        EXPECT_EQ(ItemsWith(*bench->GetOverviewReport(), "Fail"), "tLOW");
        QList<EVAcqMark> marks;
        EXPECT_TRUE(bench->GetItemAcqRecords(1, 0, packet, marks));
        EXPECT_EQ(bench->GetItemStatistics(Extreme::Minimum, 0),
                  version >= 20230320 ? std::optional(ValueLocation{1, packet, 0}) : std::nullopt);
        EXPECT_EQ(BusBench(EvProtocolId::Smbus, ScratchPath())->LoadState(OldState(version, groups)), groups == 3);
    }
}

// A reader stops inflating where the state's own counts and lengths end it, whatever follows, once it has the last of
// them; counts that reach beyond its claim are damage at once.
TEST(SavedState, EndsWhereItsOwnCountsAndLengthsEndIt) {
    ev::ResultStore store = StoreOf({{.value = 1}, {.value = 2}});
    store.acqCount = 3;
    const QByteArray current =
        ev::EncodeState(store, {}, {1, 3}, [](int acquisition) { return QByteArray(acquisition * 1'000, 'x'); });
    for (const auto& [version, groups] : {std::pair(20230201, 3), {20230319, 3}, {20250917, 4}, {0, 0}}) {
        SCOPED_TRACE(version);
        const QByteArray state = version == 0 ? current : OldState(version, groups);
        // The current one is of the common format, which has no table word; the older ones are I2C's.
        const BusBench bench(EvProtocolId::I2c, ScratchPath());
        const auto end = [&](const QByteArray& head, int64_t total) {
            return version == 0 ? ev::StateEnd(head, total, {}, store.GroupCount()) : bench->StateEnd(head, total);
        };
        const qint64 size = state.size();
        EXPECT_EQ(end(state, size), size);
        EXPECT_EQ(end(state + QByteArray(4 << 20, '\0'), size + (4 << 20)), size);
        EXPECT_EQ(end(state.left(40), size), std::nullopt);
        // A file's bytes are not needed to step over them.
        EXPECT_EQ(end(state.chopped(version == 0 ? 1'000 : 0), size), size);
        EXPECT_EQ(end(state, size - 1), -1);
    }
    // Of a state that is not this analyser's, nothing more is worth inflating.
    EXPECT_EQ(BusBench(EvProtocolId::I2c, ScratchPath())->StateEnd(QByteArray(64, 'x'), 1 << 30), 0);
}
