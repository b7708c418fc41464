#pragma once

#include <array>

#include <QKeySequence>

/// The actions that have a keyboard shortcut. Everything here is for the GUI thread.
enum ShortcutRow : int { kShortcutOpenFile, kShortcutSaveAs, kShortcutTogglePanels, kShortcutRunStop, kShortcutCount };

struct ShortcutDef {
    const char* action;  ///< Key in the settings file and, translated, the text shown.
    const char* defaultKey;
};

inline constexpr std::array<ShortcutDef, kShortcutCount> kShortcutTable{{
    {QT_TRANSLATE_NOOP("ShortcutSettingModel", "Open File"), "Ctrl+O"},
    {QT_TRANSLATE_NOOP("ShortcutSettingModel", "Save As"), "Ctrl+S"},
    {QT_TRANSLATE_NOOP("ShortcutSettingModel", "Toggle Menubar and Control Panel"), "F11"},
    {QT_TRANSLATE_NOOP("ShortcutSettingModel", "Run / Stop"), "Space"},
}};

/// The key that is in force for an action; empty for an unknown row.
QKeySequence CurrentShortcut(int row);
/// Puts the stored keys in force, and the defaults where none is stored.
void LoadShortcuts();
/// Puts a key in force and stores it; true when it reached the file.
bool SetShortcut(int row, const QKeySequence& key);
