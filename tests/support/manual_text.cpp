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
    // The writer's fonts set "fi" and "ff" as ligatures, which pdftotext gives back as one character each.
    const QString text = QString::fromUtf8(reader.readAllStandardOutput()).normalized(QString::NormalizationForm_KC);
    for (const QString& line : text.split('\n')) {
        lines.append(line.trimmed());
    }
    return lines;
}
