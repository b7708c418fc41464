#include "common/text/markup_text.h"

#include <QRegularExpression>
#include <QStringList>

namespace {

const QRegularExpression& AnyTag() {
    static const QRegularExpression tag(QStringLiteral("<[^>]*>"));
    return tag;
}

}  // namespace

QString EscapeKeepingSubscripts(const QString& text) {
    return text.toHtmlEscaped().replace("&lt;sub&gt;", "<sub>").replace("&lt;/sub&gt;", "</sub>");
}

QString HtmlToPlainText(const QString& text) {
    QString plain = text;
    plain.remove(AnyTag()).replace("&lt;", "<").replace("&gt;", ">").replace("&amp;", "&").replace("&nbsp;", " ");
    return plain.trimmed();
}

QString HtmlSymbolToPlainText(const QString& text) {
    QStringList pieces = text.split(AnyTag());
    const QString behindLastTag = pieces.takeLast();
    QString plain = pieces.value(0);
    for (const QString& piece : pieces.mid(1)) {
        plain += piece.isEmpty() ? QString() : '_' + piece;
    }
    return plain + behindLastTag;
}
