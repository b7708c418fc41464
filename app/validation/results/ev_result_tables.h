#pragma once

#include <vector>

#include "app/validation/results/exclusions.h"
#include "app/validation/results/ov_rich_text_table.h"

class QTabWidget;
class ReportTabs;

/// The texts of a validation report.
struct EvReportCells {
    struct Detail {
        QString title;
        std::unique_ptr<QAbstractItemModel> cells;
    };

    /// Nothing when the bytes are not whole; see EvResultTables::SaveToBytes.
    static std::optional<EvReportCells> FromBytes(const QByteArray& bytes);

    std::unique_ptr<QAbstractItemModel> overview;
    std::vector<Detail> details;  ///< By test item.
};

/// Two of a waveform tab's reports: the overview of a validation, and its detail tables, one for each test item. They
/// are there while they have something to show. The widgets belong to the report tabs.
class EvResultTables : public QObject {
    Q_OBJECT

public:
    enum class Edition { Original, Modified };

    EvResultTables(ReportTabs& tabs, Edition edition);

    /// Renews the overview and appends the rows of the details.
    void Add(const EvReportCells& cells);
    /// Becomes a copy, column widths included, without the signs of exclusion.
    void CopyFrom(const EvResultTables& original);
    void Clear();
    /// Big-endian: the overview's bytes, an int32 count, and each detail table's title and bytes.
    /// Empty when the tables would take more than a byte array holds.
    QByteArray SaveToBytes() const;

    OvRichTextTable& Overview() const { return *m_overview; }
    int DetailCount() const { return m_titles.size(); }
    /// Null outside the range.
    OvRichTextTable* Detail(int table) const;
    /// With its markup; empty outside the range.
    QString DetailTitle(int table) const { return m_titles.value(table); }
    /// -1 without details.
    int CurrentDetail() const;
    /// -1 when there is no such row.
    int FindRow(const DetailKey& key) const;
    /// 0 when there is no such row.
    int InstanceCount(const DetailKey& key) const;
    /// The distinct waveforms that the detail rows come from.
    int WaveformCount() const;

    bool IsCurrent() const;
    void ShowOverview();
    void ShowDetail(int table);
    /// Brings the row into view and selects it.
    void ShowRow(const DetailKey& key);
    /// Strikes a row out that is excluded, and flags one that is in part.
    void MarkRow(const DetailKey& key, RowExclusion exclusion);
    /// After rows have been removed or verdicts changed.
    void Restyle();

signals:
    void rowClicked(const DetailKey& key);
    void rowDoubleClicked(const DetailKey& key);
    /// The user wants these rows of the original excluded, or included again.
    void bulkMarkRequested(const QList<DetailKey>& rows, bool marked);

private:
    OvRichTextTable* MakeTable(bool richText, int reportId) const;
    OvRichTextTable& AddDetailTable(const QString& title);
    DetailKey KeyOf(int table, int row) const;
    void OfferMarks(int table, const QPoint& point);
    void ShowTitles();
    void ShowReports();

    ReportTabs& m_tabs;
    const Edition m_edition;
    OvRichTextTable* m_overview;
    QTabWidget* m_details;
    QStringList m_titles;
};

/// Makes a result table look like the other reports.
void PrepareResultTable(OvRichTextTable& table, ReportTabs& tabs);
