#pragma once

#include <optional>

#include <QStringList>

#include "analysis/measure/meas_column.h"
#include "common/analysis/meas_settings.h"

// The words of the numbered measurement commands.

/// By its long or its short name.
std::optional<MeasType> RemoteMeasTypeCode(const QString& text);
/// Empty for a type that commands have no name for.
QString RemoteMeasTypeName(MeasType type);

/// The item that `options`, pairs such as "-SrcA CH1", describe; nothing when one of them is wrong. A value's unit may
/// follow it as a word of its own, "-ThresA1 100 mV", but for the name, which is taken as typed. Source A defaults to
/// `defaultSource` and source B to the channel after it; all else that is left out keeps the record's default.
std::optional<_OneMeasureSettings> RemoteParseMeasOptions(MeasType type, const QStringList& options, int defaultSource,
                                                          int channelCount);

struct StatisticsRequest {
    QList<MeasColumn> columns;
    bool valueOnly = false;  ///< Bare numbers, without units.
};

/// Reads "-MAX -MIN -VALUEONLY" and the like; nothing when another word is among them.
std::optional<StatisticsRequest> ParseStatisticWords(const QStringList& words);
