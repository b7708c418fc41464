#include "platform/system.h"

#include <dlfcn.h>
#include <fcntl.h>
#include <link.h>
#include <malloc.h>
#include <pwd.h>
#include <signal.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <limits>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryFile>

namespace platform {
namespace {

QString FolderOf(const QString& file) {
    return QFileInfo(QFileInfo(file).canonicalFilePath()).path() + '/';
}

QString FindModuleFolder() {
    Dl_info info{};
    link_map* module = nullptr;
    const bool found = dladdr1(reinterpret_cast<void*>(&FindModuleFolder), &info, reinterpret_cast<void**>(&module),
                               RTLD_DL_LINKMAP) != 0;
    // The program's own entry has no name.
    return found && module->l_name[0] != '\0' ? FolderOf(QFile::decodeName(module->l_name)) : ProgramFolder();
}

}  // namespace

QString ModuleFolder() {
    static const QString folder = FindModuleFolder();
    return folder;
}

QString ProgramFolder() {
    return FolderOf(QStringLiteral("/proc/self/exe"));
}

QString CreateTempFile(const QString& folder, const QString& prefix) {
    QTemporaryFile file(QDir(folder).absoluteFilePath(prefix + QStringLiteral("XXXXXX.tmp")));
    file.setAutoRemove(false);
    return file.open() ? file.fileName() : QString();
}

QString UserName() {
    passwd entry{};
    passwd* found = nullptr;
    std::array<char, 4096> texts{};
    getpwuid_r(geteuid(), &entry, texts.data(), texts.size(), &found);
    return found != nullptr ? QString::fromLocal8Bit(found->pw_name) : qEnvironmentVariable("USER");
}

void LimitThreadHeaps() {
#ifdef M_ARENA_MAX
    // Measured on the longest records: eight heaps keep 0.2-0.35 GB less than one a thread, at a pace within a few
    // percent; two keep another 0.15 GB less but make the pool's threads wait on each other, 8 % slower.
    constexpr int kThreadHeaps = 8;
    if (std::getenv("MALLOC_ARENA_MAX") == nullptr) {
        mallopt(M_ARENA_MAX, kThreadHeaps);
    }
#endif
}

void GiveBackFreeHeapPages() {
#ifdef __GLIBC__
    malloc_trim(0);
#endif
}

qint64 AvailableMemoryBytes() {
    QFile info("/proc/meminfo");
    if (info.open(QIODevice::ReadOnly)) {
        // "MemAvailable:   22890812 kB"
        for (QByteArray line = info.readLine(); !line.isEmpty(); line = info.readLine()) {
            if (line.startsWith("MemAvailable:")) {
                const QList<QByteArray> fields = line.simplified().split(' ');
                bool read = false;
                const qint64 kilobytes = fields.size() >= 2 ? fields[1].toLongLong(&read) : 0;
                if (read) {
                    return kilobytes * 1024;
                }
            }
        }
    }
    return static_cast<qint64>(sysconf(_SC_PHYS_PAGES)) * sysconf(_SC_PAGE_SIZE);
}

std::optional<ProcessMemory> OwnMemoryBytes() {
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly)) {
        return std::nullopt;
    }
    // "VmHWM:\t  123456 kB"
    std::optional<qint64> resident;
    std::optional<qint64> peak;
    for (const QByteArray& line : status.readAll().split('\n')) {
        std::optional<qint64>* field = line.startsWith("VmRSS:")   ? &resident
                                       : line.startsWith("VmHWM:") ? &peak
                                                                   : nullptr;
        const QList<QByteArray> fields = line.simplified().split(' ');
        bool read = false;
        const qint64 kilobytes = field != nullptr && fields.size() >= 2 ? fields[1].toLongLong(&read) : 0;
        if (read) {
            *field = kilobytes * 1024;
        }
    }
    if (!resident || !peak) {
        return std::nullopt;
    }
    return ProcessMemory{*resident, std::max(*peak, *resident)};
}

bool ResetPeakMemory() {
    // "5" resets the high-water mark of resident memory to what is resident now, and touches nothing else.
    const int descriptor = open("/proc/self/clear_refs", O_WRONLY | O_CLOEXEC);
    if (descriptor < 0) {
        return false;
    }
    const bool reset = write(descriptor, "5", 1) == 1;
    close(descriptor);
    return reset;
}

void StartWriteback(int descriptor, qint64 offset, qint64 bytes) {
    // A length of 0 would mean the whole rest of the file.
    if (descriptor >= 0 && bytes > 0) {
        sync_file_range(descriptor, offset, bytes, SYNC_FILE_RANGE_WRITE);
    }
}

void WaitForWriteback(int descriptor, qint64 offset, qint64 bytes) {
    if (descriptor >= 0 && bytes > 0) {
        sync_file_range(descriptor, offset, bytes,
                        SYNC_FILE_RANGE_WAIT_BEFORE | SYNC_FILE_RANGE_WRITE | SYNC_FILE_RANGE_WAIT_AFTER);
    }
}

bool SyncFolder(const QString& folder) {
    const int descriptor = open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (descriptor < 0) {
        return true;
    }
    const bool synced = fsync(descriptor) == 0 || errno == EINVAL;
    close(descriptor);
    return synced;
}

bool IsProcessAlive(qint64 processId) {
    if (processId <= 0 || processId > std::numeric_limits<pid_t>::max()) {
        return false;
    }
    if (kill(static_cast<pid_t>(processId), 0) != 0 && errno != EPERM) {
        return false;
    }
    // A process that has ended keeps its id until its parent collects it, which in a container may be never.
    QFile status(QStringLiteral("/proc/%1/status").arg(processId));
    return !status.open(QIODevice::ReadOnly) || !status.readAll().contains("\nState:\tZ");
}

void DebugOutput(const QString& line) {
    static const bool wanted = qEnvironmentVariableIsSet("OSQ_DEBUG");
    if (wanted) {
        std::fprintf(stderr, "%s\n", qUtf8Printable(line));
    }
}

bool ShowInFileManager(const QString& path) {
    const QFileInfo info(path);
    return QProcess::startDetached(QStringLiteral("xdg-open"),
                                   {info.isDir() ? info.absoluteFilePath() : info.absolutePath()});
}

void OpenInDesktopViewer(const QString& path, QObject* owner, std::function<void()> failed) {
    auto* opener = new QProcess(owner);
    QObject::connect(opener, QOverload<int, QProcess::ExitStatus>::of(&QProcess::finished), owner,
                     [opener, failed](int exitCode, QProcess::ExitStatus status) {
                         opener->deleteLater();
                         if (exitCode != 0 || status != QProcess::NormalExit) {
                             failed();
                         }
                     });
    QObject::connect(opener, &QProcess::errorOccurred, owner, [opener, failed](QProcess::ProcessError error) {
        if (error == QProcess::FailedToStart) {
            opener->deleteLater();
            failed();
        }
    });
    opener->setProcessChannelMode(QProcess::ForwardedChannels);
    opener->start(QStringLiteral("xdg-open"), {QFileInfo(path).absoluteFilePath()});
}

}  // namespace platform
