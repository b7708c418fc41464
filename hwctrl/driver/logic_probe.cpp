#include "hwctrl/driver/logic_probe.h"

#include <string_view>
#include <utility>

#include "hwctrl/driver/truncate.h"

namespace {

// The probe's memory: the model text, ended by a zero byte, and behind it the calibration record.
constexpr quint8 kMemoryAddress = 0x50;
constexpr int kTextAt = 0;
constexpr int kCalRecordAt = 64;
constexpr int kTextBytes = 64;

constexpr quint8 kConverterAddress = 16;
constexpr int kConverterParameter = 32;
constexpr quint8 kWriteHalfCommands[] = {0x31, 0x30};

constexpr double kDefaultCodesPerMv = 0.7876;
constexpr double kDefaultOffsetCodes = 27453;

struct ProbeModel {
    std::string_view prefix;
    int type;
};

constexpr ProbeModel kFirstFamily[] = {{"LP16E", 35}, {"LP16D", 34}, {"LP16C", 33}, {"LP16B", 33}, {"LP16A", 32}};
/// Consulted in place of the first once a type is known.
constexpr ProbeModel kSecondFamily[] = {{"LPX16A", 34}, {"LPX16B", 34}};

int TypeOfModel(std::string_view text, int knownType) {
    using Family = std::span<const ProbeModel>;
    for (const ProbeModel& model :
         knownType == LogicProbe::kUnknownType ? Family(kFirstFamily) : Family(kSecondFamily)) {
        if (text.starts_with(model.prefix)) {
            return model.type;
        }
    }
    return knownType;
}

bool IsRawCode(qint64 threshold) {
    return (threshold >> 30 & 0b11) == 0b10;
}

}  // namespace

QString LogicProbe::Text() const {
    const std::scoped_lock lock(m_textMutex);
    return m_text;
}

bool LogicProbe::IdentifyProbe() {
    std::array<char, kTextBytes> text{};
    CalRecord record{};
    if (!m_port.ProbeTransfer(std::as_writable_bytes(std::span(text)), kMemoryAddress, kTextAt, I2cMode::Read) ||
        text.front() == '\0' ||
        !m_port.ProbeTransfer(std::as_writable_bytes(std::span(&record, 1)), kMemoryAddress, kCalRecordAt,
                              I2cMode::Read)) {
        return false;
    }
    text.back() = '\0';
    m_calibration = record;
    m_type = TypeOfModel(text.data(), m_type);
    const std::scoped_lock lock(m_textMutex);
    m_text = QString::fromLatin1(text.data());
    return true;
}

void LogicProbe::NotePresence(bool inUse) {
    if (inUse == std::exchange(m_seen, inUse)) {
        return;
    }
    m_identified = inUse && IdentifyProbe();
    if (m_identified) {
        WriteProbeThreshold(0);
        WriteProbeThreshold(1);
    }
}

void LogicProbe::SetThreshold(int half, qint64 thresholdUv) {
    if (thresholdUv != std::exchange(m_thresholdUv[half], thresholdUv) && m_identified) {
        WriteProbeThreshold(half);
    }
}

bool LogicProbe::WriteProbeThreshold(int half) {
    const bool calibrated = m_calibration.mark == CalRecord::kValid;
    const double codesPerMv = calibrated ? m_calibration.codesPerMv[half] : kDefaultCodesPerMv;
    const double offsetCodes = calibrated ? m_calibration.offsetCodes[half] : kDefaultOffsetCodes;
    const qint64 threshold = m_thresholdUv[half];
    const qint64 code = IsRawCode(threshold) ? threshold : Truncate(threshold / 1000.0 * codesPerMv + offsetCodes);

    std::array bytes{kWriteHalfCommands[half], static_cast<quint8>(code >> 8), static_cast<quint8>(code)};
    return m_port.ProbeTransfer(std::as_writable_bytes(std::span(bytes)), kConverterAddress, kConverterParameter,
                                I2cMode::Write);
}
