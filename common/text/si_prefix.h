#pragma once

#include <QString>

/// The SI prefixes, each a factor of 1000 above the one before. As an argument it says in what unit a value is given.
enum SiPrefix : int { kPico, kNano, kMicro, kMilli, kNoPrefix, kKilo, kMega, kGiga, kTera };

/// As a stop index: scale as far as the value needs.
constexpr int kNoStopPrefix = -1;

/// Empty for kNoPrefix and for a number that is no prefix.
inline QString SiPrefixText(int prefix) {
    constexpr const char* kTexts[] = {"p", "n", "\u03BC", "m", "", "k", "M", "G", "T"};
    return prefix >= kPico && prefix <= kTera ? QString::fromUtf8(kTexts[prefix]) : QString();
}
