#include "common/validation/limits/limit_text.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include <QCoreApplication>
#include <QRegularExpression>
#include <QStringList>

#include "common/text/value_format.h"
#include "common/text/value_parse.h"

namespace {

struct UnitWord {
    const char* word;
    int step;
};

struct Grammar {
    std::vector<UnitWord> words;  ///< in the order in which they are tried
    std::vector<const char*> unitByStep;
    const char* zeroText;
    double lowest;  ///< of an editor, before percentages become tenths
    double highest;
};

const Grammar* GrammarOf(EVValueKind kind) {
    static const Grammar kGrammars[] = {
        {{{"Gbps", 3}, {"Mbps", 2}, {"Kbps", 1}, {"bps", 0}, {"GHz", 3}, {"MHz", 2}, {"KHz", 1}, {"Hz", 0}},
         {"Hz", "KHz", "MHz", "GHz"},
         "0 Hz",
         0,
         5e8},
        {{{"KV", 3}, {"mV", 1}, {"uV", 0}, {"V", 2}}, {"uV", "mV", "V", "KV"}, "0 V", -1e12, 1e12},
        {{{"ms", 3}, {"us", 2}, {"ns", 1}, {"ps", 0}, {"s", 4}}, {"ps", "ns", "us", "ms", "s"}, "0 us", -1e12, 1e12},
        {{{"Byte", 0}, {"Bytes", 0}}, {}, nullptr, 0, 1e12},
        {{{"%", 0}}, {}, nullptr, -1000, 1000},
    };
    const auto index = static_cast<size_t>(kind);
    return index < std::size(kGrammars) ? &kGrammars[index] : nullptr;
}

/// Without blanks, and with micro written "u" as the unit words write it.
QString WithoutBlanks(QString text) {
    return text.remove(' ').replace(QChar(0x00B5), 'u').replace(QChar(0x03BC), 'u');
}

bool IsNoLimit(const QString& text) {
    return WithoutBlanks(text).compare(kNoLimitText, Qt::CaseInsensitive) == 0;
}

double Scaled(const QString& number, int step) {
    return number.toDouble() * std::pow(1000.0, std::max(step, 0));
}

/// `value` divided by ten to the power of `decimals`, exactly.
QString ShiftedDigits(int64_t value, int decimals) {
    QString digits = QString::number(value).remove('-').rightJustified(decimals + 1, '0');
    return (value < 0 ? "-" : "") + TrimZeros(digits.insert(digits.size() - decimals, '.'));
}

}  // namespace

int64_t ParseEvLimitValue(const QString& text, EVValueKind kind, bool* noLimit) {
    if (noLimit != nullptr) {
        *noLimit = IsNoLimit(text);
    }
    QString number;
    const int step = StripEvLimitUnit(WithoutBlanks(text), kind, &number);
    if (kind == EVValueKind::ByteCount) {
        return number.toLongLong();
    }
    constexpr double kLargest = 9e18;
    const double value = Scaled(number, step) * (kind == EVValueKind::Percent ? 10 : 1);
    return std::abs(value) < kLargest ? std::llround(value) : 0;
}

int StripEvLimitUnit(const QString& text, EVValueKind kind, QString* rest) {
    UnitWord found{"", -1};
    if (const Grammar* grammar = GrammarOf(kind)) {
        const auto word = std::ranges::find_if(grammar->words, [&](const UnitWord& unit) {
            return text.endsWith(QLatin1String(unit.word), Qt::CaseInsensitive);
        });
        found = word != grammar->words.end() ? *word : found;
    }
    if (rest != nullptr) {
        *rest = text.chopped(static_cast<int>(qstrlen(found.word)));
    }
    return found.step;
}

QString FormatEvLimitValue(int64_t value, EVValueKind kind) {
    const Grammar* grammar = GrammarOf(kind);
    if (grammar == nullptr) {
        return {};
    }
    if (kind == EVValueKind::ByteCount) {
        return QString::number(value) + (value > 1 ? " bytes" : " byte");
    }
    if (kind == EVValueKind::Percent) {
        return ShiftedDigits(value, 1) + " %";
    }
    if (value == 0) {
        return grammar->zeroText;
    }
    int step = 0;
    for (int64_t rest = value / 1000; rest != 0 && step + 1 < std::ssize(grammar->unitByStep); rest /= 1000) {
        ++step;
    }
    return ShiftedDigits(value, 3 * step) + ' ' + grammar->unitByStep[step];
}

bool IsValidEvLimitText(const QString& text, EVValueKind kind) {
    return EvLimitRefusal(text, kind).isEmpty();
}

QString EvLimitRefusal(const QString& text, EVValueKind kind) {
    static const QRegularExpression kDigits(QStringLiteral("\\A[0-9]+\\z"));
    static const QRegularExpression kDecimal(QStringLiteral("\\A-?([0-9]+\\.?[0-9]*|\\.[0-9]+)\\z"));
    const Grammar* grammar = GrammarOf(kind);
    QString number;
    const int step = StripEvLimitUnit(WithoutBlanks(text), kind, &number);
    if (grammar == nullptr || IsNoLimit(text)) {
        return {};
    }
    if (step < 0) {
        QStringList units;
        for (const UnitWord& unit : grammar->words) {
            if (!units.contains(unit.word, Qt::CaseInsensitive)) {
                units.append(unit.word);
            }
        }
        return QCoreApplication::translate("EvLimit", "Type a number with its unit (%1), or %2 for no limit.")
            .arg(units.join(", "), kNoLimitText);
    }
    if (!number.isEmpty() && !(kind == EVValueKind::ByteCount ? kDigits : kDecimal).match(number).hasMatch()) {
        return QCoreApplication::translate("EvLimit", "\"%1\" is not a number.").arg(number);
    }
    const double value = std::trunc(Scaled(number, step));
    if (value < grammar->lowest || value > grammar->highest) {
        const auto bound = [kind](double limit) {
            return FormatEvLimitValue(static_cast<int64_t>(limit) * (kind == EVValueKind::Percent ? 10 : 1), kind);
        };
        return OutOfRangeReason(bound(grammar->lowest), bound(grammar->highest));
    }
    return {};
}

QString DerivedLimitText(double value, const char* unit) {
    return QString::asprintf("%.3g %s", value, unit);
}

QString InBitRateUnits(QString hertzText) {
    constexpr std::pair<const char*, const char*> kUnits[] = {
        {"GHz", "Gbps"}, {"MHz", "Mbps"}, {"kHz", "Kbps"}, {" Hz", " bps"}};
    for (const auto& [hertz, bits] : kUnits) {
        hertzText.replace(hertz, bits, Qt::CaseInsensitive);
    }
    return hertzText;
}
