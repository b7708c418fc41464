#pragma once

#include <array>

#include <QList>

#include "app/files/save_as_setting.h"

enum class AutoSaveMode : qint32 { OnTrigger, ByInterval };

/// When auto-save writes, what and where. The user's settings hold its memory image.
struct AUTO_SAVE_SETTING {
    quint16 wEnable = 0;
    quint16 wExcludeTimeout = 0;  ///< Frames of the automatic trigger are not saved.
    AutoSaveMode nSaveMode = AutoSaveMode::OnTrigger;
    quint64 ullInterval = 0;                ///< ps
    std::array<quint8, 16> abyFormatSel{};  ///< A bit for each kind of file.
    std::array<char, 260> szSaveDir{};      ///< UTF-8, filled up with zeros.
    quint32 reserved = 0;

    bool IsSelected(int kind) const { return abyFormatSel[kind / 8] >> kind % 8 & 1; }
    void Select(int kind) { abyFormatSel[kind / 8] |= 1 << kind % 8; }
    quint64 IntervalMs() const { return ullInterval / 1'000'000'000; }
    QString Folder() const;
    /// False, with nothing changed, for a path that does not fit.
    bool SetFolder(const QString& folder);
};
static_assert(sizeof(AUTO_SAVE_SETTING) == 296);

/// All zero until one has been stored.
AUTO_SAVE_SETTING LoadAutoSaveSetting();
void SaveAutoSaveSetting(const AUTO_SAVE_SETTING& setting);

/// The options of each kind of file, without a path. An item always has a type of its own kind.
QList<SAVEAS_SETTING> LoadAutoSaveItems();
void SaveAutoSaveItem(int kind, const SAVEAS_SETTING& item);

/// The first path for this time that names no file yet.
QString FreeAutoSavePath(const SAVEAS_SETTING& item, const QString& folder, const QDateTime& time);
