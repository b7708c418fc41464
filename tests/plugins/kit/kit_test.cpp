#include <gmock/gmock.h>

#include <algorithm>
#include <limits>
#include <random>
#include <thread>

#include <QDir>

#include "platform/shared_memory.h"
#include "plugins/kit/change_reader.h"
#include "plugins/kit/decoder_plugin.h"
#include "plugins/kit/default_report.h"
#include "plugins/kit/host_messages.h"
#include "plugins/kit/item_store.h"
#include "plugins/kit/palette.h"
#include "plugins/kit/report_writer.h"
#include "plugins/kit/value_format.h"
#include "tests/support/test_files.h"

using namespace kit;
using testing::ElementsAre;

namespace {

TEST(FormatValue, WritesEveryMode) {
    using enum ValueMode;
    const std::tuple<uint32_t, uint32_t, ValueMode, int, const char*> cases[] = {
        {0, 0x1F3, Hexadecimal, 9, "1F3"},   {0, 0x1F3, Hexadecimal, 16, "01F3"},
        {0, 0x1F3, Hexadecimal, 6, "33"},    {0, ~0u, Hexadecimal, 40, "FFFFFFFF"},
        {0, 300, Decimal, 4, "300"},         {0, 9, Octal, 7, "011"},
        {0, 5, Binary, 4, "0101"},           {0, 0x41, Character, 8, "'A'"},
        {0, 0x80, Character, 8, "<80h>"},    {0, 32, Character, 8, "<Space>"},
        {0, 31, Character, 8, "<US>"},       {0, 127, Character, 8, "<DEL>"},
        {kOvFlagToGray, 2, Decimal, 8, "3"}, {kOvFlagFromGray, 0b1100, Decimal, 8, "8"},
        {0, 1, ValueMode(5), 8, ""},
    };
    for (const auto& [flags, value, mode, bits, text] : cases) {
        EXPECT_EQ(FormatValue(flags, value, mode, bits), text);
        EXPECT_EQ(FormatWide(flags, value, mode, std::min(bits, 32)), FormatValue(flags, value, mode, bits));
    }
}

TEST(FormatValue, WritesAFieldOfMoreThan32BitsWhole) {
    using enum ValueMode;
    // Gray 11 followed by 32 zeros is binary 1 followed by 32 zeros.
    const std::tuple<uint32_t, uint64_t, ValueMode, int, const char*> cases[] = {
        {0, 0x1'4B49'61F1, Hexadecimal, 33, "14B4961F1"},
        {0, ~uint64_t{0}, Hexadecimal, 35, "7FFFFFFFF"},
        {0, 0x1'0000'0001, Binary, 33, "100000000000000000000000000000001"},
        {0, ~uint64_t{0}, Decimal, 64, "18446744073709551615"},
        {kOvFlagFromGray, 0x1'8000'0000, Decimal, 33, "4294967296"},
        {kOvFlagToGray, 0x1'0000'0000, Hexadecimal, 33, "180000000"},
    };
    for (const auto& [flags, value, mode, bits, text] : cases)
        EXPECT_EQ(FormatWide(flags, value, mode, bits), text);
}

TEST(ReportWriter, PublishesEscapedRowsInSharedMemory) {
    _PLUGINCFG context{};
    const QByteArray name = "OsqKitTest" + QByteArray::number(QCoreApplication::applicationPid());
    qstrcpy(context.mappingName, name.constData());
    ReportWriter writer(context);
    writer.SetColor(4, 0x0000FF, 0xABCDEF);
    writer.SetColumnTitle(0, "A");
    writer.SetColumnTitle(1, "B");
    EXPECT_FALSE(writer.SetColumnColor(1, 5));
    EXPECT_TRUE(writer.SetColumnColor(1, 4));
    EXPECT_FALSE(writer.SetColumnName(2, "no such column"));
    writer.BeginRow(-7);
    writer.SetColumnName(1, "\"\\\t\xE9");
    writer.WriteRow();
    writer.WriteRow();
    EXPECT_FALSE(writer.SetColumnName(0, std::string(300, 'x')));
    ASSERT_TRUE(writer.Close());

    EXPECT_EQ(platform::TakeSharedMemory(name).value_or(""),
              "||000000FFFFFF" + QByteArray(48, '0') + "0000FFABCDEF||Clock,A,B\r\n" +
                  R"(|@0123AB|@-7," ","\"\\..")"
                  "\r\n" +
                  R"(|@0123AB|@-7,")" + QByteArray(255, 'x') + "\",\" \"\r\n" + '\0');
}

