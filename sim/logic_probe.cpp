#include "sim/logic_probe.h"

#include <algorithm>

namespace sim {
namespace {

constexpr int kRead = 0;
constexpr int kWrite = 1;

constexpr int kMemoryAddress = 0x50;
constexpr int kConverterAddress = 16;
constexpr int kConverterParameter = 32;
constexpr uint8_t kSetLowerHalf = 0x31;
constexpr uint8_t kSetUpperHalf = 0x30;

/// Well off the nominal converter, so that a host which ignores the record gets wrong thresholds.
struct Memory {
    char modelText[64] = {};
    float offsetCodes[4] = {27000, 27900};
    float codesPerMv[4] = {0.75F, 0.82F};
    uint8_t valid = 0xAA;
    uint8_t unused[31] = {};
};

}  // namespace

bool LogicProbe::Transfer(const QString& modelText, std::span<uint8_t> bytes, int address, int parameter, int mode) {
    if (modelText.isEmpty()) {
        return false;
    }
    Memory memory;
    if (address == kMemoryAddress && mode == kRead && parameter >= 0 && parameter + bytes.size() <= sizeof memory) {
        qstrncpy(memory.modelText, modelText.toLatin1().constData(), sizeof memory.modelText);
        std::copy_n(reinterpret_cast<const uint8_t*>(&memory) + parameter, bytes.size(), bytes.begin());
        return true;
    }
    if (address == kConverterAddress && parameter == kConverterParameter && mode == kWrite && bytes.size() == 3 &&
        (bytes[0] == kSetLowerHalf || bytes[0] == kSetUpperHalf)) {
        const int half = bytes[0] == kSetUpperHalf;
        thresholdVolts[half] = ((bytes[1] << 8 | bytes[2]) - memory.offsetCodes[half]) / memory.codesPerMv[half] / 1000;
        return true;
    }
    return false;
}

}  // namespace sim
