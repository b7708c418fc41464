#include <gmock/gmock.h>

#include <atomic>
#include <future>
#include <mutex>
#include <set>
#include <thread>

#include <QLibrary>

#include "analysis/decode/la_decode_handler.h"
#include "analysis/decode/report_transport.h"
#include "tests/analysis/decode/plugin_folder.h"
#include "tests/analysis/decode/probe_plugin.h"
#include "tests/support/wait_until.h"

using testing::ElementsAre;

namespace {

constexpr uint64_t kRate = 500'000'000;
constexpr int64_t kPs = 2000;

class Handler : public testing::Test {
protected:
    Handler() {
        wave->Append(0, 0x8001);
        wave->Append(7 * kPs, 0x0002);
        wave->Append(100 * kPs, 0x0002);
    }

    void Bind(ProbeMode mode, const QString& probe = "ProbeSink") {
        const uint32_t settings[kOvSettingsEntries] = {mode};
        handler.SetDecodeName("Bus", ProbeFile(probe), "spi");
        handler.SetDecodeData(0, 0, settings, nullptr, 0, false);
        handler.SetWaveData(wave.get(), false, kRate, 0);
    }

    bool Decode(ProbeMode mode, const QString& probe = "ProbeSink") {
        Bind(mode, probe);
        return handler.StartDecode(nullptr, true);
    }

    QStringList TempFiles() const { return QDir(tempFolder).entryList(QDir::Files); }

