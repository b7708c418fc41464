#pragma once

#include <functional>
#include <vector>

#include "app/subwindow/wfm_document.h"
#include "common/decode/bus_decode_cfg.h"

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

    /// Keeps the decodes alive for as long as their tables are shown. `entries` are the bus decodes that they are of,
    /// in the same order: one whose entry hides its report has no tab.
    void Show(const DecodeList& decodes, const QList<_BUS_DECODE_CFG>& entries);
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
