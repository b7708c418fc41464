#include "sim/bench.h"

#include <sys/stat.h>

#include <cstdio>
#include <utility>

namespace sim {

void Bench::Open() {
    const std::scoped_lock lock(m_mutex);
    if (m_users++ == 0) {
        m_path = qgetenv("OSQ_SIM_SCENARIO");
        m_stamp.reset();
    }
}

void Bench::Close() {
    const std::scoped_lock lock(m_mutex);
    if (m_users > 0 && --m_users == 0) {
        m_path.clear();
        m_ports.clear();
        m_generatorTo.clear();
    }
}

int Bench::UserCount() {
    const std::scoped_lock lock(m_mutex);
    return m_users;
}

int Bench::PortCount() {
    const std::scoped_lock lock(m_mutex);
    Refresh();
    return m_ports.empty() ? 0 : m_ports.rbegin()->first + 1;
}

Bench::Port Bench::At(int index) {
    const std::scoped_lock lock(m_mutex);
    Refresh();
    const auto port = m_ports.find(index);
    return port != m_ports.end() ? port->second : Port();
}

std::shared_ptr<Generator> Bench::FindGenerator() {
    const std::scoped_lock lock(m_mutex);
    Refresh();
    return m_generatorTo.isEmpty() ? nullptr : m_generator;
}

void Bench::Refresh() {
    if (m_path.isEmpty()) {
        return;
    }
    struct stat file {};
    stat(m_path.constData(), &file);
    const FileStamp stamp{static_cast<int64_t>(file.st_ino), file.st_size, file.st_mtim.tv_sec, file.st_mtim.tv_nsec};
    if (std::exchange(m_stamp, stamp) == stamp) {
        return;
    }
    QString error;
    const std::optional<Scenario> scenario = ReadScenario(QFile::decodeName(m_path), error);
    if (!scenario) {
        std::fprintf(stderr, "Bad scenario %s: %s\n", m_path.constData(), qPrintable(error));
    }
    Arrange(scenario.value_or(Scenario()));
}

/// A unit keeps its state only if it has stayed plugged in where it was.
void Bench::Arrange(const Scenario& scenario) {
    std::map<int, Port> before = std::exchange(m_ports, {});
    m_generatorTo = scenario.generatorTo;
    for (const auto& spec : scenario.units) {
        if (spec->plugged) {
            const Port& old = before[spec->index];
            const bool stayed = old.unit && old.spec->serial == spec->serial && old.spec->replugs == spec->replugs;
            m_ports[spec->index] = {spec, stayed ? old.unit : std::make_shared<Unit>()};
        }
    }
    const auto log = std::make_shared<CallLog>(scenario.logPath);
    for (const auto& [index, port] : m_ports) {
        port.unit->Place(port.spec, WiringOf(*port.spec), log);
    }
}

Wiring Bench::WiringOf(const UnitSpec& spec) const {
    const auto find = [this](const QString& serial) -> const Port* {
        const auto found =
            std::ranges::find_if(m_ports, [&](const auto& each) { return each.second.spec->serial == serial; });
        return found != m_ports.end() ? &found->second : nullptr;
    };
    const auto socketsOf = [&](const QString& serial) {
        return find(serial) ? find(serial)->unit->GetSockets() : nullptr;
    };

    Wiring wiring{socketsOf(spec.referenceFrom), socketsOf(spec.triggerFrom)};
    if (spec.serial == m_generatorTo) {
        wiring.generator = m_generator;
    }
    for (const auto& [index, port] : m_ports) {
        // Cables may form a ring, so the walk up the chain is bounded.
        const Port* upstream = find(port.spec->triggerFrom);
        for (int hops = 1; upstream && hops < std::ssize(m_ports);
             ++hops, upstream = find(upstream->spec->triggerFrom)) {
            if (upstream->spec->serial == spec.serial) {
                wiring.followers.push_back({port.unit->GetSockets(), hops});
                break;
            }
        }
    }
    return wiring;
}

}  // namespace sim
