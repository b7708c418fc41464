#include "apicore/base/spill_files.h"

#include <vector>

#include <QDirIterator>
#include <QThread>

#include "common/io/safe_file.h"

namespace {

constexpr int kFileRetryMs = 50;
/// Pieces of a file up to this size are written together.
constexpr size_t kGatheredBytes = 64 * 1024;
constexpr int kFolderRetryMs = 100;
constexpr int kFolderAttempts = 51;
const QLatin1String kSpillFolderEnding("temp/ev");

template <typename Attempt>
bool Retry(int attempts, int pauseMs, Attempt attempt) {
    for (int done = 0; done < attempts; ++done) {
        // Not even a sleep of no time before the first: it lasts as long as the system's timer slack, some 50 us.
        if (done > 0) {
            QThread::msleep(pauseMs);
        }
        if (attempt()) {
            return true;
        }
    }
    return false;
}

bool IsSpillFolderName(const QString& path) {
    return path.size() > kSpillFolderEnding.size() && path.endsWith(kSpillFolderEnding, Qt::CaseInsensitive);
}

bool RemoveFolder(const QString& path) {
    QDirIterator entries(path, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::NoSymLinks,
                         QDirIterator::Subdirectories);
    while (entries.hasNext()) {
        ClearFileProtection(entries.next());
    }
    return Retry(kFolderAttempts, kFolderRetryMs, [&] { return QDir(path).removeRecursively(); });
}

}  // namespace

bool ClearFileProtection(const QString& path) {
    const QFile::Permissions needed = QFile::ReadOwner | QFile::WriteOwner | QFile::ReadUser | QFile::WriteUser;
    const QFile::Permissions present = QFile::permissions(path);
    return QFile::exists(path) && ((present & needed) == needed || QFile::setPermissions(path, present | needed));
}

bool ReadFileWithRetry(const QString& path, QByteArray& data, int attempts) {
    data.clear();
    return Retry(attempts, kFileRetryMs, [&] {
        ClearFileProtection(path);
        data = ReadWholeFile(path).value_or(QByteArray());
        return !data.isEmpty();
    });
}

bool WriteFileWithRetry(const QString& path, const QByteArray& data, int attempts) {
    // Scratch files, written once an acquisition: not worth the safe writer's wait for the disk.
    return Retry(attempts, kFileRetryMs, [&] {
        ClearFileProtection(path);
        QFile file(path);
        return file.open(QIODevice::WriteOnly) && file.write(data) == data.size() && file.flush() &&
               file.size() == data.size();
    });
}

bool WriteFileWithRetry(const QString& path, const std::function<bool(const FilePieceWriter&)>& produce, int attempts) {
    return Retry(attempts, kFileRetryMs, [&] {
        // Unbuffered: large pieces go to the file as they are, and a copy into Qt's buffer would only cost time.
        QFile file(path);
        // A new file, as most are, needs no protection cleared: a look at it would cost as much as writing it.
        const QIODevice::OpenMode mode = QIODevice::WriteOnly | QIODevice::Unbuffered;
        if (!file.open(mode) && !(ClearFileProtection(path) && file.open(mode))) {
            return false;
        }
        qint64 written = 0;
        const auto put = [&](const char* bytes, qint64 size) {
            written += size;
            return file.write(bytes, size) == size;
        };
        // Small pieces are gathered: a short frame's file is dozens of them, and a call into the system for each costs
        // more than the rest of the file.
        std::vector<char> gathered;
        const auto putGathered = [&] {
            const bool done = gathered.empty() || put(gathered.data(), std::ssize(gathered));
            gathered.clear();
            return done;
        };
        const bool whole = produce([&](std::span<const char> piece) {
            if (gathered.size() + piece.size() > kGatheredBytes && !putGathered()) {
                return false;
            }
            if (piece.size() >= kGatheredBytes) {
                return put(piece.data(), std::ssize(piece));
            }
            gathered.reserve(kGatheredBytes);
            gathered.insert(gathered.end(), piece.begin(), piece.end());
            return true;
        });
        return whole && putGathered() && file.flush() && file.size() == written;
    });
}

bool ResetSpillFolder(const QString& folder) {
    QString path = folder.trimmed();
    path.chop(path.endsWith('/') ? 1 : 0);
    if (!IsSpillFolderName(path) || !QFileInfo(path.chopped(kSpillFolderEnding.size())).isDir()) {
        return false;
    }
    const QString resolved = QFileInfo(path).canonicalFilePath();
    if (!resolved.isEmpty() && !IsSpillFolderName(resolved)) {
        return false;
    }
    const bool removed = resolved.isEmpty() || RemoveFolder(path);
    return QDir().mkpath(path) && removed;
}
