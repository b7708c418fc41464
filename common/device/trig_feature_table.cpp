#include "common/device/trig_feature_table.h"

#include <string_view>

#include <QtEndian>

#include "common/device/scrambler.h"

namespace {

constexpr int kEntrySize = 44;
constexpr int kPodLevelByte = 37;
constexpr int kAnalogLevelByte = 38;

constexpr quint8 kMinPodLevel = 19;
constexpr quint8 kMinAnalogLevel = 17;

/// A unit has four analog inputs, so a wider bus can only come from the logic probe. The table lists the buses; the
/// trigger on the logic inputs has no entry.
enum class Sources { AnalogOrPod, PodOnly, LogicInputs };

struct Bus {
    qint32 code;
    Sources sources;
    bool offered;  ///< The menu offers a bus only when there is a dialog to set its trigger up.
};

constexpr Bus kBuses[] = {
#define TRIG_BUS(bus, code, name, imageWord, engine, sources, remoteName, codec, dialog) \
    {code, Sources::sources, std::string_view(#dialog) != "NoDialog"},
#include "common/trigger/trigger_buses.def"
};

}  // namespace

QByteArray TrigFeatureTableBytes() {
    QByteArray table;
    for (const Bus& bus : kBuses) {
        if (bus.sources == Sources::LogicInputs) {
            continue;
        }
        QByteArray entry(kEntrySize, '\0');
        const qint32 hidden = bus.offered ? 0 : TrigFeature::kNotOffered;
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
