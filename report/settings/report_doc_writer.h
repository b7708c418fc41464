#pragma once

#include "report/settings/report_section.h"

bool SizeDocReportPicture(REPORT_PAGE& page, REPORT_SECTION& section);

/// Writes an OpenDocument text file.
bool ReportDocWriter(REPORT_PAGE& page, const QString& path, const REPORT_SECTION& section);
