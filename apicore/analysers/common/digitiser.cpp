#include "apicore/analysers/common/digitiser.h"

#include <algorithm>
#include <array>
#include <bit>
#include <mutex>
#include <utility>

namespace ev {
namespace {

/// Samples that a stretch of a search has at least, so that each piece of the pool's loop has far more to do than
/// handing it over costs.
constexpr int64_t kLeastStretch = int64_t{1} << 18;
/// Samples of a line from which the lines of a frame too short for stretches are still searched each on a thread of
/// its own: a thread that is handed a loop while it waits for one costs far less than the search.
constexpr int64_t kLeastLineOnAThread = int64_t{1} << 15;
/// Edges of all lines below which a change list is built on the caller alone.
constexpr size_t kLeastParallelEdges = size_t{1} << 16;

/// [0, count) cut into `pieces` stretches of nearly one length.
Stretch StretchOf(int64_t count, size_t pieces, size_t piece) {
    const auto share = [&](size_t at) { return count * static_cast<int64_t>(at) / static_cast<int64_t>(pieces); };
    return {piece == 0 ? 0 : share(piece), piece + 1 == pieces ? count : share(piece + 1)};
}

/// How many stretches the lines are searched in: a pool's loop is best of about twice as many pieces as it has
/// threads, so that a thread that others hold up leaves little to wait for.
size_t StretchCount(int64_t samples, const WorkPool& pool) {
    return std::clamp<size_t>(static_cast<size_t>(samples / kLeastStretch), 1, 2 * static_cast<size_t>(pool.Width()));
}

/// Samples a line at most of a stretch of a change list found from the samples: the stretches that the pool's threads
/// have in hand at once, with their edges and entries, hold little beside the list.
constexpr int64_t kMostListedStretch = int64_t{1} << 21;

/// Samples of each line that are searched in turn within a stretch: the lines of a frame mostly share its buffers,
/// whose bytes are then read from memory once for all lines, and from the cache for the others.
constexpr int64_t kTurnSamples = 16384;

/// Frames of up to this many samples have their change list built from flags by sample, in one pass in the order of
/// the samples: a short frame costs less so than by a merge of the lines' edges.
constexpr int64_t kMostFlaggedSamples = int64_t{1} << 20;

/// The entries of a short frame into `list`: one at the first sample and at each sample at which a line has an edge.
void ListFlaggedChanges(std::span<const LineEdges> edges, std::span<const int> channels, uint16_t first,
                        int64_t sampleCount, int64_t psPerSample, DigitiserRoom& room, WFM_LIST& list) {
    if (sampleCount <= 0) {
        return;
    }
    constexpr size_t kWordSamples = 64;
    const auto samples = static_cast<size_t>(sampleCount);
    const size_t words = (samples + kWordSamples - 1) / kWordSamples;
    // Both are all 0 between frames: each word and each sample's bits are cleared as they are read.
    std::vector<uint64_t>& edgeAt = room.edgeAt;
    std::vector<uint16_t>& turned = room.turned;
    edgeAt.resize(std::max(edgeAt.size(), words));
    turned.resize(std::max(turned.size(), samples));
    for (size_t line = 0; line < edges.size(); ++line) {
        const auto bit = static_cast<uint16_t>(1 << channels[line]);
        for (const int64_t sample : edges[line].samples) {
            if (sample >= sampleCount) {
                break;
            }
            const auto at = static_cast<size_t>(sample);
            edgeAt[at / kWordSamples] |= uint64_t{1} << at % kWordSamples;
            turned[at] ^= bit;
        }
    }
    edgeAt[0] |= 1;
    uint16_t word = first;
    for (size_t each = 0; each < words; ++each) {
        for (uint64_t flags = std::exchange(edgeAt[each], 0); flags != 0; flags &= flags - 1) {
            const size_t sample = each * kWordSamples + static_cast<size_t>(std::countr_zero(flags));
            word ^= std::exchange(turned[sample], 0);
            list.Append(static_cast<uint64_t>(static_cast<int64_t>(sample) * psPerSample), word);
        }
    }
}

/// Whether each line is high before each stretch of [0, count) cut into `stretches`, by stretch and then line; before
/// the first, whether it starts high. That is the side that it last reached before the stretch, mostly a few samples
/// before it, and at worst all of the stretch before it: each stretch but the last is asked for the last side of each
/// line, and the sides before each stretch follow from those.
std::vector<bool> SidesBeforeStretches(std::span<const LineSamples> lines, const Hysteresis& band, int64_t count,
                                       size_t stretches, WorkPool& pool) {
    const size_t lineCount = lines.size();
    std::vector<std::optional<bool>> lastSides(stretches * lineCount);
    pool.ForEach(stretches - 1, [&](size_t stretch) {
        for (size_t line = 0; line < lineCount; ++line) {
            lastSides[stretch * lineCount + line] =
                lines[line].LastSideReached(band, StretchOf(count, stretches, stretch));
        }
    });
    std::vector<bool> highBefore(stretches * lineCount);
    for (size_t line = 0; line < lineCount; ++line) {
        highBefore[line] = lines[line].MillivoltsAt(0) >= band.middleMv;
        for (size_t stretch = 1; stretch < stretches; ++stretch) {
            const size_t before = (stretch - 1) * lineCount + line;
            highBefore[stretch * lineCount + line] = lastSides[before].value_or(highBefore[before]);
        }
    }
    return highBefore;
}

/// Appends each line's edges within `whole` to its list of `found`, from the side that `high` says it is at before
/// the stretch, which is left as the side after it. The lines are searched in turn a few thousand samples at a time:
/// the lines of a frame mostly share its buffers, whose bytes are then read from memory once for all lines.
void FindEdgesOfStretch(std::span<const LineSamples> lines, const Hysteresis& band, Stretch whole,
                        std::vector<bool>& high, std::vector<std::vector<EdgeSample>>& found) {
    // A turn shorter than a long read would go through the line's window, which is of one thread: the last turn takes
    // the rest.
    for (int64_t first = whole.first; first < whole.end;) {
        const int64_t end = whole.end - first < 2 * kTurnSamples ? whole.end : first + kTurnSamples;
        for (size_t line = 0; line < lines.size(); ++line) {
            const size_t before = found[line].size();
            lines[line].FindEdges(band, {first, end}, high[line], found[line]);
            high[line] = high[line] != ((found[line].size() - before) % 2 == 1);
        }
        first = end;
    }
}

/// `ForEachEntry` of two lines, the most that buses have, in a merge whose steps do not depend on which line has the
/// next edge: the lines' edges interleave at random, and a branch on it is mostly mistaken.
template <typename Entry>
void ForEachEntryOfTwo(std::span<const EdgeSample> first, std::span<const EdgeSample> second,
                       std::span<const int> channels, uint16_t word, Stretch stretch, Entry& entry) {
    const auto firstBit = static_cast<uint16_t>(1 << channels[0]);
    const auto secondBit = static_cast<uint16_t>(1 << channels[1]);
    // Past its last edge, a line's next one is the stretch's end, which no edge of the stretch reaches.
    const auto nextOf = [&](std::span<const EdgeSample> samples, size_t next) {
        return next < samples.size() ? int64_t{samples[next]} : stretch.end;
    };
    size_t nextFirst = 0;
    size_t nextSecond = 0;
    int64_t firstAt = nextOf(first, 0);
    int64_t secondAt = nextOf(second, 0);
    if (stretch.first == 0 && std::min(firstAt, secondAt) > 0) {
        entry(int64_t{0}, word);
    }
    for (int64_t sample = std::min(firstAt, secondAt); sample < stretch.end; sample = std::min(firstAt, secondAt)) {
        const bool atFirst = firstAt == sample;
        const bool atSecond = secondAt == sample;
        word ^= static_cast<uint16_t>((atFirst ? firstBit : 0) ^ (atSecond ? secondBit : 0));
        entry(sample, word);
        nextFirst += atFirst ? 1 : 0;
        nextSecond += atSecond ? 1 : 0;
        firstAt = nextOf(first, nextFirst);
        secondAt = nextOf(second, nextSecond);
    }
}

/// Calls `entry(sample, word)` for each of the change list's entries of `stretch`, in order: `word` has the bit of
/// each line that is high before the stretch, and `edges` are each line's edges within it, ascending. The first
/// stretch has an entry at the first sample, and every stretch one at each sample at which a line has an edge.
template <typename Entry>
void ForEachEntry(std::span<const std::span<const EdgeSample>> edges, std::span<const int> channels, uint16_t word,
                  Stretch stretch, Entry&& entry) {
    if (edges.size() == 2) {
        ForEachEntryOfTwo(edges[0], edges[1], channels, word, stretch, entry);
        return;
    }
    int64_t sample = stretch.first == 0 ? 0 : stretch.end;
    for (const std::span<const EdgeSample> samples : edges) {
        sample = samples.empty() ? sample : std::min(sample, int64_t{samples.front()});
    }
    std::vector<size_t> nextEdge(edges.size());
    while (sample < stretch.end) {
        int64_t following = stretch.end;
        for (size_t line = 0; line < edges.size(); ++line) {
            const std::span<const EdgeSample> samples = edges[line];
            size_t& next = nextEdge[line];
            for (; next < samples.size() && samples[next] <= sample; ++next) {
                word ^= static_cast<uint16_t>(1 << channels[line]);
            }
            following = next < samples.size() ? std::min(following, int64_t{samples[next]}) : following;
        }
        entry(sample, word);
        sample = following;
    }
}

/// The change list's entries of `stretch` into `out`, which keeps its room.
void ListStretch(std::span<const std::span<const EdgeSample>> edges, std::span<const int> channels, uint16_t word,
                 Stretch stretch, int64_t psPerSample, DigitiserRoom::Entries& out) {
    out.timesPs.clear();
    out.words.clear();
    size_t expected = 0;
    for (const std::span<const EdgeSample> samples : edges) {
        expected += samples.size();
    }
    out.timesPs.reserve(expected + 1);
    out.words.reserve(expected + 1);
    ForEachEntry(edges, channels, word, stretch, [&](int64_t sample, uint16_t entryWord) {
        out.timesPs.push_back(static_cast<uint64_t>(sample * psPerSample));
        out.words.push_back(entryWord);
    });
}

/// Appends the entries of a stretch to the list, which the entries of the stretches before it have been appended to.
void AppendEntries(const DigitiserRoom::Entries& from, WFM_LIST& list) {
    if (from.timesPs.empty()) {
        return;
    }
    const size_t first = list.Count();
    list.Grow(from.timesPs.size(), from.timesPs.back());
    for (size_t copied = 0; copied < from.timesPs.size();) {
        const WFM_LIST::EntryRoom room = list.Room(first + copied, from.timesPs.size() - copied);
        std::copy_n(from.timesPs.begin() + static_cast<ptrdiff_t>(copied), room.timesPs.size(), room.timesPs.begin());
        std::copy_n(from.words.begin() + static_cast<ptrdiff_t>(copied), room.words.size(), room.words.begin());
        copied += room.timesPs.size();
    }
}

}  // namespace

void DigitiserRoom::LetPiecesGo() {
    size_t held = 0;
    for (const std::vector<EdgeSample>& piece : pieces) {
        held += piece.capacity() * sizeof(EdgeSample);
    }
    if (held > kMostKeptBytes) {
        for (std::vector<EdgeSample>& piece : pieces) {
            GiveBackPages(piece.data(), piece.capacity() * sizeof(EdgeSample));
        }
        pieces = {};
    }
}

void DigitiserRoom::LetEntriesGo() {
    size_t held = 0;
    for (const Entries& each : entries) {
        held += each.timesPs.capacity() * sizeof(uint64_t) + each.words.capacity() * sizeof(uint16_t);
    }
    if (held > kMostKeptBytes) {
        entries = {};
    }
}

bool WorthThreads(int64_t samples) {
    return samples >= 2 * kLeastStretch;
}

std::vector<LineEdges> FindLineEdges(std::span<const LineSamples> lines, const Hysteresis& band, WorkPool& pool,
                                     DigitiserRoom& room, std::vector<LineEdges> edges) {
    edges.resize(lines.size());
    if (lines.empty()) {
        return edges;
    }
    const int64_t count = lines.front().Count();
    const size_t stretches = StretchCount(count, pool);
    const size_t lineCount = lines.size();
    // Lines of unlike lengths, which a frame hardly has, are searched whole, each on a thread of its own when they are
    // long; a frame of short lines costs less than waking the threads.
    const bool alike = std::ranges::all_of(lines, [&](const LineSamples& line) { return line.Count() == count; });
    if (stretches == 1 || !alike) {
        const auto search = [&](size_t line) {
            edges[line].startsHigh = lines[line].MillivoltsAt(0) >= band.middleMv;
            edges[line].samples.clear();
            lines[line].FindEdges(band, {0, lines[line].Count()}, edges[line].startsHigh, edges[line].samples);
        };
        if (stretches == 1 && count < kLeastLineOnAThread) {
            for (size_t line = 0; line < lineCount; ++line) {
                search(line);
            }
        } else {
            pool.ForEach(lineCount, search);
        }
        return edges;
    }
    room.pieces.resize(std::max(room.pieces.size(), stretches * lineCount));
    const std::vector<bool> highBefore = SidesBeforeStretches(lines, band, count, stretches, pool);
    for (size_t line = 0; line < lineCount; ++line) {
        edges[line].startsHigh = highBefore[line];
    }
    pool.ForEach(stretches, [&](size_t stretch) {
        // Filled in lists of the thread's own: the lists of neighbouring stretches share cache lines.
        std::vector<std::vector<EdgeSample>> found(lineCount);
        std::vector<bool> high(lineCount);
        for (size_t line = 0; line < lineCount; ++line) {
            found[line] = std::move(room.pieces[stretch * lineCount + line]);
            found[line].clear();
            high[line] = highBefore[stretch * lineCount + line];
        }
        FindEdgesOfStretch(lines, band, StretchOf(count, stretches, stretch), high, found);
        for (size_t line = 0; line < lineCount; ++line) {
            room.pieces[stretch * lineCount + line] = std::move(found[line]);
        }
    });

    // Each stretch's edges of a line are copied into their place in its list on a thread of their own. The list keeps
    // the size that it had for the last frame as far as it can, so that little of it is filled before it is copied to.
    std::vector<size_t> firstEdge(stretches * lineCount);
    for (size_t line = 0; line < lineCount; ++line) {
        size_t total = 0;
        for (size_t stretch = 0; stretch < stretches; ++stretch) {
            firstEdge[stretch * lineCount + line] = total;
            total += room.pieces[stretch * lineCount + line].size();
        }
        edges[line].samples.resize(total);
    }
    pool.ForEach(firstEdge.size(), [&](size_t piece) {
        const std::vector<EdgeSample>& found = room.pieces[piece];
        std::ranges::copy(found, edges[piece % lineCount].samples.begin() + static_cast<ptrdiff_t>(firstEdge[piece]));
    });
    room.LetPiecesGo();
    return edges;
}

std::unique_ptr<WFM_LIST> BuildChangeList(std::span<const LineEdges> edges, std::span<const int> channels,
                                          int64_t sampleCount, int64_t psPerSample, WorkPool& pool,
                                          DigitiserRoom& room) {
    // The word at a sample is the first sample's with each line's bit turned once for each edge up to it, and there
    // is an entry at the first sample and at each sample at which a line has an edge. So each stretch of the frame
    // has its entries of its own, from the edges that came before it.
    uint16_t first = 0;
    size_t edgeCount = 0;
    for (size_t line = 0; line < edges.size(); ++line) {
        first |= edges[line].startsHigh << channels[line];
        edgeCount += edges[line].samples.size();
    }
    if (sampleCount <= kMostFlaggedSamples) {
        auto list = std::make_unique<WFM_LIST>();
        ListFlaggedChanges(edges, channels, first, sampleCount, psPerSample, room, *list);
        list->Close(sampleCount, psPerSample);
        return list;
    }
    const size_t stretches =
        edgeCount < kLeastParallelEdges || sampleCount < 2 ? 1 : 2 * static_cast<size_t>(pool.Width());
    // Each stretch's entries are counted first and then written straight into their place in the list: listed apart
    // and copied, they would be held twice, their room left free on the threads' heaps through the decode.
    struct Within {
        std::vector<std::span<const EdgeSample>> edges;
        uint16_t word = 0;
        size_t entries = 0;
        int64_t lastSample = -1;
    };
    std::vector<Within> within(stretches);
    pool.ForEach(stretches, [&](size_t each) {
        const Stretch stretch = StretchOf(sampleCount, stretches, each);
        Within& own = within[each];
        own.edges.resize(edges.size());
        own.word = first;
        for (size_t line = 0; line < edges.size(); ++line) {
            const std::vector<EdgeSample>& samples = edges[line].samples;
            const auto from = std::ranges::lower_bound(samples, stretch.first);
            own.edges[line] = {from, std::ranges::lower_bound(from, samples.end(), stretch.end)};
            own.word ^= static_cast<uint16_t>(((from - samples.begin()) % 2) << channels[line]);
        }
        ForEachEntry(own.edges, channels, own.word, stretch, [&](int64_t sample, uint16_t) {
            ++own.entries;
            own.lastSample = sample;
        });
    });
    // Each stretch's entries are later than the last one's and than each other: they go into their place at once.
    std::vector<size_t> firstEntry(stretches + 1);
    for (size_t each = 0; each < stretches; ++each) {
        firstEntry[each + 1] = firstEntry[each] + within[each].entries;
    }
    auto list = std::make_unique<WFM_LIST>();
    for (size_t each = stretches; each-- > 0;) {
        if (within[each].entries > 0) {
            // A long frame's blocks are made on the pool, in the room that the threads' heaps hold free since the
            // last frame's decode and walk: made on the caller alone, the list would take as much again beside that
            // room. A short list, which no peak holds, stays the caller's: made on the pool, its blocks would be let
            // go during the decode into the heaps that the pool's threads use meanwhile, for nothing.
            const size_t count = firstEntry[stretches];
            const auto last = static_cast<uint64_t>(within[each].lastSample * psPerSample);
            if (count * (sizeof(uint64_t) + sizeof(uint16_t)) > DigitiserRoom::kMostKeptBytes) {
                list->Grow(count, last, [&](size_t blocks, const auto& make) { pool.ForEach(blocks, make); });
            } else {
                list->Grow(count, last);
            }
            break;
        }
    }
    pool.ForEach(stretches, [&](size_t each) {
        const Within& own = within[each];
        size_t next = firstEntry[each];
        WFM_LIST::EntryRoom place{};
        size_t inRoom = 0;
        ForEachEntry(own.edges, channels, own.word, StretchOf(sampleCount, stretches, each),
                     [&](int64_t sample, uint16_t word) {
                         if (inRoom == place.timesPs.size()) {
                             place = list->Room(next, firstEntry[each + 1] - next);
                             inRoom = 0;
                         }
                         place.timesPs[inRoom] = static_cast<uint64_t>(sample * psPerSample);
                         place.words[inRoom] = word;
                         ++inRoom;
                         ++next;
                     });
    });
    list->Close(sampleCount, psPerSample);
    return list;
}

std::unique_ptr<WFM_LIST> ChangeListOfSamples(std::span<const LineSamples> lines, const Hysteresis& band,
                                              std::span<const int> channels, int64_t psPerSample, WorkPool& pool,
                                              DigitiserRoom& room, size_t alongsideCount,
                                              const std::function<void(size_t)>& alongside) {
    const int64_t count = lines.empty() ? 0 : lines.front().Count();
    const bool alike = std::ranges::all_of(lines, [&](const LineSamples& line) { return line.Count() == count; });
    if (count <= kMostFlaggedSamples || !alike) {
        pool.ForEach(alongsideCount, alongside);
        const std::vector<LineEdges> edges = FindLineEdges(lines, band, pool, room);
        return BuildChangeList(edges, channels, count, psPerSample, pool, room);
    }
    const size_t stretches =
        std::max(StretchCount(count, pool), static_cast<size_t>((count + kMostListedStretch - 1) / kMostListedStretch));
    const size_t lineCount = lines.size();
    const std::vector<bool> highBefore = SidesBeforeStretches(lines, band, count, stretches, pool);
    std::vector<DigitiserRoom::Entries>& entries = room.entries;
    entries.resize(std::max(entries.size(), stretches));
    // Each stretch's entries join the list once those before it have, on the thread that finds them ready, and a long
    // frame's then go: the list grows while they shrink, the room of the ones that went taken up by those that follow.
    auto list = std::make_unique<WFM_LIST>();
    std::mutex joining;
    std::vector<bool> listed(stretches, false);
    size_t joined = 0;
    size_t joinedBytes = 0;
    const auto join = [&](size_t stretch) {
        const std::lock_guard lock(joining);
        listed[stretch] = true;
        for (; joined < stretches && listed[joined]; ++joined) {
            DigitiserRoom::Entries& each = entries[joined];
            AppendEntries(each, *list);
            joinedBytes += each.timesPs.capacity() * sizeof(uint64_t) + each.words.capacity() * sizeof(uint16_t);
            if (joinedBytes > DigitiserRoom::kMostKeptBytes) {
                for (size_t gone = 0; gone <= joined; ++gone) {
                    entries[gone] = {};
                }
            }
        }
    };
    pool.ForEach(alongsideCount + stretches, [&](size_t piece) {
        if (piece < alongsideCount) {
            alongside(piece);
            return;
        }
        const size_t stretch = piece - alongsideCount;
        // A line's samples are read by one thread where a read goes through its window.
        const std::vector<LineSamples> own(lines.begin(), lines.end());
        std::vector<std::vector<EdgeSample>> found(lineCount);
        std::vector<bool> high(lineCount);
        uint16_t word = 0;
        for (size_t line = 0; line < lineCount; ++line) {
            high[line] = highBefore[stretch * lineCount + line];
            word |= static_cast<uint16_t>((high[line] ? 1 : 0) << channels[line]);
        }
        const Stretch whole = StretchOf(count, stretches, stretch);
        FindEdgesOfStretch(own, band, whole, high, found);
        const std::vector<std::span<const EdgeSample>> within(found.begin(), found.end());
        DigitiserRoom::Entries out = std::move(entries[stretch]);
        ListStretch(within, channels, word, whole, psPerSample, out);
        entries[stretch] = std::move(out);
        join(stretch);
    });
    room.LetEntriesGo();
    list->Close(count, psPerSample);
    return list;
}

}  // namespace ev
