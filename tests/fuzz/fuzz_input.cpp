#include "tests/fuzz/fuzz_input.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

QString PutInput(const char* name, const uint8_t* data, size_t size) {
    static const QTemporaryDir folder(QDir::tempPath() + "/osq-fuzz-XXXXXX");
    const QString path = folder.filePath(name);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
        file.write(reinterpret_cast<const char*>(data), static_cast<qint64>(size)) != static_cast<qint64>(size)) {
        qFatal("cannot write %s", qPrintable(path));
    }
    return path;
}

namespace {

/// Damaged input makes Qt complain on every run, which would bury libFuzzer's own report.
void DropQtMessages(QtMsgType type, const QMessageLogContext&, const QString& message) {
    if (type == QtFatalMsg) {
        qFatal("%s", qPrintable(message));
    }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    qInstallMessageHandler(DropQtMessages);
    return 0;
}
