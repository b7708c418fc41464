#include "plugins/i3c/i3c_bus.h"

#include <bit>
#include <utility>

#include "plugins/kit/change_reader.h"

namespace i3c {
namespace {

constexpr uint8_t kBroadcastAddress = 0x7E;
constexpr uint8_t kHotJoinAddress = 0x02;
constexpr uint8_t kEnterDynamicAddressing = 0x07;
constexpr uint8_t kEnterHdrFirst = 0x20;
constexpr uint8_t kEnterHdrLast = 0x27;
constexpr uint8_t kFirstDirectCommand = 0x80;

constexpr int kAddressBits = 7;
constexpr int kByteBits = 8;
constexpr int kEntdaaIdBytes = 8;  ///< the provisional ID, BCR and DCR

// An HDR-DDR word: two preamble bits, sixteen payload bits and two parity bits. A CRC word has its preamble, a
// four-bit token and a five-bit CRC.
constexpr int kDdrWordBits = 20;
constexpr int kDdrCrcBits = 11;
constexpr uint32_t kDdrCrcPreamble = 0b01;
constexpr int kDdrReadBit = 15;
// SDA moving twice while SCL holds is a restart pattern, four falls are the exit pattern.
constexpr int kRestartToggles = 2;
constexpr int kExitFalls = 4;

// Ternary words: twelve symbols of three values hold the 18 bits of a word.
constexpr int kTernarySymbols = 12;
constexpr uint32_t kTernaryWordLimit = 1u << 18;
constexpr int kPatternSymbols = 4;         ///< symbols 1 at a word's start that no word has
constexpr int64_t kSymbolSkewPs = 12'800;  ///< the two lines of one symbol move within this
enum LineMask : unsigned { kSclLine = 1, kSdaLine = 2, kBothLines = 3 };

// HDR-BT: a header of four bytes, whose last counts the data bytes, then the data and a CRC of two bytes.
constexpr int kBulkHeaderBytes = 4;
constexpr int kBulkLengthByte = 3;
constexpr int kBulkCrcBytes = 2;
constexpr uint32_t kBulkReadBit = 0x80;

// Both lines high for this long is the bus available condition, on which a controller may start a transfer; within
// one, at the bus's rates, they stand so for less.
constexpr int64_t kBusAvailablePs = 1'000'000;
constexpr int64_t kPsPerSecond = 1'000'000'000'000;

/// Samples that last at least this long.
int64_t SamplesOf(const _PLUGINCFG& context, int64_t ps) {
    const auto rate = static_cast<int64_t>(context.sampleRate);
    return std::max<int64_t>(1, (rate * ps + kPsPerSecond - 1) / kPsPerSecond);
}

enum class Phase {
    Ignore,
    Address,
    ReadWrite,
    Ack,
    Command,
    CommandT,
    Data,
    DataT,
    LegacyData,
    LegacyAck,
    EntdaaId,
    DynamicAddress,
    DynamicAck,
};

enum class Hdr { None, Ddr, Ternary, Bulk, Other };

class Bus {
public:
    Bus(const _PLUGINCFG& context, kit::ItemList& lane)
        : m_context(context),
          m_lane(lane),
          m_states(context.optionFlags == kStateWords),
          m_symbolSkew(std::max<int64_t>(1, static_cast<int64_t>(context.sampleRate) * kSymbolSkewPs / kPsPerSecond)),
          m_busAvailable(SamplesOf(context, kBusAvailablePs)) {}

    /// A frame that opens with both lines high is taken to open on a free bus, as long as the first thing that moves
    /// is SDA's fall for a START.
    void Begin(bool scl, bool sda) {
        Condition(0, kIdle);
        m_openingIdle = scl && sda;
        m_bothHighSince = m_openingIdle ? 0 : -1;
    }
    void End(int64_t position) { Condition(std::max(position, m_lastPosition), kIdle); }

