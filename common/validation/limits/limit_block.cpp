#include "common/validation/limits/limit_block.h"

#include <algorithm>

#include <QtEndian>

namespace {

constexpr int kValueBytes = sizeof(int64_t);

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

EvLimit LimitBlock::Get(int group, int row) const {
    const LimitRun* run = FindRun(group, row);
    if (run == nullptr) {
        return {};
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

const LimitRun* LimitBlock::FindRun(int group, int row) const {
    const auto found = std::ranges::find_if(m_layout.runs, [=](const LimitRun& run) {
        return run.group == group && row >= run.firstRow && row < run.firstRow + run.rowCount;
    });
    return found != m_layout.runs.end() ? &*found : nullptr;
}
