#pragma once

#include <QDir>

#include "platform/system.h"
#include "tests/support/test_files.h"

inline QString ProbeFile(const QString& name) {
    return platform::ProgramFolder() + "test_plugins/" + name + ".so";
}

/// Makes a scratch folder the current one while it lives, so that catalogues see only what is installed there.
class PluginFolder {
public:
    PluginFolder() {
        QDir().mkpath(Path());
        QDir::setCurrent(ScratchPath());
    }
    ~PluginFolder() { QDir::setCurrent(m_previous); }

    static QString Path(const QString& file = {}) { return ScratchPath("plugin/x64/" + file); }
    static QString WorkFolder() { return ScratchPath("work") + '/'; }
    static QString Install(const QString& probe) { return PutFile(Path(probe + ".so"), FileBytes(ProbeFile(probe))); }

private:
    QString m_previous = QDir::currentPath();
};