    void OnChange(int64_t position, bool sclMoved, bool sdaMoved, bool scl, bool sda) {
        if (!m_known && !LearnIdle(position, sclMoved, sdaMoved, scl, sda)) {
            return;
        }
        if (m_hdr != Hdr::None) {
            return OnHdrChange(position, sclMoved, sdaMoved, scl, sda);
        }
        // When both lines move in one sample, SDA is taken to have moved while SCL was low.
        if (sclMoved && scl) {
            m_rise = position;
            m_fallBeforeRise = m_fall;
            m_bitPending = true;
            m_pendingBit = sda;
        } else if (sclMoved) {
            if (m_bitPending) {
                m_bitPending = false;
                OnBit(m_pendingBit, m_fallBeforeRise);
            }
            m_fall = position;
        } else if (sdaMoved && scl) {
            m_bitPending = false;
            sda ? OnStop(position) : OnStart(position);
        }
    }

private:
    /// A frame that opens within a transfer shows neither its mode nor its place in it: a fall of SDA while SCL is
    /// high may be a repeated START, or data of an HDR mode, and the bits after it are not known to be a header. The
    /// bus is known again once it has been available; the SDA fall after that is a START. The START of a frame that
    /// opens on a free bus is one only if SCL falls next, and not SDA rises again as in a pattern of HDR. True when
    /// this change is taken as it comes, the START or what follows it.
    bool LearnIdle(int64_t position, bool sclMoved, bool sdaMoved, bool scl, bool sda) {
        if (m_openingStart >= 0) {
            const int64_t start = std::exchange(m_openingStart, -1);
            if (sclMoved && !scl) {
                m_known = true;
                OnStart(start);
                return true;
            }
        }
        const bool startFall = sdaMoved && !sclMoved && scl && !sda;
        const int64_t free = m_bothHighSince >= 0 ? position - m_bothHighSince : -1;
        if (startFall && m_openingIdle) {
            m_openingStart = position;
            m_openingIdle = false;
            return false;
        }
        if (startFall && free >= m_busAvailable) {
            m_known = true;
            return true;
        }
        m_openingIdle = false;
        m_bothHighSince = scl && sda ? position : -1;
        return false;
    }

    void OnStart(int64_t position) {
        if (m_inTransfer) {
            Condition(m_rise, kRestart);
        } else {
            Condition(position, kStart);
            m_entdaa = false;
        }
        m_inTransfer = true;
        m_fall = position;
        Expect(Phase::Address);
    }

    void OnStop(int64_t position) {
        if (!m_inTransfer) {
            return;
        }
        Condition(m_rise, kStop);
        Condition(position + 1, kIdle);
        m_inTransfer = false;
        m_entdaa = false;
        Expect(Phase::Ignore);
    }

    void Expect(Phase phase) {
        m_phase = phase;
        m_bits = 0;
        m_value = 0;
    }

    /// A bit sampled at an SCL rise, known to be one at the fall after it. `opening` is the fall before that rise.
    void OnBit(bool bit, int64_t opening) {
        if (m_phase == Phase::Ignore) {
            return;
        }
        if (m_bits == 0) {
            m_opening = opening;
        }
        m_value = m_value << 1 | bit;
        ++m_bits;
        switch (m_phase) {
        case Phase::Address:
            if (m_bits == kAddressBits) {
                m_address = static_cast<uint8_t>(m_value);
                m_addressOpening = m_opening;
                Expect(Phase::ReadWrite);
            }
            break;
        case Phase::ReadWrite: OnReadWrite(bit, opening); break;
        case Phase::Ack: OnAck(bit, opening); break;
        case Phase::Command:
            if (m_bits == kByteBits) {
                m_command = static_cast<uint8_t>(m_value);
                AddField(m_opening, kCommand, m_command, false);
                Expect(Phase::CommandT);
            }
            break;
        case Phase::CommandT: OnCommandT(bit, opening); break;
        case Phase::Data:
        case Phase::LegacyData:
            if (m_bits == kByteBits) {
                m_byte = static_cast<uint8_t>(m_value);
                AddField(m_opening, m_read ? kReadData : kWriteData, m_value, m_read);
                Expect(m_phase == Phase::Data ? Phase::DataT : Phase::LegacyAck);
            }
            break;
        case Phase::DataT:
            // A target ends its read with T, which is no parity.
            AddField(opening, kAck, bit, m_read, m_read ? 0 : ParityMark(m_byte, bit));
            Expect(Phase::Data);
            break;
        case Phase::LegacyAck:
            AddField(opening, kAck, bit, !m_read);
            Expect(Phase::LegacyData);
            break;
        case Phase::EntdaaId:
            if (m_bits == kByteBits) {
                const Field field = m_idBytes < 6    ? kProvisionalId
                                    : m_idBytes == 6 ? kCharacteristics
                                                     : kDeviceCharacteristics;
                AddField(m_opening, field, m_value, true);
                Expect(++m_idBytes < kEntdaaIdBytes ? Phase::EntdaaId : Phase::DynamicAddress);
            }
            break;
        case Phase::DynamicAddress:
            if (m_bits == kByteBits) {
                AddField(m_opening, kDynamicAddress, m_value, false);
                Expect(Phase::DynamicAck);
            }
            break;
        case Phase::DynamicAck:
            AddField(opening, kAck, bit, true);
            Expect(Phase::Ignore);
            break;
        case Phase::Ignore: break;
        }
    }

