#include "tests/support/test_files.h"

#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/un.h>
#include <unistd.h>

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

QString MakeNonFile(NonFile kind, const QString& name) {
    const QString path = ScratchPath(name);
    const QByteArray native = QFile::encodeName(path);
    switch (kind) {
    case NonFile::Pipe: return mkfifo(native.constData(), 0600) == 0 ? path : QString();
    case NonFile::Socket: {
        // Left bound and never listened on: it stays a socket in the folder for as long as the test runs.
        const int socket = ::socket(AF_UNIX, SOCK_STREAM, 0);
        sockaddr_un address{.sun_family = AF_UNIX, .sun_path = {}};
        if (socket < 0 || native.size() >= qsizetype(sizeof address.sun_path)) {
            return {};
        }
        qstrcpy(address.sun_path, native.constData());
        const bool bound = bind(socket, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
        close(socket);
        return bound ? path : QString();
    }
    case NonFile::Device: {
        constexpr int kMemoryMajor = 1;
        constexpr int kNullMinor = 3;
        return mknod(native.constData(), S_IFCHR | 0600, makedev(kMemoryMajor, kNullMinor)) == 0 ? path : QString();
    }
    }
    return {};
}

bool IsNonFile(NonFile kind, const QString& path) {
    struct stat status {};
    if (lstat(QFile::encodeName(path).constData(), &status) != 0) {
        return false;
    }
    switch (kind) {
    case NonFile::Pipe: return S_ISFIFO(status.st_mode);
    case NonFile::Socket: return S_ISSOCK(status.st_mode);
    case NonFile::Device: return S_ISCHR(status.st_mode);
    }
    return false;
}

void PrintTo(const QString& text, std::ostream* out) {
    *out << '"' << text.toStdString() << '"';
}

void PrintTo(const QByteArray& bytes, std::ostream* out) {
    constexpr int kShownBytes = 96;
    *out << bytes.size() << " bytes: " << bytes.left(kShownBytes).toHex(' ').constData();
}
