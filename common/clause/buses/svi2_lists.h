#pragma once

#include <QStringList>

/// The entries of the SVI2 condition's lists, don't care first: entry k stands for the code k - 1.
namespace Svi2Lists {

QStringList PowerDomain(const QString& name);  ///< "Not VDD(0h)", "VDD(1h)"
QStringList Bit();
QStringList LoadLineSlopeTrim();
QStringList OffsetTrim();
/// 256 codes: 1.55 V down in 6.25 mV steps, and eight that switch the rail off.
const QStringList& Vid();
/// 512 codes of 6.25 mV, counted from -3.15 V and shown without their sign.
const QStringList& TelemetryVoltage();
/// 256 codes of 0.39 % of the spike current.
const QStringList& TelemetryCurrent();

/// What the two telemetry fields hold for a choice of the SVT bits (list entries, 0 for don't care).
struct Telemetry {
    QString firstLabel;
    QString secondLabel;
    bool secondIsCurrent;
};
Telemetry TelemetryFor(int svt1Entry, int svt0Entry);

}  // namespace Svi2Lists
