#include "plugins/mipi/rffe_bus.h"

#include <vector>

namespace rffe {
namespace {

using mipi::Bit;

constexpr int kCommandBits = 13;  ///< slave address, command byte, parity
constexpr int kFrameBits = 9;     ///< byte, parity

enum class Step { Address, ReadAddress, Data, ReadData, BusPark };

uint32_t KindBits(Kind kind) {
    return static_cast<uint32_t>(kind) << 12;
}

/// What follows a command frame.
std::vector<Step> StepsOf(uint8_t command) {
    const auto repeat = [](std::vector<Step> steps, Step step, int count) {
        steps.insert(steps.end(), static_cast<size_t>(count), step);
        return steps;
    };
    const int count = (command & 0x0F) + 1;
    const int longCount = (command & 0x07) + 1;
    using enum Step;
    if (command >= 0x80) {
        return {BusPark};
    }
    if (command >= 0x60) {
        return {BusPark, ReadData, BusPark};
    }
    if (command >= 0x40) {
        return {Data, BusPark};
    }
    if (command >= 0x38) {
        auto steps = repeat({ReadAddress, ReadAddress, BusPark}, ReadData, longCount);
        steps.push_back(BusPark);
        return steps;
    }
    if (command >= 0x30) {
        auto steps = repeat({Address, Address}, Data, longCount);
        steps.push_back(BusPark);
        return steps;
    }
    if (command >= 0x20) {
        auto steps = repeat({ReadAddress, BusPark}, ReadData, count);
        steps.push_back(BusPark);
        return steps;
    }
    if (command < 0x10) {
        auto steps = repeat({Address}, Data, count);
        steps.push_back(BusPark);
        return steps;
    }
    switch (command) {
    case 0x19: return {Address, Data, Data, BusPark};
    case 0x1A:
    case 0x1C: return {ReadAddress, BusPark, ReadData, BusPark};
    case 0x1B:
    case 0x1D: return {Address, Data, BusPark};
    default: return {BusPark};
    }
}

class Bus final : public mipi::BusListener {
public:
    Bus(kit::ItemList& items, bool beginsWave) : m_items(items) {
        if (beginsWave) {
            m_items.Append(0, KindBits(Kind::Idle));
        }
    }

    void OnSequenceStart(int64_t rise) override {
        if (m_inSequence) {
            m_items.Append(rise, KindBits(Kind::Idle));
        }
        m_items.Append(rise, Code::kSequenceStart | KindBits(Kind::Start));
        m_inSequence = true;
        m_steps.clear();
        m_next = 0;
        m_bits.Clear();
        m_commandDone = false;
    }

    void OnBit(const Bit& bit) override {
        if (!m_inSequence) {
            return;  // clocks before a start pulse
        }
        m_bits.Add(bit);
        if (!m_commandDone) {
            if (m_bits.Count() == kCommandBits) {
                TakeCommand();
            }
            return;
        }
        if (m_next >= m_steps.size()) {
            return;
        }
        const Step step = m_steps[m_next];
        if (step == Step::BusPark) {
            m_items.Append(bit.rise, Code::kFrame | Code::kBusPark | KindBits(Kind::BusPark));
            m_bits.Clear();
            if (++m_next == m_steps.size()) {
                m_items.Append(bit.fall, KindBits(Kind::Idle));
                m_inSequence = false;
            }
        } else if (m_bits.Count() == kFrameBits) {
            TakeFrame(step);
        }
    }

    void OnEnd(int64_t position) override {
        if (m_inSequence) {
            m_items.Append(position, KindBits(Kind::Idle));
        }
    }

    bool BetweenSequences() const override { return !m_inSequence; }

private:
    void TakeCommand() {
        const uint32_t payload = m_bits.Value(0, 12);
        const auto command = static_cast<uint8_t>(payload);
        const bool parityOk = m_bits[12].value == mipi::OddParityBit(payload);
        m_items.Append(m_bits[0].rise, Code::kCommand | (payload >> 8) << 26 | uint32_t{command} << 16 |
                                           KindBits(Kind::Command) | CommandCode(command) |
                                           (parityOk ? 0 : Code::kParityError));
        m_steps = StepsOf(command);
        m_commandDone = true;
        m_bits.Clear();
    }

    void TakeFrame(Step step) {
        const uint32_t byte = m_bits.Value(0, 8);
        const bool parityOk = m_bits[8].value == mipi::OddParityBit(byte);
        uint32_t code = byte | (parityOk ? 0 : Code::kParityError);
        switch (step) {
        case Step::Address: code |= Code::kFrame | KindBits(Kind::Address); break;
        case Step::ReadAddress: code |= KindBits(Kind::Address); break;
        case Step::Data: code |= Code::kFrame | KindBits(Kind::Data); break;
        default: code |= Code::kFrame | KindBits(Kind::ReadData); break;
        }
        m_items.Append(m_bits[0].rise, code);
        m_bits.Clear();
        ++m_next;
    }

    kit::ItemList& m_items;
    bool m_inSequence = false;
    bool m_commandDone = false;
    std::vector<Step> m_steps;
    size_t m_next = 0;
    mipi::FrameBits m_bits;
};

}  // namespace

uint32_t CommandCode(uint8_t command) {
    if (command >= 0x80) {
        return 0x040;
    }
    if (command >= 0x60) {
        return 0x020;
    }
    if (command >= 0x40) {
        return 0x010;
    }
    if (command >= 0x38) {
        return 0x008;
    }
    if (command >= 0x30) {
        return 0x004;
    }
    if (command >= 0x20) {
        return 0x002;
    }
    if (command < 0x10) {
        return 0x001;
    }
    switch (command) {
    case 0x19: return 0x101;
    case 0x1A: return 0x106;
    case 0x1B: return 0x105;
    case 0x1C: return 0x104;
    case 0x1D: return 0x103;
    case 0x1E: return 0x102;
    case 0x1F: return 0x100;
    default: return 0x080;
    }
}

mipi::ListenerMaker Listeners(const _PLUGINCFG& /*context*/) {
    return [](kit::ItemList& items, bool beginsWave) { return std::make_unique<Bus>(items, beginsWave); };
}

bool Decode(_PLUGINCFG& context, kit::DecodeOutput& output) {
    return mipi::WalkBus(context, output.lane, Listeners(context));
}

bool DecodeWithRows(_PLUGINCFG& context, kit::DecodeOutput& output, const kit::DecoderDescriptor& decoder) {
    return mipi::WalkBus(context, output.lane, Listeners(context),
                         mipi::RowsAside{decoder, output.rows, &output.finishBesideReport});
}

}  // namespace rffe
