#include "platform/shared_memory.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QFile>

namespace platform {
namespace {

bool OpenObject(QFile& file, const QByteArray& name, int flags, QIODevice::OpenMode mode) {
    const int descriptor = shm_open(('/' + name).constData(), flags, S_IRUSR | S_IWUSR);
    return descriptor >= 0 && file.open(descriptor, mode | QIODevice::Unbuffered, QFileDevice::AutoCloseHandle);
}

}  // namespace

bool PublishSharedMemory(const QByteArray& name, const QByteArray& bytes) {
    QFile object;
    if (!OpenObject(object, name, O_CREAT | O_EXCL | O_RDWR, QIODevice::WriteOnly)) {
        return false;
    }
    if (object.write(bytes) != bytes.size()) {
        RemoveSharedMemory(name);
        return false;
    }
    return true;
}

std::optional<QByteArray> TakeSharedMemory(const QByteArray& name) {
    QFile object;
    struct stat status {};
    if (!OpenObject(object, name, O_RDONLY, QIODevice::ReadOnly) || fstat(object.handle(), &status) != 0 ||
        status.st_uid != geteuid()) {
        return std::nullopt;
    }
    RemoveSharedMemory(name);
    return object.readAll();
}

void RemoveSharedMemory(const QByteArray& name) {
    shm_unlink(('/' + name).constData());
}

}  // namespace platform
