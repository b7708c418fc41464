#include "common/device/trig_feature_table.h"

#include <QtEndian>

#include "common/device/scrambler.h"

namespace {

constexpr int kEntrySize = 44;
constexpr int kPodLevelByte = 37;
constexpr int kAnalogLevelByte = 38;

constexpr quint8 kMinPodLevel = 19;
constexpr quint8 kMinAnalogLevel = 17;

/// A unit has four analog inputs, so a wider bus can only come from the logic probe.
enum class Sources { AnalogOrPod, PodOnly };
/// The menu offers a bus only when there is a dialog to set its trigger up.
enum class Dialog { None, Exists };

struct Bus {
    qint32 code;
    Sources sources;
    Dialog dialog;
};

constexpr Bus kBuses[] = {
    {0x1001, Sources::AnalogOrPod, Dialog::Exists},  // BiSS-C
    {0x1002, Sources::AnalogOrPod, Dialog::Exists},  // CAN, CAN FD
    {0x1003, Sources::AnalogOrPod, Dialog::Exists},  // DALI
    {0x1004, Sources::AnalogOrPod, Dialog::Exists},  // DisplayPort AUX
    {0x1005, Sources::PodOnly, Dialog::Exists},      // eMMC
    {0x1006, Sources::PodOnly, Dialog::Exists},      // eSPI
    {0x1007, Sources::AnalogOrPod, Dialog::None},    // HID over I2C
    {0x1008, Sources::AnalogOrPod, Dialog::None},    // I2C
    {0x1009, Sources::AnalogOrPod, Dialog::None},    // I2S
    {0x100A, Sources::AnalogOrPod, Dialog::None},    // MIPI I3C
    {0x100B, Sources::AnalogOrPod, Dialog::Exists},  // LIN
    {0x100C, Sources::PodOnly, Dialog::Exists},      // LPC
    {0x100D, Sources::AnalogOrPod, Dialog::Exists},  // MDIO
    {0x100E, Sources::PodOnly, Dialog::Exists},      // MII, RMII, RGMII
    {0x100F, Sources::PodOnly, Dialog::Exists},      // mini-LED
    {0x1010, Sources::AnalogOrPod, Dialog::Exists},  // ModBus
    {0x1011, Sources::AnalogOrPod, Dialog::None},    // PMBus
    {0x1012, Sources::AnalogOrPod, Dialog::Exists},  // ProfiBus
    {0x1013, Sources::AnalogOrPod, Dialog::None},    // MIPI RFFE
    {0x1014, Sources::PodOnly, Dialog::Exists},      // SD, SDIO
    {0x1015, Sources::AnalogOrPod, Dialog::Exists},  // SENT
    {0x1016, Sources::PodOnly, Dialog::Exists},      // serial flash
    {0x1017, Sources::AnalogOrPod, Dialog::None},    // SMBus
    {0x1018, Sources::AnalogOrPod, Dialog::None},    // SoundWire
    {0x1019, Sources::AnalogOrPod, Dialog::Exists},  // SPI
    {0x101A, Sources::AnalogOrPod, Dialog::Exists},  // MIPI SPMI
    {0x101B, Sources::AnalogOrPod, Dialog::Exists},  // SVI2
    {0x101C, Sources::AnalogOrPod, Dialog::Exists},  // SVI3
    {0x101D, Sources::AnalogOrPod, Dialog::Exists},  // SVID
    {0x101E, Sources::AnalogOrPod, Dialog::Exists},  // UART
    {0x101F, Sources::AnalogOrPod, Dialog::Exists},  // USB PD
    {0x1020, Sources::AnalogOrPod, Dialog::Exists},  // USB 1.1
    {0x1022, Sources::AnalogOrPod, Dialog::Exists},  // 10BASE-T1S
};

}  // namespace

QByteArray TrigFeatureTableBytes() {
    QByteArray table;
    for (const Bus& bus : kBuses) {
        QByteArray entry(kEntrySize, '\0');
        const qint32 hidden = bus.dialog == Dialog::Exists ? 0 : TrigFeature::kNotOffered;
        qToLittleEndian<qint32>(bus.code | hidden, entry.data());
        entry[kPodLevelByte] = kMinPodLevel;
        entry[kAnalogLevelByte] = bus.sources == Sources::PodOnly ? 0 : kMinAnalogLevel;
        table += entry;
    }
    return Scramble(ScrambleScheme::FeatureTable, table);
}

QList<TrigFeature> ParseTrigFeatureTable(const QByteArray& table) {
    const QByteArray plain = Unscramble(ScrambleScheme::FeatureTable, table);
    QList<TrigFeature> features;
    for (int start = 0; start + kEntrySize <= plain.size(); start += kEntrySize) {
        const char* entry = plain.constData() + start;
        features.append({qFromLittleEndian<qint32>(entry), static_cast<quint8>(entry[kPodLevelByte]),
                         static_cast<quint8>(entry[kAnalogLevelByte])});
    }
    return features;
}
