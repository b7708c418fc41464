#pragma once

#include <array>
#include <span>

#include "common/validation/limits/ev_spec_row.h"

using EvLimitArea = std::array<uint8_t, 4096>;

/// Where neighbouring rows of one group lie in the limit area: int64 minimum and maximum a row, and three little-endian
/// masks with a bit a row.
struct LimitRun {
    int group;
    int firstRow;
    int rowCount;
    int pairsOffset;
    int noMinOffset;
    int noMaxOffset;
    int enableOffset;
    int maskBytes;
};

struct LimitLayout {
    std::span<const LimitRun> runs;
    int customFlagOffset;
};

/// Reads and writes a limit area, which it only borrows, by a bus's layout.
class LimitBlock {
public:
    LimitBlock(EvLimitArea& area, const LimitLayout& layout) : m_area(area), m_layout(layout) {}

    /// The limits are the user's own, not those of the standard.
    bool IsCustom() const { return m_area[m_layout.customFlagOffset] != 0; }
    void SetCustom(bool custom) { m_area[m_layout.customFlagOffset] = custom ? 1 : 0; }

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

private:
    const LimitRun* FindRun(int group, int row) const;

    EvLimitArea& m_area;
    const LimitLayout& m_layout;
};
