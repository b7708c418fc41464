#pragma once

#include <optional>

#include <QByteArray>
#include <QString>
#include <QStringList>

/// One ".ovr" settings file: UTF-8 text made of entries "[key]" CR LF "value;" CR LF.
///
/// The object holds only the path. Every read reads the whole file and every write replaces it
/// atomically, so there is no state to go stale and the last writer wins. The format has no
/// escaping: a value cannot hold "[" or ";".
///
/// All operations return true on success; for a read that means the key was found.
class SettingsFile {
public:
    /// Remembers the path. A missing file is created empty, with its folder, unless `readOnly`. A path that leads to
    /// anything but a regular file (a pipe, a device, a folder) is refused, noted and logged once.
    bool Open(const QString& path, bool readOnly = false);
    /// Nothing stays open between operations; this only marks the end of a use.
    bool Close() { return true; }

    /// A missing key gives `defaultValue`; an unreadable file leaves `out` as it was.
    bool ReadString(const QString& key, QString& out, const QString& defaultValue = {}) const;
    /// As ReadString; the number is the value's leading digits, 0 when there are none.
    bool ReadInt(const QString& key, int& out, int defaultValue = 0) const;
    /// Copies at most `length` stored bytes; the rest of `dest` stays as it was.
    bool ReadBytes(const QString& key, void* dest, int length) const;

    /// Refuses a value that the format cannot hold (see CanStore).
    bool WriteString(const QString& key, const QString& value);
    bool WriteInt(const QString& key, int value);
    /// Stores a block as blank-padded hexadecimal, three characters a byte and 16 bytes a line.
    bool WriteBytes(const QString& key, const void* bytes, int count);

    /// False for a text with "[" or ";", which would not read back whole.
    static bool CanStore(const QString& value);

    /// The paths that were refused so far in this process, each once, in the order met.
    static QStringList UnusablePaths();

private:
    std::optional<QString> ReadAll() const;
    bool WriteEntry(const QString& key, const QString& entry);

    QString m_path;
    bool m_readOnly = false;
};
