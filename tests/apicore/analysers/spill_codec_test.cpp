#include "apicore/analysers/common/spill_codec.h"

#include <gmock/gmock.h>
#include <zstd.h>

#include <bit>
#include <cstring>
#include <deque>
#include <limits>
#include <numeric>
#include <optional>
#include <random>

#include <QCryptographicHash>
#include <QDir>
#include <QtEndian>

#include "apicore/analysers/common/record_files.h"
#include "apicore/analysers/common/record_images.h"
#include "apicore/analysers/i2c/i2c_items.h"
#include "tests/support/test_files.h"

namespace {

/// Records of the kinds that an engine makes, and of none: positions on few fractions of a sample with their
/// anchors in picoseconds, values with many fractions, and words that no double has.
ev::FrameRecords AwkwardRecords() {
    std::mt19937_64 random(17);
    ev::FrameRecords records;
    const double fractions[] = {0.56, 0.44, 0.95162790697674, 0.25};
    double position = 1e3;
    for (int record = 0; record < 20'000; ++record) {
        position += 25 + static_cast<double>(random() % 3);
        const double start = position + fractions[random() % 4];
        records[{1, 2}].push_back({.anchor = start * 2000,
                                   .value = static_cast<double>(20'000 + random() % 50),
                                   .acqNumber = 3,
                                   .packetIndex = record / 40,
                                   .startChannel = 1,
                                   .startSample = start,
                                   .endSample = start + 2.5,
                                   .startLevel = record % 2 == 0 ? 540'000.0 : 1'260'000.0,
                                   .pass = 1});
    }
    constexpr double kInfinity = std::numeric_limits<double>::infinity();
    const double odd[] = {-0.0,
                          kInfinity,
                          -kInfinity,
                          std::numeric_limits<double>::quiet_NaN(),
                          5e-324,
                          0x1p60,
                          -2.5,
                          -0.0,
                          std::bit_cast<double>(uint64_t{0x7FF0'0000'DEAD'BEEF})};
    for (int record = 0; record < 9'000; ++record) {
        ev::EVAcqRecord made{.acqNumber = 3, .packetIndex = -1, .pass = static_cast<uint8_t>(record % 3)};
        // Fractions too many for a table, and words of every bit.
        made.anchor = static_cast<double>(random()) / 7.0;
        made.value = std::bit_cast<double>(random());
        made.minValue = odd[record % std::size(odd)];
        made.startSample = record % 100 == 0 ? odd[record / 100 % std::size(odd)] : record * 0.125;
        made.padding36 = static_cast<int32_t>(random());
        made.padding97[record % 7] = static_cast<uint8_t>(random());
        records[{2, 127}].push_back(made);
    }
    records[{0, 0}].push_back({.acqNumber = 3});
    return records;
}

/// Lists whose columns change their form part-way through, over many blocks of records and over the stretches in which
/// a long list is coded, and enough of them for the lists to be coded side by side.
ev::FrameRecords ChangingRecords() {
    std::mt19937_64 random(29);
    ev::FrameRecords records;
    constexpr int kStretch = 65'536;
    for (int record = 0; record < 3 * kStretch; ++record) {
        const double start = 100.0 + record * 7 + (record % 3) * 0.25;
        records[{1, 0}].push_back({
            // A multiple of the start for more than a stretch, and then not.
            .anchor = record < 70'000 ? start * 4000 : start * 4000 + 1,
            // Few fractions, then in the last stretch more than a split may have.
            .value = record < 150'000 ? 17.5 + record % 40 : static_cast<double>(random() % 100'000) / 4097.0,
            .acqNumber = 2,
            // Constant for more than a stretch, then counting up.
            .packetIndex = record < 100'000 ? 0 : record / 30,
            .startSample = start,
            .endSample = start + 3,
            .startLevel = record < 1'700 ? 900'000.0 : 900'000.0 + record % 5,
            // Fractions met in another order in each stretch, and new ones in the last.
            .endLevel = record < 140'000 ? 1e6 + (record % 7) / 8.0 : 1e6 + (record % 11) / 16.0,
            // More fractions than a byte can number, from some way in.
            .minValue = record < 4'000 ? 1.5 : record % 700 + (record % 300) / 300.0,
            // A few thousand fractions in each stretch, but more than a split may have in all.
            .typValue = (record % 3'000 + 3'000 * (record / kStretch)) / 16'384.0,
            .pass = static_cast<uint8_t>(record % 1'000 != 999),
        });
    }
    // Nothing but constants: a list that still takes a byte a record.
    for (int record = 0; record < kStretch + 10; ++record) {
        records[{2, 5}].push_back({.value = 4.0, .acqNumber = 2, .startSample = 8, .endSample = 8, .pass = 1});
    }
    return records;
}

/// A small file of two lists as the lists were once packed, each on its own, and the records that it holds.
QByteArray ListsPackedApart() {
    return QByteArray::fromHex(
        "4f53517370696c318001000002000000030000002c0100000100000053050000000000007a0000000000000028b52ffd6453"
        "046503009403030100d03f002d0100d00f3e03000000e8e8040540af400000002c3c02020300040000023080808080400240"
        "772b4100000100000000000000130000594086809b0a800b30b9cbc9d0123a6893f8ac1697e8140147a0561c40c01450cc68"
        "61e22c979d00e580800470032f6ff2d70101000001000000010000007500000000000000260000000000000028b52ffd2475"
        "cd00005800001c400022f8bf00040005000b90021d2ce4821917c0025728405a");
}

ev::FrameRecords RecordsPackedApart() {
    ev::FrameRecords records;
    for (int record = 0; record < 300; ++record) {
        const double start = 1000.25 + record * 31;
        records[{0, 3}].push_back({.anchor = start * 4000,
                                   .value = 30.0 + record % 3,
                                   .acqNumber = 4,
                                   .packetIndex = record / 20,
                                   .startChannel = 2,
                                   .startSample = start,
                                   .endSample = start + 12.5,
                                   .startLevel = 900'000.0,
                                   .pass = 1});
    }
    records[{2, 1}].push_back({.value = -1.5, .acqNumber = 4, .startSample = 7, .endSample = 9});
    return records;
}

/// Lists whose columns take every form: positions that stand still for a block and then move, with a column that is
/// twice them and so a constant until they move; values that turn negative; a packet that counts up; constants; and
/// a list that repeats another.
ev::FrameRecords RecordsOfEveryForm() {
    ev::FrameRecords records;
    for (int record = 0; record < 600; ++record) {
        const double start = record < 520 ? 8.0 : 8.0 + (record - 519) * 3.25 + (record % 3) * 0.125;
        records[{1, 7}].push_back({.anchor = start * 4000,
                                   .value = record < 300 ? 30.5 + record % 4 : -2.5 - (record % 7) * 0.5,
                                   .acqNumber = 6,
                                   .packetIndex = record / 20,
                                   .startChannel = 1,
                                   .endChannel = 3,
                                   .startSample = start,
                                   .endSample = start + 12.5,
                                   .startLevel = 900'000.0,
                                   .endLevel = record % 5 == 0 ? -0.0 : 540'000.25,
                                   .minValue = start * 2,
                                   .pass = static_cast<uint8_t>(record % 50 != 0)});
    }
    // Another item measured between the same crossings, and a list of one record.
    records[{1, 9}] = ev::Records(records.Of({1, 7}).begin(), records.Of({1, 7}).end());
    records[{2, 0}].push_back({.value = 1.5, .acqNumber = 6, .startSample = 3, .endSample = 4, .pass = 1});
    return records;
}

/// A small file's head and its lists unpacked: what its writer made of the records, whatever the packer's version then
/// makes of that.
std::pair<QByteArray, QByteArray> Unpacked(const QByteArray& file) {
    constexpr int kHeadBytes = 8 + 4 + 4 + 8;
    if (file.size() < kHeadBytes || !file.startsWith("OSQspil2")) {
        return {};
    }
    QByteArray lists(static_cast<int>(qFromLittleEndian<quint64>(file.constData() + 16)), Qt::Uninitialized);
    const size_t made = ZSTD_decompress(lists.data(), static_cast<size_t>(lists.size()), file.constData() + kHeadBytes,
                                        static_cast<size_t>(file.size() - kHeadBytes));
    return {file.left(kHeadBytes), ZSTD_isError(made) || made != static_cast<size_t>(lists.size()) ? "" : lists};
}

/// A large file's head and each list's slot, record count and bytes unpacked; empty for another file. Each list head is
/// of slot, count, packer, unpacked and stored bytes.
QByteArray UnpackedLists(const QByteArray& file) {
    constexpr int kHeadBytes = 8 + 4 + 4;
    constexpr int kListHeadBytes = 4 + 4 + 4 + 8 + 8;
    if (file.size() < kHeadBytes || !file.startsWith("OSQspil1")) {
        return {};
    }
    QByteArray lists = file.left(kHeadBytes);
    for (int64_t at = kHeadBytes; at < file.size();) {
        if (file.size() - at < kListHeadBytes) {
            return {};
        }
        const char* head = file.constData() + at;
        const auto packer = qFromLittleEndian<quint32>(head + 8);
        const auto raw = qFromLittleEndian<quint64>(head + 12);
        const auto stored = qFromLittleEndian<quint64>(head + 20);
        at += kListHeadBytes;
        if (stored > static_cast<quint64>(file.size() - at)) {
            return {};
        }
        QByteArray bytes(static_cast<int>(raw), Qt::Uninitialized);
        if (packer == 0) {
            bytes = file.mid(static_cast<int>(at), static_cast<int>(stored));
        } else if (ZSTD_decompress(bytes.data(), raw, file.constData() + at, stored) != raw) {
            return {};
        }
        lists.append(head, 8).append(head + 12, 8).append(bytes);
        at += static_cast<int64_t>(stored);
    }
    return lists;
}

/// The file that `WriteSpill` writes of the records, each slot's cut into pieces after the records given for it, each
/// piece in memory of its own.
QByteArray WrittenInPieces(const ev::FrameRecords& records, const std::map<ev::ItemRef, std::vector<size_t>>& cuts) {
    ev::SlotRecords bySlot(3 * ev::kGroupRows);
    std::deque<ev::Records> pieces;
    for (const auto& [item, list] : records) {
        const auto found = cuts.find(item);
        std::vector<size_t> ends = found != cuts.end() ? found->second : std::vector<size_t>();
        ends.push_back(list.size());
        size_t from = 0;
        for (const size_t end : ends) {
            pieces.emplace_back(list.begin() + static_cast<ptrdiff_t>(from),
                                list.begin() + static_cast<ptrdiff_t>(end));
            bySlot.Add(static_cast<size_t>(item.Slot()), pieces.back());
            from = end;
        }
    }
    QByteArray bytes;
    EXPECT_TRUE(ev::WriteSpill(bySlot, [&](std::span<const char> piece) {
        bytes.append(piece.data(), static_cast<int>(piece.size()));
        return true;
    }));
    return bytes;
}

}  // namespace

TEST(SpillFile, TheCompactFormGivesBackEveryWordOfEveryRecord) {
    const ev::FrameRecords records = AwkwardRecords();
    const QByteArray compact = ev::EncodeCompactSpill(records, 3);
    const QByteArray images = ev::EncodeSpill(records, 3);
    const auto decoded = ev::DecodeSpillFrame(compact, 3, 3);
    ASSERT_TRUE(decoded);
    EXPECT_TRUE(ev::EncodeSpill(*decoded, 3) == images);
    for (const ev::ItemRef item : {ev::ItemRef{1, 2}, ev::ItemRef{2, 127}, ev::ItemRef{0, 0}, ev::ItemRef{0, 1}}) {
        const auto list = ev::DecodeSpill(compact, 3, item, 3);
        ASSERT_TRUE(list);
        EXPECT_EQ(list->size(), records.Of(item).size());
        EXPECT_TRUE(std::equal(list->begin(), list->end(), records.Of(item).begin(), records.Of(item).end(),
                               [](const ev::EVAcqRecord& one, const ev::EVAcqRecord& other) {
                                   return std::memcmp(&one, &other, sizeof one) == 0;
                               }));
    }
    // Only the acquisition asked for, as from the images.
    EXPECT_TRUE(ev::DecodeSpillFrame(compact, 3, 2).value().empty());
    // The engine's kind of list takes a few bytes a record of its 108 as images, the words of no pattern all theirs.
    ev::FrameRecords regular;
    regular[{1, 2}] = ev::Records(records.Of({1, 2}).begin(), records.Of({1, 2}).end());
    EXPECT_LT(ev::EncodeCompactSpill(regular, 3).size(), 20'000 * 4);
}

TEST(SpillFile, ColumnsThatChangeTheirFormPartWayThroughComeBackExactly) {
    const ev::FrameRecords records = ChangingRecords();
    const QByteArray compact = ev::EncodeCompactSpill(records, 3);
    const auto decoded = ev::DecodeSpillFrame(compact, 3, 2);
    ASSERT_TRUE(decoded);
    EXPECT_TRUE(ev::EncodeSpill(*decoded, 3) == ev::EncodeSpill(records, 3));
    EXPECT_LT(compact.size(), 3 * 65'536 * 16);
}

TEST(SpillFile, ASmallFileReadsBackWhetherItsListsWerePackedApartOrTogether) {
    const ev::FrameRecords records = RecordsPackedApart();
    const QByteArray images = ev::EncodeSpill(records, 3);
    const QByteArray together = ev::EncodeCompactSpill(records, 3);
    for (const QByteArray& file : {ListsPackedApart(), together}) {
        EXPECT_TRUE(ev::IsCompactSpill(file));
        const auto decoded = ev::DecodeSpillFrame(file, 3, 4);
        ASSERT_TRUE(decoded);
        EXPECT_TRUE(ev::EncodeSpill(*decoded, 3) == images);
        EXPECT_EQ(ev::DecodeSpill(file, 3, {2, 1}, 4).value().size(), 1);
    }
    EXPECT_LT(together.size(), ListsPackedApart().size());
    // No record at all, which packing cannot make smaller.
    const auto decoded = ev::DecodeSpillFrame(ev::EncodeCompactSpill({}, 3), 3, 4);
    ASSERT_TRUE(decoded);
    EXPECT_TRUE(decoded->empty());
}

TEST(SpillFile, TheWriterStillWritesItsFormatByteForByte) {
    // As the writer of this tag has always written these records: a writer that codes them otherwise must say so with a
    // tag of its own.
    const QByteArray written = QByteArray::fromHex(
        "4f53517370696c3280010000030000002f3c00000000000028b52ffd642f3b350b00520e26288039690c9d3aa43ac5db8715"
        "702d2e229a004c6b092301653e9ba23f824795e1198f8d242124c914aaaa9d6942150aa90b170dbae9a69b6ebae9a69b6eba"
        "e9a69bae9421713c241812c72362adb56c05407c50b0a05cdcddddddddddddddffffff1f701cc759e1d334cd43687e83f4bc"
        "2807d53088a041894c2095f400dc350cb3bc1d4277a72a2c4d2095a7413145d0a2c08327a80c018090a8705a4a0a8d017083"
        "a6a034c30112a0903041c8100312211162f17f2b14a1680b074f82d6153b9abb178add9282e5966e7d3cd635b73defe3bfff"
        "fa8f73b9dffb3efd10a3135670cc17ef9e9036701b7c1148ad055a2a2901409528e09217554711db34c90ab0f845a9f3f8c8"
        "e28fa7147f7c8cfc4b452442d1946b22b0b421e044844a92ac51b6899bb5912d8df4b4b74f3dcb31204b1fe12804aa3dd905"
        "0e5de3643a2c51813ca0be1b4e4d5fbfa42bfcd68cc5fe7af5c82b7fc8921a4e16e16721f7c02d5b3c3bcd3cadac");
    const ev::FrameRecords records = RecordsOfEveryForm();
    ASSERT_FALSE(Unpacked(written).second.isEmpty());
    EXPECT_EQ(Unpacked(ev::EncodeCompactSpill(records, 3)), Unpacked(written));
    const auto decoded = ev::DecodeSpillFrame(written, 3, 6);
    ASSERT_TRUE(decoded);
    EXPECT_TRUE(ev::EncodeSpill(*decoded, 3) == ev::EncodeSpill(records, 3));
}

TEST(SpillFile, AFileOfSomeThousandRecordsIsTheOneThatASingleThreadCodes) {
    // Its lists are coded side by side on the pool's threads, and it is still packed whole: as the writer coded such a
    // file on its own thread.
    ev::FrameRecords records;
    const ev::FrameRecords forms = RecordsOfEveryForm();
    for (int item = 0; item < 12; ++item) {
        ev::Records& list = records[{item % 3, item}];
        for (ev::EVAcqRecord record : forms.Of({1, 7})) {
            record.value += item;
            record.startSample += item * 0.5;
            list.push_back(record);
        }
    }
    const auto [head, lists] = Unpacked(ev::EncodeCompactSpill(records, 3));
    ASSERT_FALSE(lists.isEmpty());
    EXPECT_EQ(QCryptographicHash::hash(head + lists, QCryptographicHash::Sha256).toHex().toStdString(),
              "c9ba243c9a205ea5c9444b11a3ebb338f17c40e56d89bb9e6879ace45a17c3b0");
}

TEST(SpillFile, TheWriterStillWritesLongListsAsItAlwaysHas) {
    // Lists whose columns change their form part way through, coded in stretches side by side: what the writer makes of
    // them does not depend on where it cuts them.
    const QByteArray lists = UnpackedLists(ev::EncodeCompactSpill(ChangingRecords(), 3));
    ASSERT_FALSE(lists.isEmpty());
    EXPECT_EQ(QCryptographicHash::hash(lists, QCryptographicHash::Sha256).toHex().toStdString(),
              "4c0a1aaa6ec7dffb2dd3a99002b895952b043a826f7866929e025b3da3fab297");
}

TEST(SpillFile, ListsInPiecesAreWrittenAsTheWholeListsWhereverThePiecesEnd) {
    // Inside a block, at the ends of blocks and of the stretches in which a long list is coded, pieces of one record,
    // and an empty piece; lists that repeat each other, cut in other places.
    const ev::FrameRecords changing = ChangingRecords();
    const std::map<ev::ItemRef, std::vector<size_t>> longCuts = {
        {{1, 0}, {1, 2, 3, 511, 512, 700, 65'535, 65'536, 65'539, 131'072, 150'000, 150'000, 196'607}},
        {{2, 5}, {65'536}}};
    EXPECT_TRUE(WrittenInPieces(changing, longCuts) == ev::EncodeCompactSpill(changing, 3));
    const ev::FrameRecords everyForm = RecordsOfEveryForm();
    const std::map<ev::ItemRef, std::vector<size_t>> smallCuts = {{{1, 7}, {100, 513}}, {{1, 9}, {300}}};
    EXPECT_TRUE(WrittenInPieces(everyForm, smallCuts) == ev::EncodeCompactSpill(everyForm, 3));
    // And the images of a saved state.
    ev::SlotRecords bySlot(3 * ev::kGroupRows);
    const std::span<const ev::EVAcqRecord> list = everyForm.Of({1, 7});
    for (const auto& [item, records] : everyForm) {
        if (item == ev::ItemRef{1, 7}) {
            bySlot.Add(static_cast<size_t>(item.Slot()), list.first(250));
            bySlot.Add(static_cast<size_t>(item.Slot()), list.subspan(250));
        } else {
            bySlot.Add(static_cast<size_t>(item.Slot()), records);
        }
    }
    EXPECT_TRUE(ev::EncodeSpill(bySlot) == ev::EncodeSpill(everyForm, 3));
}

TEST(SpillFile, TheWriterPutsInTheFileEveryByteThatItCodes) {
    // A small file is coded into memory while the file is made, a large one goes to the file as it is coded; an
    // acquisition's file that is written again replaces the first.
    const ev::FrameRecords small = RecordsOfEveryForm();
    const ev::FrameRecords large = ChangingRecords();
    ASSERT_LT(std::accumulate(small.begin(), small.end(), size_t{0},
                              [](size_t sum, const auto& each) { return sum + each.second.size(); }),
              size_t{32'768});
    const QString folder = ScratchPath("spill");
    ASSERT_TRUE(QDir().mkpath(folder));
    ev::RecordFiles files([&](int acquisition) { return folder + QString("/EV_%1.tmp").arg(acquisition); });
    const auto slotsOf = [](const ev::FrameRecords& records) {
        ev::SlotRecords bySlot(3 * ev::kGroupRows);
        for (const auto& [item, list] : records) {
            bySlot.Add(static_cast<size_t>(item.Slot()), list);
        }
        return bySlot;
    };
    files.Write(1, slotsOf(large));
    files.Write(2, slotsOf(small));
    files.Write(3, slotsOf(large));
    files.Write(3, slotsOf(small));
    for (const int acquisition : {1, 2, 3}) {
        EXPECT_TRUE(files.Wait(acquisition)) << acquisition;
    }
    EXPECT_TRUE(FileBytes(files.PathOf(1)) == ev::EncodeCompactSpill(large, 3));
    for (const int acquisition : {2, 3}) {
        EXPECT_TRUE(FileBytes(files.PathOf(acquisition)) == ev::EncodeCompactSpill(small, 3)) << acquisition;
    }
}

TEST(SpillFile, AColumnWhoseFractionsOutgrowAByteAtABlocksFirstRecordComesBackExactly) {
    // 256 fractions over the first two blocks of 512 records, and a new one at the first record of the third: its
    // indices then take two bytes each from there on.
    ev::FrameRecords records;
    for (int record = 0; record < 3 * 512; ++record) {
        const double fraction = record < 1'024 ? (record % 256) / 512.0 : 0.999;
        records[{1, 4}].push_back({.value = record + fraction, .acqNumber = 2, .pass = 1});
    }
    const auto decoded = ev::DecodeSpillFrame(ev::EncodeCompactSpill(records, 3), 3, 2);
    ASSERT_TRUE(decoded);
    EXPECT_TRUE(ev::EncodeSpill(*decoded, 3) == ev::EncodeSpill(records, 3));
}

TEST(SpillFile, ADamagedCompactFileIsRefused) {
    // A small file, whose lists are packed together, and a large one, whose lists are packed each on its own.
    ev::FrameRecords large = AwkwardRecords();
    large[{2, 0}] = ev::Records(large.Of({1, 2}).begin(), large.Of({1, 2}).end());
    for (const QByteArray& compact : {ev::EncodeCompactSpill(AwkwardRecords(), 3), ev::EncodeCompactSpill(large, 3)}) {
        for (int size = 0; size < compact.size(); size += 1 + size / 8) {
            EXPECT_FALSE(ev::DecodeSpillFrame(compact.left(size), 3, 3)) << size;
            EXPECT_FALSE(ev::DecodeSpill(compact.left(size), 3, {1, 2}, 3)) << size;
        }
        EXPECT_FALSE(ev::DecodeSpillFrame(compact + '\0', 3, 3));
        EXPECT_FALSE(ev::DecodeSpillFrame(compact, 2, 3));
        // Bytes changed here and there: whatever is read takes at least a byte of the file a record, so that no file
        // can make the reader take more memory than that.
        std::mt19937 random(3);
        for (int round = 0; round < 300; ++round) {
            QByteArray changed = compact;
            const auto at = static_cast<int>(random() % static_cast<uint32_t>(compact.size()));
            changed[at] = static_cast<char>(changed[at] ^ (1 + random() % 255));
            size_t records = 0;
            for (const auto& [item, list] : ev::DecodeSpillFrame(changed, 3, 3).value_or(ev::FrameRecords())) {
                records += list.size();
            }
            EXPECT_LE(records, static_cast<size_t>(compact.size())) << at;
        }
    }
    // A list that claims more records than its bytes can hold.
    QByteArray more = ListsPackedApart();
    more[8 + 4 + 4 + 4 + 3] = '\x7F';
    EXPECT_FALSE(ev::DecodeSpillFrame(more, 3, 4));
}

/// The file in chunks of the records, each list cut at `cut` records, its chunks written in the order of `order`
/// (places from the last chunk back, and slots interleaved); `listCount` for its head, if given.
QByteArray InChunks(const ev::FrameRecords& records, size_t cut, std::optional<uint32_t> listCount = std::nullopt) {
    struct Chunk {
        ev::ItemRef item;
        uint32_t place;
        std::span<const ev::EVAcqRecord> records;
    };
    std::vector<Chunk> chunks;
    for (auto&& [item, list] : records) {
        uint32_t place = 0;
        for (size_t at = 0; at < list.size(); at += cut) {
            chunks.push_back({item, place++, std::span(list).subspan(at, std::min(cut, list.size() - at))});
        }
    }
    std::ranges::sort(chunks, std::greater(), [](const Chunk& chunk) { return chunk.place; });
    std::vector<char> file;
    ev::PutChunkedSpillHead(3, listCount.value_or(static_cast<uint32_t>(chunks.size())), file);
    for (const Chunk& chunk : chunks) {
        EXPECT_TRUE(ev::CodeSpillChunk(chunk.item, chunk.place, chunk.records, file));
    }
    return QByteArray(file.data(), static_cast<int>(file.size()));
}

TEST(SpillFile, AFileInChunksGivesBackEveryRecordInTheOrderOfItsPlaces) {
    const std::pair<ev::FrameRecords, int> cases[] = {{AwkwardRecords(), 3}, {ChangingRecords(), 2}};
    for (const auto& [records, acquisition] : cases) {
        for (const size_t cut : {size_t{1'000}, size_t{65'536}, size_t{1} << 30}) {
            const QByteArray file = InChunks(records, cut);
            ASSERT_TRUE(ev::IsCompactSpill(file));
            const auto decoded = ev::DecodeSpillFrame(file, 3, acquisition);
            ASSERT_TRUE(decoded) << cut;
            EXPECT_TRUE(ev::EncodeSpill(*decoded, 3) == ev::EncodeSpill(records, 3)) << cut;
            for (auto&& [item, list] : records) {
                const auto one = ev::DecodeSpill(file, 3, item, acquisition);
                ASSERT_TRUE(one);
                ASSERT_EQ(one->size(), list.size());
                EXPECT_EQ(std::memcmp(one->data(), list.data(), list.size() * sizeof(ev::EVAcqRecord)), 0) << cut;
            }
        }
    }
}

TEST(SpillFile, AFileInChunksWithAPlaceMissingOrTwiceIsRefused) {
    const ev::FrameRecords records = AwkwardRecords();
    const QByteArray whole = InChunks(records, 1'000);
    // One list fewer than the file has: its last list, the first place of each slot, is then missing.
    const QByteArray lastCut = whole.left(whole.size() - 1);
    const auto countOf = [&](const QByteArray& file) {
        return qFromLittleEndian<uint32_t>(file.constData() + ev::ChunkedSpillListCountAt());
    };
    QByteArray fewer = whole;
    qToLittleEndian<uint32_t>(countOf(whole) - 1, fewer.data() + ev::ChunkedSpillListCountAt());
    EXPECT_FALSE(ev::DecodeSpillFrame(fewer, 3, 3));
    EXPECT_FALSE(ev::DecodeSpillFrame(lastCut, 3, 3));
    // The same place twice: a list's head names the place of the one before it.
    QByteArray twice = whole;
    const int firstPlace = static_cast<int>(ev::ChunkedSpillListCountAt()) + 4 + 4;
    qToLittleEndian<uint32_t>(qFromLittleEndian<uint32_t>(whole.constData() + firstPlace) - 1,
                              twice.data() + firstPlace);
    EXPECT_FALSE(ev::DecodeSpillFrame(twice, 3, 3));
}

// A slot's room is taken once for all its chunks, from what their heads claim; a file that claims far more records
// than it holds must be refused, not make the reader ask for that room.
TEST(SpillFile, AFileInChunksThatClaimsMoreRecordsThanItHoldsIsRefused) {
    constexpr uint32_t kLists = 200;
    constexpr uint64_t kClaimed = 1'900'000'000;
    std::vector<char> file;
    ev::PutChunkedSpillHead(3, kLists, file);
    const auto put = [&file]<typename Word>(Word word) {
        char bytes[sizeof(Word)];
        qToLittleEndian(word, bytes);
        file.insert(file.end(), bytes, bytes + sizeof(Word));
    };
    for (uint32_t place = 0; place < kLists; ++place) {
        // Slot 0, its place, the claimed count, packed, the claimed raw bytes, and four stored bytes.
        put(uint32_t{0});
        put(place);
        put(static_cast<uint32_t>(kClaimed));
        put(uint32_t{1});
        put(kClaimed);
        put(uint64_t{4});
        put(uint32_t{0xDEADBEEF});
    }
    const QByteArray bytes(file.data(), static_cast<int>(file.size()));
    EXPECT_FALSE(ev::DecodeSpillFrame(bytes, 3, 3));
    EXPECT_FALSE(ev::DecodeSpill(bytes, 3, ev::ItemRef::OfSlot(0), 3));
}

namespace {

/// Doubles at the edges of a split into whole part and fraction: zero, the subnormals, just below and at one, every
/// width of fraction from one bit to 52, and just below 2^52; some whole, some negative.
ev::Records RecordsAtTheEdgesOfASplit() {
    std::vector<double> edges = {0.0,
                                 5e-324,
                                 std::bit_cast<double>(uint64_t{0x000F'FFFF'FFFF'FFFF}),
                                 0x1p-1022,
                                 std::nextafter(1.0, 0.0),
                                 1.0,
                                 std::nextafter(1.0, 2.0),
                                 0.1,
                                 0x1p51 + 0.5,
                                 std::nextafter(0x1p52, 0.0),
                                 -0.75,
                                 -3.0,
                                 7.0};
    for (int bits = 1; bits <= 52; ++bits) {
        // The lowest bit of the mantissa is then worth 2^-bits.
        edges.push_back(std::ldexp(1.0, 52 - bits) + std::ldexp(1.0, -bits));
        edges.push_back(std::ldexp(3.0, 51 - bits) - std::ldexp(1.0, -bits));
    }
    ev::Records records;
    for (size_t at = 0; at < edges.size(); ++at) {
        // Each column its own mix, so that none is a multiple of the positions or the same as another.
        const double edge = edges[at];
        records.push_back({.anchor = edge,
                           .value = edges[(at + 7) % edges.size()],
                           .acqNumber = 5,
                           .packetIndex = static_cast<int32_t>(at),
                           .startSample = edges[(at * 5) % edges.size()],
                           .endSample = edges[(at * 5 + 1) % edges.size()] + 1,
                           .startLevel = edge * 1000,
                           .pass = 1});
    }
    return records;
}

}  // namespace

TEST(SpillFile, ValuesAtTheEdgesOfASplitAreCodedAsTheyAlwaysHaveBeen) {
    const ev::Records records = RecordsAtTheEdgesOfASplit();
    std::vector<char> chunk;
    ASSERT_TRUE(ev::CodeSpillChunk({1, 4}, 0, records, chunk));
    std::vector<char> file;
    ev::PutChunkedSpillHead(3, 1, file);
    file.insert(file.end(), chunk.begin(), chunk.end());
    const auto decoded = ev::DecodeSpill(QByteArray(file.data(), static_cast<int>(file.size())), 3, {1, 4}, 5);
    ASSERT_TRUE(decoded);
    ASSERT_EQ(decoded->size(), records.size());
    EXPECT_EQ(std::memcmp(decoded->data(), records.data(), records.size() * sizeof(ev::EVAcqRecord)), 0);
    const QByteArray lists = Unpacked(ev::EncodeCompactSpill(ev::FrameRecords{{{1, 4}, records}}, 3)).second;
    ASSERT_FALSE(lists.isEmpty());
    EXPECT_EQ(QCryptographicHash::hash(lists, QCryptographicHash::Sha256).toHex().toStdString(),
              "fb66a887265b169817b90784688bbdb9a9ce52e52b7aae9d85a6e6dfaac4c7ad");
}

TEST(SpillFile, ACallerToldOfTheRecordsAsTheyAreCodedSeesEachOnceInOrderAndTheBytesStayTheSame) {
    // Lengths about a block and about a stretch, none of them a multiple of either but some.
    const ev::FrameRecords changing = ChangingRecords();
    const std::span<const ev::EVAcqRecord> source = changing.Of({1, 0});
    for (const size_t length : {size_t{1}, size_t{2}, size_t{511}, size_t{512}, size_t{513}, size_t{16'384},
                                size_t{16'385}, size_t{3 * 16'384 + 7}, source.size()}) {
        const ev::Records records(source.begin(), source.begin() + static_cast<ptrdiff_t>(length));
        std::vector<char> plain;
        ASSERT_TRUE(ev::CodeSpillChunk({1, 0}, 2, records, plain));
        // Made with another acquisition's number, set as the coder comes to them.
        ev::Records renumbered = records;
        for (ev::EVAcqRecord& record : renumbered) {
            record.acqNumber = 9;
        }
        size_t told = 0;
        bool inOrder = true;
        size_t longestRun = 0;
        const ev::SpillBlockVisitor visit = [&](size_t at, size_t count) {
            inOrder = inOrder && at == told && count > 0;
            told = at + count;
            longestRun = std::max(longestRun, count);
            for (size_t each = at; each < at + count && each < renumbered.size(); ++each) {
                renumbered[each].acqNumber = records[each].acqNumber;
            }
        };
        std::vector<char> visited;
        ASSERT_TRUE(ev::CodeSpillChunk({1, 0}, 2, renumbered, visited, &visit)) << length;
        EXPECT_TRUE(inOrder) << length;
        EXPECT_EQ(told, length);
        EXPECT_LE(longestRun, 512u);
        EXPECT_EQ(visited, plain) << length;
    }
}
