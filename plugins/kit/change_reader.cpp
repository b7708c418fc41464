#include "plugins/kit/change_reader.h"

#include <algorithm>
#include <bit>

namespace kit {
namespace {

constexpr int64_t kProgressSteps = 100;

}  // namespace

ChangeReader::ChangeReader(_PLUGINCFG& context, int inputCount, SampleRange range, int progressShare, KeptWalk* kept)
    : m_context(context),
      m_live(context.liveUserData != nullptr),
      m_range{std::max(range.start, context.firstSample),
              std::min(range.end, context.lastSample != 0 ? context.lastSample : context.positions[0])},
      m_progressShare(progressShare),
      m_position(m_range.start) {
    if (kept && !m_live) {
        m_kept = kept;
        m_follows = kept->whole && kept->context == &context && kept->inputCount == inputCount &&
                    kept->range.start == m_range.start && kept->range.end == m_range.end && !kept->steps.empty();
        if (m_follows) {
            m_levels = kept->steps.front().levels;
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
    if (m_kept) {
        m_kept->steps.push_back({m_position, m_levels});
    }
}

bool ChangeReader::Next() {
    return m_kept ? NextKept() : Step();
}

// Apart from the plain walk, so that its steps keep no more of the reader in registers than they need.
[[gnu::noinline]] bool ChangeReader::NextKept() {
    if (m_follows) {
        if (m_keptStep + 1 >= m_kept->steps.size() || Stopped())
            return false;
        ++m_keptStep;
        const KeptWalk::Step& step = m_kept->steps[m_keptStep];
        m_position = step.position;
        m_levels = step.levels;
        if (m_position >= m_nextProgressAt)
            ShowProgress();
        return true;
    }
    const bool stepped = Step();
    if (stepped) {
        m_kept->steps.push_back({m_position, m_levels});
    } else {
        m_kept->whole = !Stopped();
    }
    return stepped;
}

bool ChangeReader::Step() {
    if (m_next < 0 || m_next >= m_range.end)
        return false;
    const uint32_t before = m_levels;
    do {
        if (Stopped() || m_next > m_range.end)
            return false;
        m_position = m_next;
        m_levels = Read(m_position);
    } while (m_levels == before && m_next >= 0);

    if (m_position >= m_nextProgressAt)
        ShowProgress();
    return true;
}

uint32_t ChangeReader::Read(int64_t position) {
    uint8_t sample[kOvSampleBytes] = {};
    m_next = m_live ? m_context.liveSampleAccess(m_context.liveUserData, position, sample)
                    : m_context.sampleAccess(position, sample);
    // A live host answers with the position asked for while it has nothing newer; it gets one more try.
    if (m_next < 0 || m_next > position) {
        m_stalls = 0;
    } else {
        m_next = position + m_stalls;
        m_stalls ^= 1;
    }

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
