#pragma once

#include <memory>
#include <vector>

#include <QAbstractTableModel>
#include <QHash>
#include <QVector>

#include "app/validation/results/result_cells.h"

/// What identifies a row of a detail table; in the user role of its first cell.
struct EVRowValue {
    qint32 occurrence = 0;  ///< Among the rows of the same waveform, from 0.
    qint32 waveform = 0;    ///< From 1.
    qint32 count = 0;       ///< Of the values that the row sums up.
    Verdict result = Verdict::Fail;
};
Q_DECLARE_TYPEINFO(EVRowValue, Q_MOVABLE_TYPE);
Q_DECLARE_METATYPE(EVRowValue)

/// The cells of a result table. A long run gives a detail table millions of cells, nearly all of them texts that
/// repeat and one of a few colours, so each text is held once and a cell holds numbers: its text's, its colours'.
/// The first cell of a numbered row may read "waveform-occurrence", which is made when it is read. What is rare (fonts,
/// icons, tool tips, any other role) is kept beside the row.
class ResultCellModel : public QAbstractTableModel {
    Q_OBJECT

public:
    /// Holds the given text of a first cell that reads otherwise.
    static constexpr int kSourceTextRole = Qt::UserRole + 1;
    /// A text held by the model.
    using Id = quint32;
    /// A colour or a brush held by the model.
    using LookId = quint16;
    static constexpr Id kNone = 0;

    explicit ResultCellModel(QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    bool setHeaderData(int section, Qt::Orientation orientation, const QVariant& value,
                       int role = Qt::EditRole) override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    bool insertRows(int row, int count, const QModelIndex& parent = {}) override;
    bool removeRows(int row, int count, const QModelIndex& parent = {}) override;

    /// Rows, columns, headers and everything the cells held.
    void Clear();
    /// Adds or takes away columns on the right.
    void SetColumnCount(int columns);
    void AppendRows(int rows);
    void SetHeaders(const QStringList& headers);
    /// Becomes a copy of `other`, which it then shares its texts with.
    void CopyFrom(const ResultCellModel& other);

    // The calls below change cells without a signal; `Changed` then tells the views once for many.
    void Changed(int firstRow, int lastRow);

    /// Of the display role; empty for a cell that has none.
    QString Text(int row, int column) const;
    void SetText(int row, int column, const QString& text);
    /// What the first cell was given; its text when it reads as given.
    QString SourceText(int row, int column) const;
    /// Keeps the row's value in its first cell, whose text becomes its source text; with `relabel` the cell then
    /// reads "source-(occurrence + 1)".
    void SetRowValue(int row, const EVRowValue& value, bool relabel);
    bool HasRowValue(int row) const { return m_rows[static_cast<size_t>(row)].hasValue; }
    EVRowValue RowValue(int row) const { return m_rows[static_cast<size_t>(row)].value; }

    /// The id of a colour or a brush, to give to many cells.
    /// The id of a colour or a brush, to give to many cells; `kNone` for an invalid one, and when the model holds as
    /// many as it can.
    LookId Look(const QVariant& look);
    LookId Foreground(int row, int column) const { return m_foregrounds[Cell(row, column)]; }
    void SetForeground(int row, int column, LookId look) { m_foregrounds[Cell(row, column)] = look; }
    void SetBackground(int row, int column, LookId look) { m_backgrounds[Cell(row, column)] = look; }
    /// Each look of those that the model holds, by id.
    const QVector<QVariant>& Looks() const { return m_looks; }

    /// Rows that hold a rare role in any cell.
    std::vector<int> RowsWithRareRoles() const;

private:
    struct Row {
        EVRowValue value;
        Id sourceText = kNone;
        qint32 rare = -1;  ///< Into `m_rare`.
        bool hasValue = false;
        bool hasSource = false;
        bool relabelled = false;
    };
    /// The texts of a table and its copies: only ever added to, so that copies may share them.
    struct Texts {
        Id Intern(const QString& text);
        std::vector<QString> byId{QString()};
        QHash<QString, Id> ids;
    };

    size_t Cell(int row, int column) const {
        return static_cast<size_t>(row) * static_cast<size_t>(m_columns) + column;
    }
    const QString& TextOf(Id id) const { return m_texts->byId[id]; }
    QVariant LookOf(LookId id) const { return m_looks[static_cast<int>(id)]; }
    QHash<int, QVariant>& RareOf(int row);
    /// Keys `m_rare` by column and role.
    static int RareKey(int column, int role) { return (column << 16) | (role & 0xFFFF); }
    QString DisplayText(int row, int column) const;
    void Resize(size_t rows, int columns);

    int m_columns = 0;
    std::vector<Row> m_rows;
    std::vector<Id> m_cellTexts;
    std::vector<LookId> m_foregrounds;
    std::vector<LookId> m_backgrounds;
    std::vector<QHash<int, QVariant>> m_rare;
    QVector<QVariant> m_headers;
    std::shared_ptr<Texts> m_texts;
    /// The last text given to each column, which the next row often repeats.
    std::vector<std::pair<QString, Id>> m_lastTexts;
    QVector<QVariant> m_looks{QVariant()};
};
