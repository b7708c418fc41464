#pragma once

#include <QTableView>

/// A report table whose click signals say which kind of report was clicked.
class OvRptTableView : public QTableView {
    Q_OBJECT

public:
    explicit OvRptTableView(int reportType, QWidget* parent = nullptr);

signals:
    void sig_clicked(int reportType, const QModelIndex& index);
    void sig_doubleClicked(int reportType, const QModelIndex& index);
};
