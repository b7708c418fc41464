#pragma once

#include <atomic>
#include <deque>
#include <mutex>

#include "sim/generator.h"
#include "sim/sample_formats.h"

namespace sim {

/// The sockets on a unit's back: all that other units can reach of it. Any thread may use them.
class Sockets {
public:
    /// What the cable-check image sends; 0 for nothing.
    std::atomic<uint32_t> referenceOut = 0;
    std::atomic<uint32_t> triggerOut = 0;

    /// Forgets earlier triggers. Further ones are kept only while `listening`.
    void Listen(bool listening) {
        const std::scoped_lock lock(m_mutex);
        m_listening = listening;
        m_triggers.clear();
    }

    void Receive(const Capture& trigger) {
        const std::scoped_lock lock(m_mutex);
        if (m_listening) {
            m_triggers.push_back(trigger);
        }
    }

    std::optional<Capture> TakeTrigger() {
        const std::scoped_lock lock(m_mutex);
        if (m_triggers.empty()) {
            return std::nullopt;
        }
        const Capture trigger = m_triggers.front();
        m_triggers.pop_front();
        return trigger;
    }

private:
    std::mutex m_mutex;
    bool m_listening = false;
    std::deque<Capture> m_triggers;
};

/// The cables at one unit.
struct Wiring {
    struct Follower {
        std::shared_ptr<Sockets> sockets;
        int hops;
    };

    /// Null without a cable.
    std::shared_ptr<Sockets> referenceFrom;
    std::shared_ptr<Sockets> triggerFrom;
    /// All units that the trigger output reaches, directly or through others.
    std::vector<Follower> followers;
    /// Null unless the generator's outputs reach the inputs.
    std::shared_ptr<Generator> generator;
};

}  // namespace sim
