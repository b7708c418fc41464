#include "tests/support/test_files.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

QString SourcePath(const QString& relativePath) {
    return QStringLiteral(OSQ_SOURCE_FOLDER "/") + relativePath;
}

QString ScratchPath(const QString& name) {
    const testing::TestInfo* test = testing::UnitTest::GetInstance()->current_test_info();
    const QString folder = QStringLiteral("%1/%2.%3/").arg(QDir::tempPath(), test->test_suite_name(), test->name());
    QDir().mkpath(folder);
    return folder + name;
}

QByteArray FileBytes(const QString& path) {
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << qPrintable(path);
    return file.readAll();
}

QString PutFile(const QString& path, const QByteArray& bytes) {
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size()) << qPrintable(path);
    return path;
}

void PrintTo(const QString& text, std::ostream* out) {
    *out << '"' << text.toStdString() << '"';
}

void PrintTo(const QByteArray& bytes, std::ostream* out) {
    constexpr int kShownBytes = 96;
    *out << bytes.size() << " bytes: " << bytes.left(kShownBytes).toHex(' ').constData();
}
