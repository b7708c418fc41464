#include "report/settings/report_doc_writer.h"

#include <utility>

#include <QBuffer>
#include <QPageSize>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextDocumentWriter>
#include <QTextTable>

#include "common/io/safe_file.h"

namespace {

constexpr int kPictureMargins = 164;
constexpr int kPictureHeight = 420;
constexpr int kTitlePoints = 16;
constexpr int kTextPoints = 12;
constexpr int kListingPoints = 10;

QSize PageSizePoints() {
    return QPageSize::sizePoints(QPageSize::B4);
}

QTextCharFormat Type(int points, QFont::Weight weight, bool italic = false) {
    QTextCharFormat format;
    format.setFont(QFont("Arial", points, weight, italic));
    return format;
}

void Align(QTextCursor& cursor, Qt::Alignment alignment) {
    QTextBlockFormat format;
    format.setAlignment(alignment);
    cursor.setBlockFormat(format);
}

void InsertLine(QTextCursor& cursor, const QString& text, Qt::Alignment alignment, const QTextCharFormat& type) {
    Align(cursor, alignment);
    cursor.setBlockCharFormat(type);
    cursor.insertText(text, type);
    cursor.insertBlock();
}

void InsertPicture(QTextCursor& cursor, const QImage& picture) {
    QTextTableFormat format;
    format.setBorder(0);
    format.setMargin(0);
    cursor.insertTable(1, 1, format);
    Align(cursor, Qt::AlignCenter);
    cursor.insertImage(picture);
    cursor.movePosition(QTextCursor::End);
    cursor.insertBlock();
}

void DocNameValueTable(QTextCursor& cursor, const QTextCharFormat& nameType, const QTextCharFormat& valueType,
                       const ReportBlock& block, const REPORT_PAGE& page) {
    const auto& [title, names, values, columns] = block;
    if (columns < 1 || names.isEmpty() || names.size() > values.size())
        return;
    QTextTableFormat format;
    format.setBorder(0);
    format.setBorderStyle(QTextFrameFormat::BorderStyle_None);
    format.setPageBreakPolicy(QTextFormat::PageBreak_AlwaysBefore);
    const int spacerRow = GroupsFor(values.size(), columns) + GroupsFor(names.size(), columns);
    QTextTable* table = cursor.insertTable(spacerRow + 1, columns, format);
    const auto put = [table](int row, int column, const QString& text, const QTextCharFormat& type) {
        QTextCursor cell = table->cellAt(row, column).firstCursorPosition();
        Align(cell, Qt::AlignCenter);
        cell.insertText(text, type);
    };

    const bool paired = names.size() == values.size();
    const int rowStep = paired ? 2 : 1;
    for (int i = 0; i < names.size() && (paired || i < columns); ++i)
        put(i / columns * rowStep, i % columns, names[i], nameType);
    for (int i = 0; i < values.size() && !page.Cancelled(); ++i)
        put(i / columns * rowStep + 1, i % columns, values[i], valueType);

    table->mergeCells(spacerRow, 0, 1, columns);
    table->cellAt(spacerRow, 0).firstCursorPosition().insertImage(QImage(":/Pic/res/Blank.png"), "spacer");
    cursor.movePosition(QTextCursor::End);
}

void Compose(QTextDocument& document, const REPORT_SECTION& section, const REPORT_PAGE& page) {
    QTextCursor cursor(&document);
    // One edit, so that the document is not laid out again for every cell.
    cursor.beginEditBlock();
    QTextCharFormat titleType = Type(kTitlePoints, QFont::Bold);
    titleType.setUnderlineStyle(QTextCharFormat::SingleUnderline);
    InsertLine(cursor, section.title, Qt::AlignHCenter, titleType);
    for (const QString& line : {section.DateLine(), section.VersionLine()})
        InsertLine(cursor, line, Qt::AlignRight, Type(kTextPoints, QFont::Normal));
    InsertPicture(cursor, section.picture);
    for (const int index : section.ShownBlocks()) {
        const int points = index < REPORT_SECTION::kFirstListing ? kTextPoints : kListingPoints;
        InsertLine(cursor, section.blocks[index].title, Qt::AlignLeft, Type(kTextPoints, QFont::Bold, true));
        DocNameValueTable(cursor, Type(points, QFont::Bold), Type(points, QFont::Normal), section.blocks[index], page);
    }
    cursor.endEditBlock();
}

}  // namespace

bool SizeDocReportPicture(REPORT_PAGE& page, REPORT_SECTION& section) {
    return page.Prepare(section, {PageSizePoints().width() - kPictureMargins, kPictureHeight});
}

bool ReportDocWriter(REPORT_PAGE& page, const QString& path, const REPORT_SECTION& section) {
    if (!std::exchange(page.ready, false))
        return false;
    QTextDocument document;
    document.setUndoRedoEnabled(false);
    document.setPageSize(PageSizePoints());
    Compose(document, section, page);
    // The archive writer closes its device and reports no failed write, so it does not get the file itself.
    QBuffer archive;
    return !page.Cancelled() && QTextDocumentWriter(&archive, "odf").write(&document) && !page.Cancelled() &&
           WriteFileSafely(path, archive.data());
}
