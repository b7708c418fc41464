#include "platform/local_listener.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <cerrno>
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

int ListenTcp(const QString& address, quint16 port) {
    const QByteArray text = address.toLatin1();
    sockaddr_in v4{.sin_family = AF_INET, .sin_port = htons(port), .sin_addr = {}, .sin_zero = {}};
    sockaddr_in6 v6{
        .sin6_family = AF_INET6, .sin6_port = htons(port), .sin6_flowinfo = 0, .sin6_addr = {}, .sin6_scope_id = 0};
    const bool isV4 = inet_pton(AF_INET, text.constData(), &v4.sin_addr) == 1;
    if (!isV4 && inet_pton(AF_INET6, text.constData(), &v6.sin6_addr) != 1) {
        return -1;
    }
    const int listener = socket(isV4 ? AF_INET : AF_INET6, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    const int on = 1;
    // As Qt's own listener does: a port that a closed connection still holds in TIME_WAIT can be listened at again.
    const bool ready = listener >= 0 && setsockopt(listener, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on) == 0 &&
                       (isV4 || setsockopt(listener, IPPROTO_IPV6, IPV6_V6ONLY, &on, sizeof on) == 0) &&
                       (isV4 ? bind(listener, reinterpret_cast<const sockaddr*>(&v4), sizeof v4)
                             : bind(listener, reinterpret_cast<const sockaddr*>(&v6), sizeof v6)) == 0 &&
                       listen(listener, kLongestBacklog) == 0;
    if (!ready && listener >= 0) {
        close(listener);
        return -1;
    }
    return listener;
}

bool PeerHasClosed(int descriptor) {
    if (descriptor < 0) {
        return false;
    }
    // The end of the peer's stream is seen here even behind bytes that it sent before and nobody has read.
    pollfd peer{.fd = descriptor, .events = POLLRDHUP, .revents = 0};
    return poll(&peer, 1, 0) == 1 && (peer.revents & (POLLRDHUP | POLLHUP | POLLERR)) != 0;
}

bool HasUnreadBytes(int descriptor) {
    int unread = 0;
    return descriptor >= 0 && ioctl(descriptor, FIONREAD, &unread) == 0 && unread > 0;
}

}  // namespace platform
