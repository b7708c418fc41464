#pragma once

#include "display/display_callbacks.h"

/// What a callback of the host returns, or an empty value when the host has not set it.
template <typename Result, typename... Arguments>
Result Ask(const std::function<Result(Arguments...)>& callback, Arguments... arguments) {
    return callback ? callback(arguments...) : Result();
}

/// Holds one of the host's locks for a scope.
class HostLock {
public:
    explicit HostLock(const std::function<bool(bool)>& lock) : m_lock(lock), m_held(!lock || lock(true)) {}
    ~HostLock() {
        if (m_lock && m_held) {
            m_lock(false);
        }
    }
    HostLock(const HostLock&) = delete;
    HostLock& operator=(const HostLock&) = delete;

    bool IsHeld() const { return m_held; }

private:
    const std::function<bool(bool)>& m_lock;
    bool m_held;
};
