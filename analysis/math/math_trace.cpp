#include "analysis/math/math_trace.h"

#include <cmath>
#include <functional>
#include <new>

#include "analysis/worker/channel_trace.h"

namespace {

/// A Qt list holds less than 2 GiB, its own header included.
constexpr int64_t kMaxValues = (INT32_MAX - 64) / sizeof(double);

/// Works in chunks, so that the operator finds its operands in the cache.
constexpr int64_t kChunk = 2048;

template <typename Operator>
QVector<double> Map(const ChannelTrace& source, Operator op) {
    QVector<double> values(static_cast<int>(source.Count()));
    for (int64_t first = 0; first < source.Count(); first += kChunk) {
        const std::span chunk(values.data() + first, std::min(kChunk, source.Count() - first));
        source.ReadVolts(first, chunk);
        for (double& value : chunk) {
            value = op(value);
        }
    }
    return values;
}

template <typename Operator>
QVector<double> Combine(const ChannelTrace& left, const ChannelTrace& right, Operator op) {
    const int64_t count = std::min(left.Count(), right.Count());
    QVector<double> values(static_cast<int>(count));
    std::array<double, kChunk> buffer;
    for (int64_t first = 0; first < count; first += kChunk) {
        const std::span chunk(values.data() + first, std::min(kChunk, count - first));
        const std::span operands(buffer.data(), chunk.size());
        left.ReadVolts(first, chunk);
        right.ReadVolts(first, operands);
        std::ranges::transform(chunk, operands, chunk.begin(), op);
    }
    return values;
}

QVector<double> Evaluate(MathType type, const ChannelTrace& a, const ChannelTrace& b) {
    switch (type) {
    case MathType::Add: return Combine(a, b, std::plus());
    case MathType::Subtract: return Combine(a, b, std::minus());
    case MathType::Multiple: return Combine(a, b, std::multiplies());
    case MathType::Divide: return Combine(a, b, std::divides());
    case MathType::XY: return Combine(a, b, [](double, double y) { return y; });
    case MathType::Absolute: return Map(a, [](double v) { return std::abs(v); });
    case MathType::SquareRoot: return Map(a, [](double v) { return std::sqrt(std::max(v, 0.0)); });
    case MathType::LogA: return Map(a, [](double v) { return std::log10(v); });
    case MathType::LnA: return Map(a, [](double v) { return std::log(v); });
    case MathType::Exponential: return Map(a, [](double v) { return std::exp(v); });
    case MathType::Integral:
        return Map(a,
                   [sum = 0.0, seconds = 1 / a.PointsPerSecond()](double v) mutable { return (sum += v) * seconds; });
    }
    return {};
}

}  // namespace

WAVE_CAL_DATA ComputeMathTrace(const _OneMathSettings& item, const CtrlPanelParam& panel, const WAVE_DATA& frame) {
    const WAVE_CAL_DATA invalid{
        .source1 = item.source1, .source2 = item.source2, .interpolated = IsInterpolatedScreen(panel, frame)};
    const MathOperator* op = FindMathOperator(item.mathType);
    if (!item.enabled || !op) {
        return invalid;
    }
    const auto traceOf = invalid.interpolated ? ChannelTrace::OfScreen : ChannelTrace::OfRecord;
    const std::optional<ChannelTrace> a = traceOf(panel, frame, item.source1);
    const std::optional<ChannelTrace> b = op->twoSources ? traceOf(panel, frame, item.source2) : a;
    if (!a || !b || a->Count() > kMaxValues) {
        return invalid;
    }

    WAVE_CAL_DATA result = invalid;
    try {
        result.values = Evaluate(item.mathType, *a, *b);
        if (item.mathType == MathType::XY) {
            result.xValues = Combine(*a, *b, [](double x, double) { return x; });
        }
    } catch (const std::bad_alloc&) {
        return invalid;
    }
    result.valid = true;
    return result;
}
