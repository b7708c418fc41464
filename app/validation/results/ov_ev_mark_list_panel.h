#pragma once

#include <QWidget>

#include "app/validation/results/exclusions.h"

class QTableWidget;

/// Lists the exclusion marks. Delete or Backspace asks to clear the selected ones, a double click to go to one.
class OvEVMarkListPanel : public QWidget {
    Q_OBJECT

public:
    struct Entry {
        EV_EXCLUSION_MARK mark;
        QString metric;  ///< The test item's name.
    };

    explicit OvEVMarkListPanel(QWidget* parent = nullptr);

    /// Shows them in the order of their marks.
    void SetEntries(const QList<Entry>& entries);

signals:
    void sig_ClearRequested(const QList<OvEVMarkListPanel::Entry>& entries);
    void sig_NavigateRequested(const OvEVMarkListPanel::Entry& entry);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void on_TableDoubleClicked(int row, int column);

    QTableWidget* m_table;
    QList<Entry> m_entries;
};
Q_DECLARE_METATYPE(OvEVMarkListPanel::Entry)
