#include "common/analysis/math_settings.h"

namespace {

constexpr MathOperator kMathOperators[] = {
    {MathType::Add, "Add", "Add", true, MathUnit::Same},
    {MathType::Subtract, "Subtract", "Subtract", true, MathUnit::Same},
    {MathType::Multiple, "Multiple", "Multiple", true, MathUnit::Squared},
    {MathType::Divide, "Divide", "Divide", true, MathUnit::Same},
    {MathType::XY, "XY", "XY", true, MathUnit::Same},
    {MathType::Absolute, "Absolute", "Absolute", false, MathUnit::Same},
    {MathType::SquareRoot, "Square Root", "SquareRoot", false, MathUnit::Root},
    {MathType::LogA, "LogA", "Log", false, MathUnit::None},
    {MathType::LnA, "LnA", "Ln", false, MathUnit::None},
    {MathType::Exponential, "Exponential", "Exponential", false, MathUnit::None},
    {MathType::Integral, "Integral", "Integral", false, MathUnit::None},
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
