#pragma once

#include <mutex>
#include <optional>
#include <thread>
#include <utility>

/// A value that threads exchange by copy. Setting it never waits for a reader, however long that one works.
template <typename T>
class SharedValue {
public:
    T Get() const {
        const std::scoped_lock lock(m_mutex);
        return m_holder == std::this_thread::get_id() ? *m_held : m_value;
    }

    void Set(T value) {
        const std::scoped_lock lock(m_mutex);
        if (m_holder == std::this_thread::get_id())
            m_held = value;
        // The old value is freed with the argument, outside the lock.
        std::swap(m_value, value);
    }

    template <typename Change>
    void Update(const Change& change) {
        const std::scoped_lock lock(m_mutex);
        change(m_value);
    }

    /// From true to false, the calling thread keeps getting the value it found, which so stays alive, and other
    /// threads that lock wait their turn. Calls may nest. Always true.
    bool Lock(bool on) {
        if (on)
            m_turn.lock();
        std::optional<T> released;
        const std::scoped_lock lock(m_mutex);
        if (on && m_depth++ == 0) {
            m_holder = std::this_thread::get_id();
            m_held = m_value;
        } else if (!on && m_holder == std::this_thread::get_id()) {
            if (--m_depth == 0) {
                m_holder = {};
                released.swap(m_held);
            }
            m_turn.unlock();
        }
        return true;
    }

private:
    mutable std::mutex m_mutex;
    T m_value{};

    std::recursive_mutex m_turn;
    std::thread::id m_holder;
    int m_depth = 0;
    std::optional<T> m_held;
};
