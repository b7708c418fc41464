#include "report/html/html_report_writer.h"

// The sections below the result tables. Where a template takes texts, one call of `arg` takes them all, so that a "%1"
// in one of them stays as it is.

namespace {

constexpr char kRule[] = R"(<br><hr><p style="margin:0.25em"></p>)";
constexpr char kDetailTableOpening[] =
    R"(<table class="DetailTable" border="1" cellspacing="0pt"><tbody><tr style="background-color:grey;">)";
constexpr char kHistogramStyle[] =
    R"(style="background-color:#000; font-size:12px; color: white; padding-left:5px;padding-right:5px;")";

QString Anchor(const QString& name) {
    return R"(<a name="Link)" + name + "\">";
}

QString TopLink(const QString& target) {
    return R"(<a href="#)" + target + R"("><p style="text-align:right;color:blue">)" + HtmlReportWriter::tr("Top") +
           "</p></a>";
}

QString Figure(const QString& name, const QString& value) {
    return QStringLiteral("<p><b>%1:&emsp;%2</b></p>").arg(name, value);
}

QString HistogramTable(const QString& picture, const QList<HistogramBin>& bins) {
    QString table =
        QStringLiteral(
            R"(<table border="1" cellspacing="1pt"><tbody><tr><th colspan="3" style="background-color:#EEE; font-size:20px;">%4</th></tr>)"
            R"(<tr><td rowspan="%1"><img src="%2"></td><th %3> %5 </th><th %3> %6 </th></tr>)")
            .arg(QString::number(bins.size() + 1), picture, kHistogramStyle, HtmlReportWriter::tr("Histogram"),
                 HtmlReportWriter::tr("Value Range"), HtmlReportWriter::tr("Occurance Count"));
    for (const HistogramBin& bin : bins) {
        table += QStringLiteral("<tr><td %1>%2</td><td %1>%3</td></tr>")
                     .arg(kHistogramStyle, bin.range.toHtmlEscaped(), QString::number(bin.count));
    }
    return table + "</tbody></table>";
}

QString ExtremeCaption(const QString& name, const ExtremePicture& extreme) {
    return QStringLiteral(
               R"(<th align="left"  style="border-right:0px; font-size:20px; padding-left:5px;padding-right:5px;">%1</th>)"
               R"(<td align="right" style="border-left:0px;  font-size:18px; padding-left:5px;padding-right:5px;">%2</td>)")
        .arg(name,
             HtmlReportWriter::tr("Detail Report Row: %1, Test Index: %2").arg(extreme.row + 1).arg(extreme.testIndex));
}

bool IsFound(const ExtremePicture& extreme) {
    return extreme.row >= 0 && !extreme.picture.isNull();
}

}  // namespace

void HtmlReportWriter::AddPsSection(int index, const PsSection& section) {
    const QString id = QStringLiteral("Data_%1").arg(index);
    m_selections[kAll].divisionIds.append(id);
    m_selections[ClassOf(section.result)].divisionIds.append(id);

    m_sections +=
        QStringLiteral(R"(<div id="%1"%2>)").arg(id, section.picture.isNull() ? R"( style="display: block;")" : "") +
        Anchor(QString::number(index)) + ResultHeading(section.name, section.result.toUpper()) + "<p><b>" +
        tr("Description:") + "</b>" + section.description.toHtmlEscaped() + "</p>" + kDetailTableOpening +
        Cells("<td><b>", PlainRow(section.columnTitles), "</b></td>") + "</tr><tr>" +
        Cells("<td>", PlainRow(section.values), "</td>") + "</tr></tbody></table>";
    if (section.picture.isNull()) {
        m_sections += R"(<p style="margin:2.0em"></p>)";
    } else {
        const auto format = m_pictures.Embeds() ? PictureSink::Format::Png : PictureSink::Format::Jpeg;
        m_sections +=
            "<p>" +
            Image(m_pictures.Add(section.picture, m_pictures.MakeUniquePictureName(section.name) + ".jpg", format)) +
            "</p>";
    }
    m_sections += TopLink("Top") + kRule + "</div>";
}

