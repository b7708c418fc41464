#pragma once

#include <cstdint>
#include <limits>

#include <QString>

#include "common/text/si_prefix.h"

// Texts of physical values. None depends on the locale.

constexpr double kNoMinimum = std::numeric_limits<double>::lowest();
constexpr double kNoMaximum = std::numeric_limits<double>::max();

/// Removes the zeros at the end of a fraction, then the point if nothing follows it: "12.500" gives "12.5".
QString TrimZeros(QString number);

/// The number, a blank and the prefix: "1.5 k", or "5 " for the caller to append a unit.
/// `value` is in the unit of `prefix`, and is only ever scaled to larger prefixes, at most to `stopPrefix`. With no
/// decimals the fraction is cut off, otherwise rounded. Outside the bounds it gives "< minimum" or "> maximum".
QString FormatPrefixedValue(double value, int decimals, int prefix, int stopPrefix, bool trimZeros,
                            double minimum = kNoMinimum, double maximum = kNoMaximum);

/// FormatPrefixedValue without a stop or an upper bound.
QString FormatSiValue(double value, int prefix, int decimals, bool trimZeros, double minimum = kNoMinimum);

/// "10 MS"
QString FormatSamples(double value, int decimals = 0, int prefix = kNoPrefix, int stopPrefix = kNoStopPrefix);

/// "250 MS/s"
QString FormatSampleRate(double value, int decimals = 0, int prefix = kNoPrefix, int stopPrefix = kNoStopPrefix,
                         double minimum = 1);

/// "1.5 μs"
QString FormatTime(double picoseconds, int decimals, bool trimZeros);

/// "2.5 kHz"
QString FormatFrequency(double hertz, int decimals, double minimum = kNoMinimum);

/// "1.235 V" or "1.235V", with up to three decimals. A `step` above 0 rounds the value to a multiple of it first.
QString FormatVoltage(double microvolts, int step, bool blank);
QString FormatCurrent(double microamperes, int step, bool blank);

/// "30mV/A"
QString FormatProbeRatioPerAmp(double millivoltsPerAmpere);

/// "1.5kHz"; "0Hz" for anything not above 0.
QString FormatHz(int64_t millihertz, int decimals);

/// "1.5 KB", in powers of 1000; "< 1 KB" below that.
QString FormatByteSize(double bytes, int decimals);

enum class UnitCode { BitRate, SampleRate, Frequency, Time, Points, Seconds, Current };

/// "bps", "S/s", "Hz", "s", "pts", "s" or "A".
QString UnitName(UnitCode code);
