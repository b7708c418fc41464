#include "report/html/html_report_writer.h"

#include <QDir>
#include <QFileInfo>

#include "common/io/safe_file.h"

// The loose markup of these pages is part of their format, and stays as it is.

namespace {

constexpr char kMargin[] = R"(<p style="margin:2.0em"></p>)";
constexpr const char* kClassNames[] = {"All", "Pass", "Fail", "None"};
/// What the selector shows for each of them.
constexpr const char* kClassTitles[] = {
    QT_TRANSLATE_NOOP("HtmlReportWriter", "All"), QT_TRANSLATE_NOOP("HtmlReportWriter", "Pass"),
    QT_TRANSLATE_NOOP("HtmlReportWriter", "Fail"), QT_TRANSLATE_NOOP("HtmlReportWriter", "None")};

QString Heading(const QString& text) {
    return QStringLiteral(R"(<p style= "font-size:16pt"><b>%1</b></p>)").arg(text);
}

QString Head(const QString& title, const QString& logo, const QString& userLogo, bool combined) {
    QString head =
        QStringLiteral(
            R"(<body style= "background-color:white;font-family:Arial, helvetica, sans-serif; font-size:12pt">)"
            R"(<a name="Top"><div class="row"><span class="Right"><img %1float="Left" src = "%2"></span><center>)"
            R"(<div style="clear:both;line-height:1em;font-size:20pt;font-weight:bold;color:black">%3)"
            R"(</div></center></div><br><p style="margin:0.25em"></p>)")
            .arg(combined ? R"(alt="Orveklogo" )" : "", logo, title.toHtmlEscaped());
    if (!userLogo.isEmpty()) {
        head += QStringLiteral(R"(<br><center><img alt="%1" src = "%2"></center>)")
                    .arg(combined ? "Orveklogo" : "logo", userLogo);
    }
    return head;
}

QString UserInputTable(const QString& text) {
    return R"(<p><center><font face="Courier New"><table class="User Input Info" border="1" cellspacing"1pt"><tbody>)"
           R"html(<div style="overflow:auto"><tr><td><pre style="color:rgb(0, 125, 0)">)html" +
           text.toHtmlEscaped() + "</pre></td></tr></div></tbody></table></font></center></p>";
}

QString SelectorBlock() {
    QString block =
        QStringLiteral(R"(<div id="Select"><b style= "font-size:16pt">%1</b><br/><p style="margin:1.0em"></p>)"
                       R"(<select id="sel" style= "font-size:14pt" >)")
            .arg(HtmlReportWriter::tr("Select Display:"));
    for (int value = 0; value < std::ssize(kClassNames); ++value) {
        block += QStringLiteral(R"(<option value="%1">%2</option>)")
                     .arg(value)
                     .arg(HtmlReportWriter::tr(kClassTitles[value]));
    }
    return block + "</select><p></p></div>";
}

QString SetDisplay(const QStringList& ids, const char* display) {
    QString lines;
    for (const QString& id : ids) {
        lines += QStringLiteral("document.getElementById(\"%1\").style.display=\"%2\"\n").arg(id, display);
    }
    return lines;
}

}  // namespace

HtmlReportWriter::HtmlReportWriter(const HtmlPageOptions& options, bool waveformBlocks)
    : m_pagePath(options.pagePath),
      m_folder(options.reportFolder),
      m_madeFolder(!QFileInfo::exists(options.reportFolder)),
      m_waveformBlocks(waveformBlocks),
      m_pictures(options.reportFolder, options.htmlType != HtmlPageOptions::kUncombined) {
    QDir().mkpath(options.reportFolder);
    const QString userLogo = options.useUserLogo ? m_pictures.AddUserFile(options.logoPath) : QString();
    const QString logo = m_pictures.Add(QImage(":/Pic/res/Html_Orveklogo.png"), "Orveklogo.png");
    m_passIcon = Image(m_pictures.Add(QImage(":/Pic/res/Html_Pass.png"), "Pass.png"));
    m_failIcon = Image(m_pictures.Add(QImage(":/Pic/res/Html_Fail.png"), "Fail.png"));
    m_head = Head(options.title, logo, userLogo, m_pictures.Embeds());
    if (options.addUserInfo && !options.userInfoText.isEmpty()) {
        m_userInputTable = UserInputTable(options.userInfoText);
    }
}

