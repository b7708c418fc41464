#include "app/validation/results/ov_rich_text_table.h"

#include <ranges>

#include <QAbstractTextDocumentLayout>
#include <QHash>
#include <QPainter>
#include <QTextDocument>

#include "common/io/compressed_data_stream.h"
#include "common/text/markup_text.h"

namespace {

/// Holds the given text of a first cell that has been relabelled.
constexpr int kSourceTextRole = Qt::UserRole + 1;
constexpr QRgb kFlaggedText = qRgb(18, 0, 255);
constexpr QRgb kPassShades[] = {qRgb(100, 255, 100), qRgb(191, 255, 191)};
constexpr QRgb kFailShades[] = {qRgb(255, 100, 100), qRgb(255, 191, 191)};
constexpr int kSymbolPoints = 9;
constexpr int kSymbolIndent = 4;
/// Of a text in a data stream.
constexpr int kMinTextBytes = 4;

constexpr int kCopiedRoles[] = {Qt::DisplayRole,       Qt::DecorationRole, Qt::ToolTipRole,
                                Qt::FontRole,          Qt::ForegroundRole, Qt::BackgroundRole,
                                Qt::TextAlignmentRole, Qt::UserRole,       kSourceTextRole};

/// One brush of each colour for every cell that has it: a brush made for each cell takes a block of the heap of its
/// own, and the detail tables of a long run have millions of cells.
QBrush SharedBrush(QRgb colour) {
    thread_local QHash<QRgb, QBrush> brushes;
    const auto found = brushes.constFind(colour);
    return found != brushes.constEnd() ? *found : *brushes.insert(colour, QBrush(QColor(colour)));
}

bool IsFlagged(const QModelIndex& cell) {
    return static_cast<quint8>(cell.data(Qt::UserRole).toInt()) != 0;
}

void LayOutSymbol(QTextDocument& symbol, const QModelIndex& cell) {
    symbol.setDefaultFont(QFont(QStringLiteral("Arial"), kSymbolPoints));
    // A subscript is drawn at two thirds of its size, and it is what tells the symbols apart.
    symbol.setDefaultStyleSheet(QStringLiteral("sub { font-size: 12pt; }"));
    symbol.setDocumentMargin(0);
    symbol.setHtml(EscapeKeepingSubscripts(cell.data().toString()));
}

}  // namespace

EVRowValue RowValueOf(const QAbstractItemModel& model, int row) {
    return model.index(row, 0).data(Qt::UserRole).value<EVRowValue>();
}

void OvRichTextItemDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                                   const QModelIndex& index) const {
    if (index.column() != 0) {
        QItemDelegate::paint(painter, option, index);
        return;
    }
    QTextDocument symbol;
    LayOutSymbol(symbol, index);
    QAbstractTextDocumentLayout::PaintContext look;
    look.palette = option.palette;

    painter->save();
    painter->translate(option.rect.left() + kSymbolIndent,
                       option.rect.top() + std::max(option.rect.height() - qRound(symbol.size().height()), 0) / 2);
    symbol.documentLayout()->draw(painter, look);
    painter->restore();
}

QSize OvRichTextItemDelegate::sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const {
    if (index.column() != 0) {
        return QItemDelegate::sizeHint(option, index);
    }
    QTextDocument symbol;
    LayOutSymbol(symbol, index);
    return symbol.size().toSize() + QSize(kSymbolIndent, 0);
}

OvRichTextTable::OvRichTextTable(const QFont& font, bool richText, int reportId, QWidget* parent)
    : OvRptTableView(reportId, parent), m_tableFont(font), m_richText(richText), m_cells(new QStandardItemModel(this)) {
    setSelectionBehavior(SelectRows);
    setEditTriggers(NoEditTriggers);
    if (richText) {
        setItemDelegate(new OvRichTextItemDelegate(this));
    }
    setModel(m_cells);
}

void OvRichTextTable::SetResultModel(const QAbstractItemModel& source, int resultColumn, bool evRows) {
    Clear();
    m_resultColumn = resultColumn;
    m_evRows = evRows;
    SetDetailModel(source);
    const int width = QFontMetrics(m_tableFont).horizontalAdvance(QStringLiteral(" 100.000 KHz "));
    for (int column = 0; column < m_cells->columnCount(); ++column) {
        setColumnWidth(column, width);
    }
}

