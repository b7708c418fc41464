#include "common/settings/settings_file.h"

#include <algorithm>
#include <climits>
#include <cstdlib>
#include <mutex>

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "common/io/safe_file.h"

namespace {

constexpr int kCharsPerByte = 3;
constexpr int kBytesPerLine = 16;

QString Bracketed(const QString& key) {
    return u'[' + key + u']';
}

int SkipLineBreaks(const QString& text, int position) {
    while (position < text.size() && (text[position] == u'\r' || text[position] == u'\n'))
        ++position;
    return position;
}

std::optional<QString> FindValue(const QString& content, const QString& key) {
    const int keyStart = content.indexOf(Bracketed(key));
    if (keyStart < 0)
        return std::nullopt;
    const int start = SkipLineBreaks(content, content.indexOf(u']', keyStart) + 1);
    const int end = content.indexOf(u';', start);
    return content.mid(start, end < 0 ? -1 : end - start);
}

std::mutex& UnusableMutex() {
    static std::mutex mutex;
    return mutex;
}

QStringList& UnusableList() {
    static QStringList paths;
    return paths;
}

void NoteUnusable(const QString& path) {
    const std::scoped_lock lock(UnusableMutex());
    if (!UnusableList().contains(path)) {
        UnusableList().append(path);
        qWarning("The settings file %s is not a regular file; its defaults are used.", qUtf8Printable(path));
    }
}

int LeadingInteger(const QString& text, int base) {
    const long long value = std::strtoll(text.toLatin1().constData(), nullptr, base);
    return static_cast<int>(std::clamp<long long>(value, INT_MIN, INT_MAX));
}

}  // namespace

bool SettingsFile::Open(const QString& path, bool readOnly) {
    m_path = path;
    m_readOnly = readOnly;

    if (path.isEmpty())
        return false;
    // Opening a pipe by name waits for a writer, and a device is no place for settings: start-up would hang.
    if (!IsRegularOrAbsent(path)) {
        NoteUnusable(path);
        m_path.clear();
        return false;
    }
    QFile file(path);
    if (file.open(QIODevice::ReadOnly))
        return true;
    if (readOnly)
        return false;
    QDir().mkpath(QFileInfo(path).path());
    // Append never truncates a file that another process has created meanwhile.
    return file.open(QIODevice::Append);
}

bool SettingsFile::ReadString(const QString& key, QString& out, const QString& defaultValue) const {
    const auto content = ReadAll();
    if (!content)
        return false;
    const auto value = FindValue(*content, key);
    out = value.value_or(defaultValue);
    return value.has_value();
}

bool SettingsFile::ReadInt(const QString& key, int& out, int defaultValue) const {
    const auto content = ReadAll();
    if (!content)
        return false;
    const auto value = FindValue(*content, key);
    out = value ? LeadingInteger(*value, 10) : defaultValue;
    return value.has_value();
}

bool SettingsFile::ReadBytes(const QString& key, void* dest, int length) const {
    QString text;
    if (!ReadString(key, text))
        return false;

    auto* bytes = static_cast<quint8*>(dest);
    int position = SkipLineBreaks(text, 0);
    for (int count = 0; count < length && position < text.size(); ++count) {
        bytes[count] = static_cast<quint8>(LeadingInteger(text.mid(position, kCharsPerByte), 16));
        position = SkipLineBreaks(text, position + kCharsPerByte);
    }
    return true;
}

bool SettingsFile::WriteString(const QString& key, const QString& value) {
    return CanStore(value) && WriteEntry(key, Bracketed(key) + "\r\n" + value + ";\r\n");
}

bool SettingsFile::WriteInt(const QString& key, int value) {
    return WriteString(key, QString::number(value));
}

bool SettingsFile::WriteBytes(const QString& key, const void* bytes, int count) {
    QString entry = Bracketed(key);
    for (int i = 0; i < count; ++i) {
        if (i % kBytesPerLine == 0)
            entry += "\r\n";
        entry += QStringLiteral("%1 ").arg(static_cast<const quint8*>(bytes)[i], 2, 16);
    }
    return WriteEntry(key, entry + ";\r\n");
}

bool SettingsFile::CanStore(const QString& value) {
    return !value.contains(u'[') && !value.contains(u';');
}

std::optional<QString> SettingsFile::ReadAll() const {
    // The file may have been swapped for a pipe since it was opened.
    const std::optional<QByteArray> bytes = ReadWholeFile(m_path);
    return bytes ? std::optional(QString::fromUtf8(*bytes)) : std::nullopt;
}

QStringList SettingsFile::UnusablePaths() {
    const std::scoped_lock lock(UnusableMutex());
    return UnusableList();
}

bool SettingsFile::WriteEntry(const QString& key, const QString& entry) {
    auto content = ReadAll();
    if (m_readOnly || !content)
        return false;

    const int start = content->indexOf(Bracketed(key));
    if (start < 0) {
        content->append(entry);
    } else {
        const int next = content->indexOf(u'[', start + 1);
        content->replace(start, (next < 0 ? content->size() : next) - start, entry);
    }
    return WriteFileSafely(m_path, content->toUtf8());
}
