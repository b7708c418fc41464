#pragma once

#include <optional>

#include <QByteArray>
#include <QSaveFile>

/// Writes a file so that the old one stays until the new one is whole. Without a successful `Commit` nothing is left
/// behind. Failures are remembered, those of writes through `Device` too, so checking `Commit` is enough.
///
/// Only a regular file is replaced: a target that is, after its links, a folder, a device, a pipe or a socket is
/// refused before anything opens it, since the rename would put a file in its place.
class SafeFileWriter {
public:
    explicit SafeFileWriter(const QString& path);

    /// False once opening or any write has failed.
    bool Ok() const { return m_file.isOpen() && m_file.error() == QFileDevice::NoError; }
    QString ErrorText() const { return m_refused.isEmpty() ? m_file.errorString() : m_refused; }

    /// For streams and image writers. It can seek. Large files are pushed to the disk as they are written, through
    /// `Write` or this alike, so that the bytes written tell how far the writing is and committing the file waits for
    /// no more than the last few MiB of them.
    QIODevice* Device() { return &m_file; }

    bool Write(const void* bytes, qint64 size);
    bool Write(const QByteArray& bytes) { return Write(bytes.constData(), bytes.size()); }

    /// Flushes the new file to the disk, puts it in the old one's place and puts that change of name on the disk too,
    /// so that a file committed survives a power cut as it was written. False when any of it failed; when only the
    /// last step did, the new file is in place but may not be there after a power cut.
    [[nodiscard]] bool Commit();

private:
    /// Starts each step of the file on its way to the disk as it is written, and waits for the step before the last.
    class PushedFile : public QSaveFile {
    public:
        using QSaveFile::QSaveFile;

    protected:
        qint64 writeData(const char* bytes, qint64 size) override;

    private:
        qint64 m_waitedEnd = 0;
        qint64 m_lastStart = 0;
        qint64 m_startedEnd = 0;
        qint64 m_unstartedBytes = 0;
    };

    PushedFile m_file;
    QString m_refused;
};

/// True when `path`, after its links, names a regular file or nothing yet. Only these may be opened by name: opening a
/// pipe or a device can wait for ever, and replacing one breaks whoever else uses it.
bool IsRegularOrAbsent(const QString& path);

/// True when `path`, after its links, names a regular file.
bool IsRegularFile(const QString& path);

/// Opens `file` by its name only when that is a regular file.
bool OpenRegularFile(QFile& file, QIODevice::OpenMode mode = QIODevice::ReadOnly);

/// Replaces the file by `bytes`, or leaves it as it is and returns false.
[[nodiscard]] bool WriteFileSafely(const QString& path, const QByteArray& bytes);

/// The bytes of a regular file; nothing when it cannot be read or is larger than `maxBytes`.
std::optional<QByteArray> ReadWholeFile(const QString& path, qint64 maxBytes = qint64{1} << 30);
