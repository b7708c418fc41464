#include "plugins/i2s/i2s_bus.h"

#include <algorithm>
#include <optional>

#include "plugins/kit/change_reader.h"
#include "plugins/kit/stretches.h"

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
    /// For a walk that takes up the words after the one that ended at `lastEnd`.
    Words(kit::ItemList& items, const Format& format, int64_t lastEnd)
        : m_items(items), m_format(format), m_synchronised(true), m_lastEnd(lastEnd) {}

    bool Synchronised() const { return m_synchronised; }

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
        if (!m_synchronised) {
            m_items.Append(m_syncPosition, kIdle);
            m_synchronised = true;
        }
        const uint32_t channel = (m_right ? kRightChannel : 0) | m_slot;
        if (m_format.dataBits <= kNarrowBits) {
            m_items.Append(m_start, kWord | channel | (m_value & kNarrowValueMask));
        } else {
            m_items.Append(m_start, kWideWord | channel);
            m_items.Append(m_start, kWord | channel);
            m_items.Append(m_start, m_value);
        }
        m_lastEnd = position;
    }

    /// Drops a word that the capture cuts, and ends the last one with an idle item.
    void Finish() {
        if (m_synchronised) {
            m_items.Append(m_lastEnd, kIdle);
        }
    }

    void NoteSync(int64_t position) {
        if (!m_syncSeen) {
            m_syncPosition = position;
            m_syncSeen = true;
        }
    }

private:
    kit::ItemList& m_items;
    const Format m_format;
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

namespace {

/// Changes of the lines that a stretch has at least, and the stretches at most.
constexpr int64_t kLeastChangesAStretch = 16'384;
constexpr int kMostStretches = 8;
/// Changes after an even share of the wave among which a cut is looked for: a few words of most traffic, and far fewer
/// than a stretch has.
constexpr int kChangesSearchedForACut = 2'048;

/// Where a walk stands between two clocks.
struct WalkState {
    bool sck = false;
    bool started = false;
    bool lastWs = false;   ///< WS at the clock before, or at the first sample
    bool delayed = false;  ///< a word begins at the next clock
    bool delayedRight = false;
    bool beginNext = false;
    int slot = 0;
};

/// Walks the changes in `range`, from `state`.
bool WalkStretch(_PLUGINCFG& context, const Format& format, bool risingEdge, Words& words, WalkState& state,
                 kit::SampleRange range) {
    const bool framed = format.mode == Mode::Pcm || format.mode == Mode::Tdm;
    kit::ChangeReader reader(context, kInputCount, range);
    state.sck = reader.Level(kSck);
    auto& [sck, started, lastWs, delayed, delayedRight, beginNext, slot] = state;
    while (reader.Next()) {
        const bool clockMoved = reader.Level(kSck) != sck;
        sck = reader.Level(kSck);
        if (!clockMoved || sck != risingEdge) {
            continue;
        }
        const int64_t position = reader.Position();
        const bool ws = reader.Level(kWs);
        const bool sd = reader.Level(kSd);
        const bool wsMoved = started && ws != lastWs;
        const bool frameStarts = framed ? wsMoved && ws : wsMoved;
        lastWs = ws;
        if (!started) {
            started = true;
            continue;
        }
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
            continue;
        }

        const bool right = (ws == format.leftIsLow);
        if (format.mode == Mode::LeftJustified) {
            if (wsMoved) {
                words.End(position);
                words.Begin(position, right);
            }
            words.AddBit(sd);
            continue;
        }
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
    return !reader.Stopped();
}

/// The first clock from `from` on at which WS has moved since the clock before, if one lies in the first changes.
std::optional<Cut> CutAfter(_PLUGINCFG& context, int64_t from, bool risingEdge) {
    kit::ChangeReader reader(context, kInputCount, {from});
    bool sck = reader.Level(kSck);
    std::optional<bool> lastWs;
    for (int change = 0; change < kChangesSearchedForACut && reader.Next(); ++change) {
        const bool clockMoved = reader.Level(kSck) != sck;
        sck = reader.Level(kSck);
        if (!clockMoved || sck != risingEdge) {
            continue;
        }
        const bool ws = reader.Level(kWs);
        if (lastWs && ws != *lastWs) {
            return Cut{reader.Position(), ws};
        }
        lastWs = ws;
    }
    return std::nullopt;
}

}  // namespace

