#pragma once

#include <optional>
#include <span>

#include <QStringList>

// How commands read their arguments. Replies are written with common/text/unit_scale.h.

/// The first run of digits: 12 for "MEAS12". One that is too long for an int gives the largest int.
std::optional<int> FirstIntegerInText(const QString& text);
/// The zero-based index that the first numbered keyword names, if it is below `count`.
std::optional<int> IndexOfNumberedKeyword(const QStringList& numbered, int count);

/// A unit that may follow a number as a word of its own: "ms", "MS/s", "mV", "kHz", "%", "bits", "point".
bool IsUnitWord(const QString& word);
/// Each number that is followed by a unit word joined to it: {"5", "ms", "junk"} gives {"5ms", "junk"}.
QStringList JoinUnits(const QStringList& words);

/// These take the whole text, and only a finite number.
std::optional<int> RemoteParseInteger(const QString& text);
std::optional<double> RemoteParseReal(const QString& text);
/// A whole number, alone or followed by `unit` in any case: 12 for "12" and for "12bits". Nothing for any other text,
/// or for more than 64 bits hold.
std::optional<qint64> RemoteParseCount(const QString& text, const char* unit = nullptr);

/// "5ms" in picoseconds, "1GS/s" or "1GHz" per second, "100mV" in microvolts. A bare number is in that unit already.
std::optional<double> RemoteParseTime(const QString& text);
std::optional<double> RemoteParseRate(const QString& text);
std::optional<double> RemoteParseVoltage(const QString& text);
/// A number, then at most one SI prefix and the `unit`, both optional: "1.5m" and "1.5mV" give 1500 in kMicro. The
/// prefix is read as ParseSiValue reads one, ignoring case from `prefix` upwards, so "1MV" is millivolts there too. A
/// bare number is in the plain unit (volts, seconds), or in `prefix` when that is larger. Nothing for any other text,
/// or for a value that is not finite.
std::optional<double> RemoteParseSiValue(const QString& text, int prefix, QLatin1String unit);
/// 0.25 for "25%" and for "0.25"; nothing for what is no finite number.
std::optional<double> RemoteParsePercent(const QString& text);
/// 3 for "CH3" and for "3".
std::optional<int> RemoteParseChannel(const QString& text);

QString RemoteFormatFixed3(double value);

bool IsWord(const QString& text, const char* word, Qt::CaseSensitivity sensitivity = Qt::CaseInsensitive);

/// A row of a table of argument words. Of several words for one code, replies use the first.
template <typename Code>
struct RemoteWord {
    const char* name;
    Code code;
};

template <typename Code, size_t N>
std::optional<Code> RemoteCodeOfName(const QString& text, const RemoteWord<Code> (&words)[N],
                                     Qt::CaseSensitivity sensitivity = Qt::CaseInsensitive) {
    for (const RemoteWord<Code>& word : words) {
        if (IsWord(text, word.name, sensitivity)) {
            return word.code;
        }
    }
    return std::nullopt;
}

/// A code that the table lacks gives `otherwise`, or without that the table's first word.
template <typename Code, size_t N>
QString RemoteNameOfCode(Code code, const RemoteWord<Code> (&words)[N], const char* otherwise = nullptr) {
    for (const RemoteWord<Code>& word : words) {
        if (word.code == code) {
            return QLatin1String(word.name);
        }
    }
    return QLatin1String(otherwise ? otherwise : words[0].name);
}

inline constexpr RemoteWord<bool> kSwitchWords[] = {{"ON", true}, {"OFF", false}, {"1", true}, {"0", false}};

/// The longest side of a window or a picture that a command may ask for; it bounds the memory that one can claim.
constexpr int kMaxRemotePixels = 8192;
