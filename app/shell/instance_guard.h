#pragma once

#include <memory>

#include <QSharedMemory>

#include "app/shell/instance_link.h"

struct InstanceBlock;

/// Settles which of the processes that use one block name is the primary.
class InstanceGuard {
public:
    enum class Role { Primary, Secondary, Failed };

    explicit InstanceGuard(const QString& blockName);
    /// A primary gives its place up.
    ~InstanceGuard();

    /// Takes the primary's place when no living process holds it, and then listens for the others.
    /// A failure has been logged.
    Role Join(bool sameUserOnly);

    /// 0 for the primary; secondaries count from 1.
    quint32 InstanceNumber() const { return m_instanceNumber; }
    /// Null unless this is the primary.
    InstanceServer* Server() const { return m_server.get(); }

private:
    /// Both return the message of what failed, or null with the block locked.
    const char* OpenBlock(int triesLeft);
    const char* AwaitIntactBlock();
    InstanceBlock& Block();

    QSharedMemory m_memory;
    std::unique_ptr<InstanceServer> m_server;
    quint32 m_instanceNumber = 0;
};
