#include "analysis/dialogs/fft_value_texts.h"

#include <cmath>

#include <QCoreApplication>
#include <QRegularExpression>

#include "common/text/value_parse.h"

namespace {

constexpr int64_t kMaxHertz = 4'000'000'000;
constexpr int64_t kMaxLevel = 1'000'000'000'000;

/// A step is five degrees, five of the typed unit, or five divisions.
constexpr int kStep = 5;
constexpr int64_t kMaxPhasePerDiv = 90;
constexpr int64_t kMinRefPhase = -90;
constexpr int64_t kMaxRefPhase = 270;

QStringList FrequencyUnits() {
    return {"Hz", "kHz", "MHz", "GHz"};
}

/// In rising powers of 1000. Degrees have no prefixes.
QStringList LevelUnits(FftScale scale) {
    return FftLevelUnits(scale).mid(0, scale == FftScale::DegreePhase ? 1 : -1);
}

/// The unit after a level's prefix, as `ReadTypedValue` reads it.
QString LevelUnit(FftScale scale) {
    switch (scale) {
    case FftScale::LinearRms: return QStringLiteral("V");
    case FftScale::DbvRms: return QStringLiteral("dBV");
    case FftScale::DbmRms: return QStringLiteral("dBm");
    case FftScale::DegreePhase: return QStringLiteral("°");
    }
    return {};
}

/// "dBmV" has its prefix inside the unit; it is read as "mdBV".
QString PrefixFirst(QString text, FftScale scale) {
    static const QRegularExpression kInside(R"(dB(\S)V\s*$)", QRegularExpression::CaseInsensitiveOption);
    return scale == FftScale::DbvRms ? text.replace(kInside, R"(\1dBV)") : text;
}

/// What follows the number: its unit, if any.
QString AfterNumber(const QString& text) {
    static const QRegularExpression kNumber(R"(^\s*[+-]?(?:[0-9]+[.,]?[0-9]*|[.,][0-9]+)(?:[eE][+-]?[0-9]+)?)");
    return text.mid(kNumber.match(text).capturedLength());
}

/// `prefix` is that of the result's unit, `smallest` the least prefix that may be typed.
FftTyped Parse(const QString& text, const QString& unit, int prefix, int smallest, int64_t shownUnit) {
    if (const TypedValue bare = ReadTypedValue(text); bare.value) {
        return {TypedLevel{RoundToInt64(*bare.value * double(shownUnit)), shownUnit}, {}};
    }
    const TypedValue typed = ReadTypedValue(text, unit, prefix, smallest);
    if (!typed.value) {
        return {std::nullopt, typed.refusal};
    }
    const std::optional<double> one = ReadTypedValue("1" + AfterNumber(text), unit, prefix, smallest).value;
    return {TypedLevel{RoundToInt64(*typed.value), std::max<int64_t>(1, RoundToInt64(one.value_or(1)))}, {}};
}

QString Format(int64_t value, const QStringList& units, int powerOfZero) {
    auto number = static_cast<double>(value);
    int power = value == 0 ? std::min(powerOfZero, units.size() - 1) : 0;
    for (; std::abs(number) >= 1000 && units.size() > 1; ++power) {
        number /= 1000;
    }
    return power >= 0 && power < units.size() ? QString::number(number, 'f', 3) + ' ' + units[power] : QString();
}

std::optional<int64_t> If(bool taken, int64_t value) {
    return taken ? std::optional(value) : std::nullopt;
}

/// Far enough out to be invalid, and safe to step from.
int64_t Bounded(int64_t level) {
    return std::clamp(level, -100 * kMaxLevel, 100 * kMaxLevel);
}

}  // namespace

FftTyped ParseFreq(const QString& text, int64_t shownUnit) {
    return Parse(text, QStringLiteral("Hz"), kNoPrefix, kNoPrefix, shownUnit);
}

