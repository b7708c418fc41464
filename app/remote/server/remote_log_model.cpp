#include "app/remote/server/remote_log_model.h"

#include <QColor>
#include <QCoreApplication>
#include <QDateTime>

void RemoteLogModel::Append(Row row) {
    for (QString* text : {&row.request, &row.outcome}) {
        if (text->size() > kMaxTextLength) {
            *text = text->left(kMaxTextLength) + QChar(u'…');
        }
    }
    if (rowCount() == kMaxRows) {
        beginRemoveRows({}, 0, 0);
        m_rows.pop_front();
        endRemoveRows();
    }
    beginInsertRows({}, rowCount(), rowCount());
    m_rows.push_back(std::move(row));
    endInsertRows();
}

void RemoteLogModel::Clear() {
    beginResetModel();
    m_rows.clear();
    endResetModel();
}

QVariant RemoteLogModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid()) {
        return {};
    }
    const Row& row = m_rows[size_t(index.row())];
    if (role == Qt::ForegroundRole && row.failed) {
        return QColor(Qt::red);
    }
    if (role != Qt::DisplayRole) {
        return {};
    }
    if (index.column() == kTime) {
        return QDateTime::fromMSecsSinceEpoch(row.timeMs).toString(QStringLiteral("yyyy-MM-dd hh:mm:ss.zzz"));
    }
    return index.column() == kRequest ? row.request : row.outcome;
}

QVariant RemoteLogModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole || size_t(section) >= m_titles.size()) {
        return {};
    }
    return QCoreApplication::translate("OvVISA", m_titles[size_t(section)]);
}
