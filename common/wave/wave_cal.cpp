#include "common/wave/wave_cal.h"

int WaveCal::GetResultCount(int entry, bool values) const {
    if (entry < 0 || entry >= m_results.size())
        return 0;
    return static_cast<int>(values ? m_results[entry].values.size() : m_results[entry].xValues.size());
}

double WaveCal::GetResultValue(int entry, int index) const {
    return index >= 0 && index < GetResultCount(entry, true) ? m_results[entry].values[index] : 0.0;
}

bool WaveCal::GetResultPoint(int entry, int index, double* x, double* value) const {
    if (index < 0 || index >= GetResultCount(entry, true) || index >= GetResultCount(entry, false))
        return false;
    *x = m_results[entry].xValues[index];
    *value = m_results[entry].values[index];
    return true;
}
