#pragma once

#include <mutex>
#include <utility>

/// A value that one thread may replace while others take copies of it.
template <typename T>
class Locked {
public:
    Locked() = default;
    Locked(const Locked& other) : m_value(other.Get()) {}

    Locked& operator=(const Locked& other) { return *this = other.Get(); }

    Locked& operator=(T value) {
        const std::scoped_lock lock(m_mutex);
        m_value = std::move(value);
        return *this;
    }

    T Get() const {
        const std::scoped_lock lock(m_mutex);
        return m_value;
    }

private:
    mutable std::mutex m_mutex;
    T m_value;
};
