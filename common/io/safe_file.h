#pragma once

#include <optional>

#include <QByteArray>
#include <QSaveFile>

/// Writes a file so that the old one stays until the new one is whole. Without a successful `Commit` nothing is left
/// behind. Failures are remembered, those of writes through `Device` too, so checking `Commit` is enough.
class SafeFileWriter {
public:
    explicit SafeFileWriter(const QString& path);

    /// False once opening or any write has failed.
    bool Ok() const { return m_file.isOpen() && m_file.error() == QFileDevice::NoError; }
    QString ErrorText() const { return m_file.errorString(); }

    /// For streams and image writers. It can seek.
    QIODevice* Device() { return &m_file; }

    bool Write(const void* bytes, qint64 size);
    bool Write(const QByteArray& bytes) { return Write(bytes.constData(), bytes.size()); }

    /// Flushes the new file to the disk and puts it in the old one's place.
    [[nodiscard]] bool Commit();

private:
    QSaveFile m_file;
};

/// Replaces the file by `bytes`, or leaves it as it is and returns false.
[[nodiscard]] bool WriteFileSafely(const QString& path, const QByteArray& bytes);

/// The bytes of a regular file; nothing when it cannot be read or is larger than `maxBytes`.
std::optional<QByteArray> ReadWholeFile(const QString& path, qint64 maxBytes = qint64{1} << 30);
