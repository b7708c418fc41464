#include "apicore/analysers/i2s/i2s_words.h"

namespace ev {
namespace {

constexpr uint32_t kIdleBit = 1u << 30;
constexpr uint32_t kRightBit = 1u << 16;
constexpr uint32_t kNarrowValueMask = 0xFFFF;
constexpr int kSlotShift = 17;
constexpr uint32_t kSlotMask = 0x7FF;

int SlotOf(uint32_t code) {
    return static_cast<int>(code >> kSlotShift & kSlotMask);
}

}  // namespace

std::vector<I2sEntry> ReadI2sEntries(const BusItems& items, bool wideWords) {
    const std::vector<uint32_t>& codes = items.codes;
    std::vector<I2sEntry> entries(codes.size());
    for (size_t index = 0; index < codes.size(); ++index) {
        const uint32_t code = codes[index];
        if ((code & kIdleBit) != 0) {
            continue;
        }
        if (!wideWords) {
            entries[index] = {I2sEntry::Kind::Word, (code & kRightBit) == 0, code & kNarrowValueMask, SlotOf(code)};
            continue;
        }
        if (index + 2 >= codes.size()) {
            break;
        }
        entries[index] = {I2sEntry::Kind::Word, (codes[index + 1] & kRightBit) == 0, codes[index + 2], SlotOf(code)};
        entries[++index].kind = I2sEntry::Kind::Continuation;
        entries[++index].kind = I2sEntry::Kind::Continuation;
    }
    return entries;
}

}  // namespace ev
