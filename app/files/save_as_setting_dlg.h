#pragma once

#include <QDialog>

#include "app/files/save_as_form.h"
#include "app/files/tab_saver.h"

/// Asks what to save of a tab, and where: a view of a SAVEAS_SETTING.
class SaveAsSettingDlg : public QDialog {
    Q_OBJECT
public:
    /// Starts from the stored options. The tab is read only here.
    SaveAsSettingDlg(WfmSubWnd* tab, QWidget* parent);

    /// Shows `setting`. With `fixed` the dialog edits only the options of one auto-save output, whose folder is the
    /// record's path, and stores nothing.
    void SetFixedFile(const SAVEAS_SETTING& setting, bool fixed);
    SAVEAS_SETTING GetSetting() const { return m_setting; }

private:
    void ConnectOptions();
    void ChooseKind(int kind);
    void ChoosePath(const QString& path);
    void SelectChannels(qint32 channels, bool on);
    void LoadOptions();
    void RefillRecentPaths();
    QString MakeDefaultPath(const QString& folder) const;
    void UpdateOptionsPage();
    /// Returns how many are checked.
    int ApplyChannelButtons();
    void Browse();
    bool ConfirmOverwrite(const QString& path);
    void Finish();

    SaveAsForm m_form{this};
    const CtrlPanelParam m_panel;
    const QList<ReportTab> m_reports;
    QList<qint64> m_samplesInRange;  ///< By ExportRange.
    SAVEAS_SETTING m_setting;
    bool m_fixed = false;
};