    void OnReadWrite(bool read, int64_t opening) {
        m_read = read;
        m_legacy = false;
        Field field = kAddress;
        if (m_address == kBroadcastAddress) {
            field = kBroadcast;
        } else if (m_address == kHotJoinAddress) {
            field = kHotJoin;
        } else if (IsLegacyDevice(m_context, m_address)) {
            field = kLegacyAddress;
            m_legacy = true;
        }
        AddField(m_addressOpening, field, static_cast<uint32_t>(m_address << 1 | read), false);
        AddField(opening, kReadWrite, read, false);
        Expect(Phase::Ack);
    }

    void OnAck(bool nack, int64_t opening) {
        AddField(opening, kAck, nack, true);
        if (nack) {
            // A NACK on 7E/R ends the dynamic address assignment.
            m_entdaa = m_entdaa && !(m_address == kBroadcastAddress && m_read);
            return Expect(Phase::Ignore);
        }
        if (m_address == kBroadcastAddress) {
            if (!m_read) {
                return Expect(Phase::Command);
            }
            m_idBytes = 0;
            return Expect(m_entdaa ? Phase::EntdaaId : Phase::Ignore);
        }
        Expect(m_legacy ? Phase::LegacyData : Phase::Data);
    }

    void OnCommandT(bool bit, int64_t opening) {
        AddField(opening, kAck, bit, false, ParityMark(m_command, bit));
        if (m_command == kEnterDynamicAddressing) {
            m_entdaa = true;
            return Expect(Phase::Ignore);
        }
        if (m_command >= kEnterHdrFirst && m_command <= kEnterHdrLast) {
            return EnterHdr(m_command - kEnterHdrFirst);
        }
        m_read = false;
        Expect(m_command < kFirstDirectCommand ? Phase::Data : Phase::Ignore);
    }

    void EnterHdr(int mode) {
        constexpr TransferKind kKinds[] = {kDdr, kTernaryPure, kTernaryLegacy, kBulk};
        constexpr Hdr kModes[] = {Hdr::Ddr, Hdr::Ternary, Hdr::Ternary, Hdr::Bulk};
        const bool known = mode < static_cast<int>(std::size(kKinds));
        m_kind = known ? kKinds[mode] : kDdr;
        m_hdr = known ? kModes[mode] : Hdr::Other;
        m_hdrWords = 0;
        m_toggles = 0;
        m_falls = 0;
        m_symbolOpen = false;
        m_symbols = 0;
        m_pattern = false;
        Expect(Phase::Ignore);
    }

    void OnHdrChange(int64_t position, bool sclMoved, bool sdaMoved, bool scl, bool sda) {
        if (m_hdr == Hdr::Ternary) {
            return OnTernaryChange(position, sclMoved, sdaMoved, scl, sda);
        }
        if (sdaMoved && !sclMoved) {
            ++m_toggles;
            m_falls += !sda && !scl;
            if (m_falls >= kExitFalls) {
                LeaveHdr(position, scl);
            }
            return;
        }
        if (!sclMoved) {
            return;
        }
        const bool restart = m_toggles >= kRestartToggles;
        m_toggles = 0;
        m_falls = 0;
        if (m_hdr == Hdr::Other) {
            return;
        }
        if (restart) {
            m_hdrWords = 0;
            m_bits = 0;
            m_value = 0;
            return;
        }
        m_hdr == Hdr::Ddr ? OnDdrBit(sda, position) : OnBulkBit(sda, position);
    }

    void OnDdrBit(bool bit, int64_t position) {
        if (m_bits == 0) {
            m_opening = position;
        }
        m_value = m_value << 1 | bit;
        ++m_bits;
        const bool crc = m_hdrWords > 0 && m_bits >= 2 && (m_value >> (m_bits - 2)) == kDdrCrcPreamble;
        if (m_bits < (crc ? kDdrCrcBits : kDdrWordBits)) {
            return;
        }
        if (crc) {
            AddField(m_opening, kDdrCrc, m_value, m_hdrRead);
        } else {
            AddPayload(m_opening, m_value >> 2 & 0xFFFF, kDdrCommand, kDdrData);
        }
        m_bits = 0;
        m_value = 0;
    }

