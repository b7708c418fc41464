#include "display/spectrum_scale.h"

#include <algorithm>
#include <cmath>

#include "display/value_texts.h"

namespace {

constexpr double kMillion = 1e6;

double FromSetting(const _OneFFTSettings& item, int64_t stored) {
    return static_cast<double>(stored) / (item.scale == FftScale::DegreePhase ? 1 : kMillion);
}

}  // namespace

SpectrumScale::SpectrumScale(const _OneFFTSettings& item)
    : m_kind(item.scale),
      m_top(FromSetting(item, item.refLevel[item.ScaleIndex()])),
      m_perDivision(FromSetting(item, item.scalePerDiv[item.ScaleIndex()])) {}

QString SpectrumScale::Text(double level) const {
    constexpr double kLimit = 1e18;
    const int64_t millionths = std::llround(std::clamp(level * kMillion, -kLimit, kLimit));
    switch (m_kind) {
    case FftScale::DbvRms:
    case FftScale::DbmRms: return FormatDbLevel(millionths, false, false, m_kind == FftScale::DbmRms);
    case FftScale::DegreePhase: return FormatDegrees(level, false, false);
    default: return FormatVoltsPerDiv(millionths, false, false);
    }
}