void OvRichTextTable::SetDetailModel(const QAbstractItemModel& source) {
    const int firstRow = m_cells->rowCount();
    m_cells->setColumnCount(source.columnCount());
    m_cells->setRowCount(firstRow + source.rowCount());
    m_cells->setHorizontalHeaderLabels(HeaderTexts(source));
    CopyRows(source, firstRow, !m_richText);
}

void OvRichTextTable::SetOverviewModel(const QAbstractItemModel& source) {
    if (source.rowCount() != m_cells->rowCount() || source.columnCount() != m_cells->columnCount()) {
        SetResultModel(source, m_resultColumn, false);
        return;
    }
    RestartRows();
    CopyRows(source, 0, false);
}

void OvRichTextTable::UpdateResultModel(const QAbstractItemModel* source, int resultColumn) {
    if (!source) {
        return;
    }
    Clear();
    m_cells->setColumnCount(source->columnCount());
    m_cells->setRowCount(source->rowCount());
    m_cells->setHorizontalHeaderLabels(HeaderTexts(*source));
    m_resultColumn = resultColumn < 0 ? source->columnCount() - 1 : resultColumn;

    const QSignalBlocker untilAllAreCopied(m_cells);
    for (int row = 0; row < source->rowCount(); ++row) {
        for (int column = 0; column < source->columnCount(); ++column) {
            for (const int role : kCopiedRoles) {
                if (const QVariant value = source->index(row, column).data(role); value.isValid()) {
                    Cell(row, column).setData(value, role);
                }
            }
        }
        if (source->index(row, 0).data(Qt::UserRole).canConvert<EVRowValue>()) {
            ListRow(row, RowValue(row).result);
        }
    }
}

void OvRichTextTable::Clear() {
    m_cells->clear();
    RestartRows();
}

void OvRichTextTable::RestartRows() {
    m_passRows.clear();
    m_failRows.clear();
    m_stripeLength = 0;
}

QStandardItem& OvRichTextTable::Cell(int row, int column) {
    return *m_cells->itemFromIndex(m_cells->index(row, column));
}

void OvRichTextTable::CopyRows(const QAbstractItemModel& source, int firstRow, bool relabel) {
    // A signal for every cell would cost more than the copy.
    const QSignalBlocker untilAllAreCopied(m_cells);
    for (int row = firstRow; row < m_cells->rowCount() && m_cells->columnCount() > 0; ++row) {
        for (int column = 0; column < m_cells->columnCount(); ++column) {
            const QModelIndex from = source.index(row - firstRow, column);
            QStandardItem& cell = Cell(row, column);
            cell.setText(from.data().toString());
            cell.setData(IsFlagged(from) ? QColor(kFlaggedText) : QVariant(), Qt::ForegroundRole);
        }
        if (m_evRows) {
            NumberRow(row, relabel);
        }
        StyleRow(row);
    }
    viewport()->update();
}

void OvRichTextTable::NumberRow(int row, bool relabel) {
    const int last = m_cells->columnCount() - 1;
    QStandardItem& first = Cell(row, 0);
    EVRowValue value{.waveform = first.text().toInt(),
                     .count = CellText(*m_cells, row, last - 1).toInt(),
                     .result = VerdictOf(CellText(*m_cells, row, last))};
    if (row > 0 && RowWaveform(row - 1) == value.waveform) {
        value.occurrence = RowOccurrence(row - 1) + 1;
    }
    first.setData(QVariant::fromValue(value), Qt::UserRole);
    first.setData(first.text(), kSourceTextRole);
    if (relabel) {
        first.setText(first.text() + '-' + QString::number(value.occurrence + 1));
    }
    ListRow(row, value.result);
}

void OvRichTextTable::ListRow(int row, Verdict verdict) {
    if (verdict != Verdict::None) {
        (verdict == Verdict::Pass ? m_passRows : m_failRows).append(row);
    }
}

void OvRichTextTable::StyleRow(int row) {
    if (!m_cells->hasIndex(row, m_resultColumn)) {
        return;
    }
    const Verdict verdict = VerdictOf(CellText(*m_cells, row, m_resultColumn));
    if (std::exchange(m_stripeVerdict, verdict) != verdict) {
        m_stripeLength = 0;
    }
    const int shade = m_stripeLength++ % 2;
    PaintRow(row, verdict == Verdict::None ? QColor(Qt::white)
                                           : QColor((verdict == Verdict::Pass ? kPassShades : kFailShades)[shade]));
}

