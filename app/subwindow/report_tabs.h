#pragma once

#include <QTabWidget>

class QAbstractItemModel;
class QTableView;

/// The reports below the waveform. Each is a page with a title and a table; its owner shows and removes it here.
/// The whole area is hidden while there is no report.
class ReportTabs : public QTabWidget {
    Q_OBJECT

public:
    explicit ReportTabs(QWidget* parent);

    /// Adds the page as the current one, or only renews its title. `table` is its view of the report's cells;
    /// null for a page that is a QTabWidget of tables.
    void ShowReport(QWidget* page, const QString& title, QTableView* table);
    /// The page stays its owner's.
    void RemoveReport(QWidget* page);
    /// The cells of the n-th tab; null when there is none.
    QAbstractItemModel* GetReportTabModel(int index) const;

    /// Sets a report table up in the common look: whole rows are selected, nothing is edited, rows are compact.
    static void PrepareTable(QTableView* table);
    /// Gives all report tables, present and future, this font.
    void SetReportFont(const QFont& font);
    /// For a table that joins a page which is already shown.
    void ApplyFont(QTableView* table) const;

signals:
    void reportAdded(QWidget* page);

private:
    QHash<const QWidget*, QTableView*> m_tables;
};
