#pragma once

#include <QString>
#include <QStringList>

/// Shows a folder problem to the user. The program installs one; without it the problem is only
/// logged, as suits the libraries.
using FolderWarningHandler = void (*)(const QString& title, const QString& text);
void SetFolderWarningHandler(FolderWarningHandler handler);

/// The document folder, without a trailing separator: the "DocumentFolder" of "EnvConfig.ovr" in
/// the current folder, else the user's documents. Empty when there is no usable folder at all.
QString SettingsFolderPath();

/// Path of a file in the settings folder, which lies under the document folder; with no name, that
/// folder itself with its trailing separator. Empty when there is no document folder.
QString SettingsFilePath(const QString& fileName = {});

/// The folder for test reports, with a trailing separator; created when missing.
QString ReportFolderPath();

/// The path with "/" for every separator and no separator doubled.
QString NativePath(const QString& path);

/// The path, ending in a separator. An empty path stays empty.
QString WithTrailingSeparator(const QString& path);

/// "c:/data" becomes "C:/data"; a path without a drive letter is left alone.
QString WithUpperCaseDrive(const QString& path);

/// Whether the folder that holds `path` exists; false for a bare file name.
bool FolderOfPathExists(const QString& path);

/// Proves that a folder is writable by leaving an empty "Test.ovr" in it.
bool CanWriteTestFile(const QString& folder);

/// Removes the files and the empty sub-folders of a folder, except the files whose paths are in
/// `spared`. False when anything else stays.
bool RemoveFolderContents(const QString& folder, const QStringList& spared = {});
