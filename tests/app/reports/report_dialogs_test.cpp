#include <gmock/gmock.h>

#include <QAbstractButton>
#include <QDialogButtonBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTableView>

#include "app/validation/reports/ov_ev_html_report_detail.h"
#include "app/validation/reports/ov_pwr_seq_html_report_dlg.h"
#include "tests/app/reports/result_models.h"
#include "tests/support/test_files.h"

namespace {

using testing::ElementsAre;

TEST(ReportPaths, EveryPageGetsAFolderOfItsOwn) {
    for (const auto& [chosen, page] : {std::pair{"/a/Run7.html", "/a/Run7/Run7.html"},
                                       {"/a/R.HTML", "/a/R/R.HTML"},
                                       {"/a/rep", "/a/rep/rep.html"},
                                       {"/E.html/x.html.html", "/E.html/x.html/x.html.html"},
                                       {"C:\\R\\a.html", "C:/R/a/a.html"}}) {
        HtmlPageOptions options;
        SetEvReportPaths(options, chosen);
        EXPECT_EQ(options.pagePath, page);
        EXPECT_EQ(options.reportFolder, QString(page).section('/', 0, -2) + '/');
    }
}

TEST(ReportItems, OnlyAppliedValuesAreTakenAndMissingItemsGetDefaults) {
    OvEVHtmlReport_Adv dialog(TextModel(kEvOverview), {{.magMax = 2, .userName = "first"}}, nullptr);
    auto* table = dialog.findChild<QTableView*>();
    table->setCurrentIndex(table->model()->index(1, 0));
    emit table->clicked(table->currentIndex());
    dialog.findChild<QLineEdit*>("edDefinedName")->setText("<SDA>");
    dialog.findChild<QSpinBox*>("spMin")->setValue(11);
    dialog.findChild<QPushButton*>("btnApply")->click();
    dialog.findChild<QSpinBox*>("spMax")->setValue(4);
    EXPECT_THAT(dialog.GetItemList(),
                ElementsAre(KEYED_TEXT_ITEM{2, 1, "first"}, KEYED_TEXT_ITEM{1, 10, "<SDA>"}, KEYED_TEXT_ITEM()));
}

TEST(DetailReportDialog, ReadsItsSelectionsAndWantsAPath) {
    OvEVHtmlReport_Detail dialog(nullptr);
    dialog.SetItems({"a", "b"}, 6);
    const std::pair<const char*, QList<int>> valid[] = {
        {"1,2-5,6", {1, 2, 3, 4, 5, 6}}, {"3 , 1", {1, 3}}, {"2-4,3", {2, 3, 4}}, {"9-3,+2", {2}}};
    for (const auto& [text, numbers] : valid) {
        EXPECT_TRUE(dialog.ParseWaveformSelection(text));
        EXPECT_EQ(dialog.GetWaveformList(), numbers);
    }
    for (const char* text : {"", "5-3", "0", "7", "1,,2", "1-2-3", "-1", "1 0", "1-2147483647"}) {
        EXPECT_FALSE(dialog.ParseWaveformSelection(text)) << text;
    }
    EXPECT_THAT(dialog.GetWaveformList(), ElementsAre(2));

    dialog.findChild<QPushButton*>("bnSelectPass")->click();
    dialog.findChild<QWidget*>("RangeArea")->findChild<QAbstractButton*>(QString(""))->click();
    EXPECT_THAT(dialog.GetSelectedItems(),
                ElementsAre(EV_DETAIL_ITEM_SELECTION{1, EV_DETAIL_ITEM_SELECTION::kPassingRows}));
    EXPECT_FALSE(dialog.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->isEnabled());
}

TEST(PowerSequenceReportDialog, ReadsRanges) {
    const auto parse = [](const char* text) { return OvPwrSeqHtmlReportDlg::ParseRange(text, 5); };
    const std::pair<const char*, QList<int>> valid[] = {
        {"1, 3 , 4~5", {0, 2, 3, 4}}, {"5~4", {3, 4}}, {"3,2,2~3", {1, 2}}};
    for (const auto& [text, indexes] : valid) {
        EXPECT_EQ(parse(text).indexes, indexes);
    }
    for (const char* text : {"6", "0", "1,,3", "~3", "", "4294967297"}) {
        EXPECT_EQ(parse(text).error, "Invalid Input Range: Out of Range (1 to 5)") << text;
    }
    EXPECT_EQ(parse("1~2~3").error, "Invalid Input Range: Extra \"~\" Symbol ");
    EXPECT_EQ(parse("1-3").error, "Invalid Input Range: Symbol Invalid");
}

}  // namespace
