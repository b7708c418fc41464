#pragma once

#include <QByteArray>
#include <QList>

/// What a unit needs in order to trigger on one bus.
struct TrigFeature {
    /// Set in `code` when the trigger menu does not offer the bus.
    static constexpr qint32 kNotOffered = 0x8000;

    qint32 code = 0;            ///< protocol trigger code
    quint8 minPodLevel = 0;     ///< least logic probe type; 0 = the probe cannot be the source
    quint8 minAnalogLevel = 0;  ///< least series level; 0 = the analog inputs cannot be the source

    bool IsOffered() const { return (code & kNotOffered) == 0; }
    bool operator==(const TrigFeature&) const = default;
};

/// The scrambled capability table that the hardware library hands out.
QByteArray TrigFeatureTableBytes();

/// Unscrambles a capability table and splits it into its 44-byte entries; a shorter rest is
/// dropped. An entry has its code in bytes 0-3 (little-endian), the least probe level in byte 37
/// and the least series level in byte 38.
QList<TrigFeature> ParseTrigFeatureTable(const QByteArray& table);
