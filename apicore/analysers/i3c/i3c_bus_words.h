#pragma once

#include "apicore/analysers/common/decoder_runner.h"
#include "apicore/analysers/common/edge_tracker.h"
#include "apicore/analysers/common/line_samples.h"
#include "common/validation/models/ev_i3c_struct.h"

namespace ev {

/// What the decoder's bus words say about the bus, word by word.
struct I3cBusState {
    /// With the window of an optimised header, the segment at an edge of this sample: an edge that opens or closes
    /// the window still belongs to the stretch before it unless it is a rise or fall time.
    uint32_t SegmentAt(int64_t sample, bool transition) const;
    /// Where a crossing lies, at a fractional sample.
    uint32_t SegmentAt(double sample) const;

    int32_t state = 1;     ///< by the names of the detail report's Status column; 1 is idle
    uint32_t segment = 0;  ///< the conditions of `I3cCondition`
    bool newTransfer = false;
    bool targetDrives = false;
    bool item = false;  ///< a bus condition, or the bit item of a field; the other words only carry a field's code
    uint32_t field = 1;
    uint8_t byte = 0;
    /// A repeated START within ENTDAA, whose drive follows from what comes after it.
    bool entdaaRestart = false;
    /// An optimised header is driven push-pull from the first SCL rise of its address to the fall after its R/W bit:
    /// samples [first, end); -1 when the word has none.
    int64_t pushPullFirst = -1;
    int64_t pushPullEnd = -1;
};

/// Follows the bus words of the "I3C" decoder. Words that are not measured in any state (a field's context item, an
/// unknown field) keep the state before them.
class I3cWordReader {
public:
    explicit I3cWordReader(bool mixedBus) : m_busBit(mixedBus ? 0x2000'0000 : 0x1000'0000) {}

    I3cBusState Read(uint32_t word);

private:
    /// Who drives the bit item of a field, or a bus condition: 1 open drain, 2 push-pull, 0 neither.
    int DriveOf(uint32_t field, uint8_t byte);

    const uint32_t m_busBit;
    I3cBusState m_current{.segment = 0x8000'0000 | 0x0020'0000};
    uint32_t m_field = 1;
    uint32_t m_previousField = 0;
    bool m_legacy = false;  ///< the transfer class, which a STOP keeps
    // How the bus is driven: the drive of the fields that take it from the one before, whether the transfer is to a
    // legacy device and whether ENTDAA is under way.
    int m_runningDrive = 1;
    bool m_legacyDrive = false;
    bool m_entdaa = false;
    uint32_t m_previousItemField = 0;
};

/// Of SDA's rises: whether they are slow, pulled up by the bus's resistor rather than driven.
class SdaRises {
public:
    /// The crossings found before the edges, if given and holding both levels, are those that a rise or fall is
    /// timed from.
    SdaRises(const LineSamples& sda, const LineEdges& edges, double lowMv, double highMv,
             const FoundEdges::BeforeEdges* found = nullptr);

    /// Of the last rise that completes at a sample from `first` on and before `end`; nothing without one. Rises take
    /// more than 2.5 times the middle one of the falls' times when they are slow.
    std::optional<bool> LastIsSlow(int64_t first, int64_t end) const;

private:
    const LineSamples& m_sda;
    const LineEdges& m_edges;
    const double m_lowMv;
    const double m_highMv;
    const FoundEdges::BeforeEdges* m_found = nullptr;
    /// Of `m_found`'s levels: the low and the high one.
    size_t m_lowColumn = 0;
    size_t m_highColumn = 0;
    /// Samples, as soon as a rise is asked for; 0 without falls.
    mutable std::optional<double> m_middleFall;

    int64_t Duration(size_t edge) const;
};

struct I3cWordOptions {
    bool mixedBus = false;
    I3cHeaderOptimization header = I3cHeaderOptimization::Off;
    /// Of the run, before the frame: the setting that keeps the first 7E/W of the first capture in open drain counts
    /// on it.
    int acquisitionsBefore = 0;
};

struct I3cBusWords {
    std::vector<I3cBusState> states;  ///< by word
    /// The bit item of the frame's first 7E/W after a START, whose SCL highs are the initial ones; -1 when none counts.
    int firstBroadcastWrite = -1;
};

/// The states of the words, with the windows of the headers that the setting lets the controller drive push-pull:
/// 7E and addresses whose A6 is 1, after a START. A repeated START within ENTDAA is driven as the header after it,
/// which SDA's rises in its address tell.
I3cBusWords ReadI3cBusWords(const BusItems& items, const LineEdges& scl, const SdaRises& sdaRises,
                            const I3cWordOptions& options);

}  // namespace ev
