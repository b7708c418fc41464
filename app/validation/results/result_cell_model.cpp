#include "app/validation/results/result_cell_model.h"

#include <algorithm>
#include <limits>

namespace {

bool IsText(int role) {
    return role == Qt::DisplayRole || role == Qt::EditRole;
}

}  // namespace

ResultCellModel::Id ResultCellModel::Texts::Intern(const QString& text) {
    if (text.isNull()) {
        return kNone;
    }
    if (const auto found = ids.constFind(text); found != ids.constEnd()) {
        return *found;
    }
    const auto id = static_cast<Id>(byId.size());
    byId.push_back(text);
    ids.insert(text, id);
    return id;
}

ResultCellModel::ResultCellModel(QObject* parent) : QAbstractTableModel(parent), m_texts(std::make_shared<Texts>()) {}

int ResultCellModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(m_rows.size());
}

int ResultCellModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : m_columns;
}

QString ResultCellModel::DisplayText(int row, int column) const {
    const Row& line = m_rows[static_cast<size_t>(row)];
    if (column == 0 && line.relabelled) {
        return TextOf(line.sourceText) + '-' + QString::number(line.value.occurrence + 1);
    }
    return TextOf(m_cellTexts[Cell(row, column)]);
}

QVariant ResultCellModel::data(const QModelIndex& index, int role) const {
    if (!checkIndex(index, CheckIndexOption::IndexIsValid)) {
        return {};
    }
    const int row = index.row();
    const int column = index.column();
    const Row& line = m_rows[static_cast<size_t>(row)];
    if (IsText(role)) {
        return m_cellTexts[Cell(row, column)] == kNone && !(column == 0 && line.relabelled)
                   ? QVariant()
                   : QVariant(DisplayText(row, column));
    }
    if (role == Qt::ForegroundRole && m_foregrounds[Cell(row, column)] != kNone) {
        return LookOf(m_foregrounds[Cell(row, column)]);
    }
    if (role == Qt::BackgroundRole && m_backgrounds[Cell(row, column)] != kNone) {
        return LookOf(m_backgrounds[Cell(row, column)]);
    }
    if (column == 0 && role == Qt::UserRole && line.hasValue) {
        return QVariant::fromValue(line.value);
    }
    if (column == 0 && role == kSourceTextRole && line.hasSource) {
        return TextOf(line.sourceText);
    }
    if (line.rare >= 0) {
        return m_rare[static_cast<size_t>(line.rare)].value(RareKey(column, role));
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
            RareOf(row).insert(RareKey(column, role), kept);
        } else if (line.rare >= 0) {
            m_rare[static_cast<size_t>(line.rare)].remove(RareKey(column, role));
        }
    };
    if (IsText(role)) {
        if (column == 0) {
            line.relabelled = false;
        }
        m_cellTexts[Cell(row, column)] = value.isValid() ? m_texts->Intern(value.toString()) : kNone;
    } else if (role == Qt::ForegroundRole || role == Qt::BackgroundRole) {
        const LookId look = Look(value);
        (role == Qt::ForegroundRole ? m_foregrounds : m_backgrounds)[Cell(row, column)] = look;
        rare(look == kNone ? value : QVariant());
    } else if (column == 0 && role == Qt::UserRole) {
        // A row value, or anything else there in its place.
        line.hasValue = value.userType() == qMetaTypeId<EVRowValue>();
        if (line.hasValue) {
            line.value = value.value<EVRowValue>();
        }
        rare(line.hasValue ? QVariant() : value);
    } else if (column == 0 && role == kSourceTextRole) {
        line.sourceText = value.isValid() ? m_texts->Intern(value.toString()) : kNone;
        line.hasSource = value.isValid();
    } else {
        rare(value);
    }
    emit dataChanged(index, index, {role});
    return true;
}

QVariant ResultCellModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation == Qt::Horizontal && section >= 0 && section < m_headers.size() && m_headers[section].isValid()) {
        return IsText(role) ? m_headers[section] : QVariant();
    }
    return QAbstractTableModel::headerData(section, orientation, role);
}

bool ResultCellModel::setHeaderData(int section, Qt::Orientation orientation, const QVariant& value, int role) {
    if (orientation != Qt::Horizontal || section < 0 || section >= m_columns || !IsText(role)) {
        return false;
    }
    m_headers[section] = value;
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
    const auto cells = static_cast<std::ptrdiff_t>(Cell(row, 0));
    const auto added = static_cast<size_t>(count) * static_cast<size_t>(m_columns);
    m_rows.insert(m_rows.begin() + row, static_cast<size_t>(count), Row());
    m_cellTexts.insert(m_cellTexts.begin() + cells, added, kNone);
    m_foregrounds.insert(m_foregrounds.begin() + cells, added, kNone);
    m_backgrounds.insert(m_backgrounds.begin() + cells, added, kNone);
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
    for (auto line = m_rows.begin() + row; line != m_rows.begin() + row + count; ++line) {
        if (line->rare >= 0) {
            m_rare[static_cast<size_t>(line->rare)].clear();
        }
    }
    const auto first = static_cast<std::ptrdiff_t>(Cell(row, 0));
    const auto last = static_cast<std::ptrdiff_t>(Cell(row + count, 0));
    m_rows.erase(m_rows.begin() + row, m_rows.begin() + row + count);
    m_cellTexts.erase(m_cellTexts.begin() + first, m_cellTexts.begin() + last);
    m_foregrounds.erase(m_foregrounds.begin() + first, m_foregrounds.begin() + last);
    m_backgrounds.erase(m_backgrounds.begin() + first, m_backgrounds.begin() + last);
    endRemoveRows();
    return true;
}

