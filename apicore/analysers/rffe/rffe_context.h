#pragma once

#include <cstdint>

#include "common/validation/limits/rffe_limits.h"

namespace ev {

/// Bits of a word of the "MIPI RFFE" decoder.
namespace RffeItem {
inline constexpr uint32_t kSequenceStart = 1u << 30;
inline constexpr uint32_t kCommand = 1u << 25;  ///< with the command code in the low 12 bits
inline constexpr uint32_t kFrame = 1u << 20;
inline constexpr uint32_t kBusPark = 1u << 9;  ///< of a frame that ends with a bus park
inline constexpr uint32_t kCodeMask = 0xFFF;
}  // namespace RffeItem

/// The command codes of the decoder's command items.
namespace RffeCommand {
enum : uint32_t {
    ExtendedWrite = 0x001,
    ExtendedRead = 0x002,
    ExtendedWriteLong = 0x004,
    ExtendedReadLong = 0x008,
    Write = 0x010,
    Read = 0x020,
    Register0Write = 0x040,
    Unknown = 0x080,
    InterruptSummary = 0x100,
    MaskedWrite = 0x101,
    OwnershipHandover = 0x102,
    MasterWrite = 0x103,
    MasterRead = 0x104,
    ContextTransferWrite = 0x105,
    ContextTransferRead = 0x106,
};
}

/// After these the slave drives the data.
bool IsRffeReadCommand(uint32_t code);
/// The detail report's name of a command; empty for an unknown code.
const char* RffeCommandText(uint32_t code);

/// Where on the bus and in which phase of a sequence a sample lies, as bits that the items' masks allow:
/// bits 16-19 the frequency range, 21-23 the phase, 26-27 who drives SDATA, 30-31 the test point.
class RffeContext {
public:
    static constexpr uint32_t kCommandPhase = 0x80'0000;
    static constexpr uint32_t kReadPhase = 0x40'0000;
    static constexpr uint32_t kSReadPhase = 0x20'0000;
    static constexpr uint32_t kMasterDrives = 0x800'0000;
    static constexpr uint32_t kReleased = 0x400'0000;
    static constexpr uint32_t kBom = 0x8000'0000;
    static constexpr uint32_t kNonBom = 0x4000'0000;

    RffeContext(RffeFrequencyRange range, bool bom, bool sRead);

    /// Follows one decoded item.
    void Advance(uint32_t itemWord);
    uint32_t Word() const { return m_word; }

private:
    bool m_sRead;
    uint32_t m_word;
    bool m_readPending = false;
    int m_framesSinceCommand = 0;
};

}  // namespace ev
