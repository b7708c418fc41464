#pragma once

#include <functional>

#include <QFuture>
#include <QTimer>

#include "app/context/scope_context.h"

class OvSplashScreen;

/// Finds and opens the instruments at start-up, and from then on brings back those that get lost.
class DeviceStartup : public QObject {
    Q_DECLARE_TR_FUNCTIONS(MainWindow)

public:
    enum class Outcome { Opened, Cancelled, Failed };
    /// Asks the user which of several units to open, and in which stack order; none when the user gives up.
    using StackChooser = std::function<QList<int>(const QList<_DEV_INFO>& found)>;

    explicit DeviceStartup(ScopeContext& context, StackChooser chooser = {});

    /// Fills ScopeContext::opened. It falls back to demo units when there is no instrument or when this process is not
    /// the `primary` one, and tells the user of whatever goes wrong. Events are processed meanwhile.
    Outcome OpenDevices(bool primary, OvSplashScreen& splash);
    /// Needs the libraries.
    void StartWatchDog();
    /// On demo units, puts the edge trigger at the middle of its source's signal and tells the user, once the window is
    /// up, that these are demo units, without holding up the start.
    void AnnounceDemoMode();

private:
    QList<_DEV_INFO> FindUnits(bool primary);
    /// The units to open, in stack order; none when the user gives up.
    QList<_DEV_INFO> ChooseUnits(const QList<_DEV_INFO>& found);
    void ShowOpenFailure(const char* ending);
    void CheckCalibration();
    void ReadSeriesLevel();
    void onWatchDogTimer();

    ScopeContext& m_context;
    const StackChooser m_chooser;
    QTimer m_watchDog;
    bool m_demoAnnounced = false;
    QFuture<void> m_reconnect;
};
