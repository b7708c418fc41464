#include "app/validation/reports/report_pages.h"

#include <algorithm>
#include <numeric>

#include <QFileInfo>

#include "app/validation/results/result_cells.h"
#include "common/text/value_format.h"
#include "common/validation/limit_margin.h"
#include "common/validation/limits/limit_text.h"
#include "report/html/html_report_writer.h"

namespace {

constexpr char kNoMargin[] = "---";
/// The cell of a side without a limit.
constexpr char kNoLimit[] = "---";

/// Columns of a validation's overview.
enum EvColumn { kName, kDescription, kLimitMin, kLimitMax, kMin, kMean, kMax, kDeviation, kCount, kResult };
/// The columns of a power sequence's results are the same up to here.
constexpr int kPsResult = 8;

/// A value with at least `decimals` decimals, or significant digits where the unit has no prefix.
using Formatter = QString (*)(double, int decimals);
constexpr int kBinDecimals = 3;
constexpr int kMostBinDecimals = 9;

/// A histogram's values are in the analysers' units, of the kind that the limits are shown in.
Formatter FormatterFor(const QStringList& limits) {
    // A bit rate ends in "s" as a time does, but its values are hertz, which its bins read in the rate's units.
    static constexpr std::pair<const char*, Formatter> kUnits[] = {
        {"bps", [](double value, int decimals) { return InBitRateUnits(FormatFrequency(value, decimals, 1)); }},
        {"Hz", [](double value, int decimals) { return FormatFrequency(value, decimals, 1); }},
        {"s", [](double value, int decimals) { return FormatTime(value, decimals, false); }},
        {"V",
         [](double value, int decimals) {
             return decimals <= kBinDecimals ? FormatVoltage(value, 1000, true)
                                             : FormatSiValue(value, kMicro, decimals, true) + 'V';
         }},
        {"%", [](double value, int decimals) { return QString(QString::number(value / 10, 'g', decimals) + '%'); }},
        {"Byte", [](double value,
                    int decimals) { return QString(QString::number(value, 'f', decimals - kBinDecimals) + "Byte"); }},
    };
    for (const QString& limit : limits) {
        for (const auto& [suffix, format] : kUnits) {
            if (limit.endsWith(suffix, Qt::CaseInsensitive)) {
                return format;
            }
        }
    }
    return [](double value, int decimals) { return QString::number(value, 'g', decimals + kBinDecimals); };
}

/// Bin edges with as many digits as it takes to tell each from the next: a narrow spread would otherwise give one text
/// to every edge.
QStringList BinEdgeTexts(const HistogramInfo& info, Formatter format) {
    const qsizetype bins = info.counts.size();
    QStringList edges;
    for (int decimals = kBinDecimals; decimals <= kMostBinDecimals; ++decimals) {
        edges.clear();
        for (qsizetype bin = 0; bin <= bins; ++bin) {
            edges.append(format(std::lerp(info.minimum, info.maximum, static_cast<double>(bin) / bins), decimals));
        }
        if (std::adjacent_find(edges.begin(), edges.end()) == edges.end()) {
            break;
        }
    }
    return edges;
}

QList<HistogramBin> BinsOf(const HistogramInfo& info, Formatter format) {
    if (!info.counts.isEmpty() && info.maximum == info.minimum) {
        return {{format(info.minimum, kBinDecimals), std::accumulate(info.counts.begin(), info.counts.end(), 0)}};
    }
    const QStringList edges = BinEdgeTexts(info, format);
    QList<HistogramBin> bins;
    for (int bin = 0; bin < info.counts.size(); ++bin) {
        bins.append({edges[bin] + " ~ " + edges[bin + 1], info.counts[bin]});
    }
    return bins;
}

QString Margin(const QString& valueText, const QString& limitText, LimitSide side) {
    const auto value = ParseQuantity(valueText);
    const auto limit = ParseQuantity(limitText);
    const QString margin = value && limit ? MarginText(*value, *limit, side) : QString();
    return margin.isEmpty() ? QString(kNoMargin) : margin;
}

/// An analyser that cannot measure an item says why after its description; any other item without values is one that
/// the judged acquisitions did not hold, such as a read where the traffic has only writes.
/// An item with neither limit is judged by none, whatever it measured.
QString UnjudgedReason(const QString& description, bool limited) {
    const qsizetype note = description.indexOf(kUnmeasuredNoteSeparator);
    if (note >= 0) {
        return description.mid(note + qstrlen(kUnmeasuredNoteSeparator));
    }
    return limited ? HtmlReportWriter::tr("Not present in the captured traffic, so no value was measured.")
                   : HtmlReportWriter::tr("No limit is set, so no value was judged.");
}

QStringList RowTexts(const QAbstractItemModel& model, int row, int columns) {
    QStringList texts;
    for (int column = 0; column < columns; ++column) {
        texts.append(CellText(model, row, column));
    }
    return texts;
}

ConfigFields Configuration(const ReportOrigin& origin, const QString& date) {
    return {{HtmlReportWriter::tr("Test Instrument Model"), origin.models},
            {HtmlReportWriter::tr("Test Instruments Serial Number"), origin.serials},
            {HtmlReportWriter::tr("Test Date"), date},
            {HtmlReportWriter::tr("S/W Version"), origin.softwareVersion}};
}

REPORT_PICTURE_ITEM BuildSection(const EvReportSource& source, int item, const QStringList& cells) {
    const KEYED_TEXT_ITEM settings = source.items.value(item);
    REPORT_PICTURE_ITEM section{
        .title = HtmlText::WithSubscripts(cells[kName]),
        .result = cells[kResult],
        .description = HtmlText::WithSubscripts(cells[kDescription]),
        .columnTitles = {HtmlReportWriter::tr("Limit Min"), HtmlReportWriter::tr("Limit Max"),
                         HtmlReportWriter::tr("Min"), HtmlReportWriter::tr("Mean"), HtmlReportWriter::tr("Max"),
                         HtmlReportWriter::tr("Standard Deviation"), HtmlReportWriter::tr("Count"),
                         HtmlReportWriter::tr("Margin Min"), HtmlReportWriter::tr("Margin Max")},
        .values = cells.mid(kLimitMin, kResult - kLimitMin)};
    if (!settings.userName.isEmpty()) {
        section.title += QString(" (" + settings.userName + ')');
    }
    section.max = source.drawExtreme(item, Extreme::Maximum, settings.magMax);
    section.min = source.drawExtreme(item, Extreme::Minimum, settings.magMin);

    HistogramInfo info;
    section.histogram =
        source.drawHistogram(item, {cells[kMax], cells[kMin], cells[kLimitMax], cells[kLimitMin]}, info);
    section.bins = BinsOf(info, FormatterFor({cells[kLimitMin], cells[kLimitMax], cells[kMin]}));
    if (source.modified) {
        section.values << Margin(cells[kMin], cells[kLimitMin], LimitSide::Lower)
                       << Margin(cells[kMax], cells[kLimitMax], LimitSide::Upper);
    } else {
        for (const QString& margin : {info.lowerDeviation, info.upperDeviation}) {
            section.values.append(margin.isEmpty() ? kNoMargin : margin);
        }
    }
    return section;
}

}  // namespace

