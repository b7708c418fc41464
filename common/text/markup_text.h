#pragma once

#include <QString>

// The names of test items are plain text but for subscripts, as in "t<sub>SU;STA</sub>".

/// HTML that shows `text` as it stands, except that "<sub>" and "</sub>" keep their meaning.
QString EscapeKeepingSubscripts(const QString& text);

/// Drops the tags, decodes "&lt;", "&gt;", "&amp;" and "&nbsp;", and trims.
QString HtmlToPlainText(const QString& text);

/// Writes what follows a tag behind an underscore: "t_SU;STA". A text without tags stays as it is.
QString HtmlSymbolToPlainText(const QString& text);
