#include "common/decode/bus_decode_cfg.h"

#include <algorithm>

#include "common/decode/fixed_text.h"

QString _BUS_DECODE_CFG::DecoderName() const {
    return FromFixedText(decoderName);
}

QString _BUS_DECODE_CFG::ReportName() const {
    return FromFixedText(reportName);
}

void _BUS_DECODE_CFG::SetDecoderName(const QString& name) {
    ToFixedText(name, decoderName);
}

void _BUS_DECODE_CFG::SetReportName(const QString& name) {
    ToFixedText(name, reportName);
}

void _BUS_DECODE_CFG::SetAllThresholds(int32_t millivolts) {
    std::ranges::fill(thresholdMv, millivolts);
}
