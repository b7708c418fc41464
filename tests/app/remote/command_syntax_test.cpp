#include <gtest/gtest.h>

#include <QStandardItemModel>

#include "app/remote/commands/model_csv.h"
#include "app/remote/commands/remote_values.h"
#include "app/remote/server/command_tree.h"
#include "app/remote/server/remote_log_model.h"
#include "tests/support/test_files.h"

namespace {

TEST(CommandSyntax, SplitsHeaderAndArguments) {
    const struct {
        const char* text;
        QStringList header;
        QStringList arguments;
    } cases[] = {
        {"ch1:bwl on", {"CH1", "BWL"}, {"on"}},
        {"", {""}, {}},
        {":A::B", {"", "A", "", "B"}, {}},
        {"EXPORT \"a b.png\" 1", {"EXPORT"}, {"a b.png", "1"}},
        {"X  1  2 ", {"X"}, {"1", "2"}},
        {"X \"\" \"c d\"", {"X"}, {"", "c d"}},
        {"X \"", {"X"}, {""}},
        {"X \"open end", {"X"}, {"\"open end"}},
    };
    for (const auto& [text, header, arguments] : cases) {
        const ParsedCommand parsed = parseCommand(text);
        EXPECT_EQ(parsed.header, header) << text;
        EXPECT_EQ(parsed.arguments, arguments) << text;
    }
}

TEST(RemoteValues, ReadNumbersWithUnits) {
    EXPECT_EQ(RemoteParseTime(" 1.5  us "), 1.5e6);
    EXPECT_EQ(RemoteParseTime("5MS"), 5e9);
    EXPECT_EQ(RemoteParseTime("abc"), std::nullopt);
    EXPECT_EQ(RemoteParseRate("1ghz"), 1e9);
    EXPECT_EQ(RemoteParseRate("250KS/s"), 250e3);
    EXPECT_EQ(RemoteParseVoltage("2kV"), 2e9);
    EXPECT_EQ(RemoteParseVoltage("50"), 50);
    EXPECT_EQ(RemoteParsePercent("25%"), 0.25);
    EXPECT_EQ(RemoteParsePercent("x%"), std::nullopt);
    EXPECT_EQ(RemoteParsePercent("nan%"), std::nullopt);
    EXPECT_EQ(RemoteParseChannel("ch3"), 3);
    EXPECT_EQ(RemoteParseChannel("CH"), std::nullopt);
    EXPECT_EQ(FirstIntegerInText("CH12:3"), 12);
    EXPECT_EQ(FirstIntegerInText("CH"), std::nullopt);
    EXPECT_EQ(IndexOfNumberedKeyword({"CH4294967297"}, 4), std::nullopt);
}

TEST(ModelCsv, QuotesCellsButNotHeaders) {
    QStandardItemModel model;
    model.setHorizontalHeaderLabels({"Item \"A\"", "Value"});
    model.appendRow({new QStandardItem("say \"x\""), new QStandardItem("4 μs")});
    ASSERT_TRUE(WriteModelCsv(ScratchPath("t.csv"), &model));
    EXPECT_EQ(FileBytes(ScratchPath("t.csv")), QByteArray("Item \"A\",Value\n\"say \\\"x\\\"\",\"4 us\"\n"));
    EXPECT_FALSE(WriteModelCsv(ScratchPath("missing/t.csv"), &model));
    EXPECT_FALSE(WriteModelCsv(ScratchPath("t.csv"), nullptr));
}

TEST(RemoteLog, KeepsTheNewestRowsAndCutsLongTexts) {
    RemoteLogModel log({"Time", "Input"});
    for (int i = 0; i < 10'000; ++i) {
        log.Append({0, QString::number(i)});
    }
    log.Append({0, QString(50'000, 'x')});
    EXPECT_EQ(log.rowCount(), 10'000);
    EXPECT_EQ(log.index(0, 1).data().toString(), "1");
    EXPECT_EQ(log.index(9'999, 1).data().toString(), QString(1024, 'x') + "…");
}

}  // namespace
