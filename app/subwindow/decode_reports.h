#pragma once

#include <functional>
#include <vector>

#include "app/subwindow/wfm_document.h"

class QTableView;
class ReportTabs;

/// One report tab for each decoded bus. A tab stays from frame to frame and only changes its table.
class DecodeReports {
public:
    /// Gets the name of the report, and the times of the row that was double-clicked and of the next one, in ps from
    /// the first sample; they are equal for the last row.
    using RowChosen = std::function<void(const QString& report, qint64 startPs, qint64 endPs)>;

    DecodeReports(ReportTabs& tabs, RowChosen rowChosen);
    ~DecodeReports();

    /// Keeps the decodes alive for as long as their tables are shown.
    void Show(const DecodeList& decodes);
    /// Removes the tabs beyond this number.
    void Truncate(int count);

private:
    struct Page {
        QTableView* table;
        std::shared_ptr<LaDecodeHandler> decode;
    };

    QTableView* MakeTable(int bus);
    void ShowIn(Page& page, const std::shared_ptr<LaDecodeHandler>& decode);

    ReportTabs& m_tabs;
    RowChosen m_rowChosen;
    std::vector<Page> m_pages;
};
