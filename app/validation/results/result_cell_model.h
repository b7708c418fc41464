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

/// The cells of a result table. A long run gives a detail table millions of rows, in which each column repeats a few
/// texts and every row is coloured like many others. So each column holds each of its texts once, and a cell holds
/// the number of its text, as narrow as the column's texts allow; a row holds the number of its colours, which many
/// rows share. The first cell of a numbered row may read "waveform-occurrence", which is made when it is read. What is
/// rare (fonts, icons, tool tips, any other role) is kept beside the row.
class ResultCellModel : public QAbstractTableModel {
    Q_OBJECT

public:
    /// Holds the given text of a first cell that reads otherwise.
    static constexpr int kSourceTextRole = Qt::UserRole + 1;
    /// A colour or a brush held by the model; `kNone` for none.
    using LookId = quint16;
    static constexpr LookId kNone = 0;
    struct CellLooks {
        bool operator==(const CellLooks&) const = default;
        LookId foreground = kNone;
        LookId background = kNone;
    };
    /// Of every cell of a row.
    using RowLooks = QVector<CellLooks>;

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
    /// Keeps its texts with those of `other`, column by column, so that a text that both hold is held once: the
    /// detail tables of a run have the columns of each transfer in common. Only while it has no columns.
    void ShareTexts(const ResultCellModel& other);
    /// Gives its columns texts of their own, and every cell none until it is given one again: for a refill of all the
    /// cells, which would otherwise leave the texts that no cell reads any more. A first cell keeps what it was given.
    void ForgetTexts();
    /// That its columns hold, also those that no cell reads any more.
    size_t TextCount() const;
    /// The same for two columns, of this model or another, that keep their texts together: cells of such columns are
    /// not to be given texts at once, and those of any others may be.
    const void* TextsOf(int column) const { return m_columns[static_cast<size_t>(column)].texts.get(); }

    // The calls below change cells without a signal; `Changed` then tells the views once for many.
    void Changed(int firstRow, int lastRow);

    /// Of the display role; empty for a cell that has none, also outside the table.
    QString Text(int row, int column) const;
    void SetText(int row, int column, const QString& text);
    /// What the first cell was given; its text when it reads as given.
    QString SourceText(int row, int column) const;
    /// Keeps the row's value in its first cell, whose text becomes its source text; with `relabel` the cell then
    /// reads "source-(occurrence + 1)".
    void SetRowValue(int row, const EVRowValue& value, bool relabel);
    bool HasRowValue(int row) const { return m_rows[static_cast<size_t>(row)].hasValue; }
    EVRowValue RowValue(int row) const { return m_rows[static_cast<size_t>(row)].value; }

    /// The id of a colour or a brush, to give to many cells; `kNone` for an invalid one, and when the model holds as
    /// many as it can.
    LookId Look(const QVariant& look);
    /// Each look that the model holds, by id.
    const QVector<QVariant>& LookValues() const { return m_lookValues; }
    RowLooks Looks(int row) const;
    void SetLooks(int row, const RowLooks& looks);
    /// Gives every cell whose text has the look `from` the look `to`.
    void ReplaceForeground(LookId from, LookId to);

    /// Rows that hold a rare role in any cell.
    std::vector<int> RowsWithRareRoles() const;

private:
    using TextId = quint32;
    static constexpr TextId kNoText = 0;

    /// The texts of a column of a table and its copies: only ever added to, so that copies may share them.
    struct Texts {
        TextId Intern(const QString& text);
        std::vector<QString> byId{QString()};
        /// The ids by the hashes of their texts, found by probing from the hash on: a column of time stamps has a
        /// new text on nearly every row, which a table of nodes would allocate one by one. `kNoText` is a free slot.
        struct Slot {
            uint hash = 0;
            TextId id = kNoText;
        };
        std::vector<Slot> byHash;
    };
    /// A number for each row, one, two or four bytes wide as the largest needs.
    class NarrowIds {
    public:
        TextId Get(size_t row) const;
        void Set(size_t row, TextId id);
        void Insert(size_t row, size_t count) { m_bytes.insert(m_bytes.begin() + Offset(row), Offset(count), 0); }
        void Erase(size_t row, size_t count) {
            m_bytes.erase(m_bytes.begin() + Offset(row), m_bytes.begin() + Offset(row + count));
        }
        void Resize(size_t rows) { m_bytes.resize(static_cast<size_t>(Offset(rows)), 0); }

    private:
        std::ptrdiff_t Offset(size_t row) const { return static_cast<std::ptrdiff_t>(row * m_width); }

        size_t m_width = 1;
        std::vector<uint8_t> m_bytes;
    };
    /// The texts of each column, of the tables that share them.
    struct TextBook {
        std::shared_ptr<Texts> Of(size_t column);

        std::vector<std::shared_ptr<Texts>> columns;
    };
    struct Column {
        TextId Id(size_t row) const { return ids.Get(row); }

        std::shared_ptr<Texts> texts;
        NarrowIds ids;
        QVariant header;
        /// The last text given, which the next row often repeats.
        QString lastText;
        TextId lastId = kNoText;
    };
    struct Row {
        EVRowValue value;
        TextId sourceText = kNoText;  ///< Of the first column.
        quint32 looks = 0;            ///< Into `m_looks`.
        bool hasValue : 1 = false;
        bool hasSource : 1 = false;
        bool relabelled : 1 = false;
        bool hasRare : 1 = false;
    };

    const QString& TextOf(int column, TextId id) const {
        return m_columns[static_cast<size_t>(column)].texts->byId[id];
    }
    QString DisplayText(int row, int column) const;
    QVariant& Rare(int row, int column, int role);
    /// Keys a row's rare roles by column and role.
    static int RareKey(int column, int role) { return (column << 16) | (role & 0xFFFF); }
    /// Moves the rare roles of the rows from `row` on by `shift`, dropping those that would go before it.
    void ShiftRare(int row, int shift);
    quint32 InternLooks(RowLooks looks);
    void ResizeLooks(int columns);

    std::shared_ptr<TextBook> m_book = std::make_shared<TextBook>();
    std::vector<Column> m_columns;
    std::vector<Row> m_rows;
    QHash<int, QHash<int, QVariant>> m_rare;
    QVector<QVariant> m_lookValues{QVariant()};
    /// The looks of rows, of which there are few: the first has none.
    std::vector<RowLooks> m_looks{RowLooks()};
    QHash<QByteArray, quint32> m_lookIds;
};
