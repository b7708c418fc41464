#include "plugins/i2c/i2c_bus.h"

#include "plugins/kit/change_reader.h"

namespace i2c {
namespace {

constexpr int kByteBits = 8;
/// 11110xx with the write bit: the low byte of a 10-bit address follows.
constexpr uint32_t kTenBitWrite = 0b1111'0000;
constexpr uint32_t kTenBitWriteMask = 0b1111'1001;

class Bus {
public:
    explicit Bus(kit::ItemList& items) : m_items(items) {}

    void OnStart(int64_t position) {
        if (m_inTransfer)
            m_items.Append(m_lastRise, kIdle);
        else if (m_items.Count() > 0)
            m_items.Append(m_stopEdge, kIdle);
        m_items.Append(position, kStart | m_inTransfer);
        m_inTransfer = true;
        m_nextByte = kAddress;
        m_bits = 0;
        m_lastRise = position;  // keeps a STOP without any clock behind its START
    }

    void OnStop(int64_t position) {
        if (!m_inTransfer)
            return;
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
            m_items.Append(position, kAck | sda);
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
        if (m_nextByte != kAddress) {
            m_items.Append(m_byteStart, m_nextByte | m_byte);
            m_nextByte = m_nextByte == kAddressLow ? kDataWrite : m_nextByte;
            return;
        }
        const bool read = m_byte & 1;
        m_items.Append(m_byteStart, kAddress | m_byte >> 1);
        m_items.Append(m_lastRise, kDirection | read);
        m_nextByte = read ? kDataRead : (m_byte & kTenBitWriteMask) == kTenBitWrite ? kAddressLow : kDataWrite;
    }

private:
    kit::ItemList& m_items;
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
    return !reader.Stopped();
}

}  // namespace i2c
