#include "app/shell/instance_guard.h"

#include <QCoreApplication>
#include <QDeadlineTimer>

#include "app/shell/instance_block.h"
#include "platform/system.h"

namespace {

/// How long another process gets to finish writing the block before it counts as damaged.
constexpr int kDamagedBlockWaitMs = 5000;
constexpr int kOpenTries = 4;

}  // namespace

InstanceGuard::InstanceGuard(const QString& blockName) : m_memory(blockName) {}

InstanceGuard::~InstanceGuard() {
    if (!m_server)
        return;
    const bool locked = m_memory.lock();
    m_server.reset();
    if (locked) {
        Block().ClearPrimary();
        m_memory.unlock();
    }
}

InstanceGuard::Role InstanceGuard::Join(bool sameUserOnly) {
    RandomSleep();
    const char* failure = OpenBlock(kOpenTries);
    if (!failure)
        failure = AwaitIntactBlock();
    if (failure) {
        qCritical("%s", failure);
        qCritical("SingleApplication: %d %s", m_memory.error(), qUtf8Printable(m_memory.errorString()));
        return Role::Failed;
    }

    if (Block().HasLivePrimary()) {
        m_instanceNumber = Block().AddSecondary();
    } else {
        Block().SetPrimary(QCoreApplication::applicationPid(), platform::UserName());
        m_server = std::make_unique<InstanceServer>(m_memory.key(), sameUserOnly);
    }
    m_memory.unlock();
    return m_server ? Role::Primary : Role::Secondary;
}

const char* InstanceGuard::OpenBlock(int triesLeft) {
    if (m_memory.create(sizeof(InstanceBlock))) {
        if (!m_memory.lock())
            return "SingleApplication: Unable to lock memory block after create.";
        Block().Initialize();
        return nullptr;
    }
    if (m_memory.error() != QSharedMemory::AlreadyExists)
        return "SingleApplication: Unable to create block.";
    if (!m_memory.attach() || m_memory.size() < static_cast<int>(sizeof(InstanceBlock))) {
        // The system derives the key from a temporary file's inode, so a foreign block that a killed process left
        // behind can have ours. It goes away when its last user detaches.
        m_memory.detach();
        return triesLeft > 1 ? OpenBlock(triesLeft - 1) : "SingleApplication: Unable to attach to shared memory block.";
    }
    return m_memory.lock() ? nullptr : "SingleApplication: Unable to lock memory block after attach.";
}

const char* InstanceGuard::AwaitIntactBlock() {
    const QDeadlineTimer deadline(kDamagedBlockWaitMs);
    while (!Block().IsIntact()) {
        if (deadline.hasExpired())
            Block().Initialize();
        m_memory.unlock();
        RandomSleep();
        if (!m_memory.lock())
            return "SingleApplication: Unable to lock memory after random wait.";
    }
    return nullptr;
}

InstanceBlock& InstanceGuard::Block() {
    return *static_cast<InstanceBlock*>(m_memory.data());
}