void HtmlReportWriter::AddConfigTable(const ConfigFields& fields) {
    m_configTable += R"(<center><table class="Test Config Detail" border="1" cellspacing="1pt"><tbody>)";
    for (const auto& [name, value] : fields) {
        m_configTable += QStringLiteral(R"(<tr style="text-align:center;"><td><b>%1</b></td><td>%2</td></tr>)")
                             .arg(name.toHtmlEscaped(), value.toHtmlEscaped());
    }
    m_configTable += "</tbody></table></center>";
}

void HtmlReportWriter::BuildResultTables(const HtmlTable& table, int linkColumn, bool passFailColumn) {
    m_passFailColumn = passFailColumn;
    m_headerRow =
        "<tr>" +
        Cells(R"(<th style="background-color:grey;">)", PlainRow(QStringList(tr("Index")) + table.header), "</th>") +
        "</tr>";
    for (int index = 0; index < table.rows.size(); ++index) {
        AddResultRow(table.rows[index], index, linkColumn);
    }
}

bool HtmlReportWriter::WritePsPage() {
    QString waveforms;
    if (m_waveformBlocks) {
        for (const auto& [heading, fileName] :
             {std::pair{QT_TRANSLATE_NOOP("HtmlReportWriter", "Waveform:"), "Complete.png"},
              {QT_TRANSLATE_NOOP("HtmlReportWriter", "Overlap Waveform:"), "Overlap.png"}}) {
            waveforms += Heading(tr(heading)) + Image(m_pictures.Refer(fileName)) + kMargin;
        }
    }
    QString page = QString::fromUtf8(ReadWholeFile(":/Text/res/Text/jQuery.js").value_or(QByteArray())) +
                   PageTop(waveforms) + SelectorBlock();
    for (const ResultClass selection : {kAll, kPass, kFail, kNone}) {
        page += ResultTable(selection) + "</a>";
    }
    return Write(page + m_sections + "</body>" + BuildFilterScript() + "</html>");
}

bool HtmlReportWriter::WriteEvPage() {
    return Write(PageTop() + ResultTable(kAll) + m_sections + "</body></html>");
}

bool HtmlReportWriter::WriteDetailPage() {
    return Write(PageTop() + ResultTable(kAll) + "</a>" + m_sections + "</body></html>");
}

HtmlReportWriter::ResultClass HtmlReportWriter::ClassOf(const HtmlText& result) {
    // The tables show their verdicts in the user's language.
    const QString text = result.Markup();
    const auto reads = [&](const char* word) {
        return text.compare(QLatin1String(word), Qt::CaseInsensitive) == 0 ||
               text.compare(tr(word), Qt::CaseInsensitive) == 0;
    };
    return reads("Pass") ? kPass : reads("Fail") ? kFail : kNone;
}

QString HtmlReportWriter::RowOpening(int index) {
    return QStringLiteral(R"(<tr style="background-color:%1">)").arg(index % 2 != 0 ? "#FFF" : "#CCC");
}

QString HtmlReportWriter::Cells(const char* opening, const HtmlRow& row, const char* closing) {
    QString cells;
    for (const HtmlText& text : row) {
        cells += opening + text.Markup() + closing;
    }
    return cells;
}

QString HtmlReportWriter::Image(const QString& source) const {
    return source.isEmpty() ? source : (m_pictures.Embeds() ? R"( <img src = ")" : R"(<img src=")") + source + "\">";
}

QString HtmlReportWriter::Icon(ResultClass result) const {
    return result == kPass ? m_passIcon : result == kFail ? m_failIcon : QString();
}

