#pragma once

#include <span>
#include <vector>

#include <QString>
#include <QStringList>

/// How a field of an SD frame is shown and compared.
enum SdFieldFlag : quint32 {
    SDF_BINARY = 0x400,            ///< binary digits with "b"; without this or SDF_DECIMAL, hexadecimal with "h"
    SDF_DECIMAL = 0x800,           ///< a decimal number
    SDF_NOT_COMPARED = 0x1000,     ///< shown, never compared
    SDF_HELP_ENTRY_NAME = 0x2000,  ///< without help of its own, the help names the chosen entry
    SDF_ENTRY_NUMBER = 0x4000,     ///< starts at the first number in the chosen entry's text
    SDF_NO_MENU = 0x8000,          ///< no menu of values
    SDF_FIXED = 0x10000,           ///< always holds `value`; never typed
};

/// A field of a frame, or a group that stands for its members. A frame's bits are numbered from its end bit (0), so
/// the start bit of a 48-bit frame is 47; a member's `msb` is that of the register or status word it describes.
struct SD_FIELD_DEF {
    const char* name;
    const char* shortLabel;  ///< null: the label of the field before reaches over this one too
    int width;
    int msb;
    const char* value = nullptr;  ///< of a fixed field, in its box's notation
    std::span<const SD_FIELD_DEF> members = {};
    std::span<const char* const> values = {};  ///< the menu; the first entry is don't care
    quint32 flags = 0;
    const char* help = nullptr;

    bool Has(quint32 flag) const { return (flags & flag) != 0; }
};

using SdLayout = std::span<const SD_FIELD_DEF>;

/// An entry of a list of frames.
struct SD_FRAME_DEF {
    const char* name;
    SdLayout fields;
};

using SdFrameList = std::span<const SD_FRAME_DEF>;

/// The lists of the card type and frame kind.
SdFrameList SdFrames(bool isSd, bool isCommand);

namespace sd_frames {

/// The tables behind `SdFrames`, which the files of commands and of responses hold.
SdFrameList SdCommandList(bool isSd);
SdFrameList SdResponseList(bool isSd);

}  // namespace sd_frames

/// The layout of a command that the user has named.
extern const SdLayout SD_USER_COMMAND_FIELDS;
/// The layout that marks a condition as a filter: up to eight command headers, none of which may come.
extern const SdLayout SD_FILTER_FIELDS;

/// A leaf field at its place in a frame: `position` counts from the start bit (0).
struct SdPiece {
    const SD_FIELD_DEF* field;
    int position;
    int bits;
};

/// The leaf fields of a layout, groups replaced by their members, in wire order.
std::vector<SdPiece> WalkSdLayout(SdLayout layout);
/// The sum of the leaf widths: 48, 64 or 136.
int SdFrameBits(SdLayout layout);

QStringList SdFrameTexts(SdFrameList list);
