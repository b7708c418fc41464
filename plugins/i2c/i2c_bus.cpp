#include "plugins/i2c/i2c_bus.h"

#include <utility>
#include <vector>

#include "plugins/kit/change_reader.h"

namespace i2c {
namespace {

constexpr int kByteBits = 8;
/// 11110xx with the write bit: the low byte of a 10-bit address follows.
constexpr uint32_t kTenBitWrite = 0b1111'0000;
constexpr uint32_t kTenBitWriteMask = 0b1111'1001;
constexpr uint32_t kTenBitHeaderMask = 0b1111'1000;
constexpr int kTenBitHighShift = 8;
constexpr uint32_t kNoAddress = ~0u;

class Bus {
public:
    explicit Bus(kit::ItemList& items) : m_items(items) {}

    /// Hands on the items that wait for the second byte of an address, completed or not.
    void Release() {
        for (const auto& [position, code] : m_held)
            m_items.Append(position, code);
        m_held.clear();
        m_holding = false;
    }

    void OnStart(int64_t position) {
        Release();
        if (m_inTransfer)
            m_items.Append(m_lastRise, kIdle);
        else if (m_items.Count() > 0)
            m_items.Append(m_stopEdge, kIdle);
        if (!m_inTransfer)
            m_tenBitAddress = kNoAddress;
        m_items.Append(position, kStart | m_inTransfer);
        m_inTransfer = true;
        m_nextByte = kAddress;
        m_bits = 0;
        m_lastRise = position;  // keeps a STOP without any clock behind its START
    }

    void OnStop(int64_t position) {
        if (!m_inTransfer)
            return;
        Release();
        m_items.Append(m_lastRise, kStop);
        m_inTransfer = false;
        m_bits = 0;
        m_stopEdge = position;
    }

    void OnClockRise(int64_t position, bool sda) {
        if (!m_inTransfer)
            return;
        m_lastRise = position;
        if (m_bits == kByteBits) {
            Append(position, kAck | sda);
            m_bits = 0;
            return;
        }
        if (m_bits++ == 0)
            m_byteStart = position;
        m_byte = uint8_t(m_byte << 1 | sda);
    }

    /// Only now is the last rise known to have been a bit, and not the one that precedes a START or STOP.
    void OnClockHighEnd() {
        if (m_bits != kByteBits)
            return;
        if (m_nextByte == kAddressLow) {
            // The header's item holds the top seven bits of its byte, the last two of them the address's.
            m_tenBitAddress = (m_held.front().second & 3) << kTenBitHighShift | m_byte;
            m_held.front().second |= kTenBitAddress | m_tenBitAddress << kTenBitShift;
            Append(m_byteStart, kAddressLow | m_byte);
            Release();
            m_nextByte = kDataWrite;
            return;
        }
        if (m_nextByte != kAddress) {
            m_items.Append(m_byteStart, m_nextByte | m_byte);
            return;
        }
        const bool read = m_byte & 1;
        const bool tenBitWrite = (m_byte & kTenBitWriteMask) == kTenBitWrite;
        uint32_t address = kAddress | m_byte >> 1;
        // The read header of a 10-bit address repeats the high bits of the address written before it.
        const bool tenBitRead = read && (m_byte & kTenBitHeaderMask) == kTenBitWrite && m_tenBitAddress != kNoAddress &&
                                (m_byte >> 1 & 3) == m_tenBitAddress >> kTenBitHighShift;
        if (tenBitRead)
            address |= kTenBitAddress | m_tenBitAddress << kTenBitShift;
        // A 10-bit address is known only with its second byte: the first waits for it.
        m_holding = tenBitWrite;
        Append(m_byteStart, address);
        Append(m_lastRise, kDirection | read);
        m_nextByte = read ? kDataRead : tenBitWrite ? kAddressLow : kDataWrite;
    }

private:
    void Append(int64_t position, uint32_t code) {
        if (m_holding)
            m_held.emplace_back(position, code);
        else
            m_items.Append(position, code);
    }

    kit::ItemList& m_items;
    bool m_holding = false;
    std::vector<std::pair<int64_t, uint32_t>> m_held;
    uint32_t m_tenBitAddress = kNoAddress;  ///< the last one written in this transfer
    bool m_inTransfer = false;
    Kind m_nextByte = kAddress;
    uint8_t m_byte = 0;
    int m_bits = 0;
    int64_t m_byteStart = 0;
    int64_t m_lastRise = 0;
    int64_t m_stopEdge = 0;
};

}  // namespace

bool Decode(_PLUGINCFG& context, kit::DecodeOutput& output) {
    kit::ChangeReader reader(context, kInputCount);
    Bus bus(output.lane);
    bool scl = reader.Level(kScl);
    bool sda = reader.Level(kSda);
    while (reader.Next()) {
        const bool sclMoved = reader.Level(kScl) != scl;
        const bool sdaMoved = reader.Level(kSda) != sda;
        scl = reader.Level(kScl);
        sda = reader.Level(kSda);
        // When both lines move in one sample, SDA is taken to have moved while SCL was low.
        if (sclMoved && scl)
            bus.OnClockRise(reader.Position(), sda);
        else if (sclMoved)
            bus.OnClockHighEnd();
        else if (sdaMoved && scl && sda)
            bus.OnStop(reader.Position());
        else if (sdaMoved && scl)
            bus.OnStart(reader.Position());
    }
    if (scl)
        bus.OnClockHighEnd();
    bus.Release();
    return !reader.Stopped();
}

}  // namespace i2c
