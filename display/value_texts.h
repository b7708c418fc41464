#pragma once

#include <cstdint>

#include <QColor>
#include <QString>

#include "common/panel/la_ch_setting.h"

/// The low `bitCount` bits (1 to 64) of a bus value. A value that is no ASCII character, and any format that is no
/// number base, comes out in hexadecimal.
QString BusValueText(uint64_t value, int bitCount, LaBusFormat format);

// `blank` parts the number from its unit; `perDivision` appends "/".

/// "1.5 V"
QString FormatVoltsPerDiv(int64_t microvolts, bool blank, bool perDivision);
/// "-20 dBm" with `power`, else "-20 dBV".
QString FormatDbLevel(int64_t millionths, bool blank, bool perDivision, bool power);
/// "45.00 °"
QString FormatDegrees(double degrees, bool blank, bool perDivision);

/// Divides a value in µV by 1000, toward zero, until it is below 1000, and returns the unit that it then has.
QString VoltUnitStep(int64_t* value);

/// A value in µV, or in µA behind a current probe.
QString FormatChannelValue(double micros, bool current);

constexpr QColor CursorAccentColor() {
    return {255, 127, 39};
}
