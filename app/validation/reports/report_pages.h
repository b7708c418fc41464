#pragma once

#include <functional>

#include <QDateTime>

#include "app/validation/reports/report_items_dialog.h"
#include "common/validation/ev_results.h"
#include "report/html/html_report_content.h"

// From result tables to pages. Whatever has to be drawn comes from the caller.

/// Who took the measurements.
struct ReportOrigin {
    QString models;
    QString serials;
    QString softwareVersion;
};

struct EV_REPORT_DATA {
    ConfigFields configuration;
    HtmlTable table;
    QList<REPORT_PICTURE_ITEM> sections;
    /// The items that have no values, each with why.
    QList<HtmlText> unjudged;
};

struct EvReportSource {
    const QAbstractItemModel& overview;
    /// Values were excluded, so the margins are worked out from the overview's cells.
    bool modified = false;
    QList<KEYED_TEXT_ITEM> items;
    std::function<ExtremePicture(int item, Extreme extreme, int magnification)> drawExtreme;
    std::function<QImage(int item, const HistogramTexts& texts, HistogramInfo& info)> drawHistogram;
};

EV_REPORT_DATA BuildEvReportData(const EvReportSource& source, const ReportOrigin& origin, const QString& protocol);
[[nodiscard]] bool WriteEvHtmlReport(const EV_REPORT_DATA& data, const HtmlPageOptions& options);

/// One acquisition of a power-sequence test.
struct PsReportSource {
    int acquisition = 0;  ///< from 0
    QDateTime time;
    const QAbstractItemModel& checks;
    QString referenceFile;
    /// Null when there is nothing to show.
    std::function<QImage(int check)> drawCheck;
};

/// Where the page of an acquisition goes: a folder of its own below `reportFolder`.
QString PsPagePath(const QString& reportFolder, int acquisition, const QDateTime& time);
/// Writes the page into a folder of its own below `options.reportFolder`.
[[nodiscard]] bool WritePsHtmlReport(const PsReportSource& source, const ReportOrigin& origin, HtmlPageOptions options);
