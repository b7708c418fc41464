#include "app/validation/results/result_cell_model.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <limits>

namespace {

bool IsText(int role) {
    return role == Qt::DisplayRole || role == Qt::EditRole;
}

/// Where a probe for a hash starts among a power of two of slots. A text's hash differs most in its low bits, which
/// the multiplication spreads over the high ones that are kept.
size_t Home(uint hash, size_t count) {
    return static_cast<size_t>((quint64{hash} * 0x9E3779B97F4A7C15ULL) >> (64 - std::countr_zero(count)));
}

}  // namespace

ResultCellModel::TextId ResultCellModel::Texts::Intern(const QString& text) {
    if (text.isNull()) {
        return kNoText;
    }
    // At most half the slots are taken, so that a probe ends soon.
    if (2 * byId.size() > byHash.size()) {
        std::vector<Slot> wider(std::max<size_t>(16, 2 * byHash.size()));
        for (const Slot& slot : byHash) {
            if (slot.id != kNoText) {
                for (size_t at = Home(slot.hash, wider.size());; at = (at + 1) & (wider.size() - 1)) {
                    if (wider[at].id == kNoText) {
                        wider[at] = slot;
                        break;
                    }
                }
            }
        }
        byHash = std::move(wider);
    }
    const uint hash = qHash(text);
    for (size_t at = Home(hash, byHash.size());; at = (at + 1) & (byHash.size() - 1)) {
        Slot& slot = byHash[at];
        if (slot.id == kNoText) {
            slot = {.hash = hash, .id = static_cast<TextId>(byId.size())};
            byId.push_back(text);
            return slot.id;
        }
        if (slot.hash == hash && byId[slot.id] == text) {
            return slot.id;
        }
    }
}

std::shared_ptr<ResultCellModel::Texts> ResultCellModel::TextBook::Of(size_t column) {
    if (columns.size() <= column) {
        columns.resize(column + 1);
    }
    if (!columns[column]) {
        columns[column] = std::make_shared<Texts>();
    }
    return columns[column];
}

ResultCellModel::TextId ResultCellModel::NarrowIds::Get(size_t row) const {
    const uint8_t* at = m_bytes.data() + Offset(row);
    switch (m_width) {
    case 1: return *at;
    case 2: {
        quint16 id = 0;
        std::memcpy(&id, at, sizeof id);
        return id;
    }
    default: {
        TextId id = 0;
        std::memcpy(&id, at, sizeof id);
        return id;
    }
    }
}

void ResultCellModel::NarrowIds::Set(size_t row, TextId id) {
    if (const size_t width = id <= 0xFF ? 1 : id <= 0xFFFF ? 2 : 4; width > m_width) {
        const size_t rows = m_bytes.size() / m_width;
        std::vector<uint8_t> wider(rows * width, 0);
        for (size_t each = 0; each < rows; ++each) {
            const TextId kept = Get(each);
            std::memcpy(wider.data() + each * width, &kept, width);
        }
        m_bytes = std::move(wider);
        m_width = width;
    }
    // Little-endian: the low bytes come first.
    std::memcpy(m_bytes.data() + Offset(row), &id, m_width);
}

ResultCellModel::ResultCellModel(QObject* parent) : QAbstractTableModel(parent) {}

int ResultCellModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(m_rows.size());
}

int ResultCellModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(m_columns.size());
}

QString ResultCellModel::DisplayText(int row, int column) const {
    const Row& line = m_rows[static_cast<size_t>(row)];
    if (column == 0 && line.relabelled) {
        return TextOf(0, line.sourceText) + '-' + QString::number(line.value.occurrence + 1);
    }
    return TextOf(column, m_columns[static_cast<size_t>(column)].Id(static_cast<size_t>(row)));
}

QVariant ResultCellModel::data(const QModelIndex& index, int role) const {
    if (!checkIndex(index, CheckIndexOption::IndexIsValid)) {
        return {};
    }
    const int row = index.row();
    const int column = index.column();
    const Row& line = m_rows[static_cast<size_t>(row)];
    if (IsText(role)) {
        const bool none = m_columns[static_cast<size_t>(column)].Id(static_cast<size_t>(row)) == kNoText &&
                          !(column == 0 && line.relabelled);
        return none ? QVariant() : QVariant(DisplayText(row, column));
    }
    if (const RowLooks& looks = m_looks[line.looks]; column < looks.size()) {
        if (role == Qt::ForegroundRole && looks[column].foreground != kNone) {
            return m_lookValues[looks[column].foreground];
        }
        if (role == Qt::BackgroundRole && looks[column].background != kNone) {
            return m_lookValues[looks[column].background];
        }
    }
    if (column == 0 && role == Qt::UserRole && line.hasValue) {
        return QVariant::fromValue(line.value);
    }
    if (column == 0 && role == kSourceTextRole && line.hasSource) {
        return TextOf(0, line.sourceText);
    }
    if (line.hasRare) {
        return m_rare.value(row).value(RareKey(column, role));
    }
    return {};
}

