#pragma once

#include "common/powerseq/ps_parse_result.h"

// Power-sequence definition files; docs/power-sequence.md describes the format.

/// Reads a ".csv" or ".txt" file and appends its sections. On false `result` says why and the list is unchanged.
[[nodiscard]] bool PowerSeqSettingsLoader(PS_PARSE_RESULT& result, const QString& path, PsSectionList& sections);

/// The same, whatever the file's name.
[[nodiscard]] bool ReadPowerSeqCsv(PS_PARSE_RESULT& result, const QString& path, PsSectionList& sections);

/// The line at `position`, which moves past it. A line feed between double quotes belongs to the line.
QString ReadPowerSeqLine(const QByteArray& data, int& position);

/// Cuts at commas outside double quotes and takes the quotes off a field. Fields are not trimmed.
QStringList SplitPowerSeqFields(const QString& line);
