#pragma once

#include <functional>
#include <memory>
#include <span>

#include "apicore/analysers/common/line_samples.h"
#include "apicore/analysers/common/work_pool.h"
#include "common/decode/wfm_list.h"

namespace ev {

/// Lists that the digitiser lends to the next frame, so that a run of frames need not find new memory for them.
struct DigitiserRoom {
    std::vector<std::vector<EdgeSample>> pieces;  ///< edges by stretch and line
    std::vector<LineEdges> lines;                 ///< for edges that are not handed on
    struct Entries {
        std::vector<uint64_t> timesPs;
        std::vector<uint16_t> words;
    };
    std::vector<Entries> entries;  ///< of the change list, by stretch
    /// Of a short frame's change list, all 0 between frames: bit s of the words is set where a line has an edge at
    /// sample s, whose bits its edges turn.
    std::vector<uint64_t> edgeAt;
    std::vector<uint16_t> turned;

    /// The pieces and the entries each go as soon as they are copied where they once held more than this: a long
    /// frame's, a few bytes a sample, would otherwise stay beside the frame's lists and through its decode and walk,
    /// for the next frame. A default acquisition's are less, and find them again. Pieces that go give their pages
    /// back first: the room that they leave on the pool threads' heaps is then not in memory through the decode.
    static constexpr size_t kMostKeptBytes = size_t{64} << 20;
    void LetPiecesGo();
    void LetEntriesGo();
};

/// Whether lines of this many samples are worth the threads of a pool: a short frame costs less than waking them.
bool WorthThreads(int64_t samples);

/// The edges of each line in the band, the very ones that `LineSamples::FindEdges` finds, searched for on the threads
/// of `pool`: each line apart, and a long line in stretches, each from the side of the band that the line last reached
/// before it. `edges` lends its lists, one a line or fewer.
std::vector<LineEdges> FindLineEdges(std::span<const LineSamples> lines, const Hysteresis& band, WorkPool& pool,
                                     DigitiserRoom& room, std::vector<LineEdges> edges = {});

/// The change list that decoders read. `edges` is parallel to `channels`, whose numbers are the bits of the list; each
/// line's edges ascend, as they are found. A long frame's list is built on the threads of `pool`, a stretch at a time.
std::unique_ptr<WFM_LIST> BuildChangeList(std::span<const LineEdges> edges, std::span<const int> channels,
                                          int64_t sampleCount, int64_t psPerSample, WorkPool& pool,
                                          DigitiserRoom& room);

/// The change list that `BuildChangeList` builds of the edges that `FindLineEdges` finds in the band, found a stretch
/// at a time from the samples, so that no line's edges are held whole: those of a long frame are many, and nothing but
/// the change list needs them. The `alongsideCount` pieces of `alongside` run first in the same loop of `pool`, such as
/// the search of another band, whose time the stretches then share.
std::unique_ptr<WFM_LIST> ChangeListOfSamples(std::span<const LineSamples> lines, const Hysteresis& band,
                                              std::span<const int> channels, int64_t psPerSample, WorkPool& pool,
                                              DigitiserRoom& room, size_t alongsideCount,
                                              const std::function<void(size_t)>& alongside);

}  // namespace ev
