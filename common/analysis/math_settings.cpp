#include "common/analysis/math_settings.h"

namespace {

constexpr MathOperator kMathOperators[] = {
    {MathType::Add, QT_TRANSLATE_NOOP("OvMathSettings", "Add"), "Add", true, MathUnit::Same},
    {MathType::Subtract, QT_TRANSLATE_NOOP("OvMathSettings", "Subtract"), "Subtract", true, MathUnit::Same},
    {MathType::Multiple, QT_TRANSLATE_NOOP("OvMathSettings", "Multiple"), "Multiple", true, MathUnit::Squared},
    {MathType::Divide, QT_TRANSLATE_NOOP("OvMathSettings", "Divide"), "Divide", true, MathUnit::Same},
    {MathType::XY, QT_TRANSLATE_NOOP("OvMathSettings", "XY"), "XY", true, MathUnit::Same},
    {MathType::Absolute, QT_TRANSLATE_NOOP("OvMathSettings", "Absolute"), "Absolute", false, MathUnit::Same},
    {MathType::SquareRoot, QT_TRANSLATE_NOOP("OvMathSettings", "Square Root"), "SquareRoot", false, MathUnit::Root},
    {MathType::LogA, QT_TRANSLATE_NOOP("OvMathSettings", "LogA"), "Log", false, MathUnit::None},
    {MathType::LnA, QT_TRANSLATE_NOOP("OvMathSettings", "LnA"), "Ln", false, MathUnit::None},
    {MathType::Exponential, QT_TRANSLATE_NOOP("OvMathSettings", "Exponential"), "Exponential", false, MathUnit::None},
    {MathType::Integral, QT_TRANSLATE_NOOP("OvMathSettings", "Integral"), "Integral", false, MathUnit::None},
};

}  // namespace

std::span<const MathOperator> MathOperators() {
    return kMathOperators;
}

const MathOperator* FindMathOperator(MathType type) {
    const auto index = static_cast<size_t>(type);
    return index < std::size(kMathOperators) ? &kMathOperators[index] : nullptr;
}

QString MathUnitText(MathType type, QString sourceText) {
    const MathOperator* op = FindMathOperator(type);
    if (!op) {
        return {};
    }
    switch (op->unit) {
    case MathUnit::Squared: return sourceText + QStringLiteral("²");
    case MathUnit::Root: return QStringLiteral("√") + sourceText;
    case MathUnit::None: return sourceText.remove('V');
    case MathUnit::Same: break;
    }
    return sourceText;
}
