#include "common/validation/limits/limit_block.h"

#include <algorithm>
#include <cstring>
#include <vector>

#include <QtEndian>

namespace {

constexpr int kValueBytes = sizeof(int64_t);
constexpr int kTagBytes = 4;

int PairOffset(const LimitRun& run, int row) {
    return run.pairsOffset + (row - run.firstRow) * 2 * kValueBytes;
}

}  // namespace

int LimitBlock::RowCount(int group) const {
    int count = 0;
    for (const LimitRun& run : m_layout.runs) {
        count += run.group == group ? run.rowCount : 0;
    }
    return count;
}

void LimitBlock::SetCustom(bool custom) {
    const uint8_t mask = m_layout.customFlagMask;
    uint8_t& byte = m_area[m_layout.customFlagOffset];
    byte = static_cast<uint8_t>((byte & ~mask) | (custom ? mask & -mask : 0));
}

EvLimit LimitBlock::Get(int group, int row) const {
    const LimitRun* run = FindRun(group, row);
    if (run == nullptr) {
        return {};
    }
    if (!HasOwnRows(*run)) {
        return Get(group, run->fallbackRow + row - run->firstRow);
    }
    const int bit = row - run->firstRow;
    const auto isSet = [&](int maskOffset) { return (m_area[maskOffset + bit / 8] >> bit % 8 & 1) != 0; };
    const uint8_t* pair = &m_area[PairOffset(*run, row)];
    return {isSet(run->enableOffset), !isSet(run->noMinOffset), !isSet(run->noMaxOffset),
            qFromLittleEndian<qint64>(pair), qFromLittleEndian<qint64>(pair + kValueBytes)};
}

void LimitBlock::Set(int group, int row, const EvLimit& limit) {
    const LimitRun* run = FindRun(group, row);
    if (run == nullptr) {
        return;
    }
    if (!HasOwnRows(*run)) {
        EnsureOwnRows(group, row);
    }
    const int bit = row - run->firstRow;
    const auto set = [&](int maskOffset, bool on) {
        uint8_t& byte = m_area[maskOffset + bit / 8];
        byte = static_cast<uint8_t>((byte & ~(1 << bit % 8)) | on << bit % 8);
    };
    set(run->enableOffset, limit.enabled);
    set(run->noMinOffset, !limit.hasMin);
    set(run->noMaxOffset, !limit.hasMax);
    uint8_t* pair = &m_area[PairOffset(*run, row)];
    qToLittleEndian<qint64>(limit.min, pair);
    qToLittleEndian<qint64>(limit.max, pair + kValueBytes);
}

void LimitBlock::SetRows(const EvSpecRows& rows) {
    for (int group = 0; group < std::ssize(rows); ++group) {
        for (int row = 0; row < rows[group].size(); ++row) {
            Set(group, row, rows[group][row].ToLimit());
        }
    }
}

void LimitBlock::ClearMasks() {
    for (const LimitRun& run : m_layout.runs) {
        for (const int offset : {run.noMinOffset, run.noMaxOffset, run.enableOffset}) {
            std::fill_n(&m_area[offset], run.maskBytes, 0);
        }
    }
}

void LimitBlock::DisableFirstRun(int group) {
    if (const LimitRun* run = FindRun(group, 0)) {
        std::fill_n(&m_area[run->noMinOffset], run->maskBytes, UINT8_MAX);
        std::fill_n(&m_area[run->noMaxOffset], run->maskBytes, UINT8_MAX);
        std::fill_n(&m_area[run->enableOffset], run->maskBytes, 0);
    }
}

bool LimitBlock::HasOwnRows(int group, int row) const {
    const LimitRun* run = FindRun(group, row);
    return run == nullptr || HasOwnRows(*run);
}

void LimitBlock::EnsureOwnRows(int group, int row) {
    const LimitRun* run = FindRun(group, row);
    if (run == nullptr || HasOwnRows(*run)) {
        return;
    }
    std::vector<EvLimit> fallback;
    for (int own = 0; own < run->rowCount; ++own) {
        fallback.push_back(Get(group, run->fallbackRow + own));
    }
    std::memcpy(&m_area[run->tagOffset], run->tag, kTagBytes);
    for (int own = 0; own < run->rowCount; ++own) {
        Set(group, run->firstRow + own, fallback[own]);
    }
}

void LimitBlock::DropOwnRows(int group, int row) {
    if (const LimitRun* run = FindRun(group, row); run != nullptr && run->tag != nullptr) {
        std::fill_n(&m_area[run->tagOffset], kTagBytes, 0);
    }
}

bool LimitBlock::HasOwnRows(const LimitRun& run) const {
    return run.tag == nullptr || std::memcmp(&m_area[run.tagOffset], run.tag, kTagBytes) == 0;
}

const LimitRun* LimitBlock::FindRun(int group, int row) const {
    const auto found = std::ranges::find_if(m_layout.runs, [=](const LimitRun& run) {
        return run.group == group && row >= run.firstRow && row < run.firstRow + run.rowCount;
    });
    return found != m_layout.runs.end() ? &*found : nullptr;
}
