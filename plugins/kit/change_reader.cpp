#include "plugins/kit/change_reader.h"

#include <algorithm>
#include <bit>

namespace kit {
namespace {

constexpr int64_t kProgressSteps = 100;
constexpr size_t kFewestAhead = 16;
constexpr size_t kMostAhead = 1024;

/// Seven bits a byte, the lowest first; the top bit of a byte tells that another follows.
uint8_t* PutNumber(uint8_t* out, uint64_t number) {
    while (number >= 0x80) {
        *out++ = uint8_t(number | 0x80);
        number >>= 7;
    }
    *out++ = uint8_t(number);
    return out;
}

uint64_t GetNumber(const uint8_t*& in) {
    uint64_t number = *in & 0x7F;
    for (int shift = 7; *in++ & 0x80; shift += 7)
        number |= uint64_t(*in & 0x7F) << shift;
    return number;
}

}  // namespace

void KeptWalk::Begin(const _PLUGINCFG& context, int inputCount, SampleRange range, Step first) {
    whole = false;
    m_context = &context;
    m_inputCount = std::clamp(inputCount, 0, ChangeReader::kMostInputs);
    m_range = range;
    m_codeBits = std::bit_width(unsigned(m_inputCount + 1));
    m_first = m_last = first;
    m_held.clear();
    // The host's count of entries bounds the steps.
    m_held.reserve(size_t(std::clamp<int64_t>(context.itemCount + 1, 1, int64_t{kHeldSteps})));
    m_chunks.clear();
    m_count = 0;
    Rewind();
}

void KeptWalk::Append(std::span<const Step> steps) {
    m_count += std::ssize(steps);
    if (!steps.empty() && m_held.size() < kHeldSteps) {
        const size_t taken = std::min(steps.size(), kHeldSteps - m_held.size());
        m_held.insert(m_held.end(), steps.begin(), steps.begin() + ptrdiff_t(taken));
        m_last = m_held.back();
        steps = steps.subspan(taken);
    }
    const auto levelsFollow = uint64_t(m_inputCount);
    const uint64_t positionFollows = levelsFollow + 1;
    for (const Step& step : steps) {
        if (m_chunks.empty() || m_chunks.back().size + kMostStepBytes > m_chunks.back().capacity) {
            // A short wave takes a small chunk.
            const size_t capacity =
                m_chunks.empty() ? kFirstChunkBytes : std::min(2 * m_chunks.back().capacity, kChunkBytes);
            m_chunks.push_back({std::unique_ptr<uint8_t[]>(new uint8_t[capacity]), 0, capacity});
        }
        Chunk& chunk = m_chunks.back();
        uint8_t* out = chunk.bytes.get() + chunk.size;
        // A long step, or one back, which no walk makes, is kept in full.
        const auto samples = uint64_t(step.position - m_last.position);
        const uint32_t changed = step.levels ^ m_last.levels;
        if (samples >> (63 - m_codeBits) != 0) {
            out = PutNumber(out, positionFollows);
            out = PutNumber(out, uint64_t(step.position));
            out = PutNumber(out, step.levels);
        } else if (std::has_single_bit(changed) && std::countr_zero(changed) < m_inputCount) {
            out = PutNumber(out, samples << m_codeBits | uint64_t(std::countr_zero(changed)));
        } else {
            out = PutNumber(out, samples << m_codeBits | levelsFollow);
            out = PutNumber(out, step.levels);
        }
        chunk.size = size_t(out - chunk.bytes.get());
        m_last = step;
    }
}

void KeptWalk::Rewind() {
    m_readChunk = 0;
    m_readByte = 0;
    m_read = m_held.empty() ? m_first : m_held.back();
}

void KeptWalk::Next(std::vector<Step>& steps, size_t most) {
    steps.clear();
    const auto inputs = uint64_t(m_inputCount);
    const uint64_t mask = (uint64_t{1} << m_codeBits) - 1;
    Step read = m_read;
    while (steps.size() < most && m_readChunk < m_chunks.size()) {
        const Chunk& chunk = m_chunks[m_readChunk];
        const uint8_t* in = chunk.bytes.get() + m_readByte;
        const uint8_t* const end = chunk.bytes.get() + chunk.size;
        for (; in < end && steps.size() < most;) {
            const uint64_t number = GetNumber(in);
            const uint64_t code = number & mask;
            if (code < inputs) {
                read.position += int64_t(number >> m_codeBits);
                read.levels ^= 1u << code;
            } else if (code == inputs) {
                read.position += int64_t(number >> m_codeBits);
                read.levels = uint32_t(GetNumber(in));
            } else {
                read.position = int64_t(GetNumber(in));
                read.levels = uint32_t(GetNumber(in));
            }
            steps.push_back(read);
        }
        m_readByte = size_t(in - chunk.bytes.get());
        if (in == end) {
            ++m_readChunk;
            m_readByte = 0;
        }
    }
    m_read = read;
}

size_t KeptWalk::Bytes() const {
    size_t bytes = m_held.capacity() * sizeof(Step);
    for (const Chunk& chunk : m_chunks)
        bytes += chunk.capacity;
    return bytes;
}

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
        m_follows = kept->Follows(context, inputCount, m_range);
        if (m_follows) {
            m_levels = kept->First().levels;
            kept->Rewind();
            return;
        }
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
    if (m_kept)
        m_kept->Begin(context, inputCount, m_range, {m_position, m_levels});
}

bool ChangeReader::ReadAhead() {
    if (m_follows) {
        if (const std::span<const Step> held = m_kept->Held(); !m_followedHeld && !held.empty()) {
            m_followedHeld = true;
            m_step = held.data();
            m_stepsEnd = held.data() + held.size();
            return true;
        }
        m_kept->Next(m_ahead, kMostAhead);
        m_step = m_ahead.data();
        m_stepsEnd = m_ahead.data() + m_ahead.size();
        return !m_ahead.empty();
    }
    m_ahead.clear();
    if (m_live) {
        ReadChanges(
            m_ahead, 1,
            [this](int64_t position, uint8_t* sample) {
                return m_context.liveSampleAccess(m_context.liveUserData, position, sample);
            },
            [this](const uint8_t* sample) { return LevelsOf(sample); });
    } else if (m_bytes.size() == 1) {
        // Decoders whose inputs all lie in one byte of the record, as most do.
        const size_t byte = m_bytes.front().byte;
        const uint32_t* const levels = m_bytes.front().levels.data();
        ReadChanges(m_ahead, m_readAhead, m_context.sampleAccess,
                    [byte, levels](const uint8_t* sample) { return levels[sample[byte]]; });
    } else {
        ReadChanges(m_ahead, m_readAhead, m_context.sampleAccess,
                    [this](const uint8_t* sample) { return LevelsOf(sample); });
    }
    m_readAhead = std::min(2 * m_readAhead, kMostAhead);
    if (m_ahead.empty()) {
        m_position = m_readPosition;
        m_levels = m_readLevels;
        m_step = m_stepsEnd = nullptr;
        if (m_kept)
            m_kept->whole = !Stopped();
        return false;
    }
    if (m_kept)
        m_kept->Append(m_ahead);
    m_step = m_ahead.data();
    m_stepsEnd = m_ahead.data() + m_ahead.size();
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
