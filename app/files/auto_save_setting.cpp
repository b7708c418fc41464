#include "app/files/auto_save_setting.h"

#include <algorithm>

#include <QFileInfo>

#include "common/settings/user_settings.h"

namespace {

constexpr char kSettingKey[] = "OSQ_AUTO_SAVE_SETTING";

/// A SAVEAS_SETTING as the user's settings hold it.
struct StoredItem {
    FileType type;
    qint32 channels;
    ExportRange range;
    quint8 timeColumn, header, unitText, settingsOnly;
    qint32 timeUnit, voltUnit;
    quint8 waveformsOnly, inverted;
    quint16 reserved1;
    qint32 reportOption, reportIndex;
    quint32 reserved2;
};
static_assert(sizeof(StoredItem) == 40);

QString ItemKey(int kind) {
    return QString("OSQ_AUTO_SAVE_TYPE%1").arg(kind);
}

template <typename Block>
Block ReadBlock(const QString& key) {
    Block block{};
    const std::optional<SettingsFile> file = OpenSettingsFile(kUserEnvFile);
    return file && file->ReadBytes(key, &block, sizeof block) ? block : Block{};
}

template <typename Block>
void WriteBlock(const QString& key, const Block& block) {
    if (std::optional<SettingsFile> file = OpenSettingsFile(kUserEnvFile))
        file->WriteBytes(key, &block, sizeof block);
}

}  // namespace

QString AUTO_SAVE_SETTING::Folder() const {
    return QString::fromUtf8(szSaveDir.data(), static_cast<int>(qstrnlen(szSaveDir.data(), szSaveDir.size())));
}

bool AUTO_SAVE_SETTING::SetFolder(const QString& folder) {
    const QByteArray bytes = folder.toUtf8();
    if (bytes.size() >= std::ssize(szSaveDir))
        return false;
    szSaveDir.fill(0);
    std::ranges::copy(bytes, szSaveDir.begin());
    return true;
}

AUTO_SAVE_SETTING LoadAutoSaveSetting() {
    return ReadBlock<AUTO_SAVE_SETTING>(kSettingKey);
}

void SaveAutoSaveSetting(const AUTO_SAVE_SETTING& setting) {
    WriteBlock(kSettingKey, setting);
}

QList<SAVEAS_SETTING> LoadAutoSaveItems() {
    QList<SAVEAS_SETTING> items;
    for (int kind = 0; kind < kFileKindCount; ++kind) {
        const auto s = ReadBlock<StoredItem>(ItemKey(kind));
        SAVEAS_SETTING item{{},
                            s.type,
                            s.channels,
                            s.range,
                            s.timeColumn != 0,
                            s.header != 0,
                            s.unitText != 0,
                            s.settingsOnly != 0,
                            s.timeUnit,
                            s.voltUnit,
                            s.waveformsOnly != 0,
                            s.inverted != 0,
                            s.reportOption,
                            s.reportIndex};
        item.Repair();
        items.append(KindOf(item.nFileSel) == kind ? item : SAVEAS_SETTING{.nFileSel = FileType(kind)});
    }
    return items;
}

void SaveAutoSaveItem(int kind, const SAVEAS_SETTING& item) {
    WriteBlock(ItemKey(kind),
               StoredItem{item.nFileSel, item.nChSel, item.nRange, item.bIncTimeCol, item.bIncHeader, item.bUnitText,
                          item.bSettingOnly, item.nTimeUnit, item.nVoltUnit, item.bImgWfmOnly, item.bImgInverted, 0,
                          item.nReportOption, item.nReportIdx, 0});
}

QString FreeAutoSavePath(const SAVEAS_SETTING& item, const QString& folder, const QDateTime& time) {
    for (unsigned retry = 0;; ++retry) {
        if (QString path = BuildAutoSaveFileName(item, folder, time, retry); !QFileInfo::exists(path))
            return path;
    }
}
