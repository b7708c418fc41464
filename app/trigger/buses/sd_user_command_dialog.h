#pragma once

#include <QAbstractTableModel>
#include <QDialog>

#include "common/clause/buses/sd_user_commands.h"

class QTableView;

/// The user's commands of one list: their numbers and the names typed beside them.
class SD_UserDefCmdModel : public QAbstractTableModel {
    Q_OBJECT

public:
    explicit SD_UserDefCmdModel(SdUserCommands commands, QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role) override;

    void ClearDescriptions();
    const SdUserCommands& Commands() const { return m_commands; }

private:
    SdUserCommands m_commands;
};

/// Names the commands of the card type's list; OK writes them to their file.
class SD_UserDefCmdDlg : public QDialog {
    Q_OBJECT

public:
    SD_UserDefCmdDlg(const QString& path, bool isSd, QWidget* parent = nullptr);

    QSize sizeHint() const override { return {400, 300}; }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void on_bnOK_clicked();

    QString m_path;
    SD_UserDefCmdModel* m_model;
    QTableView* m_table;
};