    /// The first word is the command, whose bit 15 says whether the target sends the words after it.
    void AddPayload(int64_t opening, uint32_t payload, Field command, Field data) {
        if (m_hdrWords++ == 0) {
            m_hdrRead = (payload >> kDdrReadBit & 1) != 0;
            AddField(opening, command, payload, false);
        } else {
            AddField(opening, data, payload, m_hdrRead);
        }
    }

    void OnBulkBit(bool bit, int64_t position) {
        if (m_bits == 0) {
            m_opening = position;
        }
        m_value = m_value << 1 | bit;
        if (++m_bits < kByteBits) {
            return;
        }
        const int index = m_hdrWords++;
        if (index == 0) {
            m_hdrRead = (m_value & kBulkReadBit) != 0;
        } else if (index == kBulkLengthByte) {
            m_bulkDataBytes = static_cast<int>(m_value);
        }
        const int dataEnd = kBulkHeaderBytes + m_bulkDataBytes;
        if (index < kBulkHeaderBytes) {
            AddField(m_opening, kBulkHeader, m_value, false);
        } else if (index < dataEnd) {
            AddField(m_opening, kBulkData, m_value, m_hdrRead);
        } else if (index < dataEnd + kBulkCrcBytes) {
            AddField(m_opening, kBulkCrc, m_value, m_hdrRead);
        }
        m_bits = 0;
        m_value = 0;
    }

    /// Groups the changes into symbols. Once a word has begun with the pattern, the changes are read as the pattern.
    void OnTernaryChange(int64_t position, bool sclMoved, bool sdaMoved, bool scl, bool sda) {
        const unsigned lines = (sclMoved ? unsigned{kSclLine} : 0u) | (sdaMoved ? unsigned{kSdaLine} : 0u);
        if (m_symbolOpen && (m_symbolLines & lines) == 0 && position - m_symbolAt <= m_symbolSkew) {
            m_symbolLines |= lines;
            return CloseSymbol();
        }
        if (m_symbolOpen) {
            CloseSymbol();
        }
        if (m_pattern) {
            return OnPatternChange(position, lines, scl, sda);
        }
        m_symbolOpen = true;
        m_symbolLines = lines;
        m_symbolAt = position;
        m_symbolSdaFell = sdaMoved && !sda;
        if (lines == kBothLines) {
            CloseSymbol();
        }
    }

    void CloseSymbol() {
        m_symbolOpen = false;
        constexpr uint32_t kSymbolOfLines[] = {0, 0, 1, 2};
        const uint32_t symbol = kSymbolOfLines[m_symbolLines];
        if (m_symbols == 0) {
            m_opening = m_symbolAt;
            m_falls = 0;
        }
        m_value = m_value * 3 + symbol;
        m_falls += symbol == 1 && m_symbolSdaFell;
        if (++m_symbols == kPatternSymbols && m_value == (1 + 3 + 9 + 27)) {
            m_pattern = true;
            m_symbols = 0;
            m_value = 0;
            return;
        }
        if (m_symbols < kTernarySymbols) {
            return;
        }
        if (m_value < kTernaryWordLimit) {
            AddPayload(m_opening, m_value >> 2 & 0xFFFF, kTernaryCommand, kTernaryData);
        }
        m_symbols = 0;
        m_value = 0;
    }

    /// SDA toggles until its fourth fall leave HDR; SCL moving before that ends a restart pattern.
    void OnPatternChange(int64_t position, unsigned lines, bool scl, bool sda) {
        if (lines & kSclLine) {
            m_pattern = false;
            m_hdrWords = 0;
            return;
        }
        m_falls += !sda;
        if (m_falls >= kExitFalls) {
            LeaveHdr(position, scl);
        }
    }

    /// A STOP follows: with SCL still high, SDA rises at once.
    void LeaveHdr(int64_t position, bool scl) {
        if (scl) {
            m_rise = position;
        }
        m_hdr = Hdr::None;
        m_kind = kSdr;
        m_bitPending = false;
        Expect(Phase::Ignore);
    }

    void Condition(int64_t position, Field field) {
        m_lastPosition = std::max(m_lastPosition, position);
        if (m_states) {
            m_lane.Append(m_lastPosition, kOpenDrain | m_kind << kKindShift);
        } else {
            m_lane.Append(m_lastPosition, kContext | field);
        }
    }

