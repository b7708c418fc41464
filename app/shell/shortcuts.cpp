#include "app/shell/shortcuts.h"

#include <optional>

#include "common/settings/user_settings.h"

namespace {

/// Portable key texts; nothing stands for the default.
std::array<std::optional<QString>, kShortcutCount> currentKeys;

}  // namespace

QKeySequence CurrentShortcut(int row) {
    if (row < 0 || row >= kShortcutCount)
        return {};
    return {currentKeys[row].value_or(kShortcutTable[row].defaultKey), QKeySequence::PortableText};
}

void LoadShortcuts() {
    for (int row = 0; row < kShortcutCount; ++row) {
        QString key;
        currentKeys[row] = ReadShortcutString(kShortcutTable[row].action, key) ? std::optional(key) : std::nullopt;
    }
}

bool SetShortcut(int row, const QKeySequence& key) {
    currentKeys.at(row) = key.toString(QKeySequence::PortableText);
    return WriteShortcutString(kShortcutTable[row].action, *currentKeys[row]);
}