void HtmlReportWriter::AddEvTestSection(int index, const REPORT_PICTURE_ITEM& item) {
    const ResultClass result = ClassOf(item.result);
    const QString verdict = result == kPass   ? R"(#00E600;">)" + tr("Pass")
                            : result == kFail ? R"(red;">)" + tr("Fail")
                                              : QString(R"(grey;">---)");
    m_sections += R"(<div style="font-size:20px;">)" + Anchor(QString::number(index)) + "<p><b>" + item.title.Markup() +
                  " - " + tr("Test Result:") + R"(&emsp;<span style="color:)" + verdict + "</span><br>" +
                  tr("Description:") + ' ' + item.description.Markup() + "</b></p></div>";
    m_sections += R"(<table border="1" cellspacing="1pt"><tbody><tr>)" +
                  Cells(R"(<th style="background-color:grey;">)", PlainRow(item.columnTitles), "</th>") +
                  R"(</tr><tr style="background-color:#FFF">)" + Cells("<td>", PlainRow(item.values), "</td>") +
                  "</tr></tbody></table>";
    if (IsFound(item.min) && IsFound(item.max)) {
        m_sections += ExtremeTables(index, item);
    }
    m_sections +=
        QStringLiteral(R"(<br></a><p style="text-align:right;color:blue"><a href="#Top">%1</a></p>)").arg(tr("Top")) +
        kRule;
}

void HtmlReportWriter::AddEvDetailSection(int index, const EvDetailSection& section) {
    const QString number = QString::number(index);
    const auto pictureName = [&](int picture) {
        return QStringLiteral("Pic_%1_%2_%3_%4")
            .arg(section.itemNumber)
            .arg(section.waveIndex)
            .arg(section.frameIndex)
            .arg(picture);
    };
    m_sections += R"(<div id="Data_)" + number + "\">" + Anchor(number) + ResultHeading(section.name, section.result) +
                  Figure(tr("Total Error"), QStringLiteral("%1/%2").arg(section.errorCount).arg(section.totalCount)) +
                  Figure(tr("Wave Index"), QString::number(section.waveIndex)) +
                  Figure(tr("Frame Index"), QString::number(section.frameIndex)) + kDetailTableOpening +
                  Cells("<td><b>", PlainRow(section.table.header), "</b></td>") + "</tr><tr>";
    for (int row = 0; row < section.table.rows.size(); ++row) {
        const HtmlRow& cells = section.table.rows[row];
        m_sections += RowOpening(row);
        for (int column = 0; column < cells.size() - 1; ++column) {
            const ResultClass result = ClassOf(cells[column]);
            const QString& text = cells[column].Markup();
            m_sections += (column == section.table.header.size() - 2 ? VerdictCellOpening(result) + text + Icon(result)
                                                                     : "<td>" + text) +
                          "</td>";
        }
        m_sections += row < section.pictures.size()
                          ? R"(<td><a href="#Link)" + pictureName(row) + "\">" + tr("Link to Image") + "</a></td>"
                          : "<td></td>";
    }
    m_sections += "</tr></tbody></table>";
    for (int picture = 0; picture < section.pictures.size(); ++picture) {
        m_sections += "<p><b>" + Anchor(pictureName(picture)) + tr("Reference Index:") +
                      QStringLiteral("&emsp;%1</b></p><p>").arg(picture + 1) +
                      Image(m_pictures.Add(section.pictures[picture], pictureName(picture) + ".png")) + "</p>" +
                      TopLink("Link" + number) + kRule;
    }
}

QString HtmlReportWriter::ResultHeading(const HtmlText& name, const QString& result) const {
    if (!m_passFailColumn) {
        return {};
    }
    const ResultClass resultClass = ClassOf(result);
    const char* color = resultClass == kPass ? "#00E600" : resultClass == kFail ? "red" : "grey";
    const QString blank = resultClass != kNone && !m_pictures.Embeds() ? " " : "";
    return QStringLiteral(R"(<p><b>%1 - %2&emsp;<span style="color:%3">%4</span>%5</b></p>)")
        .arg(name.Markup(), tr("Test Result:"), color, result.toHtmlEscaped(), blank + Icon(resultClass));
}

QString HtmlReportWriter::ExtremeTables(int index, const REPORT_PICTURE_ITEM& item) {
    const auto add = [&](const QImage& picture, const char* name) {
        return m_pictures.Add(picture, QStringLiteral("Pic_%1_%2.png").arg(index).arg(name));
    };
    const auto cell = [&](const QImage& picture, const char* name) {
        return R"(<td colspan = "2"><img src=")" + add(picture, name) + "\"></td>";
    };
    return (item.histogram.isNull() ? QString() : HistogramTable(add(item.histogram, "Hist"), item.bins)) +
           R"(<table border="1" cellspacing="1pt"><tbody><tr>)" + ExtremeCaption(tr("Min"), item.min) +
           ExtremeCaption(tr("Max"), item.max) + "</tr><tr>" + cell(item.min.picture, "Min") +
           cell(item.max.picture, "Max") + "</tr></tbody></table>";
}
