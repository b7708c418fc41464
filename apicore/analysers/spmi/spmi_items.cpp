#include "apicore/analysers/spmi/spmi_items.h"

#include <algorithm>

namespace ev {
namespace {

constexpr uint32_t kNoAddressCommand = 0x80;

struct Segment {
    size_t begin;
    size_t end;
};

bool Matches(const std::vector<uint32_t>& words, Segment segment, const SpmiAddressFilter& filter) {
    std::optional<uint32_t> slave;
    bool commandSeen = false;
    bool withoutAddress = false;
    uint32_t address = 0;
    int addressBytes = 0;
    for (size_t item = segment.begin; item < segment.end; ++item) {
        const uint32_t value = SpmiValueOf(words[item]);
        switch (SpmiKindOf(words[item])) {
        case SpmiKind::SlaveAddress: slave = slave.value_or(value & 0xF); break;
        case SpmiKind::Command:
            commandSeen = true;
            withoutAddress = (value & kNoAddressCommand) != 0;
            break;
        case SpmiKind::RegisterByte:
            address = (address << 8 | (value & 0xFF)) & 0xFFFF;
            ++addressBytes;
            break;
        default: break;
        }
    }
    if (filter.type == SpmiAddressFilter::Type::SlaveAddress) {
        return commandSeen && slave && *slave == (filter.value & 0xFu);
    }
    return commandSeen && ((addressBytes > 0 && address == filter.value) ||
                           (addressBytes == 0 && withoutAddress && filter.value == 0));
}

}  // namespace

uint32_t SpmiPhaseOf(uint32_t word) {
    switch (SpmiKindOf(word)) {
    case SpmiKind::Idle: return SpmiPhase::Idle;
    case SpmiKind::Parity: return SpmiPhase::Parity;
    case SpmiKind::BusPark:
    case SpmiKind::Acknowledge: return SpmiPhase::Handover;
    default: return SpmiPhase::Bits;
    }
}

std::vector<bool> ShownItems(const std::vector<uint32_t>& words, const std::optional<SpmiAddressFilter>& filter) {
    std::vector<bool> shown(words.size(), !filter.has_value());
    if (!filter) {
        return shown;
    }
    for (size_t begin = 0; begin < words.size(); ++begin) {
        if (SpmiKindOf(words[begin]) != SpmiKind::SequenceStart) {
            continue;
        }
        const SequenceShown sequence = ShownInSequence(words, begin, *filter);
        std::copy(sequence.shown.begin(), sequence.shown.end(), shown.begin() + static_cast<ptrdiff_t>(begin));
        begin = sequence.end - 1;
    }
    return shown;
}

SequenceShown ShownInSequence(const std::vector<uint32_t>& words, size_t begin, const SpmiAddressFilter& filter) {
    const auto isStart = [&](size_t item) { return SpmiKindOf(words[item]) == SpmiKind::SequenceStart; };
    size_t end = begin + 1;
    while (end < words.size() && !isStart(end)) {
        ++end;
    }
    std::vector<size_t> starts;
    for (size_t item = begin; item < end; ++item) {
        if (SpmiKindOf(words[item]) == SpmiKind::Segment) {
            starts.push_back(item);
        }
    }
    const bool segmented = !starts.empty();
    if (!segmented) {
        starts.push_back(begin);
    }
    SequenceShown sequence{.end = end, .shown = std::vector<bool>(end - begin, false)};
    const auto at = [&](size_t item) { return sequence.shown.begin() + static_cast<ptrdiff_t>(item - begin); };
    for (size_t segment = 0; segment < starts.size(); ++segment) {
        const Segment part{starts[segment], segment + 1 < starts.size() ? starts[segment + 1] : end};
        const bool match = Matches(words, part, filter);
        std::fill(at(part.begin), at(part.end), match);
        if (segment == 0 && segmented && match) {
            std::fill(at(begin), at(part.begin), true);
        }
    }
    return sequence;
}

}  // namespace ev
