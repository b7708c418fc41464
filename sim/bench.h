#pragma once

#include <map>

#include "sim/unit.h"

namespace sim {

/// The units of the scenario that OSQ_SIM_SCENARIO names. The file is read again whenever it has changed, which is how
/// cables are pulled and signals changed while a program runs. Any thread may call it.
class OSQ_EXPORT Bench {
public:
    struct Port {
        std::shared_ptr<const UnitSpec> spec;
        std::shared_ptr<Unit> unit;
    };

    /// The bench stands from the first `Open` until as many `Close`s have followed.
    void Open();
    void Close();
    int UserCount();

    /// One more than the highest index in use. Pulling one unit does not move the others, so there may be gaps.
    int PortCount();
    /// Empty when nothing is plugged in there.
    Port At(int index);
    /// Null when the scenario has none. It keeps its settings while the scenario changes.
    std::shared_ptr<Generator> FindGenerator();

private:
    /// Tells one state of the file from the next.
    using FileStamp = std::array<int64_t, 4>;

    void Refresh();
    void Arrange(const Scenario& scenario);
    Wiring WiringOf(const UnitSpec& spec) const;

    std::mutex m_mutex;
    int m_users = 0;
    QByteArray m_path;
    std::optional<FileStamp> m_stamp;
    std::map<int, Port> m_ports;
    QString m_generatorTo;
    const std::shared_ptr<Generator> m_generator = std::make_shared<Generator>();
};

/// The one bench of the process, which the USB manager and the VISA library share.
OSQ_EXPORT Bench& SharedBench();

}  // namespace sim
