#include "common/panel/device_tables.h"

#include <algorithm>
#include <cmath>

bool IsVoltDivStep(qint64 stepUv, qint64 voltDivUv, double probeRatio) {
    return std::abs(double(stepUv) * probeRatio - double(voltDivUv)) < 1.0;
}

int FindVoltDivStep(qint64 voltDivUv, double probeRatio) {
    const auto step = std::ranges::find_if(kVoltDivSteps, [&](const VoltDivStep& candidate) {
        return IsVoltDivStep(candidate.voltDivUv, voltDivUv, probeRatio);
    });
    return step == kVoltDivSteps.end() ? -1 : int(step - kVoltDivSteps.begin());
}

QList<qint64> BuildSampleRates(qint64 baseRate, quint8 rateOptions) {
    QList<qint64> rates;
    const auto offer = [&rates](qint64 rate) {
        if (rate > 0 && !rates.contains(rate))
            rates.append(rate);
    };
    for (qint64 decade = 10; decade < baseRate; decade *= 10) {
        for (const qint64 rate : {decade, decade * 5 / 2, decade * 5}) {
            if (baseRate % rate == 0)
                offer(rate);
        }
    }
    offer(baseRate);
    offer(baseRate / 2);
    if (rateOptions & AdcModeEntry::kDoubleRate)
        offer(baseRate * 2);
    if (rateOptions & AdcModeEntry::kQuadrupleRate)
        offer(baseRate * 4);
    std::sort(rates.begin(), rates.end());
    return rates;
}
