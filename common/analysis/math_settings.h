#pragma once

#include <cstdint>
#include <span>

#include <QList>
#include <QString>

/// The numbers are stored in files.
enum class MathType : int32_t {
    Add,
    Subtract,
    Multiple,
    Divide,
    XY,
    Absolute,
    SquareRoot,
    LogA,
    LnA,
    Exponential,
    Integral,
};

/// How an operator changes the unit of its source.
enum class MathUnit { Same, Squared, Root, None };

struct MathOperator {
    MathType type;
    const char* name;
    const char* picture;  ///< file name without extension, under ":/Math/res/Math/"
    bool twoSources;
    MathUnit unit;
};

/// All operators, in the order of their numbers.
std::span<const MathOperator> MathOperators();

/// Null for a number that is no operator.
const MathOperator* FindMathOperator(MathType type);

/// Turns the text of a source value, such as "500 mV", into that of the operator's result: "500 mV²", "√500 mV" or
/// "500 m". Empty for a number that is no operator.
QString MathUnitText(MathType type, QString sourceText);

/// One math channel.
struct _OneMathSettings {
    QString name;
    int32_t source1 = -1;
    int32_t source2 = -1;
    MathType mathType = MathType::Add;
    bool enabled = false;
    int32_t spare1 = 1;
    int64_t voltDiv = 1'000'000;  ///< millionths of the unit per division
    double offset = 0;            ///< divisions; positive is up
    int64_t spare2 = -1;
    int64_t spare3 = -1;

    bool operator==(const _OneMathSettings&) const = default;
};

struct _MATH_SETTINGS {
    QList<_OneMathSettings> items;  ///< item 0 is "Math 1"

    bool operator==(const _MATH_SETTINGS&) const = default;
};