std::vector<std::string> sunk;
std::vector<std::pair<int64_t, std::string>> sunkRows;

uint8_t SinkLines(const char* bytes, int length) {
    if (bytes != nullptr)
        sunk.emplace_back(bytes, size_t(length));
    return 0;
}

uint8_t SinkRow(void*, int64_t time, const char* bytes, int length) {
    if (bytes != nullptr)
        sunkRows.emplace_back(time, std::string(bytes, size_t(length)));
    return 0;
}

// Rows made aside reach each kind of host as they would one by one: a host that takes lines gets whole ones, many a
// call but a few tens of kilobytes at most unless a line alone is longer; a live host gets each row with its time.
TEST(ReportWriter, WritesRowsMadeAsideAsItWouldWriteThemOneByOne) {
    std::string lines;
    std::vector<int64_t> positions;
    std::vector<uint32_t> ends;
    for (int row = 0; row < 20'000; ++row) {
        const std::string text = row == 7'000 ? std::string(100'000, 'x') : "Row " + std::to_string(row);
        const ReportWriter::Cell cell{row % 4, text};
        ReportWriter::AppendRow(lines, 3 * row, std::span(&cell, 1));
        positions.push_back(3 * row);
        ends.push_back(uint32_t(lines.size()));
    }
    const QByteArray name = "OsqKitLines" + QByteArray::number(QCoreApplication::applicationPid());
    // The rows written one by one, and then in one call, to each kind of host.
    const auto write = [&](_PLUGINCFG& context, bool oneByOne) {
        ReportWriter writer(context);
        writer.SetColumnTitle(0, "Information");
        if (oneByOne) {
            size_t begin = 0;
            for (size_t row = 0; row < ends.size(); ++row) {
                writer.WriteLine(positions[row], std::string_view(lines).substr(begin, ends[row] - begin));
                begin = ends[row];
            }
        } else {
            writer.WriteLines(lines, positions, ends);
        }
        EXPECT_TRUE(writer.Close());
    };
    for (const bool oneByOne : {true, false}) {
        SCOPED_TRACE(oneByOne ? "one by one" : "made aside");
        sunk.clear();
        sunkRows.clear();
        _PLUGINCFG lineHost{.reportLineSink = SinkLines};
        write(lineHost, oneByOne);
        _PLUGINCFG liveHost{.liveRowSink = SinkRow, .liveUserData = &sunkRows};
        write(liveHost, oneByOne);
        _PLUGINCFG sharedHost{};
        qstrcpy(sharedHost.mappingName, name.constData());
        write(sharedHost, oneByOne);

        ASSERT_GE(sunk.size(), 2u);
        const std::string header = sunk.front();
        EXPECT_TRUE(header.ends_with("||Clock,Information\r\n"));
        std::string joined;
        size_t longest = 0;
        for (size_t call = 1; call < sunk.size(); ++call) {
            const std::string& each = sunk[call];
            EXPECT_TRUE(each.ends_with("\r\n")) << call;
            const bool oneLine = each.find("\r\n") + 2 == each.size();
            EXPECT_TRUE(oneLine || each.size() <= size_t{64} << 10) << call;
            longest = std::max(longest, size_t(std::ranges::count(each, '\n')));
            joined += each;
        }
        EXPECT_EQ(joined, lines);
        EXPECT_EQ(longest > 1, !oneByOne);

        ASSERT_EQ(sunkRows.size(), positions.size() + 1);
        EXPECT_EQ(sunkRows.front(), std::make_pair(int64_t{-1}, header));
        size_t begin = 0;
        for (size_t row = 0; row < positions.size(); ++row) {
            EXPECT_EQ(sunkRows[row + 1], std::make_pair(positions[row], lines.substr(begin, ends[row] - begin)));
            begin = ends[row];
        }
        EXPECT_EQ(platform::TakeSharedMemory(name).value_or("").toStdString(), header + lines + '\0');
    }
}

