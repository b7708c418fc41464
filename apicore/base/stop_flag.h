#pragma once

#include <atomic>
#include <cstdint>

/// A request to end the cycle. Any thread may raise or read it. It is 32 bits wide because decoder plug-ins poll it.
class StopFlag {
public:
    void Set(bool raised) { std::atomic_ref(m_word).store(raised ? 1 : 0); }
    operator bool() const { return std::atomic_ref(m_word).load() != 0; }  // NOLINT(google-explicit-constructor)

    /// For `LaDecodeHandler::StartDecode`, which only reads it.
    uint32_t* Word() const { return &m_word; }

private:
    mutable uint32_t m_word = 0;
};
