#pragma once

#include <optional>
#include <string_view>

#include <QString>

#include "plugins/svi3/svi3_settings.h"
#include "plugins/svi3/vrtable/vr_table.h"

// The VR table is one file in the host's work folder, shared by all SVI3 decodes. Its binary form is little-endian
// words: A0000000h + version, 80000000h, 20000000h + count, for each entry 10000000h + its address and its image, and
// 40000000h. Settings from before that form had a text of six lines a regulator under the same name.
namespace svi3 {

enum class VRTableError {
    Header = 0,
    End = 1,
    CannotOpen = 3,
    CannotCreate = 4,
    AmountFlag = 6,
    Amount = 7,
    Type = 8,
    OutputCurrentScale = 9,
    InputCurrentScale = 10,
    InputVoltageScale = 11,
    SystemPowerScale = 12,
    ElementFlag = 13,
    ElementOrder = 14,
    OutputCurrentName = 15,
    InputCurrentName = 16,
    InputVoltageName = 17,
    OutputCurrentNumber = 18,
    InputCurrentNumber = 19,
    LineCount = 21,
    VersionFlag = 22,
    Version = 23,
};

/// In English, for the translation context "cOvSVI3DlgQt".
const char* ErrorText(VRTableError error);

struct LoadedVRTable {
    VRTable table;  ///< factory values after an error
    std::optional<VRTableError> error;
};

QString VRTablePath();

/// Reads the form that the version of the settings calls for.
LoadedVRTable LoadVRTable(const SVI3SettingsView& settings);
LoadedVRTable LoadVRTableBinary();
LoadedVRTable LoadVRTableText();

/// Replaces the file as a whole, or leaves it and gives the error.
[[nodiscard]] std::optional<VRTableError> SaveVRTable(const VRTable& table);

/// Takes the decimal number, after any blanks, off the front of `text`; 0 when there is none.
double TakeNumber(std::string_view& text);

}  // namespace svi3
