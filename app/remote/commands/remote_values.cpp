#include "app/remote/commands/remote_values.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include <QRegularExpression>

#include "common/text/si_prefix.h"
#include "common/text/unit_scale.h"

namespace {

// A unit stands before those that it ends in.
constexpr UnitScale kRateUnits[] = {{"GHz", 1e9},  {"MHz", 1e6},  {"KHz", 1e3},  {"Hz", 1},
                                    {"GS/s", 1e9}, {"MS/s", 1e6}, {"KS/s", 1e3}, {"HS/s", 1}};
constexpr UnitScale kVoltageUnits[] = {{"uV", 1}, {"mV", 1e3}, {"kV", 1e9}, {"V", 1e6}};

/// The first prefix from `lowest` upwards whose letter this is in either case, "u" standing for micro.
std::optional<int> PrefixOfLetter(QChar letter, int lowest) {
    for (int prefix = std::max<int>(lowest, kPico); prefix <= kTera; ++prefix) {
        const bool micro = prefix == kMicro && letter.toLower() == 'u';
        if (prefix != kNoPrefix && (micro || SiPrefixText(prefix).compare(QString(letter), Qt::CaseInsensitive) == 0)) {
            return prefix;
        }
    }
    return std::nullopt;
}

}  // namespace

std::optional<int> FirstIntegerInText(const QString& text) {
    const auto first = std::ranges::find_if(text, [](QChar character) { return character.isDigit(); });
    if (first == text.end()) {
        return std::nullopt;
    }
    qint64 value = 0;
    for (auto digit = first; digit != text.end() && *digit >= '0' && *digit <= '9'; ++digit) {
        value = std::min<qint64>(value * 10 + digit->digitValue(), std::numeric_limits<int>::max());
    }
    return int(value);
}

std::optional<int> IndexOfNumberedKeyword(const QStringList& numbered, int count) {
    const int number = FirstIntegerInText(numbered.value(0)).value_or(0);
    return number >= 1 && number <= count ? std::optional(number - 1) : std::nullopt;
}

bool IsUnitWord(const QString& word) {
    // An SI prefix, or none, before seconds, volts, hertz or samples a second; the prefixes are those that the
    // readers of these units know, and the readers decide what a joined text means.
    static const QRegularExpression kUnit(QStringLiteral("^(%|bits|point|[pnu\\x{00B5}\\x{03BC}mkhgt]?(s|v|hz|s/s))$"),
                                          QRegularExpression::CaseInsensitiveOption);
    return kUnit.match(word).hasMatch();
}

QStringList JoinUnits(const QStringList& words) {
    QStringList joined;
    for (int i = 0; i < words.size(); ++i) {
        if (i + 1 < words.size() && IsUnitWord(words[i + 1]) && RemoteParseReal(words[i])) {
            joined.append(words[i] + words[i + 1]);
            ++i;
        } else {
            joined.append(words[i]);
        }
    }
    return joined;
}

std::optional<int> RemoteParseInteger(const QString& text) {
    bool ok = false;
    const int value = text.toInt(&ok);
    return ok ? std::optional(value) : std::nullopt;
}

std::optional<double> RemoteParseReal(const QString& text) {
    return ParseScaled(text, {});
}

std::optional<qint64> RemoteParseCount(const QString& text, const char* unit) {
    QString digits = text.trimmed();
    if (unit && digits.endsWith(QLatin1String(unit), Qt::CaseInsensitive)) {
        digits.chop(int(qstrlen(unit)));
    }
    static const QRegularExpression kWhole(QStringLiteral("^[+-]?\\d+$"));
    bool ok = false;
    const qint64 value = kWhole.match(digits).hasMatch() ? digits.toLongLong(&ok) : 0;
    return ok ? std::optional(value) : std::nullopt;
}

std::optional<double> RemoteParseTime(const QString& text) {
    return ParseScaled(text, kTimeUnits);
}

std::optional<double> RemoteParseRate(const QString& text) {
    return ParseScaled(text, kRateUnits);
}

std::optional<double> RemoteParseVoltage(const QString& text) {
    return ParseScaled(text, kVoltageUnits);
}

std::optional<double> RemoteParseSiValue(const QString& text, int prefix, QLatin1String unit) {
    QString number = text.trimmed();
    if (number.endsWith(unit, Qt::CaseInsensitive)) {
        number = number.chopped(unit.size()).trimmed();
    }
    int typed = std::max<int>(prefix, kNoPrefix);
    if (const std::optional<int> letter = number.isEmpty() ? std::nullopt : PrefixOfLetter(number.back(), prefix)) {
        typed = *letter;
        number.chop(1);
    }
    const std::optional<double> value = RemoteParseReal(number);
    const double scaled = value.value_or(0) * std::pow(1000.0, typed - prefix);
    return value && std::isfinite(scaled) ? std::optional(scaled) : std::nullopt;
}

std::optional<double> RemoteParsePercent(const QString& text) {
    if (!text.endsWith('%')) {
        return RemoteParseReal(text);
    }
    const std::optional<double> percent = RemoteParseReal(text.chopped(1));
    return percent ? std::optional(*percent / 100) : std::nullopt;
}

std::optional<int> RemoteParseChannel(const QString& text) {
    const QLatin1String prefix("CH");
    return RemoteParseInteger(text.startsWith(prefix, Qt::CaseInsensitive) ? text.mid(prefix.size()) : text);
}

QString RemoteFormatFixed3(double value) {
    return QString::number(value, 'f', 3);
}

bool IsWord(const QString& text, const char* word, Qt::CaseSensitivity sensitivity) {
    return text.compare(QLatin1String(word), sensitivity) == 0;
}
