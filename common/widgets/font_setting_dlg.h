#pragma once

#include <QAbstractTableModel>
#include <QDialog>

#include "common/settings/user_fonts.h"

class QComboBox;
class QFontComboBox;

/// One row for each font area; the dialog places its editors in the font and size columns.
class FontSettingModel : public QAbstractTableModel {
    Q_OBJECT

public:
    enum Column { kAreaColumn, kFontColumn, kSizeColumn, kColumnCount };

    using QAbstractTableModel::QAbstractTableModel;

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
};

/// "Font Settings". Deletes itself when closed; once accepted, GetUserFont gives the new fonts.
class FontSettingDlg : public QDialog {
    Q_OBJECT

public:
    explicit FontSettingDlg(QWidget* parent = nullptr);

private:
    struct Row {
        QFontComboBox* family = nullptr;
        QComboBox* size = nullptr;
    };

    Row MakeRow(int area);
    void ShowFont(int area, const QFont& font);
    void on_bnDefault_clicked();
    void on_bnOK_clicked();

    std::array<Row, kFontAreaCount> m_rows;
};