    const QString tempFolder = ScratchPath("Temp") + '/';
    std::unique_ptr<WFM_LIST> wave = std::make_unique<WFM_LIST>();
    LaDecodeHandler handler{ScratchPath(), tempFolder, nullptr};
};

TEST_F(Handler, PluginSeesEveryEntryTheLastIncluded) {
    ASSERT_TRUE(Decode(kProbeEcho));
    ASSERT_EQ(handler.GetEVPSize(), 3u);
    EXPECT_THAT(std::vector(handler.GetEVPBoundary(), handler.GetEVPBoundary() + 3), ElementsAre(0, 7, 100));
    EXPECT_THAT(std::vector(handler.GetEVPData(), handler.GetEVPData() + 3), ElementsAre(0x8001, 2, 2));
    EXPECT_EQ(handler.GetDecodeSetting().lastSample, 100);
    EXPECT_EQ(handler.GetTimestamp(1), 7 * kPs);
    EXPECT_EQ(handler.GetTimestamp(3), 0);
}

TEST_F(Handler, BothTransportsGiveTheSameTableAndLeaveNothingBehind) {
    for (const QString probe : {"ProbeSink", "ProbeShared"}) {
        ASSERT_TRUE(Decode(kProbeGroups, probe));
        const LaDecodeReport& report = *handler.GetDecodeTable();
        ASSERT_EQ(report.rowCount(), 2);
        ASSERT_EQ(report.columnCount(), 3);
        EXPECT_EQ(report.index(0, 0).data().toString(), "20 ns");
        EXPECT_EQ(report.index(0, 2).data().toString(), "first");
        EXPECT_EQ(report.index(1, 2).data().toString(), "last");
        EXPECT_TRUE(TempFiles().isEmpty()) << "a short report stays in memory";
        EXPECT_FALSE(QFile::exists(QString("/dev/shm/") + handler.GetDecodeSetting().mappingName));

        handler.ClearDecodeData();
        EXPECT_EQ(report.rowCount(), 0);
        EXPECT_TRUE(TempFiles().isEmpty());
    }
}

// Lines from the sink stay in memory up to the limit; past it they go to a file, whole and in order, which goes with
// the text. A long one goes there in many pieces while the lines still come, and the transport takes another report
// once cleared, even one cleared before it was read.
TEST_F(Handler, ALongReportGoesToAFileWhole) {
    struct Case {
        int limit;
        int lines;
    };
    for (const auto [limit, lines] : {Case{1000, 5000}, Case{100'000, 5000}, Case{1000, 300'000}}) {
        ReportTransport transport(tempFolder, limit);
        std::string expected;
        const auto write = [&, lines = lines] {
            for (int line = 0; line < lines; ++line) {
                const std::string text = std::to_string(line) + ";row of the report " + std::to_string(line % 7) + "\n";
                transport.AppendToFile(text);
                expected += text;
            }
            transport.FinishFile();
            expected += '\0';
        };
        write();
        const std::string_view text = transport.MapFile();
        EXPECT_EQ(std::string(text), expected) << limit << ' ' << lines;
        // Read through, as the report's index reads it, and then read again from the file.
        transport.LetReadPagesGo();
        EXPECT_EQ(std::string(text), expected) << limit << ' ' << lines << " after its pages went";
        EXPECT_EQ(TempFiles().size(), expected.size() > size_t(limit) ? 1 : 0) << limit;
        transport.Clear();
        EXPECT_TRUE(TempFiles().isEmpty());
        // Dropped unread, then written again.
        write();
        transport.Clear();
        EXPECT_TRUE(TempFiles().isEmpty());
        EXPECT_EQ(std::string(transport.MapFile()), "");
        expected.clear();
        write();
        EXPECT_EQ(std::string(transport.MapFile()), expected) << limit << ' ' << lines << " again";
        transport.Clear();
        EXPECT_TRUE(TempFiles().isEmpty());
    }
}

// The rows of a report that went to its file are found as it is written, and are those that the table finds in the
// text: a row across pieces, a null within a line that ends the text there, a last line with or without its end, a
// line longer than a piece. A report that stays in memory has none found.
TEST_F(Handler, TheRowsFoundAsAReportIsWrittenAreThoseOfItsText) {
    struct Case {
        const char* name;
        int limit;
        std::vector<std::string> lines;
    };
    std::vector<std::string> many;
    for (int line = 0; line < 40'000; ++line)
        many.push_back(std::to_string(line) + ";row " + std::string(size_t(line % 23), 'x') + "\n");
    std::vector<std::string> nullInside = many;
    nullInside[20'000] = std::string("20000;cut") + '\0' + "here\nand more\n";
    std::vector<std::string> unended = many;
    unended.push_back("last row, no end");
    const std::vector<std::string> longLine = {"title\n", "1;a\n", std::string(700'000, 'y') + "\n", "2;b\n"};
    const std::vector<std::string> endsAtNull = {"title\n", "1;a\n", "2;b\n", std::string(1, '\0'), "3;c\n"};
    const Case cases[] = {
        {"many", 1000, many},          {"null inside", 1000, nullInside}, {"unended", 1000, unended},
        {"long line", 1000, longLine}, {"ends at a null", 4, endsAtNull}, {"in memory", 1 << 24, many},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        ReportTransport transport(tempFolder, test.limit);
        for (const std::string& line : test.lines)
            transport.AppendToFile(line);
        transport.FinishFile();
        const std::string_view text = transport.MapFile();
        std::optional<ReportTransport::RowStarts> rows = transport.TakeRowStarts();
        LaDecodeReport scanned;
        scanned.LoadReport(text, false, kPs, 0);
        if (test.limit > 1'000'000) {
            EXPECT_FALSE(rows);
            continue;
        }
        ASSERT_TRUE(rows);
        EXPECT_EQ(rows->textBytes, text.find('\0'));
        LaDecodeReport given;
        given.LoadReport(text.substr(0, rows->textBytes), false, kPs, 0, &rows->starts);
        ASSERT_EQ(given.rowCount(), scanned.rowCount());
        EXPECT_GT(given.rowCount(), 1);
        for (int row = 0; row < scanned.rowCount(); ++row) {
            ASSERT_EQ(given.index(row, 0).data(LaDecodeReport::kPositionRole),
                      scanned.index(row, 0).data(LaDecodeReport::kPositionRole))
                << row;
            ASSERT_EQ(given.index(row, 1).data().toString(), scanned.index(row, 1).data().toString()) << row;
        }
        transport.Clear();
    }
}

// A plug-in whose labels need nothing but their arguments lets its result go as soon as the host has copied the items,
// and the host still labels them and reads their report.
TEST_F(Handler, APluginWhoseLabelsNeedOnlyTheirArgumentsLetsItsResultGoOnceCopied) {
    const auto held = reinterpret_cast<int (*)()>(QLibrary::resolve(ProbeFile("ProbePure"), "ProbeResultHeld"));
    ASSERT_NE(held, nullptr);
    ASSERT_TRUE(Decode(kProbeGroups, "ProbePure"));
    EXPECT_EQ(held(), 0);
    QString text;
    ASSERT_TRUE(handler.GetDecodeData(0, text));
    EXPECT_EQ(text, "c1-31");
    EXPECT_EQ(handler.GetEVPSize(), 39u);
    EXPECT_EQ(handler.GetDecodeTable()->rowCount(), 2);
}

TEST_F(Handler, ItemsAtOnePositionFormGroupsOfAtMost31) {
    ASSERT_TRUE(Decode(kProbeGroups));
    ASSERT_EQ(handler.GetDecodeInfoCnt(), 39);
    const DECODE_PROCESS_DATA* info = handler.GetDecodeInfo();
    for (int i = 0; i < 35; ++i)
        EXPECT_EQ(info[i].groupSize, i < 31 ? 31 : 4);
    EXPECT_TRUE(info[35].idle);
    EXPECT_FALSE(info[36].idle);

    LA_DECODE_DATA item;
    ASSERT_TRUE(handler.GetDecodeData(31, item));
    EXPECT_EQ(item.text, "c32-35");
    EXPECT_EQ(item.time, 10);
    EXPECT_EQ(item.textColour, 0xFFFFFFu);
    EXPECT_EQ(item.backColour, 0x123456u);
    EXPECT_EQ(handler.GetDecodeData_Reduced(38), "38");
    EXPECT_FALSE(handler.GetDecodeData(39, item));

    QStringList texts;
    for (const LA_DECODE_DATA& group : *handler.DecodeDataCvt(25 * kPs, 35 * kPs))
        texts << group.text;
    EXPECT_THAT(texts, ElementsAre("c0", "c36-37", "c38"));
}

TEST_F(Handler, LastItemEndsWithTheWaveEvenAfterTheWaveIsGone) {
    ASSERT_TRUE(Decode(kProbeGroups));
    wave.reset();

    std::vector<std::pair<int64_t, int64_t>> spans;
    DECODE_DATA_LITE entry;
    while (handler.GetDecodeGetNextText(&entry))
        spans.emplace_back(entry.start / kPs, entry.end / kPs);
    using Span = std::pair<int64_t, int64_t>;
    EXPECT_THAT(spans, ElementsAre(Span(10, 10), Span(10, 20), Span(20, 30), Span(30, 40), Span(40, 100)));
    EXPECT_STREQ(entry.text, "c38");

    uint32_t index = 0;
    uint64_t end = 0;
    LA_DECODE_DATA item;
    ASSERT_TRUE(handler.GetDecodeFast(index, 39, 31 * kPs, item, end, false));
    EXPECT_EQ(item.text, "c38");
    EXPECT_EQ(end, uint64_t(100 * kPs));
    EXPECT_EQ(index, 39u);
}

TEST_F(Handler, SearchesByTimeAndText) {
    ASSERT_TRUE(Decode(kProbeGroups));
    uint32_t first = 0;
    uint32_t last = 0;
    ASSERT_TRUE(handler.GetDecodeCvtRange(35 * kPs, 90 * kPs, &first, &last));
    EXPECT_EQ(std::pair(first, last), std::pair(36u, 39u));

    uint32_t back = 35;
    handler.SeekBackOneIndex(back);
    EXPECT_EQ(back, 0u);

    int index = 0;
    bool found = false;
    EXPECT_EQ(handler.FindTextBoundary(10 * kPs, true, "c3", index, found), 30 * kPs);
    EXPECT_EQ(index, 36);
    EXPECT_EQ(handler.FindTextBoundary(30 * kPs, false, "c1", index, found), 10 * kPs);
    EXPECT_EQ(index, 0);
    EXPECT_EQ(handler.FindTextBoundary(0, true, "C", index, found), -1);
    EXPECT_FALSE(found);
}

TEST_F(Handler, FailsWithoutPluginWaveOrResultArrays) {
    EXPECT_FALSE(Decode(kProbeEcho, "Missing"));
    EXPECT_FALSE(handler.IsBound());
    EXPECT_FALSE(handler.ConfigDialog(nullptr, false));

    EXPECT_FALSE(Decode(kProbeNullResult, "ProbeShared"));
    EXPECT_EQ(handler.GetEVPSize(), 0u);
    EXPECT_FALSE(handler.IsDecodeReady());
    EXPECT_EQ(handler.GetDecodeTable(), nullptr);
    EXPECT_FALSE(QFile::exists(QString("/dev/shm/") + handler.GetDecodeSetting().mappingName));

    wave->ResetLists();
    EXPECT_FALSE(Decode(kProbeEcho));
    EXPECT_TRUE(handler.IsDecodeReady());
    EXPECT_FALSE(handler.PreCheckDecodeData());
}

TEST_F(Handler, StopDecodeWaitsAndDropsTheResult) {
    Bind(kProbeUntilStopped);
    auto decoded = std::async([&] { return handler.StartDecode(&LaDecodeHandler::m_fForceStop, true); });
    ASSERT_TRUE(WaitUntil([&] { return handler.IsDecodeProcessing(); }));
    handler.StopDecode();
    EXPECT_FALSE(handler.IsDecodeProcessing());
    EXPECT_FALSE(decoded.get());
    EXPECT_FALSE(handler.IsDecodeReady());
    EXPECT_TRUE(Decode(kProbeEcho));
}

// A decode that is lent threads reads a long report on one of them while its own thread labels the items, and gives
// the table and the items that it gives on its own. A stop raised meanwhile drops the report with the items.
TEST_F(Handler, ALongDecodeReadsItsReportOnALentThread) {
    wave->ResetLists();
    constexpr uint64_t kEntries = 20'000;
    for (uint64_t i = 0; i < kEntries; ++i)
        wave->Append(i * kPs, uint16_t(i % 3));
    const auto table = [&] {
        std::vector<QString> cells;
        const LaDecodeReport& report = *handler.GetDecodeTable();
        for (int row = 0; row < report.rowCount(); ++row)
            for (int column = 0; column < report.columnCount(); ++column)
                cells.push_back(report.index(row, column).data().toString());
        return cells;
    };
    ASSERT_TRUE(Decode(kProbeEcho));
    const std::vector<QString> alone = table();
    ASSERT_FALSE(alone.empty());
    const std::vector<int64_t> positions(handler.GetEVPBoundary(), handler.GetEVPBoundary() + handler.GetEVPSize());

    uint32_t stop = 0;
    bool stopAfterPiece = false;
    std::set<std::thread::id> pieceThreads;
    std::set<std::thread::id> alongsideThreads;
    handler.SetWorkers(
        {4, [&](size_t count, const std::function<void(size_t)>& piece, const std::function<void()>& alongside) {
             std::thread lent([&] {
                 for (size_t index = 0; index < count; ++index)
                     piece(index);
                 pieceThreads.insert(std::this_thread::get_id());
                 if (stopAfterPiece)
                     std::atomic_ref(stop).store(1);
             });
             lent.join();
             if (alongside) {
                 alongsideThreads.insert(std::this_thread::get_id());
                 alongside();
             }
         }});
    Bind(kProbeEcho);
    ASSERT_TRUE(handler.StartDecode(&stop, true));
    EXPECT_EQ(table(), alone);
    EXPECT_EQ(std::vector(handler.GetEVPBoundary(), handler.GetEVPBoundary() + handler.GetEVPSize()), positions);
    EXPECT_TRUE(handler.PreCheckDecodeData());
    EXPECT_FALSE(pieceThreads.contains(std::this_thread::get_id()));
    EXPECT_EQ(alongsideThreads, std::set{std::this_thread::get_id()});

    stopAfterPiece = true;
    EXPECT_FALSE(handler.StartDecode(&stop, true));
    EXPECT_EQ(handler.GetDecodeTable()->rowCount(), 0);
    EXPECT_FALSE(handler.IsDecodeReady());
    EXPECT_EQ(handler.GetEVPSize(), 0u);
}

// The owner's work on the items is given those that the decode publishes: beside the labels, on a lent thread, for a
// plug-in whose labels need only their arguments, and after the labels, on the calling thread, for any other.
TEST_F(Handler, TheOwnersWorkBesideTheLabelsGetsThePublishedItems) {
    wave->ResetLists();
    for (uint64_t i = 0; i < 20'000; ++i)
        wave->Append(i * kPs, uint16_t(i % 5));
    for (const auto& [probe, beside] : {std::pair{"ProbePure", true}, std::pair{"ProbeSink", false}}) {
        SCOPED_TRACE(probe);
        std::set<std::thread::id> lentThreads;
        std::mutex lentLock;
        handler.SetWorkers(
            {4, [&](size_t count, const std::function<void(size_t)>& piece, const std::function<void()>& alongside) {
                 std::thread lent([&] {
                     {
                         const std::lock_guard lock(lentLock);
                         lentThreads.insert(std::this_thread::get_id());
                     }
                     for (size_t index = 0; index < count; ++index)
                         piece(index);
                 });
                 if (alongside)
                     alongside();
                 lent.join();
             }});
        std::vector<int64_t> positions;
        std::vector<uint32_t> codes;
        std::thread::id workThread;
        handler.SetBesideLabels([&](std::span<const int64_t> givenPositions, std::span<const uint32_t> givenCodes) {
            positions.assign(givenPositions.begin(), givenPositions.end());
            codes.assign(givenCodes.begin(), givenCodes.end());
            workThread = std::this_thread::get_id();
        });
        ASSERT_TRUE(Decode(kProbeEcho, probe));
        ASSERT_EQ(handler.GetEVPSize(), 20'000u);
        EXPECT_EQ(positions, std::vector(handler.GetEVPBoundary(), handler.GetEVPBoundary() + handler.GetEVPSize()));
        EXPECT_EQ(codes, std::vector(handler.GetEVPData(), handler.GetEVPData() + handler.GetEVPSize()));
        EXPECT_EQ(lentThreads.contains(workThread), beside);
        EXPECT_EQ(workThread == std::this_thread::get_id(), !beside);
        handler.SetBesideLabels({});
    }
}

TEST_F(Handler, DecodesOnSeveralThreadsTakeTurns) {
    const auto run = [&](uint16_t word) {
        WFM_LIST own;
        for (uint64_t i = 0; i < 200; ++i)
            own.Append(i * kPs, word);
        LaDecodeHandler other(ScratchPath(), tempFolder, nullptr);
        other.SetDecodeName("Bus", ProbeFile("ProbeSink"), "spi");
        other.SetWaveData(&own, false, kRate, 0);
        int sound = 0;
        for (int round = 0; round < 200; ++round)
            sound += other.StartDecode(nullptr, true) &&
                     std::count(other.GetEVPData(), other.GetEVPData() + 200, word) == 200;
        return sound;
    };
    auto first = std::async(std::launch::async, run, 1);
    EXPECT_EQ(run(2), 200);
    EXPECT_EQ(first.get(), 200);
}

TEST_F(Handler, SdioQuickSetNeedsNoPlugin) {
    DECODE_QUICKSET values{};
    ASSERT_TRUE(handler.GetDecodeQuickSet("sdio", &values));
    EXPECT_EQ(values.channelCount, 6u);
    EXPECT_EQ(values.quickValue1, 800u);
    EXPECT_FALSE(handler.GetDecodeQuickSet("CAN", &values));
}

}  // namespace
