#include <gtest/gtest.h>

#include <QMainWindow>
#include <QProcess>
#include <QTabWidget>

#include "app/mainwindow/form/main_window_form.h"

namespace {

/// The lines of the manual's text as pdftotext reads it, trimmed.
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

}  // namespace

TEST(UserManual, HasAHeadingForEveryPageOfTheRibbon) {
    QMainWindow window;
    Ui_MainWindow form{&window};
    const QStringList lines = ManualLines("OSQ_User_Manual.pdf");
    ASSERT_FALSE(lines.isEmpty());
    EXPECT_EQ(lines.first(), "OSQ User Manual");
    QTabWidget* ribbon = form.ribbon.tabWidget;
    ASSERT_GT(ribbon->count(), 1);
    for (int page = 0; page < ribbon->count(); ++page) {
        const QString title = ribbon->tabText(page).remove('&');
        EXPECT_TRUE(lines.contains(title)) << "no heading for the ribbon page " << title.toStdString();
    }
    for (const char* panel : {"Control panel", "Vertical", "Horizontal", "Trigger"}) {
        EXPECT_TRUE(lines.contains(panel)) << "no heading for " << panel;
    }
}
