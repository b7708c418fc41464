#pragma once

#include <functional>
#include <optional>
#include <set>

#include <QByteArray>

#include "apicore/analysers/common/result_store.h"

// A saved state: a tag that all buses share, the version, the counters and item lists, a section for every slot, and
// the spill file of each acquisition. Numbers and counts are big-endian; list elements are memory images.

namespace ev {

/// The version that most buses write.
constexpr int64_t kCommonStateVersion = 20230320;

/// How the states of one version differ from the present form.
struct StateQuirks {
    int groupCount;
    int firstPacket = 0;
    /// An acquisition count of 0 stands for the number of detail reports.
    bool countsByDetails = false;
};

struct StateFormat {
    int64_t version = kCommonStateVersion;
    /// The limit tables that the bus has; 0 when its states name none.
    int modeCount = 0;
    /// Null when all versions have the store's own groups and count packets from 0.
    StateQuirks (*quirksOf)(int64_t version) = nullptr;
    /// A word in the place of the table's number that is written 0 and never read.
    bool reservesModeWord = false;
};

/// The most bytes that a state's records, packet summaries and file lengths may take: what a byte array holds, less
/// room for the sections that follow from the items alone.
constexpr int64_t kStateRoomBytes = 2'000'000'000;

/// `spillFile` gives the bytes of an acquisition's file, or a null array; it is asked only for the acquisitions in
/// `filed`, and every other one is a null array. So a counter raised far beyond the files costs four bytes an
/// acquisition and no look-up. Files are left out, as they only repeat the records, once the state has taken half of
/// `roomBytes` or where one would take the state past it; without room for the records the state is empty, and so it
/// is when the records of a filed acquisition cannot be read back.
QByteArray EncodeState(const ResultStore& store, const StateFormat& format, const std::set<int>& filed,
                       const std::function<QByteArray(int acquisition)>& spillFile,
                       int64_t roomBytes = kStateRoomBytes);

struct DecodedState {
    ResultStore store;
    /// The acquisitions whose file the state holds; for the others it holds a null array.
    std::set<int> filed;
};

/// Gives a store with the groups and rules of `model`; nothing for a foreign, cut or damaged state. What it takes
/// follows what the state holds: the list of files ends at the count that the state gives.
std::optional<DecodedState> DecodeState(const QByteArray& state, const StateFormat& format, const ResultStore& model);

/// Where a state that begins with `head` and claims `total` bytes ends, as its own counts and lengths give it, so that
/// a reader can stop short of bytes that the state cannot hold: nothing while `head` is too short to tell, -1 when the
/// counts ask for more than `total`. A foreign state ends at once, at 0. `groupCount` is the store's.
std::optional<int64_t> StateEnd(const QByteArray& head, int64_t total, const StateFormat& format, int groupCount);

}  // namespace ev
