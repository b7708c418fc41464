#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QKeyEvent>
#include <QTableWidget>

#include "app/validation/results/modified_report.h"
#include "app/validation/results/ov_ev_mark_list_panel.h"
#include "app/validation/results/ov_rich_text_table.h"
#include "tests/app/validation/results/text_model.h"
#include "tests/support/test_files.h"

namespace {

// Of the second table, whose item shares its symbol with the first, as a mixed I3C bus's two t_LOW do.
constexpr DetailKey kFirst{1, 1, 0};
constexpr DetailKey kSecond{1, 1, 1};
constexpr DetailKey kFailing{1, 2, 0};

struct Modified {
    QStringList detail;
    QString overview;
};

Modified Apply(const ExclusionMarks& marks) {
    OvRichTextTable detail(QFont(), false, 0);
    detail.SetResultModel(*TextModel({"No.|min|Mean|Max|Count|Result", "1|1 us|2 us|3 us|2|Pass",
                                      "1|500 ns|800 ns|1 us|2|Pass", "2|9 us|9 us|9 us|1|Fail"}),
                          5, true);
    const auto overview =
        TextModel({"Name|Min|Mean|Max|Standard Deviation|Count|Result", "t<sub>LOW</sub>|a|b|c|d|e|f", "||||||",
                   "t<sub>LOW</sub>|500 ns|2.92 us|9 us|3 us|5|Fail", "t<sub>HIGH</sub>|g|h|i|j|k|l"});
    ApplyExclusionMarks(marks, 1, "t<sub>low</sub>", detail.Cells(), *overview);
    EXPECT_EQ(TextRows(*overview)[0], "t<sub>LOW</sub>|a|b|c|d|e|f");
    EXPECT_EQ(TextRows(*overview)[3], "t<sub>HIGH</sub>|g|h|i|j|k|l");
    return {TextRows(detail.Cells()), TextRows(*overview)[2].section('|', 1)};
}

TEST(ModifiedReport, SumsUpWhatIsLeft) {
    const std::pair<ExclusionMarks, const char*> cases[] = {
        {{{kFailing}}, "500 ns|1.4 us|3 us|3 us|4|Pass"},
        {{{kFailing, 0}}, "500 ns|1.4 us|3 us|3 us|4|Pass"},
        // A part of a row takes weight from its mean, but leaves its extremes.
        {{{kFirst, 1}}, "500 ns|3.15 us|9 us|3 us|4|Fail"},
        // Instances that the row lacks, and other tables, do not count.
        {{{kFirst, 2}, {{0, 2, 0}}}, "500 ns|2.92 us|9 us|3 us|5|Fail"},
        {{{kFirst, 0}, {kFirst, 1}, {kFailing}}, "500 ns|800 ns|1 us|3 us|2|Pass"},
        {{{kFirst}, {kSecond}, {kFailing}}, "|||||"},
    };
    for (const auto& [marks, overview] : cases) {
        EXPECT_EQ(Apply(marks).overview, overview);
    }
    EXPECT_EQ(Apply({{kFirst}, {kSecond, 0}}).detail,
              (QStringList{"1-1|500 ns|800 ns|1 us|1|Pass", "2-1|9 us|9 us|9 us|1|Fail"}));
}

TEST(ModifiedReport, WritesNoRowThatTheTableWasNotTakenFrom) {
    const auto overview = TextModel({"Name|Min|Count|Result", "t<sub>LOW</sub>|1 us|1|Pass"});
    for (const auto& [table, title] : {std::pair(0, "t<sub>HIGH</sub>"), {1, "t<sub>LOW</sub>"}}) {
        const auto detail = TextModel({"No.|Min|Count|Result"});
        ApplyExclusionMarks({}, table, title, *detail, *overview);
    }
    EXPECT_EQ(TextRows(*overview), QStringList{"t<sub>LOW</sub>|1 us|1|Pass"});
}

TEST(ExclusionState, UnmarksWhateverWayTheValueWasMarked) {
    ExclusionState state;
    EXPECT_TRUE(state.SetMark({kFirst}, true, 3));
    EXPECT_FALSE(state.SetMark({kFirst}, true, 3));
    EXPECT_TRUE(state.SetMark({kFirst, 1}, false, 3));
    EXPECT_EQ(state.marks, (ExclusionMarks{{kFirst, 0}, {kFirst, 2}}));
    EXPECT_EQ(ExclusionOf(state.marks, kFirst, 3), RowExclusion::Partial);

    state.settingsChanged = true;
    EXPECT_FALSE(state.SetMark({kSecond}, true, 3));
    state.marksLocked = true;
    EXPECT_FALSE(state.SetMark({kFirst}, false, 3));
    state.marksLocked = false;
    EXPECT_TRUE(state.SetMark({kFirst}, false, 3));
    EXPECT_TRUE(state.marks.isEmpty());
}

TEST(MarkListPanel, SortsItsEntriesAndClearsTheSelectedOnes) {
    OvEVMarkListPanel panel;
    panel.SetEntries({{{{2, 5, 0}}, "b"}, {{{1, 7, 3}, 2}, "a"}, {{{1, 7, 3}}, "a"}});
    QTableWidget& table = *panel.findChild<QTableWidget*>();
    EXPECT_EQ(TextRows(*table.model()), (QStringList{"a|7-4-All", "a|7-4-3", "b|5-1-All"}));

    ExclusionMarks cleared;
    QObject::connect(&panel, &OvEVMarkListPanel::sig_ClearRequested,
                     [&](const auto& entries) { cleared.append(entries.first().mark); });
    QKeyEvent key(QEvent::KeyPress, Qt::Key_Delete, {});
    QCoreApplication::sendEvent(&table, &key);
    table.selectRow(1);
    QCoreApplication::sendEvent(&table, &key);
    EXPECT_EQ(cleared, (ExclusionMarks{{{1, 7, 3}, 2}}));
}

}  // namespace
