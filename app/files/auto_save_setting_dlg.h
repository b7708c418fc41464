#pragma once

#include <QDialog>
#include <QPointer>

#include "app/files/auto_save_setting.h"
#include "common/widgets/refusing_spin_box.h"

class QCheckBox;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QToolButton;
class WarningLabel;
class WfmSubWnd;

/// Sets up a tab's auto-save. The options of a kind of file are stored as soon as they are accepted; the rest only on
/// applying.
class AutoSaveSettingDlg : public QDialog {
    Q_OBJECT
public:
    AutoSaveSettingDlg(const AUTO_SAVE_SETTING& setting, WfmSubWnd* tab, bool rollMode, QWidget* parent);

    AUTO_SAVE_SETTING GetSetting() const { return m_setting; }
    /// By kind.
    QList<SAVEAS_SETTING> GetItems() const { return m_items; }

private:
    struct FormatRow {
        QCheckBox* box;
        QToolButton* options;
    };

    QWidget* BuildSettings();
    QWidget* BuildFormatList();
    void ShowSetting();
    void UpdateEnables();
    bool EditFormatOptions(int kind);
    void Browse();
    void Apply(bool start);

    AUTO_SAVE_SETTING m_setting;
    QList<SAVEAS_SETTING> m_items = LoadAutoSaveItems();
    QPointer<WfmSubWnd> m_tab;

    QRadioButton* m_onTrigger = nullptr;
    QRadioButton* m_byTime = nullptr;
    QWidget* m_intervalRow = nullptr;
    RefusingDoubleSpinBox* m_interval = nullptr;
    QCheckBox* m_excludeTimeout = nullptr;
    QLineEdit* m_folder = nullptr;
    QList<FormatRow> m_formats;  ///< By kind.
    WarningLabel* m_warning;
};
