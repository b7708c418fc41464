#include <gtest/gtest.h>

#include <QTableView>

#include "app/validation/results/ov_ev_detail_dialog.h"
#include "tests/app/validation/results/message_log.h"
#include "tests/app/validation/results/text_model.h"
#include "tests/support/test_files.h"

namespace {

constexpr qint64 kRate = 500'000'000;

class DetailDialog : public testing::Test {
protected:
    void Show(int markKind) {
        dialog.ShowDetail("t<sub>SU</sub><i>", {"Min"}, {"1 us"},
                          {{0, 0, 1000.5, 1625.5, 990'000, 2'310'400, markKind, true, true},
                           {0, 0, 2000, 2000, 0, 0, markKind, true, false}},
                          kRate);
    }

    OvEVDetailDialog dialog{QFont(), nullptr};
    const QAbstractItemModel& cells = *dialog.findChild<QTableView*>("DetailReport")->model();
};

TEST_F(DetailDialog, ListsTimesOrFrequencies) {
    dialog.SetModifiedMark(true);
    Show(0);
    EXPECT_EQ(TextRows(cells)[0], "(2.001 μs, 3.251 μs)|1.250 μs|(990 mV, 2.31 V)|1.32 V|Pass");
    EXPECT_EQ(dialog.findChild<QLabel*>("lbName")->text(),
              "t<sub>SU</sub>&lt;i&gt;&nbsp;&nbsp;[Modified - not original]");
    EXPECT_EQ(dialog.SuggestedFileName(), "EV_Detail_tSU<i>_Report.csv");

    Show(2);
    EXPECT_EQ(HeaderTexts(cells)[1], "Frequency");
    EXPECT_EQ(CellText(cells, 0, 1), "800 kHz");
    EXPECT_EQ(cells.index(0, 1).data(Qt::ToolTipRole).toString(), "Period: 1.250 μs (1250000.000 ps)");
    EXPECT_EQ(CellText(cells, 1, 1), "0 s");
}

TEST_F(DetailDialog, MarksByInstanceNumberAndLeavesMarkedRowsOutOfTheFile) {
    Show(0);
    dialog.SetContext({3, 2, 1});
    dialog.SetRowKeys({4, 7});
    dialog.SetExclusionMarks({0, 7});
    EXPECT_FALSE(cells.index(0, 0).data(Qt::FontRole).value<QFont>().strikeOut());
    EXPECT_TRUE(cells.index(1, 0).data(Qt::FontRole).value<QFont>().strikeOut());
    dialog.SaveCsv(ScratchPath("a"));
    EXPECT_EQ(FileBytes(ScratchPath("a.csv")),
              "Time,ΔTime,Volt,ΔVolt,Result\n"
              "\"(2.001 us, 3.251 us)\",\"1.250 us\",\"(990 mV, 2.31 V)\",\"1.32 V\",\"Pass\"\n");

    ExclusionMarks reported;
    QObject::connect(&dialog, &OvEVDetailDialog::sig_DetailReport_MarkChanged,
                     [&](const EV_EXCLUSION_MARK& mark) { reported.append(mark); });
    dialog.MarkRow(0, true);
    EXPECT_EQ(reported, (ExclusionMarks{{{3, 2, 1}, 4}}));
}

TEST_F(DetailDialog, SaysWhenTheFileCannotBeWritten) {
    MessageLog messages;
    dialog.SaveCsv(ScratchPath("no folder/a.csv"));
    EXPECT_TRUE(messages.Take().contains("Failed to save the report to CSV."));
}

}  // namespace
