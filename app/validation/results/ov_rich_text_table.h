#pragma once

#include <optional>
#include <span>
#include <utility>
#include <vector>

#include <QItemDelegate>

#include "app/validation/results/result_cell_model.h"
#include "common/widgets/ov_rpt_table_view.h"

/// All zeros for a row that has none.
EVRowValue RowValueOf(const QAbstractItemModel& model, int row);

/// Draws the subscripts in the first column.
class OvRichTextItemDelegate : public QItemDelegate {
public:
    using QItemDelegate::QItemDelegate;
    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;
};

/// A table of test results. It keeps a copy of the texts that it is given, and colours each row by its verdict, in
/// two shades that alternate while the verdict stays the same.
class OvRichTextTable : public OvRptTableView {
    Q_OBJECT

public:
    static constexpr int kNoColumn = -1;
    static constexpr QRgb kExcludedText = qRgb(255, 0, 0);

    OvRichTextTable(const QFont& font, bool richText, int reportId, QWidget* parent = nullptr);

    ResultCellModel& Cells() const { return *m_cells; }

    /// Replaces the contents. With `evRows` each row gets an EVRowValue from its first and its last two cells, and
    /// unless the table is a rich-text one, the first then reads "waveform-occurrence".
    void SetResultModel(const QAbstractItemModel& source, int resultColumn, bool evRows);
    /// Appends the rows; stripes and numbering go on.
    void SetDetailModel(const QAbstractItemModel& source);
    /// Rows of a source to copy into a table, as `SetResultModel` (`fresh`) or `SetDetailModel` would: those from
    /// `firstRow` on, `rowCount` of them or, when it is negative, all. The source's rows copied in turns, one after
    /// another and the first fresh, give the table that one copy of them all gives.
    struct RowsFrom {
        OvRichTextTable* table;
        const QAbstractItemModel* source;
        bool fresh;
        int firstRow = 0;
        int rowCount = -1;
    };
    /// Does for each table what those calls do, the texts of many rows on several threads: a run's detail tables
    /// take a long frame's transfers after every acquisition. The tables may share their texts.
    static void CopyRowsOfTables(std::span<const RowsFrom> copies);
    /// Renews the texts, and leaves widths and selection alone when the shape is the same.
    void SetOverviewModel(const QAbstractItemModel& source);
    /// Copies the cells with their looks and row values. A negative column is the last.
    void UpdateResultModel(const QAbstractItemModel* source, int resultColumn);
    void Clear();

    void StyleRow(int row);
    void RestyleAllRows();
    /// Recolours every second passed or failed row, counting from the first of that kind.
    void ApplyRowColor(int red, int green, int blue, bool failRows, bool oddRows);
    /// Takes away strike-out, red text and the first column's marker.
    void ClearExclusionVisuals();

    EVRowValue RowValue(int row) const;
    int RowOccurrence(int row) const { return RowValue(row).occurrence; }
    int RowWaveform(int row) const { return RowValue(row).waveform; }
    int RowColumnValue(int row) const { return RowValue(row).count; }
    QList<int> PassList() const { return m_passRows; }
    QList<int> FailList() const { return m_failRows; }
    /// -1 when there is no such row. The rows must ascend by waveform and occurrence.
    int FindRow(int waveform, int occurrence) const;

    /// Big-endian: int32 rows + 1, int32 columns, the headers, and a byte array of the texts as they were given. Empty
    /// when they would take more than a byte array holds.
    QByteArray SaveToBytes() const;
    /// False, with nothing changed, when the bytes hold less than their counts say.
    bool LoadFromBytes(const QByteArray& bytes);
    /// The texts in such bytes; null when they are damaged.
    static std::unique_ptr<ResultCellModel> ModelFromBytes(const QByteArray& bytes);

signals:
    void sig_DetailReportTab(int iItemIdx);

public slots:
    void on_Label_doubleClicked(const QModelIndex& index) { emit sig_DetailReportTab(index.row()); }

private:
    /// A copy of a source's rows from `firstRow` on: their texts are written column by column, and what the rows'
    /// looks and numbers then take of the cells is kept by the way.
    struct RowsCopy {
        const QAbstractItemModel* source;
        int firstRow;
        /// The source's row that the table's `firstRow` is copied from.
        int sourceRow = 0;
        bool relabel;
        ResultCellModel::LookId flaggedLook;
        /// By column, then by row of the copy: whether the cell's text is flagged.
        std::vector<std::vector<uint8_t>> flagged;
        /// By row of the copy: its count, where the cell before the last holds a number.
        std::vector<std::optional<int>> counts;
    };

    void RestartRows();
    /// Clears the table and gives it the source's columns and rows, blank, as `SetResultModel` begins; and the copy
    /// that fills them.
    RowsCopy ResetTo(const QAbstractItemModel& source, int resultColumn, bool evRows, int firstRow = 0,
                     int rowCount = -1);
    /// Adds the source's columns and rows, blank, and the copy that fills them: `rowCount` rows from `firstRow` on, or
    /// all from there for a negative count.
    RowsCopy AppendRowsOf(const QAbstractItemModel& source, int firstRow = 0, int rowCount = -1);
    /// Readies the copy for its columns.
    void BeginCopy(RowsCopy& copy);
    /// Writes one column's texts. Columns that keep different texts may be written at once.
    void CopyColumn(RowsCopy& copy, int column);
    /// Numbers and colours the rows, once all their texts are there, without telling the views.
    void FinishCopy(const RowsCopy& copy);
    /// Fills the rows, and tells the views.
    void CopyRows(RowsCopy copy);
    /// Its verdict is that of its last cell, and its count that of the cell before unless `count` gives it.
    void NumberRow(int row, bool relabel, Verdict verdict, std::optional<int> count);
    void ListRow(int row, Verdict verdict);
    /// The ids of the few looks that rows are painted with, found once for many rows: the ids of a model's looks
    /// stay until it is cleared.
    class PaintLooks {
    public:
        explicit PaintLooks(ResultCellModel& cells) : m_cells(cells) {}
        ResultCellModel::LookId Ground(const QColor& background);
        ResultCellModel::LookId Black();

    private:
        ResultCellModel& m_cells;
        std::vector<std::pair<QColor, ResultCellModel::LookId>> m_grounds;
        std::optional<ResultCellModel::LookId> m_black;
    };

    /// Colours a row, within the table's result column, without telling the views.
    void Stripe(int row, ResultCellModel::RowLooks& looks, PaintLooks& paint);
    /// The same for a row whose result cell reads `verdict`.
    void Stripe(Verdict verdict, ResultCellModel::RowLooks& looks, PaintLooks& paint);
    void PaintRow(ResultCellModel::RowLooks& looks, const QColor& background, PaintLooks& paint);

    const QFont m_tableFont;
    const bool m_richText;
    ResultCellModel* m_cells;
    int m_resultColumn = kNoColumn;
    bool m_evRows = false;
    Verdict m_stripeVerdict = Verdict::None;
    int m_stripeLength = 0;
    QList<int> m_passRows;
    QList<int> m_failRows;
};
