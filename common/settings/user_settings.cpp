#include "common/settings/user_settings.h"

#include "common/settings/folders.h"

std::optional<SettingsFile> OpenSettingsFile(const QString& fileName) {
    SettingsFile file;
    if (!file.Open(SettingsFilePath(fileName)))
        return std::nullopt;
    return file;
}

bool ReadEnvString(const QString& key, QString& out, const QString& defaultValue) {
    const auto file = OpenSettingsFile(kEnvSettingsFile);
    return file && file->ReadString(key, out, defaultValue);
}

bool WriteEnvString(const QString& key, const QString& value) {
    auto file = OpenSettingsFile(kEnvSettingsFile);
    return file && file->WriteString(key, value);
}

bool WriteEnvInt(const QString& key, int value) {
    auto file = OpenSettingsFile(kEnvSettingsFile);
    return file && file->WriteInt(key, value);
}

bool ReadUserEnvInt(const QString& key, int& out, int defaultValue) {
    const auto file = OpenSettingsFile(kUserEnvFile);
    return file && file->ReadInt(key, out, defaultValue);
}

bool ReadUserEnvString(const QString& key, QString& out, const QString& defaultValue) {
    const auto file = OpenSettingsFile(kUserEnvFile);
    return file && file->ReadString(key, out, defaultValue);
}

bool WriteUserEnvInt(const QString& key, int value) {
    auto file = OpenSettingsFile(kUserEnvFile);
    return file && file->WriteInt(key, value);
}

bool WriteUserEnvString(const QString& key, const QString& value) {
    auto file = OpenSettingsFile(kUserEnvFile);
    return file && file->WriteString(key, value);
}

bool ReadShortcutString(const QString& key, QString& out, const QString& defaultValue) {
    const auto file = OpenSettingsFile(kShortcutsFile);
    return file && file->ReadString(key, out, defaultValue);
}

bool WriteShortcutString(const QString& key, const QString& value) {
    auto file = OpenSettingsFile(kShortcutsFile);
    return file && file->WriteString(key, value);
}
