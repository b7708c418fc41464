#include "sim/unit.h"

#include <cmath>
#include <cstring>
#include <thread>

#include "sim/eeprom.h"

namespace sim {
namespace {

enum CommandCode { kInitialise = 1, kClose = 2, kArm = 4, kStop = 8, kForce = 16, kProbeOn = 32, kProbeOff = 64 };

constexpr size_t kMinPacketWords = 8;
constexpr uint32_t kRegisterWriteTag = 0x57421206;
constexpr uint32_t kReadRequestTag = 0x57423275;
constexpr uint32_t kStatusKind = 0;
constexpr uint32_t kSamplesKind = 0x00010001;

constexpr size_t kControlMarkerWord = 52;
constexpr uint32_t kControlMarker = 0x17629496;
constexpr size_t kControlBlockWord = 91;

constexpr double kFpgaWarmerThanBoard = 9;
constexpr double kStatusStepsPerCelsius = 16;
/// The host polls without a pause and relies on the bus to pace it. A faster unit has a faster bus.
constexpr std::chrono::microseconds kStatusRoundTrip{300};
constexpr std::chrono::microseconds kTimerSlack{50};

QString HexOf(std::span<const uint8_t> bytes) {
    return QByteArray::fromRawData(reinterpret_cast<const char*>(bytes.data()), static_cast<int>(bytes.size())).toHex();
}

uint32_t BitIf(bool condition, int bit) {
    return uint32_t{condition} << bit;
}

}  // namespace

Unit::Unit() : m_acquisition(m_sockets) {}

void Unit::Place(std::shared_ptr<const UnitSpec> spec, Wiring wiring, std::shared_ptr<CallLog> log) {
    const std::scoped_lock lock(m_mutex);
    if (!m_chain.spec || m_chain.spec->faults != spec->faults) {
        m_eeprom = FactoryEeprom(*spec);
    }
    if (!m_chain.spec || m_chain.spec->celsius != spec->celsius) {
        m_celsius = spec->celsius;
    }
    m_chain.spec = std::move(spec);
    m_wiring = std::move(wiring);
    m_log = std::move(log);
    m_generatorRevision.reset();
    m_chain.driven = {};
    FollowGenerator();
    m_chain.celsius = ReportedCelsius();
    ChainChanged();
}

void Unit::ChainChanged() {
    m_acquisition.Configure(m_chain, m_wiring);
    m_voltmeter.reset();
    const std::array<uint32_t, 48>& words = m_chain.registers.words;
    const bool sending = m_chain.image.ChecksCables() && words[0] == 1;
    m_sockets->referenceOut = sending ? words[1] : 0;
    m_sockets->triggerOut = sending ? words[2] : 0;
}

/// The generator's level takes effect with the next block that the unit starts to take.
bool Unit::FollowGenerator() {
    const Generator* generator = m_wiring.generator.get();
    if (!generator || m_generatorRevision == generator->Revision()) {
        return false;
    }
    m_generatorRevision = generator->Revision();
    for (int input = 0; input < kAnalogInputs; ++input) {
        m_chain.driven[input].emplace(generator->InputVolts(input));
    }
    return true;
}

double Unit::ReportedCelsius() const {
    return std::round(m_celsius * kStatusStepsPerCelsius) / kStatusStepsPerCelsius;
}

/// The board warms with the work of acquiring.
void Unit::Warm(size_t blocks) {
    m_celsius = std::min(kHottestCelsius, m_celsius + m_chain.spec->heating * static_cast<double>(blocks) / 1000);
    if (ReportedCelsius() != m_chain.celsius) {
        m_chain.celsius = ReportedCelsius();
        ChainChanged();
    }
}

void Unit::Connect(bool connected) {
    const std::scoped_lock lock(m_mutex);
    Log(QString("ConnectDev %1").arg(connected));
    m_connected = connected;
}

bool Unit::IsConnected() {
    const std::scoped_lock lock(m_mutex);
    return m_connected;
}

bool Unit::LoadImage(const QByteArray& bytes) {
    const std::scoped_lock lock(m_mutex);
    const FpgaImage image = FpgaImage::Parse(bytes);
    Log("LoadFpgaFw " + image.name);
    if (!m_connected) {
        return false;
    }
    m_chain.image = m_chain.spec->Has(Fault::ImageLoadFails) ? FpgaImage() : image;
    m_chain.registers = {};
    m_ready = false;
    m_acquisition.Reset();
    if (m_chain.image.TestsMemory()) {
        m_memoryTester.Load(m_chain.image.OverclocksMemory(), *m_chain.spec);
    }
    ChainChanged();
    return !m_chain.image.name.isEmpty();
}

bool Unit::Command(int command) {
    const std::scoped_lock lock(m_mutex);
    Log(QString("WriteCmd %1").arg(command));
    if (!m_connected) {
        return false;
    }
    switch (command) {
    case kInitialise:
    case kClose:
        m_acquisition.Reset();
        m_ready = command == kInitialise && m_chain.image.Acquires() && !m_chain.spec->Has(Fault::NeverReady);
        break;
    case kArm:
        if (const int engine = m_chain.registers.TriggerEngine(); IsBusEngine(engine)) {
            Log(QString("BusTrigger %1 %2").arg(engine).arg(HexOf(m_chain.registers.controlBlock)));
        }
        if (m_ready) {
            m_acquisition.Arm();
        }
        break;
    case kStop: m_acquisition.Stop(); break;
    case kForce: m_acquisition.Force(); break;
    case kProbeOn:
    case kProbeOff:
        m_chain.probe.powered = command == kProbeOn;
        ChainChanged();
        break;
    default: return false;
    }
    return true;
}

bool Unit::Write(std::span<const uint8_t> packet) {
    if (const std::optional<int> command = MemoryTester::CommandNumber(packet)) {
        const std::scoped_lock lock(m_mutex);
        if (*command != 1) {
            Log(QString("MemoryTest %1").arg(*command));
        }
        if (!m_connected || !m_chain.image.TestsMemory()) {
            return false;
        }
        if (const std::optional<Bytes> answer = m_memoryTester.Command(*command, *m_chain.spec)) {
            Answer(*answer);
        }
        return true;
    }
    std::vector<uint32_t> words(packet.size() / sizeof(uint32_t));
    if (words.size() < kMinPacketWords) {
        return false;
    }
    std::memcpy(words.data(), packet.data(), words.size() * sizeof(uint32_t));
    const bool isRequest = words[0] == 0 && words[5] == kReadRequestTag;
    if (isRequest && words[6] == kStatusKind) {
        const std::shared_ptr<const UnitSpec> spec = Spec();
        const auto roundTrip = std::chrono::duration<double, std::micro>(kStatusRoundTrip) / (spec ? spec->speed : 1.0);
        // A sleep shorter than the timer's slack would last as long as that.
        if (roundTrip >= kTimerSlack) {
            std::this_thread::sleep_for(roundTrip);
        }
    }

    const std::scoped_lock lock(m_mutex);
    if (!isRequest) {
        Log("WriteData " + HexOf(packet));
        return m_connected && words[0] == kRegisterWriteTag && WriteRegisters(words);
    }
    if (m_connected && words[6] == kStatusKind) {
        AnswerStatus(words[7]);
    } else if (m_connected && words[6] == kSamplesKind) {
        AnswerSamples(words[7]);
    } else {
        return false;
    }
    return true;
}

bool Unit::WriteRegisters(std::span<const uint32_t> packet) {
    const size_t first = packet[1] & 0xFFFF;
    const size_t count = packet[1] >> 16;
    if (count > packet.size() - 2 || m_chain.spec->Has(Fault::RegisterWriteFails)) {
        return false;
    }
    const std::span values = packet.subspan(2, count);
    Registers& registers = m_chain.registers;
    for (size_t index = 0; index < count && first + index < registers.words.size(); ++index) {
        registers.words[first + index] = values[index];
    }
    if (first == 0 && count > kControlBlockWord && values[kControlMarkerWord] == kControlMarker) {
        const auto* block = reinterpret_cast<const uint8_t*>(&values[kControlBlockWord]);
        registers.controlBlock.assign(block, block + (count - kControlBlockWord) * sizeof(uint32_t));
    }
    ChainChanged();
    return true;
}

void Unit::Answer(const Bytes& bytes) {
    m_answer = {std::make_shared<Bytes>(bytes)};
    m_answerOffset = 0;
    m_answerLeft = bytes.size();
}

void Unit::AnswerStatus(uint32_t words) {
    const StatusWords status = m_chain.image.ChecksCables() ? CableCheckStatus()
                               : m_chain.image.Acquires()   ? Status()
                                                            : StatusWords();
    const auto* bytes = reinterpret_cast<const uint8_t*>(status.data());
    m_answer = {std::make_shared<Bytes>(bytes, bytes + sizeof status)};
    m_answerOffset = 0;
    m_answerLeft = size_t{words} * sizeof(uint32_t);
}

void Unit::AnswerSamples(uint32_t words) {
    Log(QString("ReadSamples %1").arg(words));
    const int64_t size = int64_t{words} * sizeof(uint32_t);
    m_answer = m_acquisition.Take(size);
    Warm(m_answer.size());
    m_answerOffset = 0;
    m_answerLeft = m_chain.spec->Has(Fault::ShortRead) ? size / 2 : size;
}

Unit::StatusWords Unit::Status() {
    if (FollowGenerator()) {
        ChainChanged();
    }
    m_acquisition.Poll();
    const UnitSpec& spec = *m_chain.spec;
    const Acquisition::State state = m_acquisition.GetState();
    const bool hasProbe = !spec.logicProbe.isEmpty();
    const auto fpgaCode = static_cast<uint32_t>((m_chain.celsius + kFpgaWarmerThanBoard + 273.15) * 4096 / 503.975);

    StatusWords status{};
    status[0] = fpgaCode | BitIf(hasProbe, 12) | BitIf(hasProbe, 13) | BitIf(m_ready, 14);
    status[2] = BitIf(m_acquisition.ReadyBlocks() > 0, 0) |
                BitIf(m_chain.registers.WantsExternalClock() && m_wiring.referenceFrom, 24) |
                BitIf(m_acquisition.HasRollEnded(), 28) | BitIf(state == Acquisition::State::Triggered, 29) |
                BitIf(state == Acquisition::State::Waiting, 30);
    status[3] = static_cast<uint32_t>(std::lround(m_chain.celsius * kStatusStepsPerCelsius)) << 3;
    status[7] = m_chain.Rolls() ? m_acquisition.RollBytes() / sizeof(uint32_t) : m_acquisition.ReadyBlocks();
    if (!m_voltmeter) {
        m_voltmeter = ReadVoltmeter(m_chain, m_voltmeterConverter);
    }
    std::ranges::copy(*m_voltmeter, &status[8]);
    return status;
}

Unit::StatusWords Unit::CableCheckStatus() const {
    return {0, m_chain.registers.words[0] == 1,
            m_wiring.referenceFrom ? m_wiring.referenceFrom->referenceOut.load() : 0,
            m_wiring.triggerFrom ? m_wiring.triggerFrom->triggerOut.load() : 0};
}

std::optional<size_t> Unit::Read(std::span<uint8_t> target) {
    const std::scoped_lock lock(m_mutex);
    if (!m_connected) {
        return std::nullopt;
    }
    size_t done = 0;
    while (done < target.size() && m_answerLeft > 0 && !m_answer.empty()) {
        const Bytes& block = *m_answer.front();
        const size_t size = std::min({target.size() - done, m_answerLeft, block.size() - m_answerOffset});
        std::copy_n(block.data() + m_answerOffset, size, target.data() + done);
        done += size;
        m_answerLeft -= size;
        m_answerOffset += size;
        if (m_answerOffset == block.size()) {
            m_answer.pop_front();
            m_answerOffset = 0;
        }
    }
    return done;
}

bool Unit::ReadEeprom(uint32_t shiftedAddress, std::span<uint8_t> target) {
    const std::scoped_lock lock(m_mutex);
    Log(QString("ReadEeprom 0x%1 %2").arg(shiftedAddress, 8, 16, QChar('0')).arg(target.size()));
    const auto size = static_cast<int>(target.size());
    const QByteArray bytes = m_chain.spec->Has(Fault::EepromRefused)
                                 ? QByteArray("EEP NG").leftJustified(size, '\0', true)
                                 : m_eeprom.mid(shiftedAddress >> 16, size);
    if (!m_connected || bytes.size() != size) {
        return false;
    }
    std::ranges::copy(bytes, target.begin());
    return true;
}

bool Unit::WriteEeprom(uint32_t shiftedAddress, std::span<const uint8_t> source) {
    const std::scoped_lock lock(m_mutex);
    Log(QString("WriteEeprom 0x%1 %2").arg(shiftedAddress, 8, 16, QChar('0')).arg(source.size()));
    const int address = shiftedAddress >> 16;
    if (!m_connected || address + std::ssize(source) > m_eeprom.size()) {
        return false;
    }
    std::ranges::copy(source, m_eeprom.begin() + address);
    return true;
}

bool Unit::ProbeTransfer(std::span<uint8_t> bytes, int address, int parameter, int mode) {
    const std::scoped_lock lock(m_mutex);
    const bool answered =
        m_connected && m_chain.probe.Transfer(m_chain.spec->logicProbe, bytes, address, parameter, mode);
    Log(QString("RW_TCA %1 %2 %3 %4").arg(address).arg(parameter).arg(mode).arg(HexOf(bytes)));
    ChainChanged();
    return answered;
}

}  // namespace sim
