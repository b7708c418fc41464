#pragma once

#include "report/settings/report_section.h"

bool SizePdfReportPicture(REPORT_PAGE& page, REPORT_SECTION& section);

/// Writes a PDF file in A4 landscape: the picture on the first page, then the blocks as ruled tables.
bool ReportPrinter(REPORT_PAGE& page, const QString& path, const REPORT_SECTION& section);
