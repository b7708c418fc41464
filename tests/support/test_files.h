#pragma once

#include <ostream>

#include <QByteArray>
#include <QString>

/// The path of a file of the source tree, given from its root.
QString SourcePath(const QString& relativePath);

/// A path in a folder that belongs to the running test alone.
QString ScratchPath(const QString& name = {});

/// The file's bytes; fails the test when it cannot be read.
QByteArray FileBytes(const QString& path);

/// Writes a file, making its folder first, and returns its path; fails the test when that cannot be done.
QString PutFile(const QString& path, const QByteArray& bytes);

/// Things in the scratch folder that are not files, each at `name`, and a symbolic link to each. A device is one
/// like the null device, and needs the right to make one; without it the path is empty.
enum class NonFile { Pipe, Socket, Device };
QString MakeNonFile(NonFile kind, const QString& name);
/// True while `path` (not following a link) is still what `MakeNonFile` made of that kind.
bool IsNonFile(NonFile kind, const QString& path);

/// Bytes written as in a hex dump: Hex("00 1F a0").
inline QByteArray Hex(const char* dump) {
    return QByteArray::fromHex(dump);
}

// How GoogleTest shows these types in a failure.
void PrintTo(const QString& text, std::ostream* out);
void PrintTo(const QByteArray& bytes, std::ostream* out);
