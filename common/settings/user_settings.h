#pragma once

#include "common/settings/settings_file.h"

/// @file
/// One-call access to the per-user settings files. Readers return true when the key was found and
/// otherwise deliver the default; when the file cannot be reached they leave `out` as it was.
/// Writers return true when the value is stored.

inline constexpr char kEnvSettingsFile[] = "EnvSettings.ovr";  ///< Options, language, fonts.
inline constexpr char kUserEnvFile[] = "UserEnv_OSQ.ovr";      ///< What dialogs remember.
inline constexpr char kRecentFilesFile[] = "RecentFile.ovr";
inline constexpr char kShortcutsFile[] = "ShortcutSettings.ovr";

/// Opens a file of the settings folder, creating both when missing.
std::optional<SettingsFile> OpenSettingsFile(const QString& fileName);

bool ReadEnvString(const QString& key, QString& out, const QString& defaultValue = {});
bool WriteEnvString(const QString& key, const QString& value);
bool WriteEnvInt(const QString& key, int value);

bool ReadUserEnvInt(const QString& key, int& out, int defaultValue = 0);
bool ReadUserEnvString(const QString& key, QString& out, const QString& defaultValue = {});
bool WriteUserEnvInt(const QString& key, int value);
bool WriteUserEnvString(const QString& key, const QString& value);

bool ReadShortcutString(const QString& key, QString& out, const QString& defaultValue = {});
bool WriteShortcutString(const QString& key, const QString& value);
