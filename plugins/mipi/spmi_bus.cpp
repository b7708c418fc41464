#include "plugins/mipi/spmi_bus.h"

#include <vector>

namespace spmi {
namespace {

using mipi::Bit;

constexpr int kCommandBits = 13;  ///< slave address, command byte, parity
constexpr int kFrameBits = 9;     ///< byte, parity
constexpr int kSlaveBits = 4;
constexpr int kShortAddressBit = 7;  ///< where the address inside a Register Read or Write begins

enum class Step { Address, Data, BusPark, Acknowledge };

uint32_t Code(Kind kind, uint32_t value = 0) {
    return static_cast<uint32_t>(kind) << 16 | (value & 0xFFFF);
}

/// What follows a command frame.
std::vector<Step> StepsOf(uint8_t command, bool acknowledges) {
    using enum Step;
    std::vector<Step> steps;
    const auto add = [&](Step step, int count = 1) { steps.insert(steps.end(), static_cast<size_t>(count), step); };
    const auto endWrite = [&] {
        add(BusPark);
        if (acknowledges) {
            add(Acknowledge);
            add(BusPark);
        }
    };
    if (command >= 0x80) {
        endWrite();
    } else if (command >= 0x60) {
        add(BusPark);
        add(Data);
        add(BusPark);
    } else if (command >= 0x40) {
        add(Data);
        endWrite();
    } else if (command >= 0x38) {
        add(Address, 2);
        add(BusPark);
        add(Data, (command & 0x07) + 1);
        add(BusPark);
    } else if (command >= 0x30) {
        add(Address, 2);
        add(Data, (command & 0x07) + 1);
        endWrite();
    } else if (command >= 0x20) {
        add(Address);
        add(BusPark);
        add(Data, (command & 0x0F) + 1);
        add(BusPark);
    } else if (command < 0x10) {
        add(Address);
        add(Data, (command & 0x0F) + 1);
        endWrite();
    } else {
        add(BusPark);
    }
    return steps;
}

class Bus final : public mipi::BusListener {
public:
    Bus(kit::ItemList& items, bool acknowledges, bool beginsWave) : m_items(items), m_acknowledges(acknowledges) {
        if (beginsWave) {
            m_items.Append(0, Code(kIdle));
        }
    }

    void OnSequenceStart(int64_t rise) override {
        if (m_inSequence) {
            m_items.Append(rise, Code(kIdle));
        }
        m_items.Append(rise, Code(kStart));
        m_inSequence = true;
        m_commandDone = false;
        m_steps.clear();
        m_next = 0;
        m_bits.Clear();
    }

    void OnBit(const Bit& bit) override {
        if (!m_inSequence) {
            return;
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
        switch (m_steps[m_next]) {
        case Step::BusPark: TakeSingle(Code(kBusPark), bit); break;
        case Step::Acknowledge: TakeSingle(Code(kAcknowledge, bit.value), bit); break;
        default:
            if (m_bits.Count() == kFrameBits) {
                TakeFrame(m_steps[m_next] == Step::Address ? kRegisterAddress : kData);
            }
            break;
        }
    }

    void OnEnd(int64_t position) override {
        if (m_inSequence) {
            m_items.Append(position, Code(kIdle));
        }
    }

    bool BetweenSequences() const override { return !m_inSequence; }

private:
    void AppendParity(size_t bit, uint32_t covered) {
        m_items.Append(m_bits[bit].rise, Code(kParity, m_bits[bit].value != mipi::OddParityBit(covered)));
    }

    void TakeCommand() {
        const uint32_t payload = m_bits.Value(0, 12);
        const auto command = static_cast<uint8_t>(payload);
        m_items.Append(m_bits[0].rise, Code(kSlaveAddress, payload >> 8));
        m_items.Append(m_bits[kSlaveBits].rise, Code(kCommand, command));
        if (command >= 0x40 && command < 0x80) {
            m_items.Append(m_bits[kShortAddressBit].rise, Code(kRegisterAddress, command & 0x1F));
        }
        AppendParity(12, payload);
        m_steps = StepsOf(command, m_acknowledges);
        m_commandDone = true;
        m_bits.Clear();
    }

    void TakeFrame(Kind kind) {
        const uint32_t byte = m_bits.Value(0, 8);
        m_items.Append(m_bits[0].rise, Code(kind, byte));
        AppendParity(8, byte);
        m_bits.Clear();
        ++m_next;
    }

    void TakeSingle(uint32_t code, const Bit& bit) {
        m_items.Append(bit.rise, code);
        m_bits.Clear();
        if (++m_next == m_steps.size()) {
            m_items.Append(bit.fall, Code(kIdle));
            m_inSequence = false;
        }
    }

    kit::ItemList& m_items;
    const bool m_acknowledges;
    bool m_inSequence = false;
    bool m_commandDone = false;
    std::vector<Step> m_steps;
    size_t m_next = 0;
    mipi::FrameBits m_bits;
};

}  // namespace

mipi::ListenerMaker Listeners(const _PLUGINCFG& context) {
    const bool version2 = (context.pluginSettings[0] >> kVersionShift & 0xFF) == kVersion2;
    return [version2](kit::ItemList& items, bool beginsWave) {
        return std::make_unique<Bus>(items, version2, beginsWave);
    };
}

bool Decode(_PLUGINCFG& context, kit::DecodeOutput& output) {
    return mipi::WalkBus(context, output.lane, Listeners(context));
}

bool DecodeWithRows(_PLUGINCFG& context, kit::DecodeOutput& output, const kit::DecoderDescriptor& decoder) {
    return mipi::WalkBus(context, output.lane, Listeners(context),
                         mipi::RowsAside{decoder, output.rows, &output.finishBesideReport});
}

}  // namespace spmi
