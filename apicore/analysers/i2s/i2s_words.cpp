#include "apicore/analysers/i2s/i2s_words.h"

#include "common/decode/buses/i2s_decoder.h"

namespace ev {
namespace {

int SlotOf(uint32_t code) {
    return static_cast<int>(code >> i2s::kSlotShift & i2s::kSlotMask);
}

}  // namespace

std::vector<I2sEntry> ReadI2sEntries(const BusItems& items, bool wideWords) {
    const std::vector<uint32_t>& codes = items.codes;
    std::vector<I2sEntry> entries(codes.size());
    for (size_t index = 0; index < codes.size(); ++index) {
        const uint32_t code = codes[index];
        if ((code & i2s::kIdle) != 0) {
            continue;
        }
        if (!wideWords) {
            entries[index] = {I2sEntry::Kind::Word, (code & i2s::kRightChannel) == 0, code & i2s::kNarrowValueMask,
                              SlotOf(code)};
            continue;
        }
        if (index + 2 >= codes.size()) {
            break;
        }
        entries[index] = {I2sEntry::Kind::Word, (codes[index + 1] & i2s::kRightChannel) == 0, codes[index + 2],
                          SlotOf(code)};
        entries[++index].kind = I2sEntry::Kind::Continuation;
        entries[++index].kind = I2sEntry::Kind::Continuation;
    }
    return entries;
}

}  // namespace ev
