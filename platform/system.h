#pragma once

#include <functional>
#include <optional>

#include <QString>

class QObject;

namespace platform {

/// The folder, ending in "/", of the program or shared library that this call is linked into.
QString ModuleFolder();

/// The folder of the running program, ending in "/". Needs no application object.
QString ProgramFolder();

/// Creates an empty file with a new name that starts with `prefix` in `folder`, readable by its owner only.
/// Returns its path, or an empty text when it cannot be created.
QString CreateTempFile(const QString& folder, const QString& prefix);

/// The login name of the user who runs the process.
QString UserName();

bool IsProcessAlive(qint64 processId);

/// The bytes of memory that a process can take now without the system swapping or ending a process: the memory that
/// it reports as available, or the whole memory where it reports none.
qint64 AvailableMemoryBytes();

/// The memory that the process holds of the computer's: now, and the most at once since it started or since
/// `ResetPeakMemory`.
struct ProcessMemory {
    qint64 resident = 0;
    qint64 peak = 0;
};
/// Nothing where the system does not tell.
std::optional<ProcessMemory> OwnMemoryBytes();
/// Starts the process's peak afresh from what it holds now. False where the system cannot.
bool ResetPeakMemory();

/// Bounds the heaps that the C library's allocator keeps for the process's threads, which it otherwise adds to as its
/// threads meet on one. A block freed into a heap stays with that heap, so with many heaps the memory that the judging
/// threads free by turns is held many times over. Call it first in `main`, before any thread starts. A limit that the
/// environment sets (MALLOC_ARENA_MAX) holds over this one.
void LimitThreadHeaps();

/// Gives the system back the pages that lie free in those heaps, as a long job's freed blocks leave them, so that
/// they are not in memory beside what is taken next from other heaps. Nothing where the allocator cannot.
void GiveBackFreeHeapPages();

/// Starts writing the data of `bytes` bytes from `offset` of an open file to the disk, and returns without waiting.
void StartWriteback(int descriptor, qint64 offset, qint64 bytes);

/// Waits until the data of that range is on its way through the disk's queue and no page of it is left unwritten.
/// It makes neither the file's size nor its name safe, and it does not flush the disk's own cache.
void WaitForWriteback(int descriptor, qint64 offset, qint64 bytes);

/// Waits until the names in `folder`, such as a file just renamed into it, are on the disk. False when the system
/// fails to write them; a folder that cannot be opened, or a file system that keeps no folders to sync, is no failure.
bool SyncFolder(const QString& folder);

/// Writes a line for developers to standard error, if the environment variable OSQ_DEBUG is set.
void DebugOutput(const QString& line);

/// Opens the desktop's file manager on the folder that holds `path`. False when none could be started.
bool ShowInFileManager(const QString& path);

/// Opens a file in the desktop's program for its kind. The desktop's opener ends with an error when it has no such
/// program, which the desktop itself does not show; then `failed` runs, on the thread of `owner`. It is never called
/// after `owner` is gone.
void OpenInDesktopViewer(const QString& path, QObject* owner, std::function<void()> failed);

}  // namespace platform