EV_REPORT_DATA BuildEvReportData(const EvReportSource& source, const ReportOrigin& origin, const QString& protocol) {
    EV_REPORT_DATA data{Configuration(origin, QDateTime::currentDateTime().toString("MM-dd-yyyy hh:mm:ss")), {}, {}};
    data.configuration.append({HtmlReportWriter::tr("Protocol"), protocol});
    const QStringList header = HeaderTexts(source.overview);
    data.table.header = header.mid(0, kResult) << HtmlReportWriter::tr("Margin Min")
                                               << HtmlReportWriter::tr("Margin Max") << header.value(kResult);
    for (int item = 0; item < source.overview.rowCount(); ++item) {
        const QStringList cells = RowTexts(source.overview, item, kResult + 1);
        const REPORT_PICTURE_ITEM section = BuildSection(source, item, cells);
        HtmlText name = HtmlText::WithSubscripts(cells[kName]);
        if (const QString userName = source.items.value(item).userName; !userName.isEmpty()) {
            name += QString('(' + userName + ')');
        }
        data.table.rows.append(HtmlRow{name, section.description} +
                               PlainRow(section.values + QStringList(section.result)));
        data.sections.append(section);
        const bool limited = cells[kLimitMin] != kNoLimit || cells[kLimitMax] != kNoLimit;
        if (cells[kCount].toLongLong() == 0 || !limited) {
            HtmlText entry = name;
            data.unjudged.append(entry += HtmlText(": " + UnjudgedReason(cells[kDescription], limited)));
        }
    }
    return data;
}

bool WriteEvHtmlReport(const EV_REPORT_DATA& data, const HtmlPageOptions& options) {
    HtmlReportWriter writer(options);
    writer.AddConfigTable(data.configuration);
    writer.BuildResultTables(data.table, kDescription);
    writer.AddUnjudgedRows(data.unjudged);
    for (int index = 0; index < data.sections.size(); ++index) {
        writer.AddEvTestSection(index, data.sections[index]);
    }
    return writer.WriteEvPage();
}

QString PsPagePath(const QString& reportFolder, int acquisition, const QDateTime& time) {
    return reportFolder + "/WFM_" + QString::number(acquisition + 1) + "/PowerSeq_" +
           time.toString("yyyy_MM_dd_hh_mm_ss") + ".html";
}

bool WritePsHtmlReport(const PsReportSource& source, const ReportOrigin& origin, HtmlPageOptions options) {
    const QString number = QString::number(source.acquisition + 1);
    options.pagePath = PsPagePath(options.reportFolder, source.acquisition, source.time);
    options.reportFolder = QFileInfo(options.pagePath).path();
    HtmlReportWriter writer(options);
    writer.AddConfigTable(Configuration(origin, source.time.toString("yyyy-MM-dd hh:mm:ss.zzz")) +
                          ConfigFields{{HtmlReportWriter::tr("Reference File Name"), source.referenceFile},
                                       {HtmlReportWriter::tr("Waveform Index"), number}});

    const auto valuesOf = [](const QStringList& row) {
        return row.mid(kDescription + 1, kPsResult - kDescription - 1) + row.mid(kPsResult + 1);
    };
    const QStringList header = HeaderTexts(source.checks);
    HtmlTable table{header.mid(0, kPsResult + 1), {}};
    for (int check = 0; check < source.checks.rowCount(); ++check) {
        table.rows.append(PlainRow(RowTexts(source.checks, check, kPsResult + 1)));
    }
    writer.BuildResultTables(table, kName);
    for (int check = 0; check < source.checks.rowCount(); ++check) {
        const QStringList cells = RowTexts(source.checks, check, header.size());
        writer.AddPsSection(check, {cells.value(kName), cells.value(kPsResult), cells.value(kDescription),
                                    valuesOf(header), valuesOf(cells), source.drawCheck(check)});
    }
    return writer.WritePsPage();
}
