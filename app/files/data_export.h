#pragma once

#include "app/files/save_as_setting.h"
#include "app/files/task_control.h"
#include "app/files/text_table.h"
#include "common/frame/wave_data.h"
#include "common/panel/ctrl_panel_param.h"

// Exports as UTF-8 text. Each writer returns false, with a file of that name untouched, after any failure or a cancel.

/// Samples of the shown record.
struct SampleRun {
    qint64 first = 0;
    qint64 count = 0;
};

SampleRun GetExportRange(const WAVE_DATA& frame, const CtrlPanelParam& panel, ExportRange range);

/// About how many bytes an export of this many samples and channels takes; 0 for a type that holds no samples.
qint64 EstimateExportSize(const SAVEAS_SETTING& setting, qint64 samples, int channels);

/// Writes the selected channels that are on as text, CSV or a MATLAB script. False for a frame without channels.
bool ExportDataFile(const SAVEAS_SETTING& setting, const WAVE_DATA& frame, const CtrlPanelParam& panel,
                    TaskControl& control);

/// Writes a report table so that a spreadsheet takes its cells as texts.
bool WriteReportTabCsv(const QString& path, const TextTable& table, TaskControl& control);

/// A MATLAB variable for a channel, which is not among the names `taken`. Nothing of a label can be read as code.
QString MatlabName(const QString& label, int channel, const QStringList& taken);
