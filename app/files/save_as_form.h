#pragma once

#include <array>

#include <QCoreApplication>

class QCheckBox;
class QComboBox;
class QDialog;
class QLabel;
class QPushButton;
class QStackedWidget;
class QToolButton;
class QWidget;
class WarningLabel;

/// The widgets of the Save As dialog.
struct SaveAsForm {
    Q_DECLARE_TR_FUNCTIONS(SaveAsSettingDlg)
public:
    static constexpr int kChannelButtons = 16;

    explicit SaveAsForm(QDialog* dialog);

    QComboBox* cbFileType;
    QLabel* lbEstSizeTitle;
    QLabel* lbEstSize;
    QComboBox* cbFileDir;
    QToolButton* bnBrowse;
    QStackedWidget* swSaveOptions;  ///< By OptionsPage.

    QCheckBox* ckSaveSettingOnly;

    QPushButton* bnDeselectAll;
    QPushButton* bnSelectAll;
    std::array<QPushButton*, kChannelButtons> bnCh;
    QComboBox* cbRange;
    QCheckBox* ckIncludeTime;
    QCheckBox* ckIncludeHeader;
    QCheckBox* ckIncludeUnit;
    QComboBox* cbTimeUnit;
    QComboBox* cbVoltageUnit;

    QCheckBox* ckWaveformOnly;
    QCheckBox* ckInvertBackground;

    QWidget* lbIncludeOptionHeader;
    QCheckBox* ckIncludeMath;
    QCheckBox* ckIncludeDecode;

    QComboBox* cbReportIdx;

    WarningLabel* lbWarning;
    QPushButton* bnLast;
    QPushButton* bnOK;
    QPushButton* bnCancel;

private:
    void BuildPages();
    void BuildDataPage();
};