QString HtmlReportWriter::VerdictCellOpening(ResultClass result) const {
    if (result == kNone) {
        return R"(<td class="passfail">)";
    }
    return QStringLiteral(R"(<td class="passfail" style="background-color:%1">)")
        .arg(result == kPass ? "#BFFFBF" : "#FFBFBF");
}

void HtmlReportWriter::AddResultRow(const HtmlRow& cells, int index, int linkColumn) {
    const ResultClass result = m_passFailColumn && !cells.isEmpty() ? ClassOf(cells.last()) : kNone;
    QString body = "<td>" + QString::number(index + 1) + "</td>";
    for (int column = 0; column < cells.size(); ++column) {
        const QString& text = cells[column].Markup();
        body += m_passFailColumn && column == cells.size() - 1 ? VerdictCellOpening(result) + Icon(result) : "<td>";
        body += column == linkColumn ? R"(<a href="#Link)" + QString::number(index) + "\">" + text + "</a>" : text;
        body += "</td>";
    }
    body += "</tr>";
    m_selections[kAll].rows += RowOpening(m_selections[kAll].rowCount++) + body;
    m_selections[result].rows += RowOpening(++m_selections[result].rowCount) + body;
}

void HtmlReportWriter::AddUnjudgedRows(const QList<HtmlText>& rowsWithReasons) {
    m_unjudgedRows = rowsWithReasons;
}

QString HtmlReportWriter::ResultTable(ResultClass selection) const {
    return QStringLiteral(R"(<div id="%1" %2><table border="1" cellspacing="1pt"><tbody>)")
               .arg(kClassNames[selection], selection == kAll ? "" : R"(style="display:none")") +
           m_headerRow + m_selections[selection].rows + "</tbody></table><br><br><hr></div>";
}

QString HtmlReportWriter::PageTop(const QString& waveformBlocks) const {
    const auto total = [this](const QString& name, ResultClass selection) {
        return QStringLiteral("<tr><td><b>%1</b></td><td><b>%2</b></td></tr>")
            .arg(name)
            .arg(m_selections[selection].rowCount);
    };
    QString totals = total(tr("Total:"), kAll) +
                     (m_passFailColumn ? total(tr("Pass:"), kPass) + total(tr("Fail:"), kFail) : QString());
    if (m_passFailColumn && !m_unjudgedRows.isEmpty()) {
        totals += QStringLiteral("<tr><td><b>%1</b></td><td><b>%2</b></td></tr>")
                      .arg(tr("Not judged:"))
                      .arg(m_unjudgedRows.size());
        for (const HtmlText& row : m_unjudgedRows) {
            totals += "<tr><td></td><td>" + row.Markup() + "</td></tr>";
        }
    }
    return R"(<meta http-equiv="Content-Type" content="text/html; charset=utf-8"><html>)" + m_head + m_configTable +
           m_userInputTable + kMargin + waveformBlocks + Heading(tr("Overview Results:")) + "<table>" + totals +
           "</table>" + kMargin + kMargin;
}

QString HtmlReportWriter::BuildFilterScript() const {
    QString script =
        "<script type=\"text/javascript\">\n$(\"#sel\").change(function(){\nswitch (parseInt($(this).val())){\n";
    for (int chosen = kAll; chosen < kClassCount; ++chosen) {
        script += QStringLiteral("case %1:\n").arg(chosen);
        for (int table = kAll; table < kClassCount; ++table) {
            script += SetDisplay({kClassNames[table]}, table == chosen ? "table" : "none");
        }
        if (chosen != kAll) {
            script += SetDisplay(m_selections[kAll].divisionIds, "none");
        }
        script += SetDisplay(m_selections[chosen].divisionIds, "block") + "break;\n";
    }
    return script + "}\n});\n</script>\n";
}

bool HtmlReportWriter::Write(const QString& page) {
    if (m_pictures.Ok() && WriteFileSafely(m_pagePath, page.toUtf8())) {
        return true;
    }
    // A full disk must not leave a page without its pictures, or pictures and a folder without a page.
    m_pictures.RemoveWritten();
    if (m_madeFolder) {
        QDir().rmdir(m_folder);
    }
    return false;
}