void OvRichTextTable::PaintRow(int row, const QColor& background) {
    const QBrush brush = SharedBrush(background.rgb());
    const QBrush black = SharedBrush(qRgb(0, 0, 0));
    for (int column = 0; column <= m_resultColumn; ++column) {
        QStandardItem& cell = Cell(row, column);
        cell.setBackground(brush);
        // The table's own text colour may be made for a dark ground.
        if (column == m_resultColumn || !cell.data(Qt::ForegroundRole).isValid()) {
            cell.setForeground(black);
        }
    }
}

void OvRichTextTable::RestyleAllRows() {
    m_stripeLength = 0;
    for (int row = 0; row < m_cells->rowCount(); ++row) {
        StyleRow(row);
    }
}

void OvRichTextTable::ApplyRowColor(int red, int green, int blue, bool failRows, bool oddRows) {
    std::optional<int> firstOfKind;
    for (int row = 0; m_cells->hasIndex(row, m_resultColumn); ++row) {
        if (VerdictOf(CellText(*m_cells, row, m_resultColumn)) == (failRows ? Verdict::Fail : Verdict::Pass)) {
            firstOfKind = firstOfKind.value_or(row);
            if (((row - *firstOfKind) % 2 == 1) == oddRows) {
                PaintRow(row, {red, green, blue});
            }
        }
    }
}

void OvRichTextTable::ClearExclusionVisuals() {
    for (int row = 0; row < m_cells->rowCount(); ++row) {
        for (int column = 0; column < m_cells->columnCount(); ++column) {
            QStandardItem& cell = Cell(row, column);
            if (QFont font = cell.font(); font.strikeOut()) {
                font.setStrikeOut(false);
                cell.setFont(font);
            }
            if (cell.foreground().color() == kExcludedText) {
                cell.setForeground(SharedBrush(qRgb(0, 0, 0)));
            }
            if (column == 0) {
                cell.setData({}, Qt::DecorationRole);
            }
        }
    }
}

int OvRichTextTable::FindRow(int waveform, int occurrence) const {
    const auto keyOf = [this](int row) { return std::pair(RowWaveform(row), RowOccurrence(row)); };
    const auto rows = std::views::iota(0, m_cells->rowCount());
    const std::pair key(waveform, occurrence);
    const auto found = std::ranges::lower_bound(rows, key, {}, keyOf);
    return found != rows.end() && keyOf(*found) == key ? *found : -1;
}

QByteArray OvRichTextTable::SaveToBytes() const {
    QByteArray texts("");
    CompressedDataStream textStream(&texts, QIODevice::WriteOnly);
    for (int row = 0; row < m_cells->rowCount(); ++row) {
        for (int column = 0; column < m_cells->columnCount(); ++column) {
            const QModelIndex cell = m_cells->index(row, column);
            const QVariant given = cell.data(kSourceTextRole);
            textStream.WriteString((given.isValid() ? given : cell.data()).toString());
        }
    }
    QByteArray bytes;
    CompressedDataStream stream(&bytes, QIODevice::WriteOnly);
    stream.WriteInt32(m_cells->rowCount() + 1).WriteInt32(m_cells->columnCount());
    for (const QString& header : HeaderTexts(*m_cells)) {
        stream.WriteString(header);
    }
    stream.WriteByteArray(texts);
    return bytes;
}

std::unique_ptr<QStandardItemModel> OvRichTextTable::ModelFromBytes(const QByteArray& bytes) {
    BoundedReader reader(bytes);
    const int rows = std::max(reader.Read<qint32>(), 1) - 1;
    const int columns = reader.ReadCount(kMinTextBytes);
    QStringList headers;
    while (headers.size() < columns) {
        headers.append(reader.ReadString());
    }
    const QByteArray textBytes = reader.ReadByteArray();
    BoundedReader texts(textBytes);
    if (!reader.Ok() || qint64{rows} * std::max(columns, 1) > texts.BytesLeft() / kMinTextBytes) {
        return nullptr;
    }
    auto model = std::make_unique<QStandardItemModel>(rows, columns);
    model->setHorizontalHeaderLabels(headers);
    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < columns; ++column) {
            model->setItem(row, column, new QStandardItem(texts.ReadString()));
        }
    }
    return texts.Ok() ? std::move(model) : nullptr;
}

bool OvRichTextTable::LoadFromBytes(const QByteArray& bytes) {
    const auto model = ModelFromBytes(bytes);
    if (model) {
        SetResultModel(*model, model->columnCount() - 1, true);
    }
    return model != nullptr;
}