    /// For the T bit of a byte that the controller writes: `kParityError` when byte and T have an even count of ones.
    static uint32_t ParityMark(uint8_t byte, bool t) {
        return (std::popcount(byte) + int{t}) % 2 == 1 ? 0 : kParityError;
    }

    /// A field's byte is the low 8 bits of `value`; `marks` are further bits of its bit item.
    void AddField(int64_t position, Field field, uint32_t value, bool targetDrives, uint32_t marks = 0) {
        m_lastPosition = std::max(m_lastPosition, position);
        if (m_states) {
            const bool openDrain = field == kAddress || field == kBroadcast || field == kHotJoin ||
                                   field == kLegacyAddress || field == kReadWrite || m_legacy ||
                                   (field >= kProvisionalId && field <= kDynamicAddress);
            m_lane.Append(m_lastPosition, (openDrain ? kOpenDrain : kPushPull) | m_kind << kKindShift |
                                              (targetDrives ? kTargetDrives : 0));
            return;
        }
        m_lane.Append(m_lastPosition, kContext | field);
        m_lane.Append(m_lastPosition, kBit | field << kFieldShift | marks | (value & 0xFF));
    }

    const _PLUGINCFG& m_context;
    kit::ItemList& m_lane;
    const bool m_states;

    bool m_inTransfer = false;
    bool m_bitPending = false;
    bool m_pendingBit = false;
    int64_t m_rise = 0;
    int64_t m_fall = 0;
    int64_t m_fallBeforeRise = 0;
    int64_t m_lastPosition = 0;

    Phase m_phase = Phase::Ignore;
    int m_bits = 0;
    uint32_t m_value = 0;
    int64_t m_opening = 0;
    uint8_t m_address = 0;
    int64_t m_addressOpening = 0;
    bool m_read = false;
    bool m_legacy = false;
    bool m_entdaa = false;
    uint8_t m_command = 0;
    uint8_t m_byte = 0;  ///< the last data byte
    int m_idBytes = 0;

    Hdr m_hdr = Hdr::None;
    uint32_t m_kind = kSdr;
    int m_hdrWords = 0;  ///< words, or HDR-BT bytes, since ENTHDR or the last restart
    bool m_hdrRead = false;
    int m_bulkDataBytes = 0;
    int m_toggles = 0;
    int m_falls = 0;

    const int64_t m_symbolSkew;    ///< samples
    const int64_t m_busAvailable;  ///< samples
    /// Whether the decoder knows where the bus stands; until then it takes no change for a condition or a bit.
    bool m_known = false;
    bool m_openingIdle = false;
    int64_t m_openingStart = -1;   ///< of the START that opens the frame, until SCL falls after it
    int64_t m_bothHighSince = -1;  ///< where both lines last became high; -1 while one is low
    bool m_symbolOpen = false;
    unsigned m_symbolLines = 0;
    int64_t m_symbolAt = 0;
    bool m_symbolSdaFell = false;
    int m_symbols = 0;
    bool m_pattern = false;
};

}  // namespace

bool IsLegacyDevice(const _PLUGINCFG& context, int address) {
    const int count = std::min<int>(context.pluginSettings[kDeviceCountWord] >> kDeviceCountShift, kMaxDevices);
    for (int device = 0; device < count; ++device) {
        const uint32_t word = context.pluginSettings[kFirstDeviceWord + kDeviceWords * device];
        if (static_cast<int>(word >> kDeviceAddressShift & kDeviceAddressMask) == address) {
            return true;
        }
    }
    return false;
}

bool Decode(_PLUGINCFG& context, kit::DecodeOutput& output) {
    kit::ChangeReader reader(context, kInputCount);
    Bus bus(context, output.lane);
    bool scl = reader.Level(kScl);
    bool sda = reader.Level(kSda);
    bus.Begin(scl, sda);
    int64_t last = 0;
    while (reader.Next()) {
        const bool sclMoved = reader.Level(kScl) != scl;
        const bool sdaMoved = reader.Level(kSda) != sda;
        scl = reader.Level(kScl);
        sda = reader.Level(kSda);
        last = reader.Position();
        bus.OnChange(last, sclMoved, sdaMoved, scl, sda);
    }
    bus.End(last);
    return !reader.Stopped();
}

}  // namespace i3c
