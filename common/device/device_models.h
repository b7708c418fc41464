#pragma once

#include <QString>

/// What the program knows about one instrument model.
struct DeviceModel {
    int code;            ///< as the USB manager reports it
    const char* name;    ///< shown to the user
    const char* family;  ///< product family; null for the older models that have no driver here
    int seriesLevel;     ///< 16 to 19; protocol triggers and validation ask for a least level
    int maxAdcBits;
    bool stackable;
    int capabilityClass;  ///< 10, 20, 30 or 40; from 30 on, automation may change the resolution

    bool HasDriver() const { return family != nullptr; }
};

/// The model that a demo unit claims to be.
inline constexpr int kDemoModelCode = 500;

/// Null for a code that no model has.
const DeviceModel* FindDeviceModel(int modelCode);

/// The display name of a model, or "Unknown".
QString DeviceModelName(int modelCode);
