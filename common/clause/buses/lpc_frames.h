#pragma once

#include <array>

#include <QStringList>

/// How a field of an LPC cycle is entered.
enum class LpcFieldKind {
    None,      ///< an empty row
    Fixed,     ///< shown, not edited; its text is still compared
    Editable,  ///< a pattern
    ChannelList,
    SizeList,
    MemorySizeList,
    Data,  ///< the four data boxes
};

/// What a DATA row's clocks follow.
enum class LpcDataLength { Table, SizeList, MemorySizeList };

/// One row of a cycle's frame, as it runs over LAD[3:0], a nibble a clock.
struct LpcFrameField {
    const char* name = nullptr;
    int clocks = 0;
    LpcFieldKind kind = LpcFieldKind::None;
    int slot = -1;  ///< which of the condition's value/mask pairs it fills; -1 for none
    const char* defaultText = nullptr;
    bool compareRow = false;  ///< carries the comparison button
    bool base2 = false;       ///< shown back in base 2
    bool noDataArea = false;  ///< on a cycle's first row: no data boxes and no data offset
    LpcDataLength dataLength = LpcDataLength::Table;
};

constexpr int kLpcCycleTypes = 17;
constexpr int kLpcRows = 8;
constexpr int kLpcSlots = 6;

using LpcCycleFrame = std::array<LpcFrameField, kLpcRows>;

/// The rows of each cycle type, in the order of `LpcCycleTypes`.
extern const std::array<LpcCycleFrame, kLpcCycleTypes> LpcCycleFrameTable;

/// The entries of the cycle type list.
QStringList LpcCycleTypes();
/// Entry 0 of each is don't care; entry n the code n - 1.
QStringList LpcChannelList();
QStringList LpcSizeList();
QStringList LpcMemorySizeList();
