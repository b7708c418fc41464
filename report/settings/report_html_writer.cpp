#include "report/settings/report_html_writer.h"

#include <utility>

#include <QBuffer>

#include "common/io/safe_file.h"

namespace {

constexpr QSize kPictureSize(1280, 720);

constexpr char kPageHead[] =
    R"(<!DOCTYPE html><meta http-equiv="Content-Type" content="text/html; charset=utf-8"><html>)"
    R"(<body style= "background-color:white;font-family:Arial, helvetica, sans-serif; font-size:12pt"><a name="Top">)"
    R"(<div class="row"><span class="Right"></span><center>)"
    R"(<div style="clear:both;line-height:1em;font-size:20pt;font-weight:bold;color:black">%1</div></center></div>)"
    R"(<br><p style="margin:0.25em"></p><div align="right"><p>%2</p></div><div align="right"><p>%3</p></div>)";
constexpr char kBlockTitle[] = R"(<div Align = "left"><p style="margin:0.25em"><b><i>%1</i></b></p></div>)";

QString AlignedDiv(HtmlAlign align) {
    constexpr const char* kWords[] = {"Left", "Center", "Right"};
    return QString(R"(<div align="%1">)").arg(kWords[static_cast<int>(align)]);
}

QString Row(const QStringList& texts, HtmlAlign align, bool bold) {
    const QString open = "<td>" + AlignedDiv(align) + (bold ? "<b>" : "");
    QString row = "<tr>";
    for (const QString& text : texts)
        row += open + text.toHtmlEscaped() + (bold ? "</b></div></td>" : "</div></td>");
    return row + "</tr>";
}

QString PageText(const REPORT_SECTION& section) {
    QString html = QString(kPageHead).arg(section.title.toHtmlEscaped(), section.DateLine().toHtmlEscaped(),
                                          section.VersionLine().toHtmlEscaped());
    html += HtmlPictureBlock(section.picture, HtmlAlign::Center, true);
    for (const int index : section.ShownBlocks()) {
        const ReportBlock& block = section.blocks[index];
        html += QString(kBlockTitle).arg(block.title.toHtmlEscaped());
        html += HtmlNameValueTable(block.columns, block.names, block.values, HtmlAlign::Left, HtmlAlign::Center,
                                   HtmlAlign::Center);
    }
    return html + "</body></html>";
}

}  // namespace

bool SizeHtmlReportPicture(REPORT_PAGE& page, REPORT_SECTION& section) {
    return page.Prepare(section, kPictureSize);
}

bool ReportHtmlWriter(REPORT_PAGE& page, const QString& path, const REPORT_SECTION& section, QString* output) {
    if (!std::exchange(page.ready, false))
        return false;
    const QString html = PageText(section);
    if (!path.isEmpty())
        return !page.Cancelled() && WriteFileSafely(path, html.toUtf8());
    if (output)
        *output = html;
    return true;
}

QString HtmlPictureBlock(const QImage& picture, HtmlAlign align, bool inTable) {
    QBuffer png;
    picture.save(&png, "png");
    const QString image = R"(<img alt="Waveform" src = "data:image/png;base64,)" + png.data().toBase64() + R"(">)";
    return AlignedDiv(align) +
           (inTable ? "<table><tbody><tr><td>" + image + "</td></tr></tbody></table>" : "<p>" + image + "</p>") +
           "</div>";
}

QString HtmlNameValueTable(int columns, const QStringList& names, const QStringList& values, HtmlAlign tableAlign,
                           HtmlAlign nameAlign, HtmlAlign valueAlign) {
    QString html = AlignedDiv(tableAlign) + R"(<table width="100%" frame="void" style="table-layout:fixed"><tbody>)";
    if (names.size() == values.size() && columns > 0) {
        for (int first = 0; first < names.size(); first += columns)
            html +=
                Row(names.mid(first, columns), nameAlign, true) + Row(values.mid(first, columns), valueAlign, false);
    } else if (names.size() < values.size() && !names.isEmpty()) {
        html += Row(names, nameAlign, true);
        for (int first = 0; first < values.size(); first += names.size())
            html += Row(values.mid(first, names.size()), valueAlign, false);
    }
    return html + "</tbody></table></div>";
}
