#include "common/settings/env_settings.h"

#include <algorithm>
#include <atomic>
#include <mutex>

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

#include "common/settings/folders.h"
#include "common/settings/user_settings.h"
#include "common/text/path_text.h"

namespace {

constexpr char kLoadLastEnvKey[] = "OSQ_LOAD_LAST_ENV";
constexpr char kLanguageKey[] = "OSQ_ENV_LANG";
constexpr char kTempFolderName[] = "Temp/";

/// The table's values in id order; empty until they have been read.
class EnvSettingCache {
public:
    /// Invalid while the cache is empty.
    QVariant Value(int id) const {
        const std::scoped_lock lock(m_mutex);
        return m_values.value(id);
    }

    void Update(int id, const QVariant& value) {
        const std::scoped_lock lock(m_mutex);
        if (id < m_values.size())
            m_values[id] = value;
    }

    void Replace(const QVariantList& values) {
        const std::scoped_lock lock(m_mutex);
        m_values = values;
    }

private:
    mutable std::mutex m_mutex;
    QVariantList m_values;
};

EnvSettingCache& Cache() {
    static EnvSettingCache cache;
    return cache;
}

bool IsTableId(int id) {
    return id >= 0 && id < kEnvSettingCount;
}

QVariant ReadValue(const SettingsFile& file, const EnvSettingDef& setting) {
    if (setting.type != EnvSettingType::Font && setting.type != EnvSettingType::Folder) {
        int value = setting.defaultValue;
        file.ReadInt(setting.name, value, setting.defaultValue);
        return setting.minimum == setting.maximum ? value : std::clamp(value, setting.minimum, setting.maximum);
    }

    const QString defaultText = DefaultEnvValue(setting).toString();
    QString text = defaultText;
    file.ReadString(setting.name, text, defaultText);
    if (setting.type == EnvSettingType::Font)
        return text;
    text = NormalizePath(WithTrailingSeparator(WithUpperCaseDrive(text)));
    return text.isEmpty() || !QDir(text).exists() ? defaultText : text;
}

QVariant ValueWithoutFile() {
    return SettingsFolderPath().isEmpty() ? QVariant(false) : QVariant();
}

}  // namespace

QVariant DefaultEnvValue(const EnvSettingDef& setting) {
    switch (setting.type) {
    case EnvSettingType::Font: return QStringLiteral("Arial");
    case EnvSettingType::Folder: return DefaultWorkingDirectory();
    default: return setting.defaultValue;
    }
}

QVariantList ReadEnvSettings() {
    QVariantList values;
    if (const auto file = OpenSettingsFile(kEnvSettingsFile)) {
        for (const EnvSettingDef& setting : EnvSettingTable)
            values.append(ReadValue(*file, setting));
    }
    return values;
}

void LoadEnvSettings() {
    Cache().Replace(ReadEnvSettings());
}

QVariant GetEnvSetting(int id) {
    if (IsTableId(id)) {
        if (!Cache().Value(id).isValid())
            LoadEnvSettings();
        const QVariant value = Cache().Value(id);
        return value.isValid() ? value : ValueWithoutFile();
    }
    if (id != kEnvLoadLastEnv && id != kEnvLanguage)
        return false;

    const auto file = OpenSettingsFile(kEnvSettingsFile);
    if (!file)
        return ValueWithoutFile();
    if (id == kEnvLoadLastEnv) {
        int guard = 0;
        file->ReadInt(kLoadLastEnvKey, guard);
        return guard;
    }
    QString language;
    file->ReadString(kLanguageKey, language, "en");
    return language;
}

bool SetEnvSetting(int id, int value) {
    if (id == kEnvLoadLastEnv)
        return WriteEnvInt(kLoadLastEnvKey, value);
    if (!IsTableId(id))
        return false;
    Cache().Update(id, value);
    return WriteEnvInt(EnvSettingTable[id].name, value);
}

bool SetEnvString(int id, const QString& value) {
    return id != kEnvLanguage || WriteEnvString(kLanguageKey, value);
}

QString DefaultWorkingDirectory() {
    return NormalizePath(SettingsFilePath());
}

QString GetWorkingDirectory() {
    const QVariant setting = GetEnvSetting(kEnvWorkingDirectory);
    // Without settings there must still be a folder of our own, since callers empty its "Temp/".
    const QString stored = setting.userType() == QMetaType::QString ? setting.toString() : QDir::tempPath() + "/Orvek";
    const QString folder = WithTrailingSeparator(NormalizePath(stored));
    QDir().mkdir(folder);
    QDir().mkdir(folder + kTempFolderName);
    return folder;
}

QString GetTempFolder() {
    return GetWorkingDirectory() + kTempFolderName;
}

bool EmptyTempFolder() {
    QDir folder(GetTempFolder());
    bool removedAll = true;
    for (const QFileInfo& entry :
         folder.entryInfoList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot)) {
        // A link to a folder goes as a link: what it leads to is not ours.
        removedAll &= entry.isDir() && !entry.isSymLink() ? QDir(entry.filePath()).removeRecursively()
                                                          : folder.remove(entry.fileName());
    }
    return removedAll;
}

QString MakeTempFileName() {
    static std::atomic_int counter = 0;
    return GetTempFolder() + QStringLiteral("Oq%1%2.tmp").arg(QCoreApplication::applicationPid()).arg(counter++);
}