bool ResultCellModel::setData(const QModelIndex& index, const QVariant& value, int role) {
    if (!checkIndex(index, CheckIndexOption::IndexIsValid)) {
        return false;
    }
    const int row = index.row();
    const int column = index.column();
    Row& line = m_rows[static_cast<size_t>(row)];
    const auto rare = [&](const QVariant& kept) {
        if (kept.isValid()) {
            Rare(row, column, role) = kept;
        } else if (line.hasRare) {
            m_rare[row].remove(RareKey(column, role));
        }
    };
    if (column == 0 && (role == Qt::UserRole || role == kSourceTextRole) && line.relabelled) {
        // The number that the cell reads is made of what changes now, and stays as it was.
        SetText(row, 0, DisplayText(row, 0));
    }
    if (IsText(role)) {
        SetText(row, column, value.isValid() ? value.toString() : QString());
    } else if (role == Qt::ForegroundRole || role == Qt::BackgroundRole) {
        const LookId look = Look(value);
        RowLooks looks = Looks(row);
        (role == Qt::ForegroundRole ? looks[column].foreground : looks[column].background) = look;
        SetLooks(row, looks);
        rare(look == kNone ? value : QVariant());
    } else if (column == 0 && role == Qt::UserRole) {
        // A row value, or anything else there in its place.
        line.hasValue = value.userType() == qMetaTypeId<EVRowValue>();
        if (line.hasValue) {
            line.value = value.value<EVRowValue>();
        }
        rare(line.hasValue ? QVariant() : value);
    } else if (column == 0 && role == kSourceTextRole) {
        line.sourceText = value.isValid() ? m_columns[0].texts->Intern(value.toString()) : kNoText;
        line.hasSource = value.isValid();
    } else {
        rare(value);
    }
    emit dataChanged(index, index, {role});
    return true;
}

QVariant ResultCellModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation == Qt::Horizontal && section >= 0 && section < columnCount() &&
        m_columns[static_cast<size_t>(section)].header.isValid()) {
        return IsText(role) ? m_columns[static_cast<size_t>(section)].header : QVariant();
    }
    return QAbstractTableModel::headerData(section, orientation, role);
}

bool ResultCellModel::setHeaderData(int section, Qt::Orientation orientation, const QVariant& value, int role) {
    if (orientation != Qt::Horizontal || section < 0 || section >= columnCount() || !IsText(role)) {
        return false;
    }
    m_columns[static_cast<size_t>(section)].header = value;
    emit headerDataChanged(orientation, section, section);
    return true;
}

Qt::ItemFlags ResultCellModel::flags(const QModelIndex& index) const {
    return index.isValid() ? Qt::ItemIsSelectable | Qt::ItemIsEnabled | Qt::ItemIsEditable : Qt::NoItemFlags;
}

bool ResultCellModel::insertRows(int row, int count, const QModelIndex& parent) {
    if (parent.isValid() || row < 0 || row > rowCount() || count < 0 ||
        count > std::numeric_limits<int>::max() - rowCount()) {
        return false;
    }
    if (count == 0) {
        return true;
    }
    beginInsertRows({}, row, row + count - 1);
    ShiftRare(row, count);
    m_rows.insert(m_rows.begin() + row, static_cast<size_t>(count), Row());
    for (Column& column : m_columns) {
        column.ids.Insert(static_cast<size_t>(row), static_cast<size_t>(count));
    }
    endInsertRows();
    return true;
}

bool ResultCellModel::removeRows(int row, int count, const QModelIndex& parent) {
    if (parent.isValid() || row < 0 || count < 0 || count > rowCount() - row) {
        return false;
    }
    if (count == 0) {
        return true;
    }
    beginRemoveRows({}, row, row + count - 1);
    ShiftRare(row + count, -count);
    m_rows.erase(m_rows.begin() + row, m_rows.begin() + row + count);
    for (Column& column : m_columns) {
        column.ids.Erase(static_cast<size_t>(row), static_cast<size_t>(count));
    }
    endRemoveRows();
    return true;
}

