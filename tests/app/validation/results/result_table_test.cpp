#include <gtest/gtest.h>

#include "app/validation/results/ov_rich_text_table.h"
#include "common/text/markup_text.h"
#include "tests/app/validation/results/text_model.h"
#include "tests/support/test_files.h"

namespace {

constexpr int kResult = 2;
const QString kHeader = "No.|Count|Result";

QStringList Backgrounds(const OvRichTextTable& table) {
    QStringList colours;
    for (int row = 0; row < table.Cells().rowCount(); ++row) {
        colours.append(table.Cells().item(row, 0)->background().color().name());
    }
    return colours;
}

class ResultTable : public testing::Test {
protected:
    void Fill(const QStringList& rows) { table.SetResultModel(*TextModel(QStringList{kHeader} + rows), kResult, true); }

    OvRichTextTable table{QFont(), false, 0};
};

TEST_F(ResultTable, ShadesAlternateWithinARunOfOneVerdictAlsoAcrossAppends) {
    Fill({"1|1|PASS", "1|1|pass", "1|1|Pass", "1|1|Fail", "1|1|PASS ", "1|1|FAIL"});
    table.SetDetailModel(*TextModel({kHeader, "2|1|Fail"}));
    EXPECT_EQ(Backgrounds(table),
              (QStringList{"#64ff64", "#bfffbf", "#64ff64", "#ff6464", "#ffffff", "#ff6464", "#ffbfbf"}));
    EXPECT_EQ(table.PassList(), (QList{0, 1, 2}));
    EXPECT_EQ(table.FailList(), (QList{3, 5, 6}));

    table.ApplyRowColor(1, 2, 3, true, false);
    EXPECT_EQ(Backgrounds(table).mid(2), (QStringList{"#64ff64", "#010203", "#ffffff", "#010203", "#ffbfbf"}));
}

TEST_F(ResultTable, NumbersAndFindsTheRowsOfEachWaveform) {
    EXPECT_EQ(table.FindRow(0, 0), -1);
    Fill({"1|4|Pass", "1|---|---", "2|6|Pass"});
    table.SetDetailModel(*TextModel({kHeader, "2|7|Fail", "2|8|Pass"}));
    EXPECT_EQ(TextRows(table.Cells()),
              (QStringList{"1-1|4|Pass", "1-2|---|---", "2-1|6|Pass", "2-2|7|Fail", "2-3|8|Pass"}));
    EXPECT_EQ(table.FindRow(2, 1), 3);
    EXPECT_EQ(table.RowColumnValue(3), 7);
    EXPECT_EQ(table.FindRow(1, 2), -1);
    EXPECT_EQ(table.FindRow(3, 0), -1);
}

TEST_F(ResultTable, StoresTheTextsThatItWasGivenAndNoStaleOnes) {
    table.SetResultModel(*TextModel({"N", "7"}), 0, true);
    const QByteArray bytes = table.SaveToBytes();
    EXPECT_EQ(bytes, Hex("00000002 00000001 00000002 004E 00000006 00000002 0037"));

    OvRichTextTable copy(QFont(), false, 0);
    copy.UpdateResultModel(&table.Cells(), -1);
    EXPECT_EQ(copy.SaveToBytes(), bytes);
    table.Clear();
    EXPECT_EQ(table.SaveToBytes(), Hex("00000001 00000000 00000000"));

    ASSERT_TRUE(table.LoadFromBytes(bytes));
    for (const QByteArray& damaged :
         {bytes.chopped(1), QByteArray(bytes).replace(0, 4, Hex("7FFFFFFF")),
          QByteArray(bytes).replace(4, 4, Hex("7FFFFFFF")), Hex("7FFFFFFF 00000000 00000000")}) {
        EXPECT_FALSE(table.LoadFromBytes(damaged));
    }
    EXPECT_EQ(TextRows(table.Cells()), QStringList{"7-1"});
}

TEST_F(ResultTable, ListsNoRowThatLacksARowValue) {
    table.UpdateResultModel(TextModel({kHeader, "1|1|Pass"}).get(), -1);
    table.UpdateResultModel(nullptr, -1);
    EXPECT_EQ(table.Cells().rowCount(), 1);
    EXPECT_TRUE(table.FailList().isEmpty() && table.PassList().isEmpty());
}

TEST(MarkupText, OnlySubscriptsAreMarkup) {
    EXPECT_EQ(EscapeKeepingSubscripts("t<sub>a&b</sub> <N/A>"), "t<sub>a&amp;b</sub> &lt;N/A&gt;");
    EXPECT_EQ(HtmlToPlainText("<b>t&lt;sub&gt;</b>&nbsp;"), "t<sub>");
    EXPECT_EQ(HtmlToPlainText("&amp;lt;"), "&lt;");
    const std::pair<const char*, const char*> symbols[] = {
        {"V<sub>IH</sub>", "V_IH"}, {"a > b", "a > b"}, {"<b>X</b>", "_X"}, {"t<sub>SU</sub>(0x5A)", "t_SU(0x5A)"}};
    for (const auto& [html, plain] : symbols) {
        EXPECT_EQ(HtmlSymbolToPlainText(html), plain);
    }
}

TEST(ResultCells, ScaleOnlyByOnePrefixBeforeAKnownUnit) {
    const std::pair<const char*, double> cells[] = {{" 12.5 mV", 0.0125}, {"2ks", 2000},  {"-3 KHz", -3000},
                                                    {"4 Ohm", 4},         {"5 µV", 5e-6}, {"5 μs", 5e-6},
                                                    {"6 dBm", 6},         {"7 V", 7}};
    for (const auto& [text, value] : cells) {
        EXPECT_DOUBLE_EQ(ParseQuantity(text).value_or(0), value) << text;
    }
    EXPECT_FALSE(ParseQuantity("---"));
}

}  // namespace
