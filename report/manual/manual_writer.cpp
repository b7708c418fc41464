#include "report/manual/manual_writer.h"

#include <QBuffer>
#include <QFileInfo>
#include <QImage>
#include <QPageLayout>
#include <QPdfWriter>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QUrl>

#include "common/io/safe_file.h"

namespace {

constexpr int kDotsPerInch = 96;
constexpr qreal kMarginMm = 18;
constexpr int kTextPoints = 10;

QPageLayout PageLayout() {
    return {QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(kMarginMm, kMarginMm, kMarginMm, kMarginMm),
            QPageLayout::Millimeter};
}

/// The Markdown reader leaves a picture at its own size, which for a screenshot is wider than the page.
void FitPictures(QTextDocument& document, qreal textWidth) {
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        for (auto fragment = block.begin(); !fragment.atEnd(); ++fragment) {
            QTextImageFormat picture = fragment.fragment().charFormat().toImageFormat();
            if (!picture.isValid()) {
                continue;
            }
            const QImage image = document.resource(QTextDocument::ImageResource, QUrl(picture.name())).value<QImage>();
            if (image.isNull() || image.width() <= textWidth) {
                continue;
            }
            picture.setWidth(textWidth);
            picture.setHeight(image.height() * textWidth / image.width());
            QTextCursor cursor(&document);
            cursor.setPosition(fragment.fragment().position());
            cursor.setPosition(fragment.fragment().position() + fragment.fragment().length(), QTextCursor::KeepAnchor);
            cursor.setCharFormat(picture);
        }
    }
}

bool Fail(QString* error, const QString& why) {
    if (error) {
        *error = why;
    }
    return false;
}

}  // namespace

bool WriteManualPdf(const QString& markdownPath, const QString& pdfPath, QString* error) {
    QFile source(markdownPath);
    if (!OpenRegularFile(source)) {
        return Fail(error, "cannot read " + markdownPath);
    }
    const QString markdown = QString::fromUtf8(source.readAll());

    QBuffer pdf;
    pdf.open(QIODevice::WriteOnly);
    QPdfWriter writer(&pdf);
    writer.setResolution(kDotsPerInch);
    writer.setPageLayout(PageLayout());
    writer.setCreator(QStringLiteral("OSQ"));

    QTextDocument document;
    QFont font = document.defaultFont();
    font.setPointSize(kTextPoints);
    // Latin text is set without ligatures, so that a reader who searches or copies "fi" or "ff" finds them as letters.
    font.setStyleStrategy(QFont::PreferNoShaping);
    document.setDefaultFont(font);
    document.setBaseUrl(QUrl::fromLocalFile(QFileInfo(markdownPath).absolutePath() + '/'));
    document.setMarkdown(markdown);
    const QSizeF page = writer.pageLayout().paintRectPixels(kDotsPerInch).size();
    document.setPageSize(page);
    FitPictures(document, page.width() - 2 * document.documentMargin());
    writer.setTitle(document.begin().text());
    document.print(&writer);

    if (!WriteFileSafely(pdfPath, pdf.data())) {
        return Fail(error, "cannot write " + pdfPath);
    }
    return true;
}