// Rows held in short give each kind of host the lines and times that the same rows made in full give: at any step
// between positions (none, back, past 32 bits) and any cell (empty, escaped, a length of one or more bytes once
// escaped); a short text cut inside a row writes the rows before it.
TEST(ReportWriter, WritesRowsHeldInShortAsTheirLines) {
    const std::pair<int64_t, std::string> cells[] = {
        {0, "Data 0x3F"},
        {0, ""},
        {-5, "say \"hi\" \\ \t\xE9"},
        {int64_t{1} << 40, std::string(127, 'a')},
        {(int64_t{1} << 40) + 1, std::string(128, 'b')},
        {std::numeric_limits<int64_t>::max(), std::string(200, '"')},
        {std::numeric_limits<int64_t>::min(), std::string(20'000, 'x')},
        {17, "last"},
    };
    std::string lines;
    std::vector<int64_t> positions;
    std::vector<uint32_t> ends;
    std::string shortRows;
    std::vector<size_t> shortEnds;
    int64_t last = 0;
    for (int round = 0; round < 200; ++round) {
        for (const auto& [position, text] : cells) {
            const ReportWriter::Cell cell{(round + int(text.size())) % ReportWriter::kMaxColourPairs, text};
            ReportWriter::AppendRow(lines, position, std::span(&cell, 1));
            positions.push_back(position);
            ends.push_back(uint32_t(lines.size()));
            ReportWriter::AppendShortRow(shortRows, last, position, cell);
            shortEnds.push_back(shortRows.size());
        }
    }

    const auto write = [](_PLUGINCFG& context, const auto& rows) {
        ReportWriter writer(context);
        writer.SetColumnTitle(0, "Information");
        rows(writer);
        EXPECT_TRUE(writer.Close());
    };
    const auto inFull = [&](size_t count) {
        return [&, count](ReportWriter& writer) {
            writer.WriteLines(lines, std::span(positions).first(count), std::span(ends).first(count));
        };
    };
    const auto inShort = [&](size_t cut) {
        return [&, cut](ReportWriter& writer) { writer.WriteShortRows(std::string_view(shortRows).substr(0, cut)); };
    };
    // Whole, cut one byte into the last row, and cut inside the two-byte length of a row's cell.
    const size_t longRow = std::size(cells) * 7 + 4;
    ASSERT_EQ(cells[4].second.size(), 128u);
    const std::tuple<size_t, size_t> cuts[] = {
        {shortRows.size(), positions.size()},
        {shortRows.size() - 1, positions.size() - 1},
        {shortEnds[longRow - 1] + 3, longRow},
    };
    for (const auto& [cut, rows] : cuts) {
        SCOPED_TRACE(rows);
        const QByteArray name = "OsqKitShort" + QByteArray::number(QCoreApplication::applicationPid());
        std::string fullJoined;
        std::vector<std::pair<int64_t, std::string>> fullRows;
        std::string fullShared;
        for (const bool held : {false, true}) {
            sunk.clear();
            sunkRows.clear();
            _PLUGINCFG lineHost{.reportLineSink = SinkLines};
            _PLUGINCFG liveHost{.liveRowSink = SinkRow, .liveUserData = &sunkRows};
            _PLUGINCFG sharedHost{};
            qstrcpy(sharedHost.mappingName, name.constData());
            for (_PLUGINCFG* host : {&lineHost, &liveHost, &sharedHost}) {
                if (held)
                    write(*host, inShort(cut));
                else
                    write(*host, inFull(rows));
            }
            std::string joined;
            for (const std::string& each : sunk)
                joined += each;
            const std::string shared = platform::TakeSharedMemory(name).value_or("").toStdString();
            if (!held) {
                fullJoined = joined;
                fullRows = sunkRows;
                fullShared = shared;
                ASSERT_EQ(sunkRows.size(), rows + 1);
            } else {
                EXPECT_EQ(joined, fullJoined);
                EXPECT_EQ(sunkRows, fullRows);
                EXPECT_EQ(shared, fullShared);
            }
        }
    }
}

/// Code 0 is idle, code 7 has a quote, code 9 a colour that the report has no pair for.
ItemLabel LabelForReport(const _PLUGINCFG&, uint32_t code) {
    if (code % 10 == 0)
        return {.text = "Idle", .idle = true};
    if (code % 10 == 7)
        return {"say \"" + std::to_string(code) + '"', 2};
    return {"Item " + std::to_string(code), code % 10 == 9 ? 99 : int(code % 4)};
}

/// Rows in the format of the plug-in interface, the colours of the one column in its header's list.
std::string ReportRow(int64_t position, int pair, const std::string& cell) {
    const auto digit = [](int index) { return char(index < 10 ? '0' + index : 'A' + index - 10); };
    return "|@01" + std::string{digit(2 + 2 * pair), digit(3 + 2 * pair)} + "|@" + std::to_string(position) + ",\"" +
           cell + "\"\r\n";
}

// A long decode's report is made on several threads, yet it is the one that its items give row for row: a row for
// each item that is not idle, in order, quotes escaped; a colour that the report has no pair for keeps the row
// before's.
/// A decode of three items whose lane its last part fills, with their rows made aside, and with a note or rows that
/// are not usual where asked.
struct SplitDecode {
    bool note = false;
    bool unusual = false;
};
SplitDecode splitDecode;
std::thread::id splitFinishedOn;

bool DecodeSplit(_PLUGINCFG&, DecodeOutput& output) {
    ReportRows& rows = output.rows.emplace_back();
    for (const int64_t position : {10, 20, 30}) {
        const std::string text(1, char('a' + position / 10 - 1));
        const ReportWriter::Cell cell{1, text};
        ReportWriter::AppendRow(rows.lines, position, std::span(&cell, 1));
        rows.positions.push_back(position);
        rows.ends.push_back(uint32_t(rows.lines.size()));
    }
    rows.unusual = splitDecode.unusual;
    if (splitDecode.note)
        output.notes.emplace_back("a guess");
    output.finishBesideReport = [&lane = output.lane] {
        splitFinishedOn = std::this_thread::get_id();
        for (const int64_t position : {10, 20, 30})
            lane.Append(position, uint32_t(position / 10));
        return true;
    };
    return true;
}

// The last part of a decode is done beside the report where the report is of the rows made aside alone, and before it
// where the report reads the items: a note's row stands at the first item, and rows that are not usual are written one
// by one from the items. The report is the same either way.
TEST(DecoderPlugin, FinishesADecodeBesideItsReportOnlyWhereTheReportReadsNothingOfIt) {
    const DecoderDescriptor descriptor{.name = "split",
                                       .defaults = [](_PLUGINCFG&) {},
                                       .decode = DecodeSplit,
                                       .label =
                                           [](const _PLUGINCFG&, uint32_t code) {
                                               return ItemLabel{std::string(1, char('a' + code - 1)), 1};
                                           },
                                       .configure = [](_PLUGINCFG&, const DecoderDescriptor&) {}};
    DecoderPlugin plugin(descriptor);
    _OVPLUGIN info{.identityOrWidths = OV_HOST_IDENTITY};
    ASSERT_EQ(plugin.GetPluginInfo(&info), 1);
    struct Case {
        SplitDecode decode;
        bool beside;
    };
    std::string usualRows;
    for (const auto& [decode, beside] : {Case{{}, true}, Case{{.note = true}, false}, Case{{.unusual = true}, false}}) {
        SCOPED_TRACE(testing::Message() << decode.note << decode.unusual);
        splitDecode = decode;
        sunk.clear();
        _PLUGINCFG context{.reportLineSink = SinkLines};
        qstrcpy(context.mappingName, "split report");
        ASSERT_EQ(plugin.Analysis(context), 3);
        EXPECT_EQ(splitFinishedOn != std::this_thread::get_id(), beside);
        ASSERT_GE(sunk.size(), 2u);
        std::string rows;
        for (size_t call = 1; call < sunk.size(); ++call)
            rows += sunk[call];
        const std::string_view noteText = "\"a guess\"\r\n";
        const size_t noteEnd = rows.find(noteText);
        EXPECT_EQ(noteEnd != std::string::npos, decode.note) << rows;
        EXPECT_TRUE(!decode.note || rows.starts_with("|@01")) << rows;
        EXPECT_TRUE(!decode.note || rows.find("|@10,") < noteEnd) << rows;
        const std::string items = decode.note ? rows.substr(noteEnd + noteText.size()) : rows;
        if (usualRows.empty())
            usualRows = items;
        EXPECT_EQ(items, usualRows);
        EXPECT_EQ(std::ranges::count(items, '\n'), 3);
        plugin.DeleteNotify(context);
    }
}

TEST(DefaultReport, ALongDecodeHasARowForEachItemThatIsNotIdle) {
    for (const bool withUnknownColour : {false, true}) {
        ItemList items;
        std::string rows;
        int pair = 0;
        constexpr int64_t kItems = 200'000;
        for (int64_t i = 0; i < kItems; ++i) {
            // Runs of one position, so that pieces move their starts to a run's.
            const int64_t position = i % 5000 < 100 ? i - i % 5000 : i;
            uint32_t code = uint32_t(i % 1000 * 10 + (i % 3 == 0 ? 0 : i % 9 + 1));
            code = !withUnknownColour && code % 10 == 9 ? code - 1 : code;
            items.Append(position, code);
        }
        ASSERT_TRUE(items.Finish());
        const DecoderDescriptor decoder{.name = "Test", .label = LabelForReport};
        for (int64_t i = 0; i < kItems; ++i) {
            const uint32_t code = items.codes.At(i);
            const ItemLabel label = LabelForReport({}, code);
            if (label.idle)
                continue;
            pair = label.colour < CColorPicker::kCount ? label.colour : pair;
            std::string cell = label.text;
            for (size_t quote = cell.find('"'); quote != std::string::npos; quote = cell.find('"', quote + 2))
                cell.insert(quote, "\\");
            rows += ReportRow(items.positions.At(i), pair, cell);
        }

        _PLUGINCFG context{};
        const QByteArray name = "OsqKitReport" + QByteArray::number(QCoreApplication::applicationPid());
        qstrcpy(context.mappingName, name.constData());
        ReportWriter writer(context);
        WriteDefaultReport(context, decoder, items, writer);
        ASSERT_TRUE(writer.Close());
        const QByteArray text = platform::TakeSharedMemory(name).value_or("");
        const qsizetype header = text.indexOf("\r\n") + 2;
        EXPECT_TRUE(text.left(header).endsWith("||Clock,Information\r\n"));
        EXPECT_EQ(text.mid(header).toStdString(), rows + '\0') << (withUnknownColour ? "with" : "without");
    }
}

// Rows made aside in short give the report that the same rows made in full give, in pieces or as one, and one whose
// colour the report has no pair for is written from the items either way.
TEST(DefaultReport, RowsMadeInShortGiveTheReportOfRowsMadeInFull) {
    for (const bool withUnknownColour : {false, true}) {
        ItemList items;
        constexpr int64_t kItems = 30'000;
        for (int64_t i = 0; i < kItems; ++i) {
            const uint32_t code = uint32_t(i % 1000 * 10 + i % 10);
            items.Append(i % 7 == 0 ? i - 1 : i, !withUnknownColour && code % 10 == 9 ? code - 1 : code);
        }
        ASSERT_TRUE(items.Finish());
        const DecoderDescriptor decoder{.name = "Test", .label = LabelForReport};
        const QByteArray name = "OsqKitShortReport" + QByteArray::number(QCoreApplication::applicationPid());
        std::string full;
        for (const bool inShort : {false, true}) {
            std::vector<ReportRows> made;
            for (int64_t first = 0; first < kItems; first += 10'000)
                made.push_back(DefaultRows({}, decoder, items, first, first + 10'000, inShort));
            EXPECT_EQ(std::ranges::any_of(made, &ReportRows::unusual), withUnknownColour);
            _PLUGINCFG context{};
            qstrcpy(context.mappingName, name.constData());
            ReportWriter writer(context);
            WriteDefaultReport(context, decoder, items, writer, made);
            ASSERT_TRUE(writer.Close());
            const std::string text = platform::TakeSharedMemory(name).value_or("").toStdString();
            EXPECT_GT(std::ranges::count(text, '\n'), kItems / 2);
            if (!inShort)
                full = text;
            else
                EXPECT_EQ(text, full) << withUnknownColour;
        }
    }
}

TEST(ItemStore, GivesBackSpilledItemsBeforeAndAfterFinishing) {
    QDir().mkpath(ScratchPath("work"));
    KeepHostMessage(kOvMsgWorkFolder, (ScratchPath("work") + '/').toUtf8().constData());
    constexpr auto kBlock = int64_t(ItemStore<int64_t>::kBlockItems);
    constexpr int64_t kCount = 3 * kBlock + 5;
    std::vector<int64_t> values(kCount);
    for (int64_t i = 0; i < kCount; ++i)
        values[size_t(i)] = 3 * i + 1;
    // One by one, and in runs of which some cross the blocks that are spilled.
    for (const bool inRuns : {false, true}) {
        ItemStore<int64_t> store;
        size_t run = 1;
        for (size_t i = 0; i < values.size(); i += run) {
            if (inRuns) {
                run = std::min(run * 7 % size_t(kCount / 2 + 7) + 1, values.size() - i);
                store.Append(std::span(values).subspan(i, run));
            } else {
                store.Append(values[i]);
            }
        }
        for (const bool finished : {false, true}) {
            ASSERT_TRUE(!finished || store.Finish());
            EXPECT_EQ(store.Count(), kCount);
            for (const int64_t i : {int64_t{0}, kBlock - 1, 2 * kBlock, kCount - 1})
                EXPECT_EQ(store.At(i), 3 * i + 1);
            EXPECT_EQ(store.At(kCount), 0);
        }
        EXPECT_TRUE(std::equal(values.begin(), values.end(), store.Data())) << (inRuns ? "in runs" : "one by one");
    }
    const QDir temp(ScratchPath("work/Temp"));
    EXPECT_TRUE(temp.exists() && temp.isEmpty());
}

TEST(ItemStore, FailsWhenNoFolderTakesItsSpillFile) {
    const QByteArray tempFolder = qgetenv("TMPDIR");
    qputenv("TMPDIR", "/proc");
    KeepHostMessage(kOvMsgWorkFolder, "/proc/");
    ItemStore<uint32_t> store;
    for (size_t i = 0; i < 2 * store.kBlockItems; ++i)
        store.Append(1);
    EXPECT_FALSE(store.Finish());
    qputenv("TMPDIR", tempFolder);
}

TEST(HostMessages, AreKeptWithinTheirBounds) {
    std::array<int32_t, 30> words;
    words.fill(200);
    KeepHostMessage(kOvMsgValueList, words.data());
    KeepHostMessage(kOvMsgSizedBlock, words.data());
    KeepHostMessage(kOvMsgChannelValue | 24 << 16, words.data());
    KeepHostMessage(kOvMsgChannelValue | 25 << 16, words.data());
    const std::string longFolder = '/' + std::string(400, 'd') + '/';
    KeepHostMessage(kOvMsgWorkFolder, longFolder.c_str());

    const HostMessages kept = KeptHostMessages();
    EXPECT_EQ(kept.valueList.size(), 16u);
    EXPECT_EQ(kept.sizedBlock.front(), 88);
    EXPECT_EQ(kept.sizedBlock.back(), 200);
    EXPECT_EQ(kept.channelValues[24], 200);
    EXPECT_EQ(kept.value, 0);
    EXPECT_EQ(kept.workFolder, longFolder);
}

/// Channel 9 is high from 30 to 59, channel 0 toggles every 10 samples, and the host stalls at 50.
int64_t LiveSamples(void*, int64_t position, uint8_t* out) {
    out[0] = uint8_t(position / 10 % 2);
    out[1] = position >= 30 && position < 60 ? 2 : 0;
    return position == 50 ? 50 : position >= 100 ? -1 : position / 10 * 10 + 10;
}

/// Channel 0 toggles every 7 samples, up to 10,000: far more often than a bar can show.
int64_t ToggleEverySeven(void*, int64_t position, uint8_t* out) {
    out[0] = uint8_t(position / 7 % 2);
    return position >= 10'000 ? -1 : std::min<int64_t>(position / 7 * 7 + 7, 10'000);
}

TEST(ChangeReader, ShowsItsShareOfTheWalkToAPerCent) {
    uint32_t stop = 0;
    _PLUGINCFG context{.liveSampleAccess = ToggleEverySeven,
                       .lastSample = 10'000,
                       .liveUserData = &stop,
                       .channelMap = {0},
                       .stopFlag = &stop};
    ChangeReader reader(context, 1);
    int changes = 0;
    int32_t before = 0;
    while (reader.Next()) {
        ++changes;
        // Half of the per mille, for the host's labelling that follows; a per cent of the walk is 5 of it.
        const int64_t share = reader.Position() * 500 / 10'000;
        EXPECT_LE(context.progress, share) << reader.Position();
        EXPECT_GE(context.progress, share - 5) << reader.Position();
        EXPECT_GE(context.progress, before);
        before = context.progress;
    }
    // The last change is at 9996: the range ends at 10,000, where the walk stops.
    EXPECT_EQ(changes, 1428);
}

/// A record of 16 bytes that differs at every one of positions 0 to 200, from which it asks for the next one.
void RecordAt(int64_t position, uint8_t* out) {
    for (int byte = 0; byte < kOvSampleBytes; ++byte)
        out[byte] = uint8_t(position * 37 + byte * 101 + position * position * byte);
}

int64_t EveryPosition(void*, int64_t position, uint8_t* out) {
    RecordAt(position, out);
    return position >= 200 ? -1 : position + 1;
}

// Input k is the bit of its channel in the host's record, wherever the channels lie and in whatever order.
TEST(ChangeReader, GivesEachInputTheBitOfItsChannel) {
    const std::vector<std::vector<int32_t>> maps = {
        {0, 1, 2, 3}, {3, 2, 1, 0}, {7, 8, 15, 16, 63, 64}, {127, 64, 3, 9, 100, 5, 5}, {-1, 128, 6}};
    for (const std::vector<int32_t>& map : maps) {
        uint32_t stop = 0;
        _PLUGINCFG context{.liveSampleAccess = EveryPosition, .lastSample = 200, .liveUserData = &stop};
        std::ranges::copy(map, context.channelMap);
        const auto expected = [&](int64_t position) {
            uint8_t record[kOvSampleBytes];
            RecordAt(position, record);
            uint32_t levels = 0;
            for (size_t input = 0; input < map.size(); ++input) {
                const int32_t channel = map[input];
                if (channel >= 0 && channel < 8 * kOvSampleBytes)
                    levels |= uint32_t(record[channel / 8] >> channel % 8 & 1) << input;
            }
            return levels;
        };
        ChangeReader reader(context, int(map.size()));
        EXPECT_EQ(reader.Levels(), expected(0));
        int steps = 0;
        while (reader.Next()) {
            ++steps;
            ASSERT_EQ(reader.Levels(), expected(reader.Position()))
                << map.size() << " inputs, at " << reader.Position();
        }
        EXPECT_GT(steps, map.size() > 3 ? 50 : 20) << map.size() << " inputs";
    }
}

int hostAnswers = 0;

/// Channel 0 toggles every 3 samples and channel 1 every 5, up to 300; the answers are counted.
int64_t CountedSamples(int64_t position, uint8_t* out) {
    ++hostAnswers;
    out[0] = uint8_t(position / 3 % 2 | (position / 5 % 2) << 1);
    const int64_t next = std::min(position / 3 * 3 + 3, position / 5 * 5 + 5);
    return position >= 300 ? -1 : std::min<int64_t>(next, 300);
}

// A second walk of the same inputs and range follows the first one's steps, with its own progress, and asks the host
// nothing; a walk that was stopped, or over other inputs, asks the host again.
TEST(ChangeReader, ASecondWalkFollowsAWholeFirstOneWithoutTheHost) {
    uint32_t stop = 0;
    _PLUGINCFG context{.sampleAccess = CountedSamples, .lastSample = 300, .channelMap = {0, 1}, .stopFlag = &stop};
    const auto walk = [&](ChangeReader reader, int share) {
        std::vector<std::tuple<int64_t, uint32_t, int32_t>> steps{{reader.Position(), reader.Levels(), 0}};
        context.progress = 0;
        while (reader.Next()) {
            steps.emplace_back(reader.Position(), reader.Levels(), context.progress);
            EXPECT_LE(context.progress, share);
        }
        return steps;
    };
    hostAnswers = 0;
    const auto alone = walk(ChangeReader(context, 2, {}, 500), 500);
    const int answersOfAWalk = hostAnswers;
    ASSERT_GT(alone.size(), 100u);

    KeptWalk kept;
    hostAnswers = 0;
    EXPECT_EQ(walk(ChangeReader(context, 2, {}, 250, &kept), 250).size(), alone.size());
    EXPECT_EQ(hostAnswers, answersOfAWalk);
    EXPECT_EQ(walk(ChangeReader(context, 2, {}, 500, &kept), 500), alone);
    EXPECT_EQ(hostAnswers, answersOfAWalk);

    // Other inputs, or another range, are walked through the host, and kept in place of the first walk. Channel 0
    // alone changes at each third sample before the last, 300, where the range ends.
    EXPECT_EQ(walk(ChangeReader(context, 1, {}, 500, &kept), 500).size(), 100u);
    EXPECT_EQ(hostAnswers, 2 * answersOfAWalk);
    walk(ChangeReader(context, 2, {0, 150}, 500, &kept), 500);
    EXPECT_EQ(walk(ChangeReader(context, 2, {}, 500, &kept), 500), alone);
    EXPECT_GT(hostAnswers, 3 * answersOfAWalk);

    // A walk that the host stopped is not followed.
    KeptWalk stopped;
    ChangeReader first(context, 2, {}, 500, &stopped);
    EXPECT_TRUE(first.Next());
    stop = 1;
    EXPECT_FALSE(first.Next());
    stop = 0;
    hostAnswers = 0;
    EXPECT_EQ(walk(ChangeReader(context, 2, {}, 500, &stopped), 500), alone);
    EXPECT_EQ(hostAnswers, answersOfAWalk);
}

/// A long wave of three inputs whose changes lie from one sample to 2^40 apart, one input or several at a time.
struct LongWave {
    LongWave() {
        std::mt19937_64 random(74);
        constexpr int64_t kGaps[] = {1, 2, 5, 100, 5000, int64_t{1} << 20, int64_t{1} << 40};
        positions.push_back(0);
        levels.push_back(0);
        for (int step = 0; step < 1'000'000; ++step) {
            positions.push_back(positions.back() + kGaps[random() % 100 < 90 ? random() % 4 : 4 + random() % 3]);
            levels.push_back(uint8_t((levels.back() ^ (random() % 7 + 1)) & 7));
        }
    }
    std::vector<int64_t> positions;
    std::vector<uint8_t> levels;
};

const LongWave& TheLongWave() {
    static const LongWave wave;
    return wave;
}

int64_t LongWaveSamples(int64_t position, uint8_t* out) {
    const LongWave& wave = TheLongWave();
    const auto at = size_t(std::ranges::upper_bound(wave.positions, position) - wave.positions.begin()) - 1;
    out[0] = wave.levels[at];
    return at + 1 < wave.positions.size() ? wave.positions[at + 1] : -1;
}

// The kept steps, a byte or two each where they can be, give the same walk over chunk after chunk.
TEST(ChangeReader, ASecondWalkOfALongWaveFollowsTheFirstStepForStep) {
    _PLUGINCFG context{
        .sampleAccess = LongWaveSamples, .lastSample = TheLongWave().positions.back() + 1, .channelMap = {0, 1, 2}};
    const auto walk = [&](KeptWalk* kept) {
        ChangeReader reader(context, 3, {}, 500, kept);
        std::vector<std::pair<int64_t, uint32_t>> steps{{reader.Position(), reader.Levels()}};
        while (reader.Next())
            steps.emplace_back(reader.Position(), reader.Levels());
        return steps;
    };
    KeptWalk kept;
    const auto first = walk(&kept);
    ASSERT_EQ(first.size(), TheLongWave().positions.size());
    EXPECT_GT(kept.Bytes(), size_t{2} << 20);
    EXPECT_LT(kept.Bytes(), 4 * first.size());
    EXPECT_EQ(walk(&kept), first);
    EXPECT_EQ(walk(&kept), first);
}

int64_t furthestAsked = -1;

/// `CountedSamples`, keeping the furthest position asked for.
int64_t WatchedSamples(int64_t position, uint8_t* out) {
    furthestAsked = std::max(furthestAsked, position);
    return CountedSamples(position, out);
}

// A walk reads the changes of a host that is not live ahead of its decoder, and still ends where a walk of one change
// at a time would: on the last entry that it read, having asked the host for nothing beyond the range.
TEST(ChangeReader, EndsOnTheLastEntryReadWithinItsRange) {
    struct Case {
        int64_t end;
        int64_t lastStep;  ///< channel 1 changes at every fifth sample
        int64_t endsOn;    ///< the last entry read: every third and fifth sample is one
        int64_t lastAskedFor;
    };
    const Case cases[] = {
        {148, 145, 147, 147},  // passes an entry that changes nothing, and stops before the next
        {150, 150, 150, 150},  // reads the entry at the range's end while passing entries that change nothing
        {146, 145, 145, 145},  // stops at a change
        {300, 300, 300, 300},  // the closing entry
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.end);
        uint32_t stop = 0;
        _PLUGINCFG context{.sampleAccess = WatchedSamples, .lastSample = 300, .channelMap = {1}, .stopFlag = &stop};
        furthestAsked = -1;
        ChangeReader reader(context, 1, {0, test.end});
        std::vector<int64_t> steps;
        while (reader.Next())
            steps.push_back(reader.Position());
        ASSERT_FALSE(steps.empty());
        EXPECT_EQ(steps.size(), size_t(test.lastStep / 5));
        EXPECT_EQ(steps.back(), test.lastStep);
        EXPECT_EQ(reader.Position(), test.endsOn);
        EXPECT_EQ(reader.Level(0), test.lastStep / 5 % 2 == 1);
        EXPECT_EQ(furthestAsked, test.lastAskedFor);
        EXPECT_FALSE(reader.Next());
    }
}

TEST(ChangeReader, ReportsOnlyItsInputsAndGetsPastAStalledHost) {
    uint32_t stop = 0;
    _PLUGINCFG context{.liveSampleAccess = LiveSamples,
                       .lastSample = 100,
                       .liveUserData = &stop,
                       .channelMap = {-1, 9, 128},
                       .stopFlag = &stop};
    ChangeReader reader(context, 3);
    std::vector<std::pair<int64_t, uint32_t>> steps;
    while (reader.Next())
        steps.emplace_back(reader.Position(), reader.Levels());
    EXPECT_THAT(steps, ElementsAre(std::pair(30, 2), std::pair(60, 0), std::pair(100, 0)));
    EXPECT_EQ(context.progress, 500);

    ChangeReader stopped(context, 3);
    stop = 1;
    EXPECT_FALSE(stopped.Next());
    EXPECT_TRUE(stopped.Stopped());
}

}  // namespace
