#pragma once

#include "common/validation/ev_settings.h"

// The binary validation settings file (".OEV"): a magic record, then the tagged form of `EV_SETTINGS`.

/// False, with `settings` unchanged, when the file cannot be read, is foreign or is damaged. Leaves `isDefault` alone.
[[nodiscard]] bool LoadOevFile(const QString& path, EV_SETTINGS& settings);

/// False, with an existing file unchanged, when it cannot be written.
[[nodiscard]] bool SaveOevFile(const QString& path, const EV_SETTINGS& settings);
