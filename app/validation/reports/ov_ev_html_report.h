#pragma once

#include "app/validation/reports/report_form.h"
#include "app/validation/reports/report_items_dialog.h"

struct EV_REPORT_OPTIONS : HtmlPageOptions {
    bool exportModified = false;
};

/// Asks how the report of a validation is to be written.
class OvEVHtmlReport : public ReportDialog {
    Q_OBJECT

public:
    static QString DefaultTitle() { return tr("Electrical Validation Report"); }

    /// `results` is the overview, which must outlive the dialog.
    OvEVHtmlReport(const QAbstractItemModel& results, const QString& defaultFolder, QWidget* parent);

    /// Offers the report as it is after a re-analysis.
    void SetModifiedExport(bool enabled, bool tick);
    void SetItemList(const QList<KEYED_TEXT_ITEM>& items) { m_items = items; }
    QList<KEYED_TEXT_ITEM> GetItemList() const { return m_items; }
    EV_REPORT_OPTIONS GetOptions() const;

private:
    QCheckBox* m_ckModified;
    EV_REPORT_OPTIONS m_options;
    QList<KEYED_TEXT_ITEM> m_items;
};
