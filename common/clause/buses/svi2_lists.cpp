#include "common/clause/buses/svi2_lists.h"

#include <cmath>

#include <QCoreApplication>

namespace {

constexpr int kVidCodes = 256;
constexpr int kFirstOffCode = 248;
constexpr double kVidTopVolts = 1.55;
constexpr double kStepVolts = 0.00625;
constexpr double kStepMillivolts = 6.25;
constexpr int kTelemetryCodes = 512;
constexpr double kTelemetryBottomVolts = 3.15;
constexpr int kCurrentCodes = 256;
constexpr double kCurrentStepPercent = 0.39;

// List entries of an SVT bit.
constexpr int kZero = 1;
constexpr int kOne = 2;

QString tr(const char* text) {
    return QCoreApplication::translate("Svi2Lists", text);
}

}  // namespace

namespace Svi2Lists {

QStringList PowerDomain(const QString& name) {
    return {"Xh", tr("Not %1(0h)").arg(name), QStringLiteral("%1(1h)").arg(name)};
}

QStringList Bit() {
    return {"Xh", "0h", "1h"};
}

QStringList LoadLineSlopeTrim() {
    return {"Xh",
            tr("Remove all LL droop(0h)"),
            tr("Initial LL Slope -40%(1h)"),
            tr("Initial LL Slope -20%(2h)"),
            tr("Initial LL Slope(3h)"),
            tr("Initial LL Slope +20%(4h)"),
            tr("Initial LL Slope +40%(5h)"),
            tr("Initial LL Slope +60%(6h)"),
            tr("Initial LL Slope +80%(7h)")};
}

QStringList OffsetTrim() {
    return {"Xh", tr("Remove all LL offset(0h)"), tr("Initial offset -25 mV(1h)"), tr("Use Initial offset(2h)"),
            tr("Initial offset +25 mV(3h)")};
}

const QStringList& Vid() {
    static const QStringList kItems = [] {
        QStringList items{"XXh"};
        for (int code = 0; code < kVidCodes; ++code) {
            items.append(code < kFirstOffCode
                             ? QString::asprintf("%Xh(%1.05fV)", code, kVidTopVolts - kStepVolts * code)
                             : QString::asprintf("%Xh(OFF)", code));
        }
        return items;
    }();
    return kItems;
}

const QStringList& TelemetryVoltage() {
    static const QStringList kItems = [] {
        QStringList items{"XXXh"};
        for (int code = 0; code < kTelemetryCodes; ++code) {
            items.append(QString::asprintf("%Xh (%.5fV)", code,
                                           std::abs(code * kStepMillivolts / 1000 - kTelemetryBottomVolts)));
        }
        return items;
    }();
    return kItems;
}

const QStringList& TelemetryCurrent() {
    static const QStringList kItems = [] {
        QStringList items{"XXXh", "0h"};
        for (int code = 1; code < kCurrentCodes; ++code) {
            items.append(QString::asprintf("%Xh (%.2f%% IDDSpike)", code, code * kCurrentStepPercent));
        }
        return items;
    }();
    return kItems;
}

Telemetry TelemetryFor(int svt1Entry, int svt0Entry) {
    if (svt1Entry == kZero && svt0Entry == kOne) {
        return {tr("VDDNB Voltage"), tr("VDDNB Current"), true};
    }
    if (svt1Entry == kZero && svt0Entry == kZero) {
        return {tr("VDD Voltage"), tr("VDD Current"), true};
    }
    return {tr("VDD Voltage"), tr("VDDNB Voltage"), false};
}

}  // namespace Svi2Lists
