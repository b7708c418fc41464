#include "common/settings/recent_files.h"

#include <algorithm>

#include "common/settings/user_settings.h"
#include "common/text/path_text.h"

namespace {

constexpr int kRecentFilesKept = 20;
/// A hand-edited list may be longer than we would write it, but a damaged count is not believed.
constexpr int kMostEntriesRead = 1000;

QString CountKey(const QString& type) {
    return type + "Count";
}

QString EntryKey(const QString& type, int index) {
    return type + QStringLiteral("#%1").arg(index + 1);
}

}  // namespace

int ReadRecentFiles(const QString& type, QStringList& list) {
    list.clear();
    const auto file = OpenSettingsFile(kRecentFilesFile);
    if (!file)
        return 0;

    int count = 0;
    file->ReadInt(CountKey(type), count);
    for (int i = 0; i < std::min(count, kMostEntriesRead); ++i) {
        QString path;
        file->ReadString(EntryKey(type, i), path);
        list.append(NormalizePath(path));
    }
    return list.size();
}

bool AddRecentFile(const QString& type, const QString& path) {
    auto file = OpenSettingsFile(kRecentFilesFile);
    if (!file || !SettingsFile::CanStore(path))
        return false;

    QStringList list;
    ReadRecentFiles(type, list);
    const QString normalized = NormalizePath(path);
    const auto same = std::ranges::find_if(
        list, [&](const QString& entry) { return entry.compare(normalized, Qt::CaseInsensitive) == 0; });
    if (same != list.end())
        list.erase(same);
    list.prepend(path);
    if (list.size() > kRecentFilesKept)
        list.removeLast();

    bool stored = file->WriteInt(CountKey(type), list.size());
    for (int i = 0; stored && i < list.size(); ++i)
        stored = file->WriteString(EntryKey(type, i), list[i]);
    return stored;
}
