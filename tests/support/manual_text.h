#pragma once

#include <QStringList>

/// The lines of a manual that the build wrote beside the program, as pdftotext reads them, trimmed. A test fails when
/// the manual cannot be read, or sets letters as ligatures.
QStringList ManualLines(const QString& fileName);
