#include "platform/local_listener.h"

#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <climits>
#include <cstdio>
#include <cstring>

#include <QFile>
#include <QFileInfo>

namespace platform {

namespace {

/// The system shortens a longer queue to its own largest.
constexpr int kLongestBacklog = INT_MAX;

bool Fill(sockaddr_un& address, const QByteArray& path) {
    if (path.isEmpty() || path.size() >= qsizetype(sizeof address.sun_path)) {
        return false;
    }
    std::memcpy(address.sun_path, path.constData(), size_t(path.size()));
    return true;
}

quint64 NodeOf(const QByteArray& path) {
    struct stat status {};
    return lstat(path.constData(), &status) == 0 && S_ISSOCK(status.st_mode) ? quint64(status.st_ino) : 0;
}

}  // namespace

int ListenLocal(const QString& path, quint64& node) {
    // Bound in a folder that only the user can enter and then moved into place, so that nobody else can connect in
    // the moment before the socket's own rights are set.
    const QByteArray target = QFile::encodeName(path);
    QByteArray folder = QFile::encodeName(QFileInfo(path).absolutePath() + "/.osq-listen-XXXXXX");
    if (mkdtemp(folder.data()) == nullptr) {
        return -1;
    }
    const QByteArray staged = folder + "/s";
    sockaddr_un address{.sun_family = AF_UNIX, .sun_path = {}};
    sockaddr_un final{.sun_family = AF_UNIX, .sun_path = {}};
    int listener = -1;
    if (Fill(address, staged) && Fill(final, target)) {
        listener = socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    }
    const bool ready = listener >= 0 &&
                       bind(listener, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0 &&
                       chmod(staged.constData(), S_IRUSR | S_IWUSR) == 0 && listen(listener, kLongestBacklog) == 0 &&
                       std::rename(staged.constData(), target.constData()) == 0;
    unlink(staged.constData());
    rmdir(folder.constData());
    if (!ready && listener >= 0) {
        close(listener);
        return -1;
    }
    node = NodeOf(target);
    return listener;
}

void RemoveLocalName(const QString& path, quint64 node) {
    const QByteArray name = QFile::encodeName(path);
    if (node != 0 && NodeOf(name) == node) {
        unlink(name.constData());
    }
}

int AcceptLocal(int listener) {
    return accept4(listener, nullptr, nullptr, SOCK_NONBLOCK | SOCK_CLOEXEC);
}

}  // namespace platform
