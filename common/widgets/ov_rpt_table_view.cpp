#include "common/widgets/ov_rpt_table_view.h"

#include "common/settings/user_fonts.h"

OvRptTableView::OvRptTableView(int reportType, QWidget* parent) : QTableView(parent) {
    setFont(GetUserFont(kFontAreaControlPanel));
    connect(this, &QTableView::clicked, this,
            [this, reportType](const QModelIndex& index) { emit sig_clicked(reportType, index); });
    connect(this, &QTableView::doubleClicked, this,
            [this, reportType](const QModelIndex& index) { emit sig_doubleClicked(reportType, index); });
}
