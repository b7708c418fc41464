#pragma once

#include <QHash>
#include <QObject>
#include <QTimer>

#include "app/files/auto_save_setting.h"

class ScopeContext;
class TabSaver;
class WaveTabs;
class WfmSubWnd;

/// Saves the current tab after every frame or at an interval, as that tab's own plan says. It writes on the GUI thread,
/// while the acquisition waits. When a save cannot be written, as on a full disk, it says so once, in the tab's status
/// line and the log, and goes on trying; once a save is written again, a later failure is told again.
class AutoSaver : public QObject {
    Q_OBJECT
public:
    AutoSaver(ScopeContext& context, WaveTabs& tabs, const TabSaver& saver);

    /// Stops the current tab's auto-save and lets the user set it up anew.
    void Configure();

private:
    struct Plan {
        AUTO_SAVE_SETTING setting;
        QList<SAVEAS_SETTING> items;  ///< By kind.
    };

    Plan CurrentPlan() const;
    void UpdateTimer();
    bool IsDue(const AUTO_SAVE_SETTING& setting, AutoSaveMode occasion, qint64 nowMs) const;
    void AutoSave(AutoSaveMode occasion);
    void Tell(bool written, const QString& folder);

    ScopeContext& m_context;
    const TabSaver& m_saver;
    QHash<const QObject*, Plan> m_plans;  ///< By tab.
    QTimer m_timer;
    qint64 m_lastSaveMs = 0;  ///< Since the epoch; one for all tabs.
    QString m_failureText;    ///< What the status line was told of the last failure; empty once a save is written.
};