FftTyped ParseLevel(const QString& text, FftScale scale, int64_t shownUnit) {
    // Levels are millionths of their unit; degrees are whole and take no prefix.
    const bool degrees = scale == FftScale::DegreePhase;
    return Parse(PrefixFirst(text, scale), LevelUnit(scale), degrees ? kNoPrefix : kMicro, degrees ? kTera + 1 : kMicro,
                 shownUnit);
}

QString FormatFreq(int64_t hertz) {
    return hertz < 0 ? QString() : Format(hertz, FrequencyUnits(), 1);
}

QString FormatLevel(int64_t level, FftScale scale) {
    return Format(level, LevelUnits(scale), 1);
}

QString FormatFreqStep(int64_t hertz) {
    return Format(hertz, FrequencyUnits(), 0);
}

QString FormatLevelStep(int64_t level, FftScale scale) {
    return Format(level, LevelUnits(scale), 0);
}

bool IsValidFrequencyRange(int64_t startHertz, int64_t endHertz) {
    return startHertz >= 0 && startHertz < endHertz && endHertz <= kMaxHertz;
}

QString StartRefusal(int64_t startHertz, int64_t endHertz) {
    if (startHertz < 0 || startHertz > kMaxHertz) {
        return OutOfRangeReason(FormatFreqStep(0), FormatFreqStep(kMaxHertz));
    }
    return startHertz < endHertz
               ? QString()
               : QCoreApplication::translate("OvFFTSettings", "The start has to lie below the end, %1.")
                     .arg(FormatFreqStep(endHertz));
}

QString EndRefusal(int64_t startHertz, int64_t endHertz) {
    if (endHertz < 0 || endHertz > kMaxHertz) {
        return OutOfRangeReason(FormatFreqStep(0), FormatFreqStep(kMaxHertz));
    }
    return startHertz < endHertz
               ? QString()
               : QCoreApplication::translate("OvFFTSettings", "The end has to lie above the start, %1.")
                     .arg(FormatFreqStep(startHertz));
}

QString RefLevelRefusal(int64_t level, FftScale scale) {
    return IsValidRefLevel(level)
               ? QString()
               : OutOfRangeReason(FormatLevelStep(-kMaxLevel, scale), FormatLevelStep(kMaxLevel, scale));
}

QString ScalePerDivRefusal(int64_t level, FftScale scale) {
    return IsValidScalePerDiv(level) ? QString()
                                     : OutOfRangeReason(FormatLevelStep(1, scale), FormatLevelStep(kMaxLevel, scale));
}

bool IsValidRefLevel(int64_t level) {
    return level >= -kMaxLevel && level <= kMaxLevel;
}

bool IsValidScalePerDiv(int64_t level) {
    return level > 0 && level <= kMaxLevel;
}

std::optional<int64_t> StepScalePerDiv(const _OneFFTSettings& item, std::optional<TypedLevel> typed, int direction) {
    const TypedLevel from = typed.value_or(TypedLevel{item.scalePerDiv[item.ScaleIndex()]});
    const int64_t next = Bounded(from.value) + direction * kStep * from.unitSize;
    if (item.scale != FftScale::DegreePhase) {
        return If(typed && IsValidScalePerDiv(from.value) && IsValidScalePerDiv(next), next);
    }
    const bool inRange = next > 0 && next <= kMaxPhasePerDiv;
    if (inRange || direction < 0) {
        return If(typed && inRange, next);
    }
    return next > 0 ? kMaxPhasePerDiv : kStep;
}

std::optional<int64_t> StepRefLevel(const _OneFFTSettings& item, std::optional<TypedLevel> typed, int direction) {
    const int64_t from = Bounded(typed ? typed->value : item.refLevel[item.ScaleIndex()]);
    if (item.scale != FftScale::DegreePhase) {
        const int64_t next = from + direction * kStep * Bounded(item.scalePerDiv[item.ScaleIndex()]);
        return If(typed && IsValidRefLevel(next), next);
    }
    const int64_t next = from + direction * kStep;
    return If(typed || next > kMaxRefPhase || next <= kMinRefPhase, std::clamp(next, kMinRefPhase, kMaxRefPhase));
}
