#include "apicore/analysers/rffe/rffe_context.h"

#include <algorithm>
#include <utility>

namespace ev {
namespace {

constexpr uint32_t kRangeBits[kRffeFrequencyRanges] = {0x8'0000, 0x4'0000, 0x2'0000, 0x1'0000};

// What each step keeps of the word.
constexpr uint32_t kKeptBySequenceStart = 0xCC8F'0000;
constexpr uint32_t kKeptByBusPark = 0xC4EF'0000;
constexpr uint32_t kKeptByReadData = 0xCC0F'0000;

constexpr struct {
    uint32_t code;
    const char* text;
} kCommandTexts[] = {
    {RffeCommand::ExtendedWrite, "Ext. Reg. Wr"},
    {RffeCommand::ExtendedRead, "Ext. Reg. Rd"},
    {RffeCommand::ExtendedWriteLong, "Ext. Reg. Wr Long"},
    {RffeCommand::ExtendedReadLong, "Ext. Reg. Rd Long"},
    {RffeCommand::Write, "Reg. Wr"},
    {RffeCommand::Read, "Reg. Rd"},
    {RffeCommand::Register0Write, "Reg. 0 Wr"},
    {RffeCommand::Unknown, "Unknown"},
    {RffeCommand::InterruptSummary, "Int. Summary & Ident."},
    {RffeCommand::MaskedWrite, "Reg. Mask Wr"},
    {RffeCommand::OwnershipHandover, "Master Own. Handover"},
    {RffeCommand::MasterWrite, "Master Wr"},
    {RffeCommand::MasterRead, "Master Rd"},
    {RffeCommand::ContextTransferWrite, "Master Cont. XEFR Wr"},
    {RffeCommand::ContextTransferRead, "Master Cont. XEFR Rd"},
};

}  // namespace

bool IsRffeReadCommand(uint32_t code) {
    using namespace RffeCommand;
    constexpr uint32_t kReads[] = {ContextTransferRead, MasterRead,  OwnershipHandover, InterruptSummary, Read,
                                   ExtendedReadLong,    ExtendedRead};
    return std::ranges::find(kReads, code) != std::end(kReads);
}

const char* RffeCommandText(uint32_t code) {
    const auto found = std::ranges::find(kCommandTexts, code, [](const auto& row) { return row.code; });
    return found != std::end(kCommandTexts) ? found->text : "";
}

RffeContext::RffeContext(RffeFrequencyRange range, bool bom, bool sRead)
    : m_sRead(sRead),
      m_word(kRangeBits[std::min(static_cast<int>(range), kRffeFrequencyRanges - 1)] | (bom ? kBom : kNonBom) |
             kReleased | kCommandPhase) {}

void RffeContext::Advance(uint32_t itemWord) {
    using namespace RffeItem;
    if ((itemWord & kSequenceStart) != 0) {
        m_word = (m_word & kKeptBySequenceStart) | kMasterDrives | kCommandPhase;
    } else if ((itemWord & kCommand) != 0) {
        m_readPending = m_readPending || IsRffeReadCommand(itemWord & kCodeMask);
        m_framesSinceCommand = 0;
    } else if ((itemWord & kFrame) != 0) {
        if ((itemWord & kBusPark) != 0) {
            m_word = (m_word & kKeptByBusPark) | kReleased;
        }
        if (m_framesSinceCommand++ == 0 && std::exchange(m_readPending, false)) {
            m_word = (m_word & kKeptByReadData) | (m_sRead ? kSReadPhase : kReadPhase);
        }
    }
}

}  // namespace ev
