#pragma once

#include <optional>

#include <QString>

#include "common/pattern/bit_pattern.h"

/// The text form of a pattern in radix 2 ("10X1b"), 10 ("9", 'X' counting as 0) or 16 ("3FXh").
/// Leading zeros are kept. When one hexadecimal digit would mix 'X' with known bits, the result
/// is binary whatever the radix.
QString BitsToText(const BitPattern& pattern, int radix);

/// Parses a text into the pattern's current length, right-aligned over zeros, in either case.
///
/// The text is a decimal number, which wraps to the length, or binary ("b") and hexadecimal ("h")
/// tokens with 'X' digits, separated by blanks or commas and joined most significant first. A token
/// that does not fit keeps its leading digits. An empty text returns false and changes nothing;
/// any other bad text returns false and leaves the pattern all 'X'.
bool TextToBits(BitPattern& pattern, const QString& text);

/// The pattern of `bitCount` bits that a field's text gives; all 'X' for an empty text. Nothing unless the text fits
/// and, leading zeros and case aside, is what `BitsToText` writes in its radix.
std::optional<BitPattern> ParseExactPattern(const QString& text, int bitCount);
