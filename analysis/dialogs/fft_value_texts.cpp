#include "analysis/dialogs/fft_value_texts.h"

#include <cmath>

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

std::optional<TypedLevel> Parse(QString text, const QStringList& units) {
    static const QRegularExpression kNumberAndUnit(R"(^(-?(?:[0-9]+\.?[0-9]*|\.[0-9]+))(.+)$)");
    const QRegularExpressionMatch match = kNumberAndUnit.match(text.remove(' '));
    for (const Qt::CaseSensitivity sensitivity : {Qt::CaseSensitive, Qt::CaseInsensitive}) {
        for (int power = 0; power < units.size(); ++power) {
            if (units[power].compare(match.captured(2), sensitivity) == 0) {
                const double size = std::pow(1000.0, power);
                return TypedLevel{RoundToInt64(match.captured(1).toDouble() * size), RoundToInt64(size)};
            }
        }
    }
    return std::nullopt;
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

std::optional<int64_t> ParseFreq(const QString& text) {
    const std::optional<TypedLevel> typed = Parse(text, FrequencyUnits());
    return typed && !text.contains('-') ? std::optional(typed->value) : std::nullopt;
}

std::optional<TypedLevel> ParseLevel(const QString& text, FftScale scale) {
    return Parse(text, LevelUnits(scale));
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