void ResultCellModel::ShiftRare(int row, int shift) {
    if (m_rare.isEmpty()) {
        return;
    }
    QHash<int, QHash<int, QVariant>> shifted;
    for (auto each = m_rare.cbegin(); each != m_rare.cend(); ++each) {
        if (each.key() < row + std::min(shift, 0)) {
            shifted.insert(each.key(), each.value());
        } else if (each.key() >= row) {
            shifted.insert(each.key() + shift, each.value());
        }
    }
    m_rare = std::move(shifted);
}

QVariant& ResultCellModel::Rare(int row, int column, int role) {
    m_rows[static_cast<size_t>(row)].hasRare = true;
    return m_rare[row][RareKey(column, role)];
}

void ResultCellModel::Clear() {
    beginResetModel();
    // A table that shares texts before it is filled goes on sharing them; one that had rows gets its own, so that the
    // texts of its last fill do not stay for as long as the tables that it shared them with.
    if (!m_rows.empty() || m_book.use_count() == 1) {
        m_book = std::make_shared<TextBook>();
    }
    m_columns = {};
    m_rows = {};
    m_rare.clear();
    m_lookValues = {QVariant()};
    m_looks = {RowLooks()};
    m_lookIds.clear();
    endResetModel();
}

void ResultCellModel::SetColumnCount(int columns) {
    columns = std::max(columns, 0);
    const int had = columnCount();
    if (columns == had) {
        return;
    }
    if (columns > had) {
        beginInsertColumns({}, had, columns - 1);
        m_columns.resize(static_cast<size_t>(columns));
        for (size_t column = static_cast<size_t>(had); column < m_columns.size(); ++column) {
            m_columns[column].texts = m_book->Of(column);
            m_columns[column].ids.Resize(m_rows.size());
        }
        ResizeLooks(columns);
        endInsertColumns();
        return;
    }
    beginRemoveColumns({}, columns, had - 1);
    if (columns == 0) {
        // The row values, source texts and numbers are the first cell's.
        for (Row& line : m_rows) {
            line = Row{.looks = line.looks, .hasRare = line.hasRare};
        }
    }
    m_columns.resize(static_cast<size_t>(columns));
    ResizeLooks(columns);
    for (auto& roles : m_rare) {
        for (auto entry = roles.begin(); entry != roles.end();) {
            entry = (entry.key() >> 16) >= columns ? roles.erase(entry) : std::next(entry);
        }
    }
    endRemoveColumns();
}

void ResultCellModel::ResizeLooks(int columns) {
    m_lookIds.clear();
    for (size_t id = 1; id < m_looks.size(); ++id) {
        m_looks[id].resize(columns);
        m_lookIds.insert(QByteArray(reinterpret_cast<const char*>(m_looks[id].constData()),
                                    static_cast<int>(m_looks[id].size() * sizeof(CellLooks))),
                         static_cast<quint32>(id));
    }
}

void ResultCellModel::AppendRows(int rows) {
    insertRows(rowCount(), rows);
}

void ResultCellModel::SetHeaders(const QStringList& headers) {
    if (headers.size() > columnCount()) {
        SetColumnCount(headers.size());
    }
    for (int column = 0; column < headers.size(); ++column) {
        m_columns[static_cast<size_t>(column)].header = headers[column];
    }
    if (!headers.isEmpty()) {
        emit headerDataChanged(Qt::Horizontal, 0, headers.size() - 1);
    }
}

void ResultCellModel::CopyFrom(const ResultCellModel& other) {
    if (&other == this) {
        return;
    }
    beginResetModel();
    m_book = other.m_book;
    m_columns = other.m_columns;
    m_rows = other.m_rows;
    m_rare = other.m_rare;
    m_lookValues = other.m_lookValues;
    m_looks = other.m_looks;
    m_lookIds = other.m_lookIds;
    endResetModel();
}

void ResultCellModel::ShareTexts(const ResultCellModel& other) {
    if (columnCount() == 0) {
        m_book = other.m_book;
    }
}

