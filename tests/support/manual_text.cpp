#include "tests/support/manual_text.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QProcess>
#include <QRegularExpression>

namespace {

/// The Latin ligatures of Unicode's presentation forms, from "ff" to "st".
const QRegularExpression kLigature(QStringLiteral("[\\x{FB00}-\\x{FB06}]"));

}  // namespace

QStringList ManualLines(const QString& fileName) {
    QProcess reader;
    reader.start("pdftotext", {QCoreApplication::applicationDirPath() + "/manual/" + fileName, "-"});
    if (!reader.waitForFinished() || reader.exitCode() != 0) {
        ADD_FAILURE() << "pdftotext could not read " << fileName.toStdString() << ": "
                      << reader.readAllStandardError().toStdString();
        return {};
    }
    QStringList lines;
    const QString text = QString::fromUtf8(reader.readAllStandardOutput());
    for (const QString& line : text.split('\n')) {
        lines.append(line.trimmed());
        // A ligature, such as one character for "fi", is text that a reader can neither find nor copy as it reads.
        if (line.contains(kLigature)) {
            ADD_FAILURE() << fileName.toStdString() << " sets a ligature in: " << line.toStdString();
        }
    }
    return lines;
}
