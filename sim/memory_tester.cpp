#include "sim/memory_tester.h"

#include <QByteArray>

namespace sim {
namespace {

constexpr char kCommandText[] = "Made-up memory test command ";
constexpr size_t kRecordBytes = 32;
constexpr uint16_t kRecordTag = 0x8626;
constexpr uint8_t kRunning = 1;
constexpr uint8_t kDone = 2;

enum Command { kStatusRequest = 1, kReadSize = 3, kQcStart = 4, kClockSwitch = 5 };

Bytes Record(uint8_t state, bool failed, bool sizeReady, bool calibrated) {
    Bytes record(kRecordBytes, 0);
    record[0] = kRecordTag & 0xFF;
    record[1] = kRecordTag >> 8;
    record[10] = state;
    record[11] = failed;
    record[14] = sizeReady;
    record[15] = calibrated;
    return record;
}

}  // namespace

std::optional<int> MemoryTester::CommandNumber(std::span<const uint8_t> block) {
    const QByteArray text(reinterpret_cast<const char*>(block.data()), static_cast<int>(block.size()));
    if (block.size() != kCommandBytes || !text.startsWith(kCommandText)) {
        return std::nullopt;
    }
    bool ok = false;
    const int number = text.mid(sizeof kCommandText - 1, 1).toInt(&ok);
    return ok ? std::optional(number) : std::nullopt;
}

void MemoryTester::Load(bool overclocked, const UnitSpec& spec) {
    *this = MemoryTester();
    m_overclocked = overclocked;
    m_calibrated = !spec.Has(Fault::MemoryCalibrationFails);
}

std::optional<Bytes> MemoryTester::Command(int number, const UnitSpec& spec) {
    switch (number) {
    case kStatusRequest: return Records();
    case kReadSize: m_sizeReady = true; break;
    case kQcStart:
        m_testRunning = true;
        m_testDone = false;
        m_testFailed = spec.Has(m_overclocked ? Fault::OverFreqQcFails : Fault::MemoryQcFails);
        break;
    case kClockSwitch:
        m_calibrated = !spec.Has(Fault::FastClockCalibrationFails);
        m_testDone = m_testRunning = false;
        break;
    default: break;
    }
    return std::nullopt;
}

Bytes MemoryTester::Records() {
    // A test that was started shows itself running once, then done.
    const uint8_t state = m_testDone ? kDone : 0;
    Bytes records = Record(m_testRunning ? kRunning : state, false, m_sizeReady, m_calibrated);
    if (m_testRunning) {
        const Bytes done = Record(kDone, m_testFailed, m_sizeReady, m_calibrated);
        records.insert(records.end(), done.begin(), done.end());
        m_testRunning = false;
        m_testDone = true;
    }
    return records;
}

}  // namespace sim
