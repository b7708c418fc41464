#include "app/validation/results/ov_rich_text_table.h"

#include <numeric>
#include <ranges>

#include <QAbstractTextDocumentLayout>
#include <QHash>
#include <QPainter>
#include <QTextDocument>
#include <QtConcurrent>

#include "common/io/compressed_data_stream.h"
#include "common/text/markup_text.h"

namespace {

constexpr int kSourceTextRole = ResultCellModel::kSourceTextRole;
constexpr QRgb kFlaggedText = qRgb(18, 0, 255);
constexpr QRgb kPassShades[] = {qRgb(100, 255, 100), qRgb(191, 255, 191)};
constexpr QRgb kFailShades[] = {qRgb(255, 100, 100), qRgb(255, 191, 191)};
constexpr int kSymbolPoints = 9;
constexpr int kSymbolIndent = 4;
/// Of a text in a data stream.
constexpr int kMinTextBytes = 4;
/// Appending fewer cells than this to several tables is done on one thread.
constexpr size_t kLeastCellsOnThreads = 50'000;

constexpr int kCopiedRoles[] = {Qt::DisplayRole,       Qt::DecorationRole, Qt::ToolTipRole,
                                Qt::FontRole,          Qt::ForegroundRole, Qt::BackgroundRole,
                                Qt::TextAlignmentRole, Qt::UserRole,       kSourceTextRole};

bool IsFlagged(const QModelIndex& cell) {
    // Most cells have no flag, and converting an empty value takes Qt's general conversion.
    const QVariant flag = cell.data(Qt::UserRole);
    return flag.isValid() && static_cast<quint8>(flag.toInt()) != 0;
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

EVRowValue OvRichTextTable::RowValue(int row) const {
    return m_cells->hasIndex(row, 0) && m_cells->HasRowValue(row) ? m_cells->RowValue(row) : EVRowValue();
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
    : OvRptTableView(reportId, parent), m_tableFont(font), m_richText(richText), m_cells(new ResultCellModel(this)) {
    setSelectionBehavior(SelectRows);
    setEditTriggers(NoEditTriggers);
    if (richText) {
        setItemDelegate(new OvRichTextItemDelegate(this));
    }
    setModel(m_cells);
}

void OvRichTextTable::SetResultModel(const QAbstractItemModel& source, int resultColumn, bool evRows) {
    CopyRows(ResetTo(source, resultColumn, evRows));
}

OvRichTextTable::RowsCopy OvRichTextTable::ResetTo(const QAbstractItemModel& source, int resultColumn, bool evRows,
                                                   int firstRow, int rowCount) {
    Clear();
    m_resultColumn = resultColumn;
    m_evRows = evRows;
    RowsCopy copy = AppendRowsOf(source, firstRow, rowCount);
    const int width = QFontMetrics(m_tableFont).horizontalAdvance(QStringLiteral(" 100.000 KHz "));
    for (int column = 0; column < m_cells->columnCount(); ++column) {
        setColumnWidth(column, width);
    }
    return copy;
}

void OvRichTextTable::SetDetailModel(const QAbstractItemModel& source) {
    CopyRows(AppendRowsOf(source));
}

OvRichTextTable::RowsCopy OvRichTextTable::AppendRowsOf(const QAbstractItemModel& source, int firstRow, int rowCount) {
    const int from = std::clamp(firstRow, 0, source.rowCount());
    const int rows = rowCount < 0 ? source.rowCount() - from : std::min(rowCount, source.rowCount() - from);
    const int first = m_cells->rowCount();
    m_cells->SetColumnCount(source.columnCount());
    m_cells->AppendRows(rows);
    m_cells->SetHeaders(HeaderTexts(source));
    return RowsCopy{.source = &source, .firstRow = first, .sourceRow = from, .relabel = !m_richText};
}

void OvRichTextTable::CopyRowsOfTables(std::span<const RowsFrom> copies) {
    // The rows are made and the columns' texts shared first, which tells the views and so is done here.
    std::vector<RowsCopy> made;
    size_t cells = 0;
    for (const auto& [table, source, fresh, firstRow, rowCount] : copies) {
        made.push_back(fresh ? table->ResetTo(*source, source->columnCount() - 1, true, firstRow, rowCount)
                             : table->AppendRowsOf(*source, firstRow, rowCount));
        const int rows = table->m_cells->rowCount() - made.back().firstRow;
        cells += static_cast<size_t>(rows) * static_cast<size_t>(source->columnCount());
    }
    // Each thread writes the columns that keep one set of texts, table after table as one thread would.
    struct Columns {
        const void* texts;
        std::vector<std::pair<size_t, int>> copies;  ///< by the copy and the column
    };
    std::vector<Columns> byTexts;
    for (size_t copy = 0; copy < copies.size(); ++copy) {
        OvRichTextTable& table = *copies[copy].table;
        for (int column = 0; column < table.m_cells->columnCount(); ++column) {
            const void* texts = table.m_cells->TextsOf(column);
            auto found = std::ranges::find(byTexts, texts, &Columns::texts);
            if (found == byTexts.end()) {
                found = byTexts.insert(byTexts.end(), Columns{texts, {}});
            }
            found->copies.emplace_back(copy, column);
        }
    }
    for (size_t copy = 0; copy < copies.size(); ++copy) {
        copies[copy].table->BeginCopy(made[copy]);
    }
    const auto writeTexts = [&](const Columns& columns) {
        for (const auto& [copy, column] : columns.copies) {
            copies[copy].table->CopyColumn(made[copy], column);
        }
    };
    const auto finish = [&](size_t copy) { copies[copy].table->FinishCopy(made[copy]); };
    std::vector<size_t> order(copies.size());
    std::iota(order.begin(), order.end(), size_t{0});
    // A few rows cost less than handing them to threads.
    if (cells >= kLeastCellsOnThreads && copies.size() > 1) {
        QtConcurrent::blockingMap(byTexts, writeTexts);
        QtConcurrent::blockingMap(order, finish);
    } else {
        std::ranges::for_each(byTexts, writeTexts);
        std::ranges::for_each(order, finish);
    }
    for (size_t copy = 0; copy < copies.size(); ++copy) {
        ResultCellModel& model = *copies[copy].table->m_cells;
        model.Changed(made[copy].firstRow, model.rowCount() - 1);
    }
}

void OvRichTextTable::SetOverviewModel(const QAbstractItemModel& source) {
    if (source.rowCount() != m_cells->rowCount() || source.columnCount() != m_cells->columnCount()) {
        SetResultModel(source, m_resultColumn, false);
        return;
    }
    RestartRows();
    // A long run refreshes the overview after every acquisition, with texts that are mostly new each time.
    m_cells->ForgetTexts();
    CopyRows({.source = &source, .firstRow = 0, .relabel = false});
}

void OvRichTextTable::UpdateResultModel(const QAbstractItemModel* source, int resultColumn) {
    if (!source) {
        return;
    }
    Clear();
    m_resultColumn = resultColumn < 0 ? source->columnCount() - 1 : resultColumn;
    if (const auto* cells = qobject_cast<const ResultCellModel*>(source)) {
        // Another table's: its cells are taken as they are, and share its texts.
        m_cells->CopyFrom(*cells);
    } else {
        m_cells->SetColumnCount(source->columnCount());
        m_cells->AppendRows(source->rowCount());
        m_cells->SetHeaders(HeaderTexts(*source));
        const QSignalBlocker untilAllAreCopied(m_cells);
        for (int row = 0; row < source->rowCount(); ++row) {
            for (int column = 0; column < source->columnCount(); ++column) {
                for (const int role : kCopiedRoles) {
                    if (const QVariant value = source->index(row, column).data(role); value.isValid()) {
                        m_cells->setData(m_cells->index(row, column), value, role);
                    }
                }
            }
        }
        m_cells->Changed(0, m_cells->rowCount() - 1);
    }
    for (int row = 0; row < m_cells->rowCount(); ++row) {
        if (m_cells->HasRowValue(row)) {
            ListRow(row, RowValue(row).result);
        }
    }
}

void OvRichTextTable::Clear() {
    m_cells->Clear();
    RestartRows();
}

void OvRichTextTable::RestartRows() {
    m_passRows.clear();
    m_failRows.clear();
    m_stripeLength = 0;
}

void OvRichTextTable::CopyRows(RowsCopy copy) {
    BeginCopy(copy);
    for (int column = 0; column < m_cells->columnCount(); ++column) {
        CopyColumn(copy, column);
    }
    FinishCopy(copy);
    m_cells->Changed(copy.firstRow, m_cells->rowCount() - 1);
}

void OvRichTextTable::BeginCopy(RowsCopy& copy) {
    copy.flaggedLook = m_cells->Look(QColor(kFlaggedText));
    const auto rows = static_cast<size_t>(std::max(m_cells->rowCount() - copy.firstRow, 0));
    copy.flagged.assign(static_cast<size_t>(m_cells->columnCount()), {});
    copy.counts.assign(rows, std::nullopt);
}

void OvRichTextTable::CopyColumn(RowsCopy& copy, int column) {
    const QAbstractItemModel& source = *copy.source;
    const bool counts = column == m_cells->columnCount() - 2;
    std::vector<uint8_t>& flagged = copy.flagged[static_cast<size_t>(column)];
    flagged.assign(copy.counts.size(), 0);
    for (int row = copy.firstRow; row < m_cells->rowCount(); ++row) {
        const auto index = static_cast<size_t>(row - copy.firstRow);
        const QModelIndex from = source.index(row - copy.firstRow + copy.sourceRow, column);
        const QVariant value = from.data();
        // A whole number reads back from its text as itself.
        if (counts && value.userType() == QMetaType::Int) {
            copy.counts[index] = value.toInt();
        }
        m_cells->SetText(row, column, value.toString());
        flagged[index] = IsFlagged(from) ? 1 : 0;
    }
}

void OvRichTextTable::FinishCopy(const RowsCopy& copy) {
    PaintLooks paint(*m_cells);
    const int columns = m_cells->columnCount();
    const int last = columns - 1;
    // The result cells repeat a few words, each read in the language of the moment.
    QString lastResult;
    Verdict lastVerdict = VerdictOf(lastResult);
    const auto verdictOf = [&](const QString& text) {
        if (text.isNull() != lastResult.isNull() || text != lastResult) {
            lastResult = text;
            lastVerdict = VerdictOf(text);
        }
        return lastVerdict;
    };
    for (int row = copy.firstRow; row < m_cells->rowCount() && columns > 0; ++row) {
        const auto index = static_cast<size_t>(row - copy.firstRow);
        ResultCellModel::RowLooks looks = m_cells->Looks(row);
        for (int column = 0; column < columns; ++column) {
            looks[column].foreground =
                copy.flagged[static_cast<size_t>(column)][index] != 0 ? copy.flaggedLook : ResultCellModel::kNone;
        }
        const bool striped = m_cells->hasIndex(row, m_resultColumn);
        if (m_evRows) {
            NumberRow(row, copy.relabel, verdictOf(m_cells->Text(row, last)), copy.counts[index]);
        }
        if (striped) {
            // Numbering the row changes only its first cell.
            const bool numberedResult = m_evRows && m_resultColumn == last && last > 0;
            Stripe(numberedResult ? lastVerdict : verdictOf(m_cells->Text(row, m_resultColumn)), looks, paint);
        }
        m_cells->SetLooks(row, looks);
    }
}

void OvRichTextTable::NumberRow(int row, bool relabel, Verdict verdict, std::optional<int> count) {
    const int last = m_cells->columnCount() - 1;
    EVRowValue value{.waveform = m_cells->Text(row, 0).toInt(),
                     .count = count.value_or(m_cells->Text(row, last - 1).toInt()),
                     .result = verdict};
    if (row > 0 && RowWaveform(row - 1) == value.waveform) {
        value.occurrence = RowOccurrence(row - 1) + 1;
    }
    m_cells->SetRowValue(row, value, relabel);
    ListRow(row, value.result);
}

void OvRichTextTable::ListRow(int row, Verdict verdict) {
    if (verdict != Verdict::None) {
        (verdict == Verdict::Pass ? m_passRows : m_failRows).append(row);
    }
}

void OvRichTextTable::StyleRow(int row) {
    if (m_cells->hasIndex(row, m_resultColumn)) {
        ResultCellModel::RowLooks looks = m_cells->Looks(row);
        PaintLooks paint(*m_cells);
        Stripe(row, looks, paint);
        m_cells->SetLooks(row, looks);
        m_cells->Changed(row, row);
    }
}

void OvRichTextTable::Stripe(int row, ResultCellModel::RowLooks& looks, PaintLooks& paint) {
    Stripe(VerdictOf(m_cells->Text(row, m_resultColumn)), looks, paint);
}

void OvRichTextTable::Stripe(Verdict verdict, ResultCellModel::RowLooks& looks, PaintLooks& paint) {
    if (std::exchange(m_stripeVerdict, verdict) != verdict) {
        m_stripeLength = 0;
    }
    const int shade = m_stripeLength++ % 2;
    PaintRow(looks,
             verdict == Verdict::None ? QColor(Qt::white)
                                      : QColor((verdict == Verdict::Pass ? kPassShades : kFailShades)[shade]),
             paint);
}

ResultCellModel::LookId OvRichTextTable::PaintLooks::Ground(const QColor& background) {
    for (const auto& [colour, id] : m_grounds) {
        if (colour == background) {
            return id;
        }
    }
    return m_grounds.emplace_back(background, m_cells.Look(QBrush(background))).second;
}

ResultCellModel::LookId OvRichTextTable::PaintLooks::Black() {
    if (!m_black) {
        m_black = m_cells.Look(QBrush(Qt::black));
    }
    return *m_black;
}

void OvRichTextTable::PaintRow(ResultCellModel::RowLooks& looks, const QColor& background, PaintLooks& paint) {
    // Ground before black: the order in which a model that holds neither numbers them.
    const ResultCellModel::LookId ground = paint.Ground(background);
    const ResultCellModel::LookId black = paint.Black();
    for (int column = 0; column <= m_resultColumn; ++column) {
        looks[column].background = ground;
        // The table's own text colour may be made for a dark ground.
        if (column == m_resultColumn || looks[column].foreground == ResultCellModel::kNone) {
            looks[column].foreground = black;
        }
    }
}

void OvRichTextTable::RestyleAllRows() {
    m_stripeLength = 0;
    if (m_resultColumn < 0 || m_resultColumn >= m_cells->columnCount()) {
        return;
    }
    PaintLooks paint(*m_cells);
    for (int row = 0; row < m_cells->rowCount(); ++row) {
        ResultCellModel::RowLooks looks = m_cells->Looks(row);
        Stripe(row, looks, paint);
        m_cells->SetLooks(row, looks);
    }
    m_cells->Changed(0, m_cells->rowCount() - 1);
}

void OvRichTextTable::ApplyRowColor(int red, int green, int blue, bool failRows, bool oddRows) {
    std::optional<int> firstOfKind;
    PaintLooks paint(*m_cells);
    for (int row = 0; m_cells->hasIndex(row, m_resultColumn); ++row) {
        if (VerdictOf(m_cells->Text(row, m_resultColumn)) == (failRows ? Verdict::Fail : Verdict::Pass)) {
            firstOfKind = firstOfKind.value_or(row);
            if (((row - *firstOfKind) % 2 == 1) == oddRows) {
                ResultCellModel::RowLooks looks = m_cells->Looks(row);
                PaintRow(looks, {red, green, blue}, paint);
                m_cells->SetLooks(row, looks);
            }
        }
    }
    m_cells->Changed(0, m_cells->rowCount() - 1);
}

void OvRichTextTable::ClearExclusionVisuals() {
    // Fonts and icons are rare, and the rows share the few looks that the table holds.
    const QSignalBlocker untilAllAreCleared(m_cells);
    for (const int row : m_cells->RowsWithRareRoles()) {
        for (int column = 0; column < m_cells->columnCount(); ++column) {
            const QModelIndex cell = m_cells->index(row, column);
            if (QFont font = cell.data(Qt::FontRole).value<QFont>(); font.strikeOut()) {
                font.setStrikeOut(false);
                m_cells->setData(cell, font, Qt::FontRole);
            }
            if (column == 0) {
                m_cells->setData(cell, {}, Qt::DecorationRole);
            }
        }
    }
    const QVector<QVariant> looks = m_cells->LookValues();
    for (int look = 1; look < looks.size(); ++look) {
        if (const QVariant& colour = looks[look];
            (colour.userType() == QMetaType::QBrush ? colour.value<QBrush>().color() : colour.value<QColor>()) ==
            kExcludedText) {
            m_cells->ReplaceForeground(static_cast<ResultCellModel::LookId>(look), m_cells->Look(QBrush(Qt::black)));
        }
    }
    m_cells->Changed(0, m_cells->rowCount() - 1);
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
            textStream.WriteString(m_cells->SourceText(row, column));
        }
    }
    QByteArray bytes;
    CompressedDataStream stream(&bytes, QIODevice::WriteOnly);
    stream.WriteInt32(m_cells->rowCount() + 1).WriteInt32(m_cells->columnCount());
    for (const QString& header : HeaderTexts(*m_cells)) {
        stream.WriteString(header);
    }
    stream.WriteByteArray(texts);
    // A byte array holds at most 2 GB, and one that would hold more is emptied.
    return textStream.Ok() && stream.Ok() ? bytes : QByteArray();
}

std::unique_ptr<ResultCellModel> OvRichTextTable::ModelFromBytes(const QByteArray& bytes) {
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
    auto model = std::make_unique<ResultCellModel>();
    model->SetColumnCount(columns);
    model->AppendRows(rows);
    model->SetHeaders(headers);
    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < columns; ++column) {
            model->SetText(row, column, texts.ReadString());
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
