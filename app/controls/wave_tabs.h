#pragma once

#include <optional>

#include <QHash>

#include "app/controls/control_panel.h"
#include "app/controls/layout_backup.h"

/// The waveform tabs: adds and closes them, and hands the libraries over from one to the next.
class WaveTabs : public QObject {
    Q_OBJECT

public:
    static constexpr int kMaxTabs = 10;

    WaveTabs(ScopeContext& context, Ui_MainWindow& form, ControlPanel& controls);

    /// A new last tab, titled by the file or "untitled" with a number. Only the very first becomes the current one by
    /// itself. Null when there are kMaxTabs already.
    WfmSubWnd* AddWfmSubWnd(const QString& path = {});
    /// In tab order.
    QList<WfmSubWnd*> SubWindows() const;
    /// Makes the tab the current one and analyses its frame, with its own statistics. For the tab that is current
    /// already, this takes in what has been loaded into it.
    void SelectTab(WfmSubWnd* tab);
    /// Deletes the tab, unless it is the only one.
    void CloseTab(WfmSubWnd* tab);
    /// Gives the tab a new file name, title and tool tip.
    void SetTabFile(WfmSubWnd* tab, const QString& path);
    /// Names the tabs that hold no file yet anew in the program's language, keeping their numbers.
    void RetitleUntitled();

    /// What a file reader leaves for when its tab has been selected; the Apply functions use it up.
    std::optional<LAYOUT_BACKUP> pendingLayout;
    std::optional<QByteArray> pendingDisplayState;
    void ApplyPendingLayout();
    void ApplyPendingDisplayState();

signals:
    /// The tab is still the current one.
    void tabLeaving(WfmSubWnd* tab);
    void tabSelected(WfmSubWnd* tab);

private:
    WfmSubWnd* TabAt(int index) const;
    void SetTitle(WfmSubWnd* tab, const QString& title, const QString& fileName);
    void ConnectTab(WfmSubWnd* tab);
    void RestoreMeasurements(WfmSubWnd& tab);

    ScopeContext& m_context;
    Ui_MainWindow& m_form;
    ControlPanel& m_controls;
    int m_tabsCreated = 0;
    /// The number in the "untitled" name of each tab that holds no file.
    QHash<const WfmSubWnd*, int> m_untitled;
    /// The tab widget's signals then report this class's own doing.
    bool m_rearranging = false;
};
