#pragma once

#include <QStringList>

/// The lines of a manual that the build wrote beside the program, as pdftotext reads them, trimmed and with
/// ligatures spelt out. A test fails when the manual cannot be read.
QStringList ManualLines(const QString& fileName);
