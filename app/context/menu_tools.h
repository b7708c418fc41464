#pragma once

#include <functional>

#include <QMenu>

#include "common/panel/change_mask.h"

class CtrlPanelParam;
class QPushButton;
class ScopeContext;

// The control panel's menus: each entry carries its value as a 64-bit integer in its data.

/// The value of the entry that asks for a free value.
constexpr qint64 kCustomizeEntry = -1;

/// A checkable entry.
QAction* AddEntry(QMenu* menu, const QString& text, qint64 value);
/// One entry for each text, with its position as its value.
void AddEntries(QMenu* menu, const QStringList& texts);
/// A separator and "Customize...".
void AddCustomizeEntry(QMenu* menu);
/// Also frees the sub-menus.
void ClearMenu(QMenu* menu);

/// Calls `chosen` with the value of an entry of the menu or its sub-menus.
void OnEntryChosen(QMenu* menu, QObject* receiver, std::function<void(qint64)> chosen);
/// Makes an entry change the current settings: `edit` gets its value, and runs as in ScopeContext::Edit.
void EditOnEntry(QMenu* menu, ScopeContext& context, std::function<ChangeMask(CtrlPanelParam&, qint64)> edit);

/// Checks the entries with that value, and the sub-menus that hold one; unchecks all others. False when there is none.
bool CheckMenuActionsByData(QWidget* menu, qint64 value);
/// Checks the entry of the button's menu that has this value and gives the button its text, or none.
void ShowChoice(QPushButton* button, qint64 value);
void SetMenuActionsCheckable(QWidget* menu);
/// The first enabled entry behind the checked one, sub-menus included; null when there is none. With `*passedChecked`
/// preset to true it is the first enabled entry of all.
QAction* FindNextEnabledAction(QWidget* menu, bool* passedChecked);
