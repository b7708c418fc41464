#pragma once

#include <QList>
#include <QStringList>

#include "common/text/markup_text.h"

/// Text on its way into a page. Any string converts to it by being escaped, so nothing gets in raw by oversight.
class HtmlText {
public:
    HtmlText(const QString& plain = {}) : m_markup(plain.toHtmlEscaped()) {}

    /// For the analysers' own names and descriptions.
    static HtmlText WithSubscripts(const QString& text) {
        HtmlText result;
        result.m_markup = EscapeKeepingSubscripts(text);
        return result;
    }

    HtmlText& operator+=(const HtmlText& more) {
        m_markup += more.m_markup;
        return *this;
    }

    const QString& Markup() const { return m_markup; }

private:
    QString m_markup;
};

using HtmlRow = QList<HtmlText>;

inline HtmlRow PlainRow(const QStringList& texts) {
    return {texts.begin(), texts.end()};
}

struct HtmlTable {
    QStringList header;
    QList<HtmlRow> rows;
};
