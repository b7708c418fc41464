#pragma once

#include <cstdint>

#include <QByteArray>
#include <QList>

/// A pair of marks that shows where on the traces a measurement was taken.
struct WfmRefPoint {
    int32_t channel1 = 0;
    int32_t channel2 = 0;
    double position1 = 0;  ///< fractional sample index in the record
    double position2 = 0;
    double levelUv1 = 0;  ///< at the probe tip
    double levelUv2 = 0;
    int32_t style = 0;
    bool shown = false;
    int8_t kind = 2;

    bool operator==(const WfmRefPoint&) const = default;
};

/// The role under which column 0 of the measurement table carries its row's reference block.
constexpr int kRefPointRole = Qt::UserRole + 11;
/// The role under which a value cell of the measurement table says that its input was cut off: true, with the reason
/// as the cell's tool tip. Files and remote answers keep only the texts.
constexpr int kClippedRole = Qt::UserRole + 12;

/// A reference block: big-endian, an int32 count, then each mark's fields in order and two zero bytes.
QByteArray EncodeRefPoints(const QList<WfmRefPoint>& points);

/// Empty for a block that is cut short.
QList<WfmRefPoint> DecodeRefPoints(const QByteArray& block);
