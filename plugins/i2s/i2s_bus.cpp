#include "plugins/i2s/i2s_bus.h"

#include <algorithm>
#include <array>
#include <vector>

#include "plugins/kit/change_reader.h"

namespace i2s {
namespace {

constexpr int kDefaultDataBits = 16;

struct Format {
    int dataBits;
    Mode mode;
    bool msbFirst;
    bool leftIsLow;  ///< WS level of the left channel
};

Format FormatOf(const _PLUGINCFG& context) {
    const auto mode = static_cast<Mode>(kMode.Get(context));
    const bool usual = kUsualPolarity.Get(context) != 0;
    const bool leftIsLowUsually = mode != Mode::LeftJustified;
    return {DataBits(context), mode <= Mode::Tdm ? mode : Mode::I2s, kMsbFirst.Get(context) != 0,
            usual == leftIsLowUsually};
}

/// Collects the bits of one word after another and appends them as items.
class Words {
public:
    Words(kit::ItemList& items, const Format& format) : m_items(items), m_format(format) {}

    /// A word begins with the bit of this clock. `slot` is its number in a TDM frame, else 0.
    void Begin(int64_t position, bool right, uint32_t slot = 0) {
        m_open = true;
        m_start = position;
        m_right = right;
        m_slot = std::min(slot, kSlotMask) << kSlotShift;
        m_bits = 0;
        m_value = 0;
    }

    void AddBit(bool bit) {
        if (!m_open) {
            return;
        }
        if (m_bits < m_format.dataBits) {
            const int place = m_format.msbFirst ? m_format.dataBits - 1 - m_bits : m_bits;
            m_value |= uint32_t{bit} << place;
        }
        ++m_bits;
    }

    int Bits() const { return m_open ? m_bits : 0; }

    void Abandon() { m_open = false; }

    /// The word is whole; `position` is its last clock.
    void End(int64_t position) {
        if (!m_open || m_bits == 0) {
            return;
        }
        m_open = false;
        if (!m_synchronised && !m_holding) {
            m_items.Append(m_syncPosition, kIdle);
            m_synchronised = true;
        }
        const uint32_t channel = (m_right ? kRightChannel : 0) | m_slot;
        if (m_format.dataBits <= kNarrowBits) {
            Put(m_start, kWord | channel | (m_value & kNarrowValueMask));
        } else {
            Put(m_start, kWideWord | channel);
            Put(m_start, kWord | channel);
            Put(m_start, m_value);
        }
        m_lastEnd = position;
    }

    /// Drops a word that the capture cuts, and ends the last one with an idle item.
    void Finish() {
        if (m_holding) {
            Settle(false);
        }
        if (m_synchronised) {
            m_items.Append(m_lastEnd, kIdle);
        }
    }

    /// Holds the words from here on until `Settle`: the word or frame that begins here is only taken to begin.
    void Hold() { m_holding = true; }
    bool Holding() const { return m_holding; }
    /// Where the first held word or frame ends, at a move of WS that the capture holds, and the next begins.
    void MarkNext(int64_t syncPosition) {
        m_nextSyncPosition = syncPosition;
        m_nextHeld = m_held.size();
    }
    /// Appends the held words, those of the first word or frame only when `keep`: otherwise the decode begins at the
    /// move that `MarkNext` gave.
    void Settle(bool keep) {
        m_holding = false;
        const size_t first = keep ? 0 : std::min(m_nextHeld, m_held.size());
        if (!keep) {
            m_syncPosition = m_nextSyncPosition;
            m_syncSeen = m_nextHeld != kNoneHeld;
        }
        if (first < m_held.size() && !m_synchronised) {
            m_items.Append(m_syncPosition, kIdle);
            m_synchronised = true;
        }
        for (size_t each = first; each < m_held.size(); ++each) {
            m_items.Append(m_held[each].position, m_held[each].code);
        }
        m_held.clear();
    }

    void NoteSync(int64_t position) {
        if (!m_syncSeen) {
            m_syncPosition = position;
            m_syncSeen = true;
        }
    }

private:
    struct Held {
        int64_t position;
        uint32_t code;
    };
    void Put(int64_t position, uint32_t code) {
        if (m_holding) {
            m_held.push_back({position, code});
        } else {
            m_items.Append(position, code);
        }
    }

