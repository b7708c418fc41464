#pragma once

#include <optional>
#include <span>

#include "sim/sample_formats.h"
#include "sim/scenario.h"

namespace sim {

/// The memory-test images. They take 1024-byte blocks as commands, each naming its number, and answer a status request
/// with 32-byte records: the tag 0x8626, then in byte 10 the test state (2 when the quality test is done), in byte 11
/// its error, in byte 14 whether the size is measured and in byte 15 whether the memory interface is calibrated.
class MemoryTester {
public:
    static constexpr size_t kCommandBytes = 1024;

    /// The number of a command block, 1 to 6; nothing for other bytes.
    static std::optional<int> CommandNumber(std::span<const uint8_t> block);

    /// A test image has just been loaded.
    void Load(bool overclocked, const UnitSpec& spec);
    /// Returns the answer when the command was a status request.
    std::optional<Bytes> Command(int number, const UnitSpec& spec);

private:
    Bytes Records();

    bool m_overclocked = false;
    bool m_calibrated = false;
    bool m_sizeReady = false;
    bool m_testRunning = false;
    bool m_testDone = false;
    bool m_testFailed = false;
};

}  // namespace sim
