#pragma once

#include <functional>
#include <vector>

#include <QDialog>

#include "app/shell/option_editors.h"
#include "app/shell/shortcuts.h"

class NamedSettingsModel;
class OvKeySequenceEdit;
class QTableView;
class QTabWidget;

/// "Options": the program-wide settings and the shortcuts. Nothing changes before "OK".
/// The dialog is not modal and deletes itself when closed.
class EnvSettingDlg : public QDialog {
    Q_OBJECT

public:
    /// When the working directory moves, the old "Temp/" is emptied but for the files that
    /// `filesInUse` then names.
    explicit EnvSettingDlg(QWidget* parent = nullptr, std::function<QStringList()> filesInUse = {});

private:
    QTableView* AddPage(const QString& objectName, const QString& title, NamedSettingsModel* model);
    void BuildGeneralPage();
    void BuildShortcutPage();
    void on_keySequenceEditFinishedDuplicateCheck();
    void on_bnDefault_clicked();
    void on_bnOK_clicked();

    std::function<QStringList()> m_filesInUse;
    QTabWidget* m_tabWidget;
    QPushButton* m_bnOK = nullptr;
    std::vector<OptionEditor> m_editors;  ///< By setting id.
    std::array<OvKeySequenceEdit*, kShortcutCount> m_keyEdits{};
};
