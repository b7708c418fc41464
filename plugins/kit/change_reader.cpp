#include "plugins/kit/change_reader.h"

#include <algorithm>
#include <bit>

namespace kit {
namespace {

constexpr int64_t kProgressSteps = 100;
constexpr size_t kFewestAhead = 16;
constexpr size_t kMostAhead = 1024;

}  // namespace

ChangeReader::ChangeReader(_PLUGINCFG& context, int inputCount, SampleRange range, int progressShare, KeptWalk* kept)
    : m_context(context),
      m_live(context.liveUserData != nullptr),
      m_range{std::max(range.start, context.firstSample),
              std::min(range.end, context.lastSample != 0 ? context.lastSample : context.positions[0])},
      m_progressShare(progressShare),
      m_position(m_range.start),
      m_readAhead(kFewestAhead) {
    if (kept && !m_live) {
        m_kept = kept;
        m_follows = kept->whole && kept->context == &context && kept->inputCount == inputCount &&
                    kept->range.start == m_range.start && kept->range.end == m_range.end && !kept->steps.empty();
        if (m_follows) {
            m_levels = kept->steps.front().levels;
            m_step = kept->steps.data() + 1;
            m_stepsEnd = kept->steps.data() + kept->steps.size();
            return;
        }
        *kept = {.context = &context, .inputCount = inputCount, .range = m_range};
        // The host's count of entries bounds the steps.
        constexpr int64_t kMostReserved = int64_t{1} << 16;
        const auto reserved = size_t(std::clamp<int64_t>(context.itemCount + 1, 1, kMostReserved));
        kept->steps.reserve(reserved);
    }
    std::array<std::array<uint32_t, 8>, kOvSampleBytes> bitLevels{};  // by byte and bit of the record
    for (int input = 0; input < std::clamp(inputCount, 0, kMostInputs); ++input) {
        const auto channel = uint32_t(context.channelMap[input]);
        if (channel < 8 * kOvSampleBytes)
            bitLevels[channel / 8][channel % 8] |= 1u << input;
    }
    for (size_t byte = 0; byte < bitLevels.size(); ++byte) {
        if (std::ranges::all_of(bitLevels[byte], [](uint32_t levels) { return levels == 0; }))
            continue;
        ByteLevels& each = m_bytes.emplace_back(ByteLevels{byte, {}});
        // A value's levels are those of its lowest bit and of the value without it.
        for (size_t value = 1; value < each.levels.size(); ++value)
            each.levels[value] = each.levels[value & (value - 1)] | bitLevels[byte][size_t(std::countr_zero(value))];
    }
    const bool readable = context.liveUserData ? context.liveSampleAccess != nullptr : context.sampleAccess != nullptr;
    if (readable && m_range.start <= m_range.end)
        m_levels = Read(m_position);
    m_readPosition = m_position;
    m_readLevels = m_levels;
    if (m_kept) {
        m_kept->steps.push_back({m_position, m_levels});
    }
}

bool ChangeReader::ReadAhead() {
    if (m_follows)
        return false;
    std::vector<Step>& steps = m_kept ? m_kept->steps : m_ahead;
    if (!m_kept)
        steps.clear();
    const size_t given = steps.size();
    if (m_live) {
        ReadChanges(
            steps, 1,
            [this](int64_t position, uint8_t* sample) {
                return m_context.liveSampleAccess(m_context.liveUserData, position, sample);
            },
            [this](const uint8_t* sample) { return LevelsOf(sample); });
    } else if (m_bytes.size() == 1) {
        // Decoders whose inputs all lie in one byte of the record, as most do.
        const size_t byte = m_bytes.front().byte;
        const uint32_t* const levels = m_bytes.front().levels.data();
        ReadChanges(steps, m_readAhead, m_context.sampleAccess,
                    [byte, levels](const uint8_t* sample) { return levels[sample[byte]]; });
    } else {
        ReadChanges(steps, m_readAhead, m_context.sampleAccess,
                    [this](const uint8_t* sample) { return LevelsOf(sample); });
    }
    m_readAhead = std::min(2 * m_readAhead, kMostAhead);
    if (steps.size() == given) {
        m_position = m_readPosition;
        m_levels = m_readLevels;
        m_step = m_stepsEnd = nullptr;
        if (m_kept)
            m_kept->whole = !Stopped();
        return false;
    }
    m_step = steps.data() + given;
    m_stepsEnd = steps.data() + steps.size();
    return true;
}

// The walk's state is held in locals across the host's calls, which could otherwise write to the reader.
template <typename Access, typename ToLevels>
void ChangeReader::ReadChanges(std::vector<Step>& steps, size_t most, Access access, ToLevels levelsOf) {
    const _PLUGINCFG& context = m_context;
    const int64_t end = m_range.end;
    int64_t next = m_next;
    int64_t position = m_readPosition;
    uint32_t levels = m_readLevels;
    int stalls = m_stalls;
    if (next >= 0 && next < end) {
        uint32_t before = levels;
        size_t read = 0;
        while (!StopRequested(context) && next <= end) {
            position = next;
            std::array<uint8_t, kOvSampleBytes> sample{};
            next = access(position, sample.data());
            // A live host answers with the position asked for while it has nothing newer; it gets one more try.
            if (next < 0 || next > position) [[likely]] {
                stalls = 0;
            } else {
                next = position + stalls;
                stalls ^= 1;
            }
            levels = levelsOf(sample.data());
            // The closing entry is a step even if nothing changes there. An entry at the range's end is read only
            // while the walk passes entries that change nothing.
            if (levels != before || next < 0) {
                steps.push_back({position, levels});
                before = levels;
                if (++read == most || next < 0 || next >= end)
                    break;
            }
        }
    }
    m_next = next;
    m_readPosition = position;
    m_readLevels = levels;
    m_stalls = stalls;
}

uint32_t ChangeReader::Read(int64_t position) {
    std::array<uint8_t, kOvSampleBytes> sample{};
    m_next = m_live ? m_context.liveSampleAccess(m_context.liveUserData, position, sample.data())
                    : m_context.sampleAccess(position, sample.data());
    // A stalled live host gets one more try, as in a walk.
    if (m_next < 0 || m_next > position) {
        m_stalls = 0;
    } else {
        m_next = position + m_stalls;
        m_stalls ^= 1;
    }
    return LevelsOf(sample.data());
}

uint32_t ChangeReader::LevelsOf(const uint8_t* sample) const {
    uint32_t levels = 0;
    for (const ByteLevels& each : m_bytes)
        levels |= each.levels[sample[each.byte]];
    return levels;
}

void ChangeReader::ShowProgress() {
    m_nextProgressAt = ShowWalkProgress(m_context, m_range, m_position, m_progressShare);
}

int64_t ShowWalkProgress(_PLUGINCFG& context, SampleRange range, int64_t position, int share) {
    const int64_t length = range.end - range.start;
    const auto progress = int32_t(double(position - range.start) * share / double(length));
    // Only a number to show: it orders nothing else.
    const std::atomic_ref shown{context.progress};
    if (progress > shown.load(std::memory_order_relaxed))
        shown.store(progress, std::memory_order_relaxed);
    // A bar moves by whole per cents; finer steps would not be seen, and each costs every decode of a short frame.
    return position + std::max<int64_t>(1, length / kProgressSteps);
}

}  // namespace kit
