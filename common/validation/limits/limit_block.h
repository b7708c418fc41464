#pragma once

#include <array>
#include <span>

#include "common/validation/limits/ev_spec_row.h"

using EvLimitArea = std::array<uint8_t, 4096>;

/// Where neighbouring rows of one group lie in the limit area: int64 minimum and maximum a row, and three little-endian
/// masks with a bit a row.
///
/// A run with a tag extends an older layout: until its four tag bytes are written, its rows read as the rows from
/// `fallbackRow` on, and the first write to one of them copies those rows in and writes the tag.
struct LimitRun {
    int group;
    int firstRow;
    int rowCount;
    int pairsOffset;
    int noMinOffset;
    int noMaxOffset;
    int enableOffset;
    int maskBytes;
    const char* tag = nullptr;
    int tagOffset = 0;
    int fallbackRow = 0;
};

struct LimitLayout {
    std::span<const LimitRun> runs;
    int customFlagOffset;
    uint8_t customFlagMask = UINT8_MAX;  ///< the bit of a flag that shares its byte
};

/// Reads and writes a limit area, which it only borrows, by a bus's layout.
class LimitBlock {
public:
    LimitBlock(EvLimitArea& area, const LimitLayout& layout) : m_area(area), m_layout(layout) {}

    /// The limits are the user's own, not those of the standard.
    bool IsCustom() const { return (m_area[m_layout.customFlagOffset] & m_layout.customFlagMask) != 0; }
    void SetCustom(bool custom);

    int RowCount(int group) const;
    /// A row that the layout lacks is disabled, and cannot be set.
    EvLimit Get(int group, int row) const;
    void Set(int group, int row, const EvLimit& limit);
    /// Takes the texts and enable flags of all rows.
    void SetRows(const EvSpecRows& rows);
    /// Zeroes every mask, also the bits that belong to no row.
    void ClearMasks();
    /// Leaves the rows of the group's first run disabled and without limits.
    void DisableFirstRun(int group);

    /// Whether the tagged run that holds the row has its own rows; a row of an untagged run always has.
    bool HasOwnRows(int group, int row) const;
    /// Gives the tagged run its own rows, copied from those that it reads meanwhile.
    void EnsureOwnRows(int group, int row);
    /// Clears the tag: the run reads its fallback rows again.
    void DropOwnRows(int group, int row);

private:
    const LimitRun* FindRun(int group, int row) const;
    bool HasOwnRows(const LimitRun& run) const;

    EvLimitArea& m_area;
    const LimitLayout& m_layout;
};
