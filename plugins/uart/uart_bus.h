#pragma once

#include <functional>
#include <span>

#include "plugins/kit/decoder_descriptor.h"

namespace uart {

enum Input { kRx, kInputCount };

enum class Parity : uint32_t { None, Odd, Even, Mark, Space };

/// The kind of an item is its top byte. The validation analyser reads these codes and relies on the positions.
enum Kind : uint32_t {
    kStart = 0x0100'0000,   ///< at the edge that begins the start bit
    kParity = 0x0200'0000,  ///< bit 0 the parity bit, bit 1 set when it is wrong
    /// Bit 0 set when the stop bit is missing, on the edge into it when there is one; alone for a start bit that is too
    /// short, at its edge.
    kStop = 0x0400'0000,
    kData = 0x0800'0000,  ///< the data bits from bit 4 on, at the start of the first
    /// The line held at the start bit's level for a frame or longer, at the edge that begins it, in place of a frame.
    kBreak = 0x1000'0000,
    /// Where the stop bits end and no frame follows at once, and at the first sample when the line rests there.
    kIdle = 0x8000'0000,
};
inline constexpr uint32_t kKindMask = 0xFF00'0000;
inline constexpr int kValueShift = 4;
inline constexpr uint32_t kParityBit = 0x1;
inline constexpr uint32_t kParityError = 0x2;
inline constexpr uint32_t kFrameError = 0x1;

struct Format {
    /// The frame's bits from the start bit to the stop bits.
    int BitsBeforeStop() const { return 1 + dataBits + (parity != Parity::None ? 1 : 0); }

    double baudRate = 9600;  ///< 0: found from the shortest pulse
    int dataBits = 8;
    Parity parity = Parity::None;
    double stopBits = 1;
    bool idleLow = false;
    bool msbFirst = false;
    bool invertData = false;
};

/// A change of the line: the first sample at its new level, idle being 1.
struct Change {
    int64_t position;
    bool mark;
};

/// Gives the line's next change, or false after the last.
using ChangeFeed = std::function<bool(Change& change)>;

/// The shortest time between two changes of the line, at which a bit is sampled when the rate is found from the line;
/// pulses shorter than a few samples are taken for glitches.
class ShortestPulse {
public:
    /// Each change in turn, the first entry included.
    void Add(const Change& change);
    /// 0 without two changes.
    double Samples() const;

private:
    int64_t m_changes = 0;
    int64_t m_last = 0;
    int64_t m_shortest = INT64_MAX;
};

/// Decodes frames from the changes of the line, which start with its level at sample 0, holding only those of the
/// frame at hand. Each data bit is read in its
/// middle at the nominal rate, as a receiver does; the items are placed at the bit time fitted to the frame's own
/// edges, so that where the decoder puts START and STOP tells the true rate. A break lasts until the line returns to
/// idle, or to the end of the record. `shortestPulse` gives the rate when the format does not.
void DecodeFrames(const ChangeFeed& changes, int64_t endSample, double sampleRate, const Format& format,
                  double shortestPulse, kit::ItemList& items);

bool Decode(_PLUGINCFG& context, kit::DecodeOutput& output);

}  // namespace uart
