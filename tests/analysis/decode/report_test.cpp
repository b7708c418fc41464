#include <gtest/gtest.h>

#include <random>

#include "analysis/decode/la_decode_report.h"
#include "tests/support/catalogue.h"

namespace {

constexpr std::string_view kHeader = "||000000FFFFFF0000FF00FF00||Clock,VID^:PSI(h),  A   B\r\n";

TEST(DecodeReport, ReadsTitlesTimesAndColours) {
    const std::string text = std::string(kHeader) + "|@01X323|@1234,\"a\",\"b\"\r\n||FF0000102030||5,x\r\n";
    LaDecodeReport report;
    report.LoadReport(text, true, 1000, 234'000);
    ASSERT_EQ(report.columnCount(), 3);
    ASSERT_EQ(report.rowCount(), 2);
    EXPECT_EQ(report.headerData(0, Qt::Horizontal).toString(), "Timestamp");
    EXPECT_EQ(report.headerData(1, Qt::Horizontal).toString(), "VID\nPSI(h)");
    EXPECT_EQ(report.headerData(2, Qt::Horizontal).toString(), "A B");
    EXPECT_EQ(report.headerData(1, Qt::Vertical), 2);

    const auto cell = [&](int row, int column, int role) { return report.index(row, column).data(role); };
    EXPECT_EQ(cell(0, 0, Qt::DisplayRole).toString(), "1 μs");
    EXPECT_EQ(cell(0, 0, LaDecodeReport::kPositionRole), 1234);
    EXPECT_EQ(cell(0, 1, LaDecodeReport::kPositionRole), -1);
    EXPECT_EQ(cell(0, 2, LaDecodeReport::kTimeRole), 1'234'000);
    EXPECT_EQ(cell(0, 1, Qt::BackgroundRole), QColor(Qt::white));
    EXPECT_EQ(cell(0, 2, Qt::ForegroundRole), QColor(Qt::red));
    EXPECT_EQ(cell(0, 2, Qt::BackgroundRole), QColor(Qt::green));
    EXPECT_EQ(cell(1, 0, Qt::BackgroundRole), QColor(0x30, 0x20, 0x10));

    report.LoadReport(kHeader, true, 1000, 0);
    EXPECT_EQ(report.rowCount(), 0);
    EXPECT_EQ(report.columnCount(), 3);
    report.ClearReport();
    EXPECT_EQ(report.columnCount(), 0);
}

TEST(DecodeReport, NamesTheNotesColumnInTheUsersLanguageAndTheBussFieldsAsTheyAre) {
    const InstalledCatalogue catalogue("zh_tw");
    LaDecodeReport report;
    report.LoadReport("Clock,Information,ADDR(h)\r\n|@1,\"a\",\"b\"\r\n", false, 1000, 0);
    ASSERT_EQ(report.columnCount(), 3);
    EXPECT_EQ(report.headerData(0, Qt::Horizontal).toString(), "時間戳記");
    EXPECT_EQ(report.headerData(1, Qt::Horizontal).toString(), "資訊");
    EXPECT_EQ(report.headerData(2, Qt::Horizontal).toString(), "ADDR(h)");
}

TEST(DecodeReport, UnquotesCells) {
    const std::array<const char*, 3> cases[] = {
        {R"(1," ","a,b")", " ", "a,b"},
        {R"(1,"say \"hi\"","\\")", R"(say "hi")", R"(\)"},
        {R"(1,"a\\b\\\\c",plain)", R"(a\b\\c)", "plain"},
        {R"(1,"cut \)", R"(cut \)", ""},
    };
    for (const auto& [row, first, second] : cases) {
        const std::string text = std::string(kHeader) + row + "\r\n" + row;
        LaDecodeReport report;
        report.LoadReport(text, true, 1, 0);
        for (int line : {0, 1}) {
            EXPECT_EQ(report.index(line, 1).data().toString(), first);
            EXPECT_EQ(report.index(line, 2).data().toString(), second);
        }
    }
}

TEST(DecodeReport, SurvivesAnyText) {
    constexpr std::string_view kAlphabet = "||@@01FX,,\"\"\\\r\n9";
    std::mt19937 random(1);
    LaDecodeReport report;
    for (int round = 0; round < 2000; ++round) {
        std::vector<char> text(random() % 60);
        std::ranges::generate(text, [&] { return kAlphabet[random() % kAlphabet.size()]; });
        report.LoadReport({text.data(), text.size()}, round % 2, 1000, 0);
        for (int row = 0; row < report.rowCount(); ++row) {
            for (int column = 0; column < report.columnCount(); ++column)
                ASSERT_EQ(report.itemData(report.index(row, column)).size(), 4);
        }
    }
}

}  // namespace
