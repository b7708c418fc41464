#pragma once

#include <QString>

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

/// Waits until the data written to an open file descriptor is on the disk. False when the system refuses.
bool SyncFileData(int descriptor);

/// Writes a line for developers to standard error, if the environment variable OSQ_DEBUG is set.
void DebugOutput(const QString& line);

/// Opens the desktop's file manager on the folder that holds `path`. False when none could be started.
bool ShowInFileManager(const QString& path);

}  // namespace platform
