#include "tests/support/manual_text.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QProcess>

QStringList ManualLines(const QString& fileName) {
    QProcess reader;
    reader.start("pdftotext", {QCoreApplication::applicationDirPath() + "/manual/" + fileName, "-"});
    if (!reader.waitForFinished() || reader.exitCode() != 0) {
        ADD_FAILURE() << "pdftotext could not read " << fileName.toStdString() << ": "
                      << reader.readAllStandardError().toStdString();
        return {};
    }
    QStringList lines;
    for (const QString& line : QString::fromUtf8(reader.readAllStandardOutput()).split('\n')) {
        lines.append(line.trimmed());
    }
    return lines;
}
