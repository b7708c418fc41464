#pragma once

#include <memory>

#include <QApplication>

class InstanceGuard;

/// An application object that knows whether another process of the program already runs.
/// Set the organisation, application name and version first: they identify the program.
class SingleApplication : public QApplication {
    Q_OBJECT

public:
    enum Option : int {
        OptPerUser = 1,  ///< Each user has a primary of their own, which only they can reach.
        OptMachineWide = 2,
        OptAnnounceSecondary = 4,  ///< The primary emits instanceStarted for secondaries too.
        OptNoVersionInKey = 8,
        OptNoPathInKey = 16,
    };

    /// Without `allowSecondary` a later process tells the primary and ends with code 0. When the
    /// processes cannot share memory, it ends with code 1.
    SingleApplication(int& argc, char** argv, bool allowSecondary, int options, int timeoutMs,
                      const QString& userData = {});
    ~SingleApplication() override;

    /// True in the primary, the first of the processes that are alive.
    bool IsFirstInstance() const;

signals:
    void instanceStarted();
    void receivedMessage(quint32 instanceId, QByteArray message);

private:
    std::unique_ptr<InstanceGuard> m_guard;
};
