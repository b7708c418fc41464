#pragma once

#include "common/validation/ev_settings.h"

// The binary validation settings file (".OEV"): a magic record, then the tagged form of `EV_SETTINGS`.

/// Why an OEV file could not be read.
enum class OevFileError {
    None,
    Unreadable,       ///< it cannot be opened, or is too large for a settings file
    CutShort,         ///< a record runs past the end of the file
    NotSettings,      ///< it has no magic record, so it is no validation settings file
    FieldLength,      ///< a field's record has a length that the field cannot take
    ChannelsMissing,  ///< it holds fewer channel records than the settings have lines
};

/// The reason, as the user is told; empty for none.
QString OevFileErrorText(OevFileError error);

/// False, with `settings` unchanged and the reason in `error`, when the file cannot be read, is foreign or is damaged.
/// Leaves `isDefault` alone.
[[nodiscard]] bool LoadOevFile(const QString& path, EV_SETTINGS& settings, OevFileError* error = nullptr);

/// False, with an existing file unchanged, when it cannot be written.
[[nodiscard]] bool SaveOevFile(const QString& path, const EV_SETTINGS& settings);
