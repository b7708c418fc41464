#pragma once

#include "report/settings/report_section.h"

enum class HtmlAlign { Left, Center, Right };

bool SizeHtmlReportPicture(REPORT_PAGE& page, REPORT_SECTION& section);

/// Writes one self-contained page. With an empty path the page only goes to `output`.
bool ReportHtmlWriter(REPORT_PAGE& page, const QString& path, const REPORT_SECTION& section, QString* output = nullptr);

/// The picture, embedded as PNG.
QString HtmlPictureBlock(const QImage& picture, HtmlAlign align, bool inTable);

/// A table laid out as ReportBlock describes; it has no rows when there are more names than values. Texts are escaped.
QString HtmlNameValueTable(int columns, const QStringList& names, const QStringList& values, HtmlAlign tableAlign,
                           HtmlAlign nameAlign, HtmlAlign valueAlign);
