#pragma once

#include <set>

#include "apicore/analysers/common/bus_analyser.h"

namespace ev {

/// The fields of a UART frame, as the analyser's definitions name them.
namespace UartField {
enum : int32_t { Idle, Start, Data, Parity, Stop, Other };
}

/// The field that a code of the "UART(RS232)" decoder begins.
int32_t UartFieldOf(uint32_t code);

struct UartFrameFormat {
    int bitsBeforeStop = 9;  ///< from the start of the START bit to the start of the STOP field
    int64_t baudRate = 9600;
    bool restsLow = false;  ///< the line rests at its low level, and a start bit is high
};

/// Measures one frame of a UART line. The rate, its tolerance and the bit time follow from the whole bits between the
/// frame's start edge and its last return to mark, each timed where it crosses the middle level. A capture that begins
/// at rest for longer than a character can stay at rest before it falls has them from its first start bit on. One that
/// may have cut into a character can put the decoder out of step with the line for several frames: it has them from the
/// frames after the line has rested for a whole frame, and a capture in which the line never rests has only frames of
/// unknown step: all of them are measured, each over its runs of space, which any step leaves whole bits long. Edges
/// and levels are measured on the edges of each field. The first decoded item is entered only when it is a start bit:
/// any other may lie in a field that the capture cut into.
class UartEngine final : public BusEngine {
public:
    UartEngine(const EngineInput& input, const UartFrameFormat& format);

    void OnItem(size_t index) override;
    void OnEdges() override;
    void Finish() override;

private:
    struct Frame {
        int64_t start = 0;  ///< samples
        int64_t stop = 0;
        int64_t end = 0;
        int32_t number = -1;
    };

    /// Whole bits of a frame and the time that they take.
    struct TimedBits {
        int bits = 0;
        int64_t durationPs = 0;
    };

    /// How a frame's bits are timed.
    enum class Timing {
        /// From the start edge to the last return to mark: the longest stretch of whole bits of a frame in step.
        Span,
        /// Over its runs of space alone. Out of step, a frame can span the rest between two characters, which need not
        /// last whole bits, but only in a run of mark: a character begins and ends at mark, so each run of space lies
        /// within one character and lasts whole bits of the line's own rate.
        SpaceRuns,
    };

    bool IsDue(const EVTestItem& definition) const;
    /// The frame's whole bits and their time, each edge timed where it crosses `middleMv`; none without a return to
    /// mark.
    std::optional<TimedBits> TimeFrame(const Frame& frame, double middleMv, Timing timing) const;
    /// The time of `bits` bits at the nominal rate, in ps.
    int64_t BitsPs(int bits) const;
    /// Whether the line rested for at least a frame before the start bit at `start`.
    bool RestedAFrame(int64_t start) const;
    void MeasureFrame(const Frame& frame, Timing timing = Timing::Span);
    void MeasureLevel(const EVTestItem& definition);
    void Record(const EVTestItem& definition, EVAcqRecord record, double lowest, double highest);

    const EngineInput m_input;
    const EdgeTracker& m_tracker;
    const UartFrameFormat m_format;
    const int m_line;
    int32_t m_field = UartField::Idle;
    int32_t m_previousField = UartField::Idle;
    int32_t m_frameNumber = -1;
    /// Edges of the line since the field began.
    int m_edgesInField = 0;
    bool m_inFrame = false;
    /// Whether the frames are read from their true start bits: the line has rested for a frame since the capture began.
    bool m_framed = false;
    /// Where the line last came to rest.
    int64_t m_restFrom = 0;
    Frame m_frame;
    /// The frames read before the line was seen to rest, measured only if it never does.
    std::vector<Frame> m_unframed;
    /// The items that have taken the level that the present edge ended.
    std::set<ItemRef> m_levelTaken;
    std::optional<LevelSummary> m_endedLevel;
};

}  // namespace ev
