#pragma once

#include <span>

#include <QCoreApplication>

#include "common/text/value_format.h"
#include "report/settings/report_section.h"

// What the blocks of the settings report share.

struct ReportWords {
    Q_DECLARE_TR_FUNCTIONS(WfmSubWnd)
};

constexpr int kReportDecimals = 3;

/// The translated name of a code; empty for one that has none, as a file can bring.
template <typename Code>
QString NameOf(std::span<const char* const> names, Code code) {
    const auto index = static_cast<size_t>(code);
    return index < names.size() ? ReportWords::tr(names[index]) : QString();
}

/// To the millivolt.
inline QString LevelText(double microvolts) {
    constexpr int kStepUv = 1000;
    return FormatVoltage(microvolts, kStepUv, true);
}

inline void AddField(ReportBlock& block, const QString& name, const QString& value) {
    block.names.append(name);
    block.values.append(value);
}
