#pragma once

#include "sim/acquisition.h"
#include "sim/call_log.h"
#include "sim/memory_tester.h"
#include "sim/voltmeter.h"

namespace sim {

/// One instrument as its USB port shows it. Any thread may call it. Transfers fail unless it is connected.
class Unit {
public:
    /// It has just been powered up.
    Unit();

    const std::shared_ptr<Sockets>& GetSockets() const { return m_sockets; }
    /// Gives it its place on the bench, or a changed one.
    void Place(std::shared_ptr<const UnitSpec> spec, Wiring wiring, std::shared_ptr<CallLog> log);

    void Connect(bool connected);
    bool IsConnected();
    bool LoadImage(const QByteArray& bytes);
    bool Command(int command);
    bool Write(std::span<const uint8_t> packet);
    /// The number of bytes delivered.
    std::optional<size_t> Read(std::span<uint8_t> target);
    bool ReadEeprom(uint32_t shiftedAddress, std::span<uint8_t> target);
    bool WriteEeprom(uint32_t shiftedAddress, std::span<const uint8_t> source);
    bool ProbeTransfer(std::span<uint8_t> bytes, int address, int parameter, int mode);

private:
    using StatusWords = std::array<uint32_t, 32>;

    void Log(const QString& call) { m_log->Write(m_chain.spec->serial, call); }
    void ChainChanged();
    bool WriteRegisters(std::span<const uint32_t> packet);
    void Answer(const Bytes& bytes);
    void AnswerStatus(uint32_t words);
    void AnswerSamples(uint32_t words);
    StatusWords Status();
    StatusWords CableCheckStatus() const;
    /// True when the generator's level has changed since the chain last took it.
    bool FollowGenerator();
    double ReportedCelsius() const;
    void Warm(size_t blocks);
    std::shared_ptr<const UnitSpec> Spec() {
        const std::scoped_lock lock(m_mutex);
        return m_chain.spec;
    }

    const std::shared_ptr<Sockets> m_sockets = std::make_shared<Sockets>();
    std::mutex m_mutex;
    SignalChain m_chain;
    Wiring m_wiring;
    std::shared_ptr<CallLog> m_log;
    QByteArray m_eeprom;
    Acquisition m_acquisition;
    MemoryTester m_memoryTester;
    Converter m_voltmeterConverter;
    std::optional<VoltmeterWords> m_voltmeter;
    bool m_connected = false;
    bool m_ready = false;
    double m_celsius = 0;
    std::optional<int> m_generatorRevision;

    // The answer to the last read request.
    std::deque<Acquisition::Block> m_answer;
    size_t m_answerOffset = 0;
    size_t m_answerLeft = 0;
};

}  // namespace sim
