#pragma once

#include "app/files/text_table.h"
#include "common/analysis/meas_settings.h"
#include "common/io/compressed_data_stream.h"

// The measurement table in a waveform file:
//
//     bool present; int32 rows + 1; int32 columns; the header texts; the cell texts; a byte array for each row

/// With `settingsOnly` only the names are kept, and every value is "---".
void WriteMeasTable(const TextTable& table, bool settingsOnly, CompressedDataStream& stream);

/// Empty when the file has none. Damage fails the reader.
TextTable ReadMeasTable(int fileVersion, bool settingsOnly, BoundedReader& reader);

/// The statistics of a file that holds them only as the texts of its table. Row n shows item n of `settings`.
QByteArray RebuildMeasResultBlock(const TextTable& table, const MEAS_SETTINGS& settings);
