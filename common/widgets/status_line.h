#pragma once

#include <QString>

class QWidget;

/// Says in one line at the bottom of `window` what has just happened, such as where a file went, for a while, or until
/// the pointer moves over it. It lies over the window and moves nothing; a new message replaces the old one.
void ShowStatusLine(QWidget* window, const QString& text);

/// The line's text while it is shown, else empty.
QString StatusLineText(const QWidget* window);

/// "Saved to PATH", in the system's own form of the path.
QString SavedToText(const QString& path);
