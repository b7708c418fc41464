#pragma once

#include <cstdint>
#include <vector>

#include "apicore/analysers/common/decoder_runner.h"

namespace ev {

/// The kinds of the "MIPI SPMI" decoder's items, in the upper 16 bits of a word; the value is in the lower 16.
namespace SpmiKind {
enum : uint32_t {
    SequenceStart = 0,
    Segment = 5,  ///< starts a part of a sequence with its own slave address
    Command = 6,  ///< bit 7 of the value: a command without a register address
    Parity = 12,
    BusPark = 13,
    SlaveAddress = 20,
    RegisterByte = 21,
    Idle = 23,
    Acknowledge = 24,
};
}

constexpr uint32_t SpmiKindOf(uint32_t word) {
    return word >> 16;
}
constexpr uint32_t SpmiValueOf(uint32_t word) {
    return word & 0xFFFF;
}

/// The phase that an item's kind stands for, as a bit that definitions allow.
namespace SpmiPhase {
enum : uint32_t { Idle = 1, Parity = 2, Bits = 4, Handover = 32 };
}
uint32_t SpmiPhaseOf(uint32_t word);

struct SpmiAddressFilter {
    enum class Type : uint8_t { SlaveAddress, RegisterAddress };

    Type type = Type::SlaveAddress;
    uint16_t value = 0;
};

/// Whether each item lies in a part of a sequence that the filter lets through; all are without a filter.
std::vector<bool> ShownItems(const std::vector<uint32_t>& words, const std::optional<SpmiAddressFilter>& filter);
/// The same of the items of one sequence: from its start, at `begin`, to the next start or the end.
struct SequenceShown {
    size_t end;               ///< the next start, or the items' count
    std::vector<bool> shown;  ///< from `begin` to `end`
};
SequenceShown ShownInSequence(const std::vector<uint32_t>& words, size_t begin, const SpmiAddressFilter& filter);

}  // namespace ev
