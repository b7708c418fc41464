#include "sim/eeprom.h"

#include <cmath>
#include <numeric>

#include "sim/front_end.h"

namespace sim {
namespace {

constexpr int kEepromBytes = 32 << 10;
constexpr int kInfoBlockAt = 0x400;
constexpr int kSlotsAt[] = {4096, 10240, 16384};

constexpr qint32 kTableVersion = 3;
constexpr qint64 kFactoryDateMs = 1'700'000'000'000;
constexpr double kColdCelsius = 36;

/// Little-endian, like the machine.
template <typename... Values>
QByteArray Packed(Values... values) {
    return (QByteArray(reinterpret_cast<const char*>(&values), sizeof values) + ...);
}

QByteArray InfoBlock(const QString& serial) {
    constexpr quint16 kRecordTag = 0x1120;
    constexpr quint16 kRecordSum = 0x55AA;
    const auto word = [&](unsigned index) { return static_cast<quint32>((Deviation(serial, 1000 + index) + 2) * 1e9); };
    const auto halves = [](quint32 value) { return value + (value >> 16); };

    const auto balance = static_cast<quint16>(kRecordSum - kRecordTag - halves(word(0)) - halves(word(1)));
    const QByteArray record = Packed(kRecordTag, balance, word(0), word(1)).leftJustified(32, '\0');
    // Without the tag in its second word the block is not scrambled.
    return Packed(quint32{1}, quint32{0}, word(0), word(1), word(2), word(3)).leftJustified(124, '\0') + record +
           record;
}

QByteArray Entry(const UnitSpec& unit, AmplifierKey key) {
    const Amplifier amplifier = AmplifierOf(unit.serial, key);
    const auto zeroCode = static_cast<qint32>(std::lround(amplifier.zeroDac));
    const double residual =
        (zeroCode - amplifier.zeroDac) * amplifier.voltsPerDac / (kRanges[key.range].voltsPerDiv * amplifier.gain);
    return Packed(unit.Has(Fault::BadGain) && key.range == 0 ? 0.0 : amplifier.gain, amplifier.voltsPerDac * 1000,
                  zeroCode, static_cast<qint16>(100 * kColdCelsius), static_cast<qint16>(100 * kWarmCelsius), residual,
                  kGainPerCelsius);
}

QByteArray Table(const UnitSpec& unit, int family) {
    constexpr int kReservedBytes = 1920;
    constexpr int kLaneBytes = 2304;
    constexpr int kGainFactors = 224;

    QByteArray body = Packed(kFactoryDateMs);
    for (int grouping = 0; grouping < 3; ++grouping) {
        for (int channel = 0; channel < kAnalogInputs; ++channel) {
            for (int range = 0; range < std::ssize(kRanges); ++range) {
                body += Entry(unit, {family, channel, range, grouping});
            }
        }
    }
    body += QByteArray(kReservedBytes, '\0') + Packed(static_cast<qint32>(16 * kWarmCelsius)) +
            QByteArray(kLaneBytes, '\0') + Packed(1.0).repeated(kGainFactors);

    const qint32 checksum = std::accumulate(body.cbegin(), body.cend(), 0,
                                            [](int sum, char byte) { return sum + static_cast<quint8>(byte); });
    return QByteArray("Simulated calibration").leftJustified(32, '\0') +
           Packed(kTableVersion, checksum + unit.Has(Fault::EepromDamaged)) + body;
}

}  // namespace

QByteArray FactoryEeprom(const UnitSpec& unit) {
    QByteArray eeprom(kEepromBytes, '\0');
    const auto put = [&eeprom](int at, const QByteArray& bytes) { eeprom.replace(at, bytes.size(), bytes); };
    put(kInfoBlockAt, InfoBlock(unit.serial));
    for (int family = 0; family < std::ssize(kSlotsAt); ++family) {
        // Behind its own length word, qCompress gives a plain zlib stream.
        const QByteArray compressed = qCompress(Table(unit, family)).mid(sizeof(quint32));
        put(kSlotsAt[family], Packed(qint32{compressed.size()}) + compressed);
    }
    return eeprom;
}

}  // namespace sim
