#pragma once

#include <deque>

#include <QAbstractTableModel>
#include <QStringList>

/// The newest rows of a log: a time stamp and one or two texts. For the GUI thread.
class RemoteLogModel : public QAbstractTableModel {
public:
    static constexpr int kMaxRows = 10'000;
    /// Longer texts are cut, or the log would hold on to every long command and reply.
    static constexpr int kMaxTextLength = 1024;

    enum Column { kTime, kRequest, kOutcome };

    struct Row {
        qint64 timeMs = 0;  ///< Since the epoch.
        QString request;
        QString outcome;
        bool failed = false;  ///< Shown in red.
    };

    /// One title for each Column in use, untranslated in the context "OvVISA".
    explicit RemoteLogModel(std::vector<const char*> titles) : m_titles(std::move(titles)) {}

    void Append(Row row);
    void Clear();

    int rowCount(const QModelIndex& parent = {}) const override { return parent.isValid() ? 0 : int(m_rows.size()); }
    int columnCount(const QModelIndex& parent = {}) const override {
        return parent.isValid() ? 0 : int(m_titles.size());
    }
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

private:
    const std::vector<const char*> m_titles;
    std::deque<Row> m_rows;
};
