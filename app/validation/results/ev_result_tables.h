#pragma once

#include <functional>
#include <memory>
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

/// How much `EvResultTables::AddInSlices` adds in a slice, and for how long it adds slices before the event loop turns.
struct EvReportSlices {
    size_t cells = 200'000;
    int milliseconds = 40;
};

/// Two of a waveform tab's reports: the overview of a validation, and its detail tables, one for each test item. They
/// are there while they have something to show. The widgets belong to the report tabs.
class EvResultTables : public QObject {
    Q_OBJECT

public:
    enum class Edition { Original, Modified };

    EvResultTables(ReportTabs& tabs, Edition edition);
    ~EvResultTables() override;

    /// Renews the overview and appends the rows of the details.
    void Add(const EvReportCells& cells);
    /// The same a slice of rows at a time between events, so that a long acquisition's millions of rows do not hold up
    /// the GUI thread: the overview at once, the details' rows in turns. Once all are in, `done` is called from the
    /// event loop. Whoever reads the tables meanwhile, through any function below, has every row added first, as by
    /// `FinishAdding`; the views show the rows in so far. A fill under way is finished first.
    void AddInSlices(std::shared_ptr<const EvReportCells> cells, std::function<void()> done,
                     EvReportSlices slices = EvReportSlices());
    /// Adds at once what `AddInSlices` has left to add; `done` follows from the event loop all the same.
    void FinishAdding() { Complete(); }
    /// Whether `AddInSlices` has rows left to add.
    bool IsAdding() const { return m_filling != nullptr; }
    /// Becomes a copy, column widths included, without the signs of exclusion.
    void CopyFrom(const EvResultTables& original);
    void Clear();
    /// Big-endian: the overview's bytes, an int32 count, and each detail table's title and bytes.
    /// Empty when the tables would take more than a byte array holds.
    QByteArray SaveToBytes() const;

    OvRichTextTable& Overview() const {
        Complete();
        return *m_overview;
    }
    int DetailCount() const {
        Complete();
        return m_titles.size();
    }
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
    /// The rows that `AddInSlices` has yet to add.
    struct Filling;

    OvRichTextTable* MakeTable(bool richText, int reportId) const;
    /// The overview, and the detail tables with the rows that they are to take.
    std::unique_ptr<Filling> BeginAdding(std::shared_ptr<const EvReportCells> cells);
    /// Adds a slice of rows of every detail table that has rows left, about `cells` cells in all.
    void AddSlice(Filling& filling, size_t cells);
    /// Fits the columns of the next new table, once a first slice of rows is in, as many as a fit measures: fitted
    /// once all its rows were in, its rows would each be given their new height, a second for a million rows. False
    /// when none is left.
    bool FitNext(Filling& filling);
    /// Once the rows are in: column widths of the tables that had rows before, and the reports shown.
    void EndAdding(const Filling& filling);
    /// Adds slices until the time of one turn of the event loop is up, and goes on in the next turn.
    void AddSlicesForAWhile();
    /// Adds what is left of a fill under way, unless it is being added to already.
    void Complete() const;
    OvRichTextTable* DetailTable(int table) const;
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
    std::unique_ptr<Filling> m_filling;
};

/// Makes a result table look like the other reports.
void PrepareResultTable(OvRichTextTable& table, ReportTabs& tabs);
