#pragma once

#include <functional>
#include <span>

#include <QByteArray>
#include <QString>

// The files in which analysers keep the records of each acquisition. A scanner or indexer may hold one for a moment, so
// a failed attempt is repeated after 50 ms.

constexpr int kSpillFileAttempts = 3;

/// Makes an existing file readable and writable for its owner.
bool ClearFileProtection(const QString& path);

/// An empty file counts as a failure, after which `data` is empty.
bool ReadFileWithRetry(const QString& path, QByteArray& data, int attempts = kSpillFileAttempts);

bool WriteFileWithRetry(const QString& path, const QByteArray& data, int attempts = kSpillFileAttempts);

/// Takes the next piece of a file; false when it could not be written.
using FilePieceWriter = std::function<bool(std::span<const char> piece)>;
/// The same for a file that `produce` hands to its writer piece by piece; each attempt produces it again.
bool WriteFileWithRetry(const QString& path, const std::function<bool(const FilePieceWriter&)>& produce,
                        int attempts = kSpillFileAttempts);

/// Empties a folder, or creates it. Refuses any that is not, both by name and once links are resolved, "Temp/EV" inside
/// an existing folder.
bool ResetSpillFolder(const QString& folder);
