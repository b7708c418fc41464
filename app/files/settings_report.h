#pragma once

#include <optional>

#include "app/files/text_table.h"
#include "common/panel/ctrl_panel_param.h"
#include "report/settings/report_section.h"

struct DecodeTable {
    QString reportName;
    TextTable table;
};

/// Title, version and the day on which the frame was taken (today without one), written for the program's language.
void SetReportHeader(REPORT_SECTION& section, qint64 frameTimeMs, const QString& language);

/// Adds the blocks: horizontal, acquisition, trigger and channels from the oscilloscope's own settings (`scope`), then
/// math, FFT, measurements and one for each decode that the settings in use (`active`, which differ from `scope` while
/// the window validates a bus or runs a power sequence) list.
void AddSettingsBlocks(REPORT_SECTION& section, const CtrlPanelParam& scope, const CtrlPanelParam& active,
                       const std::optional<TextTable>& measurements, const QList<DecodeTable>& decodes);
