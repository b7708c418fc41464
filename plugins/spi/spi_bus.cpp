#include "plugins/spi/spi_bus.h"

#include <algorithm>
#include <array>

#include "plugins/kit/change_reader.h"

namespace spi {
namespace {

constexpr const char* kUnclearEdgeNote = "Latch edge not evident from the data: bits read at rising SCLK edges";

struct LatchEdge {
    bool rising;
    bool evident;  ///< the data tell it
};

/// Where each role is among the inputs that the format has; -1 for none.
struct Inputs {
    explicit Inputs(const Format& format) {
        int next = 0;
        cs = format.hasChipSelect ? next++ : -1;
        in = next++;
        out = format.hasDataOut ? next++ : -1;
        clock = next;
    }

    int cs;
    int in;
    int out;
    int clock;
};

bool Level(const kit::ChangeReader& reader, int input) {
    return input >= 0 && reader.Level(input);
}

bool Asserted(const kit::ChangeReader& reader, const Format& format, const Inputs& inputs) {
    return !format.hasChipSelect || Level(reader, inputs.cs) != format.csActiveLow;
}

/// The clock edge at which the bits are latched: the one that changes of the data do not follow. Only changes of SDI
/// and SDO that lie between two clock edges of a frame of this chip select tell: the traffic of other devices on the
/// bus lies outside its frames, and the change that comes with the select edge lies before the first edge. Nor do the
/// changes after the frame's second last edge tell: where the bits are taken at the leading edge, that edge is the
/// frame's last sampling one, and a line may go back to rest after it, before the trailing edge that ends the frame.
/// A change in the sample of an edge follows it. The walk is kept in `walk`.
LatchEdge FindLatchEdge(_PLUGINCFG& context, const Format& format, const Inputs& inputs, kit::KeptWalk& walk) {
    kit::ChangeReader reader(context, format.InputCount(), {}, kOvProgressDone / 4, &walk);
    const uint32_t dataLines = 1u << inputs.in | (inputs.out >= 0 ? 1u << inputs.out : 0);
    bool selected = Asserted(reader, format, inputs);
    bool clock = Level(reader, inputs.clock);
    uint32_t data = reader.Levels() & dataLines;
    // Of this frame: 0 a fall, 1 a rise, -1 none yet.
    int lastEdge = -1;
    int edgeBefore = -1;
    std::array<int64_t, 2> changesAfter{};  // a fall, a rise
    // Changes after the last edge, and between the one before it and the last: they count once two more edges follow.
    int64_t sinceLastEdge = 0;
    int64_t beforeLastEdge = 0;
    while (reader.Next()) {
        const bool nowSelected = Asserted(reader, format, inputs);
        const uint32_t nowData = reader.Levels() & dataLines;
        const bool nowClock = Level(reader, inputs.clock);
        if (nowSelected && !selected) {
            lastEdge = edgeBefore = -1;
            sinceLastEdge = beforeLastEdge = 0;
        }
        if (nowSelected && nowClock != clock) {
            if (edgeBefore >= 0)
                changesAfter[size_t(edgeBefore)] += beforeLastEdge;
            edgeBefore = lastEdge;
            beforeLastEdge = sinceLastEdge;
            sinceLastEdge = 0;
            lastEdge = nowClock;
        }
        if (nowSelected && selected && nowData != data && lastEdge >= 0)
            ++sinceLastEdge;
        selected = nowSelected;
        data = nowData;
        clock = nowClock;
    }
    if (changesAfter[0] == changesAfter[1])
        return {.rising = true, .evident = false};
    return {.rising = changesAfter[1] < changesAfter[0], .evident = true};
}

class Frames {
public:
    Frames(kit::ItemList& items, const Format& format) : m_items(items), m_format(format) {}

    void Open(int64_t position) {
        m_open = true;
        m_hadWord = false;
        m_bits = 0;
        m_start = position;
    }

    void Close(int64_t position) {
        if (!m_open)
            return;
        if (!m_hadWord)
            m_items.Append(m_start, kEmptyFrame);
        m_items.Append(position, kIdle);
        m_open = false;
    }

    void Latch(int64_t position, bool in, bool out) {
        if (!m_open)
            return;
        if (m_bits == 0) {
            m_wordStart = position;
            m_in = m_out = 0;
        }
        const uint64_t weight = m_format.msbFirst ? 1 : uint64_t{1} << std::min(m_bits, kLongestWord - 1);
        if (m_format.msbFirst) {
            m_in <<= 1;
            m_out <<= 1;
        }
        m_in |= in ? weight : 0;
        m_out |= out ? weight : 0;
        if (++m_bits < m_format.wordBits)
            return;
        m_items.Append(m_wordStart, kWord);
        m_items.Append(m_wordStart, uint32_t(m_in));
        m_items.Append(m_wordStart, uint32_t(m_out));
        if (ValueItems(m_format.wordBits) > 2) {
            m_items.Append(m_wordStart, uint32_t(m_in >> 32));
            m_items.Append(m_wordStart, uint32_t(m_out >> 32));
        }
        m_hadWord = true;
        m_bits = 0;
    }

private:
    kit::ItemList& m_items;
    const Format& m_format;
    bool m_open = false;
    bool m_hadWord = false;
    int m_bits = 0;
    int64_t m_start = 0;
    int64_t m_wordStart = 0;
    uint64_t m_in = 0;
    uint64_t m_out = 0;
};

}  // namespace

Format FormatOf(const _PLUGINCFG& context) {
    return {.hasChipSelect = (context.optionFlags & kHasChipSelect) != 0,
            .csActiveLow = (context.optionFlags & kCsActiveLow) != 0,
            .hasDataOut = (context.optionFlags & kHasDataOut) != 0,
            .msbFirst = (context.optionFlags & kMsbFirst) != 0,
            .wordBits = WordBits(context.pluginSettings[kWordSizeWord])};
}

bool Decode(_PLUGINCFG& context, kit::DecodeOutput& output) {
    const Format format = FormatOf(context);
    const Inputs inputs(format);
    // The words are read in a second walk of the same changes, which follows the first.
    kit::KeptWalk walk;
    const LatchEdge latch = FindLatchEdge(context, format, inputs, walk);
    if (kit::StopRequested(context))
        return false;
    if (!latch.evident)
        output.notes.push_back(kUnclearEdgeNote);

    kit::ChangeReader reader(context, format.InputCount(), {}, kOvProgressDone / 2, &walk);
    Frames frames(output.lane, format);
    bool selected = Asserted(reader, format, inputs);
    bool clock = Level(reader, inputs.clock);
    if (!format.hasChipSelect)
        frames.Open(reader.Position());
    while (reader.Next()) {
        const bool nowSelected = Asserted(reader, format, inputs);
        const bool nowClock = Level(reader, inputs.clock);
        if (format.hasChipSelect && nowSelected && !selected)
            frames.Open(reader.Position());
        if (nowClock != clock && nowClock == latch.rising)
            frames.Latch(reader.Position(), Level(reader, inputs.in), Level(reader, inputs.out));
        if (format.hasChipSelect && !nowSelected && selected)
            frames.Close(reader.Position());
        selected = nowSelected;
        clock = nowClock;
    }
    return !reader.Stopped();
}

}  // namespace spi
