#pragma once

#include <optional>

#include "common/analysis/fft_settings.h"

/// @file
/// The texts and steps of the FFT dialog's edits. Frequencies are whole hertz; levels are millionths of their scale's
/// unit, or whole degrees.

struct TypedLevel {
    int64_t value = 0;
    int64_t unitSize = 1;  ///< the value of 1 in the unit that was typed
};

/// A text read whole, or why it is no value of its edit.
struct FftTyped {
    std::optional<TypedLevel> typed;
    QString refusal;
};

/// A text is read as every value box reads one (`ReadTypedValue`): "." or "," as the decimal sign, an exponent, and
/// the unit with its prefix or without it. A bare number is in the unit that the edit shows, whose value is
/// `shownUnit` (1000 for an edit that shows kilohertz or millivolts). Degrees have no prefixes.
FftTyped ParseFreq(const QString& text, int64_t shownUnit = 1);
FftTyped ParseLevel(const QString& text, FftScale scale, int64_t shownUnit = 1);

/// Three decimals and the fitting unit; empty for a value that no unit fits. These two write a stored zero as
/// "0.000 kHz" and "0.000 mV", which invites typing a useful value.
QString FormatFreq(int64_t hertz);
QString FormatLevel(int64_t level, FftScale scale);
/// As above, with zero in the smallest unit.
QString FormatFreqStep(int64_t hertz);
QString FormatLevelStep(int64_t level, FftScale scale);

bool IsValidFrequencyRange(int64_t startHertz, int64_t endHertz);
/// Why a typed start or end is refused with the other limit as it stands, or empty when it is taken.
QString StartRefusal(int64_t startHertz, int64_t endHertz);
QString EndRefusal(int64_t startHertz, int64_t endHertz);
/// The same for a reference level and a scale of `scale`.
QString RefLevelRefusal(int64_t level, FftScale scale);
QString ScalePerDivRefusal(int64_t level, FftScale scale);
bool IsValidRefLevel(int64_t level);
bool IsValidScalePerDiv(int64_t level);

/// The value after a step up (1) or down (-1), or nothing when the step is not taken. `typed` is what the edit holds.
std::optional<int64_t> StepScalePerDiv(const _OneFFTSettings& item, std::optional<TypedLevel> typed, int direction);
std::optional<int64_t> StepRefLevel(const _OneFFTSettings& item, std::optional<TypedLevel> typed, int direction);