void ResultCellModel::Clear() {
    beginResetModel();
    m_columns = 0;
    m_rows = {};
    m_cellTexts = {};
    m_foregrounds = {};
    m_backgrounds = {};
    m_rare = {};
    m_headers.clear();
    m_texts = std::make_shared<Texts>();
    m_lastTexts.clear();
    m_looks = {QVariant()};
    endResetModel();
}

void ResultCellModel::Resize(size_t rows, int columns) {
    const auto size = rows * static_cast<size_t>(columns);
    if (columns != m_columns && !m_rows.empty()) {
        // Each row's cells move to where the new width puts them.
        const auto relaid = [&](const auto& cells) {
            std::remove_cvref_t<decltype(cells)> moved(size, kNone);
            const int kept = std::min(columns, m_columns);
            for (size_t row = 0; row < std::min(rows, m_rows.size()); ++row) {
                std::copy_n(cells.begin() + static_cast<std::ptrdiff_t>(row * static_cast<size_t>(m_columns)), kept,
                            moved.begin() + static_cast<std::ptrdiff_t>(row * static_cast<size_t>(columns)));
            }
            return moved;
        };
        m_cellTexts = relaid(m_cellTexts);
        m_foregrounds = relaid(m_foregrounds);
        m_backgrounds = relaid(m_backgrounds);
        for (QHash<int, QVariant>& roles : m_rare) {
            for (auto entry = roles.begin(); entry != roles.end();) {
                entry = (entry.key() >> 16) >= columns ? roles.erase(entry) : std::next(entry);
            }
        }
    } else {
        m_cellTexts.resize(size, kNone);
        m_foregrounds.resize(size, kNone);
        m_backgrounds.resize(size, kNone);
    }
    m_rows.resize(rows);
    m_columns = columns;
    m_headers.resize(columns);
}

void ResultCellModel::SetColumnCount(int columns) {
    columns = std::max(columns, 0);
    if (columns == m_columns) {
        return;
    }
    if (columns > m_columns) {
        beginInsertColumns({}, m_columns, columns - 1);
        Resize(m_rows.size(), columns);
        endInsertColumns();
    } else {
        beginRemoveColumns({}, columns, m_columns - 1);
        Resize(m_rows.size(), columns);
        endRemoveColumns();
    }
}

void ResultCellModel::AppendRows(int rows) {
    insertRows(rowCount(), rows);
}

void ResultCellModel::SetHeaders(const QStringList& headers) {
    if (headers.size() > m_columns) {
        SetColumnCount(headers.size());
    }
    for (int column = 0; column < headers.size(); ++column) {
        m_headers[column] = headers[column];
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
    m_columns = other.m_columns;
    m_rows = other.m_rows;
    m_cellTexts = other.m_cellTexts;
    m_foregrounds = other.m_foregrounds;
    m_backgrounds = other.m_backgrounds;
    m_rare = other.m_rare;
    m_headers = other.m_headers;
    m_texts = other.m_texts;
    m_lastTexts.clear();
    m_looks = other.m_looks;
    endResetModel();
}

void ResultCellModel::Changed(int firstRow, int lastRow) {
    if (m_columns > 0 && firstRow <= lastRow && hasIndex(firstRow, 0) && hasIndex(lastRow, 0)) {
        emit dataChanged(index(firstRow, 0), index(lastRow, m_columns - 1));
    }
}

QString ResultCellModel::Text(int row, int column) const {
    return DisplayText(row, column);
}

void ResultCellModel::SetText(int row, int column, const QString& text) {
    if (column == 0) {
        m_rows[static_cast<size_t>(row)].relabelled = false;
    }
    if (m_lastTexts.size() <= static_cast<size_t>(column)) {
        m_lastTexts.resize(static_cast<size_t>(m_columns));
    }
    auto& [last, id] = m_lastTexts[static_cast<size_t>(column)];
    if (last.isNull() || last != text) {
        last = text;
        id = m_texts->Intern(text);
    }
    m_cellTexts[Cell(row, column)] = id;
}

QString ResultCellModel::SourceText(int row, int column) const {
    const Row& line = m_rows[static_cast<size_t>(row)];
    return column == 0 && line.hasSource ? TextOf(line.sourceText) : DisplayText(row, column);
}

void ResultCellModel::SetRowValue(int row, const EVRowValue& value, bool relabel) {
    Row& line = m_rows[static_cast<size_t>(row)];
    line.value = value;
    line.hasValue = true;
    line.sourceText = m_cellTexts[Cell(row, 0)];
    line.hasSource = true;
    line.relabelled = relabel;
}

ResultCellModel::LookId ResultCellModel::Look(const QVariant& look) {
    if (!look.isValid()) {
        return kNone;
    }
    for (int id = 1; id < m_looks.size(); ++id) {
        if (m_looks[id].userType() == look.userType() && m_looks[id] == look) {
            return static_cast<LookId>(id);
        }
    }
    if (m_looks.size() > std::numeric_limits<LookId>::max()) {
        return kNone;
    }
    m_looks.append(look);
    return static_cast<LookId>(m_looks.size() - 1);
}

QHash<int, QVariant>& ResultCellModel::RareOf(int row) {
    Row& line = m_rows[static_cast<size_t>(row)];
    if (line.rare < 0) {
        line.rare = static_cast<qint32>(m_rare.size());
        m_rare.emplace_back();
    }
    return m_rare[static_cast<size_t>(line.rare)];
}

std::vector<int> ResultCellModel::RowsWithRareRoles() const {
    std::vector<int> rows;
    for (int row = 0; row < rowCount(); ++row) {
        if (const qint32 rare = m_rows[static_cast<size_t>(row)].rare; rare >= 0 && !m_rare[rare].isEmpty()) {
            rows.push_back(row);
        }
    }
    return rows;
}