void ResultCellModel::ForgetTexts() {
    if (m_columns.empty()) {
        return;
    }
    auto book = std::make_shared<TextBook>();
    for (Row& line : m_rows) {
        if (line.hasSource) {
            line.sourceText = book->Of(0)->Intern(TextOf(0, line.sourceText));
        }
    }
    for (size_t column = 0; column < m_columns.size(); ++column) {
        Column& cells = m_columns[column];
        cells.texts = book->Of(column);
        cells.ids = NarrowIds();
        cells.ids.Resize(m_rows.size());
        cells.lastText = QString();
        cells.lastId = kNoText;
    }
    m_book = std::move(book);
}

size_t ResultCellModel::TextCount() const {
    size_t count = 0;
    for (const Column& column : m_columns) {
        count += column.texts->byId.size() - 1;
    }
    return count;
}

void ResultCellModel::Changed(int firstRow, int lastRow) {
    if (columnCount() > 0 && firstRow <= lastRow && hasIndex(firstRow, 0) && hasIndex(lastRow, 0)) {
        emit dataChanged(index(firstRow, 0), index(lastRow, columnCount() - 1));
    }
}

QString ResultCellModel::Text(int row, int column) const {
    return hasIndex(row, column) ? DisplayText(row, column) : QString();
}

void ResultCellModel::SetText(int row, int column, const QString& text) {
    if (column == 0) {
        m_rows[static_cast<size_t>(row)].relabelled = false;
    }
    Column& cells = m_columns[static_cast<size_t>(column)];
    // A null text is no text, and equal to an empty one as strings go.
    if (cells.lastText.isNull() != text.isNull() || cells.lastText != text) {
        cells.lastText = text;
        cells.lastId = cells.texts->Intern(text);
    }
    cells.ids.Set(static_cast<size_t>(row), cells.lastId);
}

QString ResultCellModel::SourceText(int row, int column) const {
    const Row& line = m_rows[static_cast<size_t>(row)];
    return column == 0 && line.hasSource ? TextOf(0, line.sourceText) : DisplayText(row, column);
}

void ResultCellModel::SetRowValue(int row, const EVRowValue& value, bool relabel) {
    Row& line = m_rows[static_cast<size_t>(row)];
    line.value = value;
    line.hasValue = true;
    line.sourceText = m_columns[0].Id(static_cast<size_t>(row));
    line.hasSource = true;
    line.relabelled = relabel;
}

ResultCellModel::LookId ResultCellModel::Look(const QVariant& look) {
    if (!look.isValid()) {
        return kNone;
    }
    for (int id = 1; id < m_lookValues.size(); ++id) {
        if (m_lookValues[id].userType() == look.userType() && m_lookValues[id] == look) {
            return static_cast<LookId>(id);
        }
    }
    if (m_lookValues.size() > std::numeric_limits<LookId>::max()) {
        return kNone;
    }
    m_lookValues.append(look);
    return static_cast<LookId>(m_lookValues.size() - 1);
}

ResultCellModel::RowLooks ResultCellModel::Looks(int row) const {
    RowLooks looks = m_looks[m_rows[static_cast<size_t>(row)].looks];
    looks.resize(columnCount());
    return looks;
}

void ResultCellModel::SetLooks(int row, const RowLooks& looks) {
    m_rows[static_cast<size_t>(row)].looks = InternLooks(looks);
}

quint32 ResultCellModel::InternLooks(RowLooks looks) {
    looks.resize(columnCount());
    if (std::all_of(looks.cbegin(), looks.cend(), [](const CellLooks& cell) { return cell == CellLooks(); })) {
        return 0;
    }
    const QByteArray key(reinterpret_cast<const char*>(looks.constData()),
                         static_cast<int>(looks.size() * sizeof(CellLooks)));
    if (const auto found = m_lookIds.constFind(key); found != m_lookIds.constEnd()) {
        return *found;
    }
    const auto id = static_cast<quint32>(m_looks.size());
    m_looks.push_back(std::move(looks));
    m_lookIds.insert(key, id);
    return id;
}

void ResultCellModel::ReplaceForeground(LookId from, LookId to) {
    for (size_t id = 1; id < m_looks.size(); ++id) {
        for (CellLooks& cell : m_looks[id]) {
            cell.foreground = cell.foreground == from ? to : cell.foreground;
        }
    }
    // Two looks may now be one, which either id names.
    ResizeLooks(columnCount());
}

std::vector<int> ResultCellModel::RowsWithRareRoles() const {
    std::vector<int> rows;
    for (auto each = m_rare.cbegin(); each != m_rare.cend(); ++each) {
        if (!each.value().isEmpty()) {
            rows.push_back(each.key());
        }
    }
    std::ranges::sort(rows);
    return rows;
}