std::vector<Cut> FindCuts(_PLUGINCFG& context) {
    const int stretches = kit::StretchCount(context, kLeastChangesAStretch, kMostStretches);
    return stretches <= 1 ? std::vector<Cut>() : FindCuts(context, stretches);
}

std::vector<Cut> FindCuts(_PLUGINCFG& context, int stretches) {
    std::vector<Cut> cuts;
    // A live host answers while it receives, and only from its own thread. Only I2S words end where WS moves.
    if (context.liveUserData != nullptr || context.sampleAccess == nullptr || FormatOf(context).mode != Mode::I2s) {
        return cuts;
    }
    const bool risingEdge = kRisingEdge.Get(context) != 0;
    const kit::SampleRange wave = kit::ChangeReader(context, kInputCount).Range();
    for (int stretch = 1; stretch < stretches; ++stretch) {
        int64_t from = wave.start + (wave.end - wave.start) / stretches * stretch;
        from = cuts.empty() ? from : std::max(from, cuts.back().clock + 1);
        if (const std::optional<Cut> cut = CutAfter(context, from, risingEdge)) {
            cuts.push_back(*cut);
        }
    }
    return cuts;
}

bool Decode(_PLUGINCFG& context, kit::DecodeOutput& output) {
    return Decode(context, output, FindCuts(context));
}

bool Decode(_PLUGINCFG& context, kit::DecodeOutput& output, std::span<const Cut> cuts) {
    const Format format = FormatOf(context);
    const bool risingEdge = kRisingEdge.Get(context) != 0;
    // A frame sync that rises before the first clock lies in the capture, and so does its frame. I2S and left-justified
    // words take WS from the first clock on.
    const bool framed = format.mode == Mode::Pcm || format.mode == Mode::Tdm;
    WalkState first{.started = framed, .lastWs = kit::ChangeReader(context, kInputCount).Level(kWs)};
    if (cuts.empty()) {
        Words words(output.lane, format);
        const bool whole = WalkStretch(context, format, risingEdge, words, first, {});
        words.Finish();
        return whole;
    }

    // A walk that takes up after a cut stands where a walk of the whole wave would: just past the clock that ended a
    // word, with the next word to begin at the next clock, on the side that WS then gave.
    const size_t count = cuts.size() + 1;
    std::vector<kit::ItemList> lists(count);
    std::vector<std::optional<Words>> words(count);
    std::vector<WalkState> states(count);
    states[0] = first;
    words[0].emplace(lists[0], format);
    for (size_t stretch = 1; stretch < count; ++stretch) {
        const Cut& cut = cuts[stretch - 1];
        words[stretch].emplace(lists[stretch], format, cut.clock);
        states[stretch] = {
            .started = true, .lastWs = cut.ws, .delayed = true, .delayedRight = cut.ws == format.leftIsLow};
    }
    const auto walk = [&](size_t stretch) {
        const kit::SampleRange range{stretch == 0 ? 0 : cuts[stretch - 1].clock + 1,
                                     stretch + 1 == count ? INT64_MAX : cuts[stretch].clock + 1};
        WalkStretch(context, format, risingEdge, *words[stretch], states[stretch], range);
    };
    kit::WalkSideBySide(count, walk);
    if (kit::StopRequested(context)) {
        return false;
    }
    // The walks after the cuts took the first word to have been found before them.
    if (!words[0]->Synchronised()) {
        return Decode(context, output, {});
    }
    words.back()->Finish();
    for (kit::ItemList& list : lists) {
        // Items that a long stretch could not keep on disk would read as zeros.
        if (!list.Finish()) {
            return false;
        }
        for (int64_t item = 0; item < list.Count(); ++item) {
            output.lane.Append(list.positions.At(item), list.codes.At(item));
        }
    }
    return true;
}

}  // namespace i2s
