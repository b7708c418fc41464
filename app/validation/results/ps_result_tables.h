#pragma once

#include <array>

#include "app/validation/results/ov_rich_text_table.h"

class ReportTabs;

/// The three reports of a power-sequence test in a waveform tab. The widgets belong to the report tabs.
class PsResultTables : public QObject {
    Q_OBJECT

public:
    enum Report { kTestOverview, kSpecOverview, kTestDetail, kReportCount };

    explicit PsResultTables(ReportTabs& tabs);

    /// Copies the cells, and adds the report's tab unless it is there.
    void Show(Report report, const QAbstractItemModel& cells);
    void Clear();
    OvRichTextTable& Table(Report report) const { return *m_tables[report]; }

signals:
    /// Both count from 0.
    void acquisitionClicked(int acquisition);
    void checkClicked(int check);

private:
    ReportTabs& m_tabs;
    std::array<OvRichTextTable*, kReportCount> m_tables{};
};
