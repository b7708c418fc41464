#pragma once

#include <QStandardItemModel>
#include <QTableView>

/// The edit and the delete button of a table row.
class CtrlIndexWidget : public QWidget {
    Q_OBJECT

public:
    explicit CtrlIndexWidget(QWidget* parent = nullptr);

signals:
    void sig_EditBtnClicked();
    void sig_DelBtnClicked();
};

/// Lists logic lanes or bus decodes, with a colour column and the row's buttons in a last column of its own.
class LaneTable : public QTableView {
    Q_OBJECT

public:
    struct Column {
        QString header;
        int width;
    };
    struct Row {
        QStringList texts;  ///< By column; that of the colour is empty.
        int colorIndex;     ///< A channel colour; negative for the default.
    };

    LaneTable(const QList<Column>& columns, int colorColumn);

    void ShowRows(const QList<Row>& rows);

signals:
    /// Also for a double click.
    void editRequested(int row);
    void deleteRequested(int row);

private:
    void AddRowWidgets(int row);

    QStandardItemModel* m_model;
    int m_colorColumn;
};