    kit::ItemList& m_items;
    const Format m_format;
    bool m_holding = false;
    std::vector<Held> m_held;
    static constexpr size_t kNoneHeld = SIZE_MAX;
    size_t m_nextHeld = kNoneHeld;
    int64_t m_nextSyncPosition = 0;
    bool m_synchronised = false;  ///< the first word has been appended
    bool m_syncSeen = false;
    int64_t m_syncPosition = 0;
    bool m_open = false;
    bool m_right = false;
    uint32_t m_slot = 0;  ///< in place
    int64_t m_start = 0;
    int m_bits = 0;
    uint32_t m_value = 0;
    int64_t m_lastEnd = 0;
};

}  // namespace

int DataBits(const _PLUGINCFG& context) {
    const int bits = static_cast<int>(kDataBits.Get(context));
    return bits >= 1 && bits <= kMaxDataBits ? bits : kDefaultDataBits;
}

bool Decode(_PLUGINCFG& context, kit::DecodeOutput& output) {
    const Format format = FormatOf(context);
    const bool risingEdge = kRisingEdge.Get(context) != 0;
    const bool framed = format.mode == Mode::Pcm || format.mode == Mode::Tdm;
    kit::ChangeReader reader(context, kInputCount);
    Words words(output.lane, format);

    bool sck = reader.Level(kSck);
    // WS at the first sample is its level before the first clock: a change between them lies in the capture, and so
    // does the word or frame that it begins.
    const bool firstWs = reader.Level(kWs);
    bool lastWs = firstWs;  // WS at the clock before, or at the first sample
    bool delayed = false;   // a word begins at the next clock
    bool delayedRight = false;
    bool beginNext = false;
    int slot = 0;
    // WS may have moved just before the capture, so that its first clock is the one at which it moved: the word or
    // frame that the first clock then begins is held, and kept when the clocks up to the next move are as many as
    // those from there to the move after it, as they are when it began where it was taken to.
    int64_t clocks = 0;
    std::array<int64_t, 2> heldSyncs = {-1, -1};  // the clocks of the two moves after the first clock
    while (reader.Next()) {
        const bool clockMoved = reader.Level(kSck) != sck;
        sck = reader.Level(kSck);
        if (!clockMoved || sck != risingEdge) {
            continue;
        }
        const int64_t position = reader.Position();
        const bool ws = reader.Level(kWs);
        const bool sd = reader.Level(kSd);
        const bool atCaptureStart = clocks == 0 && ws == firstWs && (!framed || ws);
        if (atCaptureStart) {
            words.Hold();
        }
        const bool wsMoved = ws != lastWs || atCaptureStart;
        const bool frameStarts = framed ? wsMoved && ws : wsMoved;
        lastWs = ws;
        if (frameStarts) {
            words.NoteSync(position);
        }

        if (framed) {
            if (beginNext) {
                words.Begin(position, slot % 2 != 0, format.mode == Mode::Tdm ? static_cast<uint32_t>(slot) : 0);
                beginNext = false;
            }
            words.AddBit(sd);
            if (words.Bits() == format.dataBits) {
                words.End(position);
                beginNext = true;
                ++slot;
            }
            if (frameStarts) {
                // The first slot starts one clock after the pulse; a slot that it cuts is no word.
                words.Abandon();
                beginNext = true;
                slot = 0;
            }
        } else {
            const bool right = (ws == format.leftIsLow);
            if (format.mode == Mode::LeftJustified) {
                if (wsMoved) {
                    words.End(position);
                    words.Begin(position, right);
                }
                words.AddBit(sd);
            } else {
                // I2S: the clock at which WS moves carries the last bit of the word before.
                if (delayed) {
                    words.Begin(position, delayedRight);
                    delayed = false;
                }
                words.AddBit(sd);
                if (wsMoved) {
                    words.End(position);
                    delayed = true;
                    delayedRight = right;
                }
            }
        }
        if (frameStarts && !atCaptureStart && words.Holding()) {
            if (heldSyncs[0] < 0) {
                heldSyncs[0] = clocks;
                words.MarkNext(position);
            } else {
                heldSyncs[1] = clocks;
                words.Settle(heldSyncs[0] == heldSyncs[1] - heldSyncs[0]);
            }
        }
        ++clocks;
    }
    words.Finish();
    return !reader.Stopped();
}

}  // namespace i2s
