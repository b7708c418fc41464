#include "common/settings/folders.h"

#include <algorithm>
#include <atomic>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QStandardPaths>

#include "common/settings/settings_file.h"

namespace {

constexpr char kProductFolder[] = "/Orvek/LYR/";
constexpr char kConfigFile[] = "EnvConfig.ovr";

std::atomic<FolderWarningHandler> warningHandler = nullptr;

void Warn(const QString& title, const QString& text) {
    if (const FolderWarningHandler handler = warningHandler)
        handler(title, text);
    else
        qWarning("%s %s", qUtf8Printable(title), qUtf8Printable(text));
}

/// The folder that the configuration file names, created if need be; empty when there is none.
QString ConfiguredFolder() {
    static std::atomic_bool firstLookup = true;

    SettingsFile config;
    if (!config.Open(kConfigFile, true))
        return {};
    const bool mayWarn = firstLookup.exchange(false);

    QString folder;
    config.ReadString("DocumentFolder", folder);
    folder = NativePath(folder);
    if (folder.endsWith(u'/'))
        folder.chop(1);
    if (folder.isEmpty() || QDir().mkpath(folder))
        return folder;

    if (mayWarn) {
        Warn(QCoreApplication::translate("Folders", "Config File Read Failed!"),
             QCoreApplication::translate("Folders", "Assigned directory not reachable!!"));
    }
    return {};
}

QString LastResortFolder() {
    const QString folder = QDir::homePath() + "/Orvek_DocumentFolder";
    if (QDir().mkpath(folder))
        return folder;
    Warn(QCoreApplication::translate("Folders", "Directory not found"),
         QCoreApplication::translate("Folders",
                                     "Unable to access doucment folder, software environment "
                                     "settings might fail or not working normally"));
    return {};
}

QString DocumentsFolder() {
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    return folder.isEmpty() ? LastResortFolder() : folder;
}

}  // namespace

void SetFolderWarningHandler(FolderWarningHandler handler) {
    warningHandler = handler;
}

QString SettingsFolderPath() {
    const QString configured = ConfiguredFolder();
    return configured.isEmpty() ? NativePath(DocumentsFolder()) : configured;
}

QString SettingsFilePath(const QString& fileName) {
    const QString documents = SettingsFolderPath();
    return documents.isEmpty() ? QString() : NativePath(documents + kProductFolder + fileName);
}

QString ReportFolderPath() {
    const QString folder = NativePath(DocumentsFolder() + kProductFolder);
    QDir().mkpath(folder);
    return folder;
}

QString NativePath(const QString& path) {
    static const QRegularExpression separators(R"([\\/]+)");
    return QString(path).replace(separators, "/");
}

QString WithTrailingSeparator(const QString& path) {
    const bool complete = path.isEmpty() || path.endsWith(u'/') || path.endsWith(u'\\');
    return complete ? path : path + u'/';
}

QString WithUpperCaseDrive(const QString& path) {
    const bool hasDrive = path.size() >= 2 && path[1] == u':';
    return hasDrive ? path[0].toUpper() + path.mid(1) : path;
}

bool FolderOfPathExists(const QString& path) {
    const QString native = NativePath(path);
    const int separator = native.lastIndexOf(u'/');
    return separator >= 0 && QDir(native.left(separator + 1)).exists();
}

bool CanWriteTestFile(const QString& folder) {
    return !folder.isEmpty() && QFile(WithTrailingSeparator(folder) + "Test.ovr").open(QIODevice::WriteOnly);
}

bool RemoveFolderContents(const QString& folder, const QStringList& spared) {
    // To QDir an empty path means the current folder.
    if (folder.isEmpty())
        return false;

    QDir dir(folder);
    bool removedAll = true;
    const auto filter = QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot;
    for (const QFileInfo& entry : dir.entryInfoList(filter, QDir::Unsorted)) {
        if (std::ranges::any_of(spared, [&](const QString& path) { return QFileInfo(path) == entry; }))
            continue;
        removedAll &= entry.isDir() ? dir.rmdir(entry.fileName()) : dir.remove(entry.fileName());
    }
    return removedAll;
}
