#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <span>

#include <QString>

/// A bus that can be validated, as `EV_SETTINGS` and its files number it. The buses are the rows of `buses.def`.
enum class EvProtocolId : uint32_t {
#define EV_BUS(bus, id, ...) bus = id,
#include "common/validation/buses.def"
};

/// The same buses as the analysers and the capture log number them. Both numberings are stored, so both stay.
enum class EvAnalyserType : int32_t {
#define EV_BUS(bus, id, type, ...) bus = type,
#include "common/validation/buses.def"
};

/// How a bus is captured until the user says otherwise.
struct EvCaptureDefaults {
    int32_t clockCount;
    int64_t sampleRate = 500'000'000;
    int32_t triggerPosition = -40;  ///< percent of the capture time
    int32_t vScaleMinDivs = 3;
    int32_t vScaleMaxDivs = 7;
};

struct EvProtocol {
    EvProtocolId id;
    EvAnalyserType analyserType;
    const char* name;  ///< as `EV_SetSettings` takes it
    uint32_t lineCount;
    EvCaptureDefaults capture;
};

/// In the order of their ids.
std::span<const EvProtocol> EvProtocols();

/// `rows`, one a bus, in the order of their ids, which the lists of buses keep whatever the order of `buses.def`.
template <typename Row, size_t kCount>
constexpr std::array<Row, kCount> ByEvProtocolId(std::array<Row, kCount> rows) {
    std::ranges::sort(rows, {}, &Row::id);
    return rows;
}

// Null when there is no such bus. Names are compared exactly.
const EvProtocol* FindEvProtocol(EvProtocolId id);
const EvProtocol* FindEvProtocol(EvAnalyserType type);
const EvProtocol* FindEvProtocol(const QString& name);

/// That of I2C for an unknown id.
QString EvProtocolName(EvProtocolId id);

/// Analyser types that no bus may take: the capture log's reader refuses a file of type 9, and its writer marks a log
/// of frames judged by no analyser with -1.
inline constexpr int32_t kAnalyserTypeRefusedByLog = 9;
inline constexpr int32_t kNoAnalyserType = -1;

namespace EvBusRows {

struct Numbers {
    uint32_t id;
    int32_t type;
};

inline constexpr Numbers kNumbers[] = {
#define EV_BUS(bus, id, type, ...) {id, type},
#include "common/validation/buses.def"
};

constexpr int Holders(uint32_t id, int32_t type, bool byId) {
    int count = 0;
    for (const Numbers& row : kNumbers) {
        count += byId ? row.id == id : row.type == type;
    }
    return count;
}

}  // namespace EvBusRows

// Both numbers are stored, so a taken or reserved number would read back as another bus, or not at all. The build
// names the row.
#define EV_BUS(bus, id, type, ...)                                                                                \
    static_assert(type >= 0 && type != kAnalyserTypeRefusedByLog,                                                 \
                  "buses.def: the row of " #bus " takes an analyser type that the capture log reserves (9, -1)"); \
    static_assert(EvBusRows::Holders(id, type, true) == 1,                                                        \
                  "buses.def: the row of " #bus " takes the protocol id of another row");                         \
    static_assert(EvBusRows::Holders(id, type, false) == 1,                                                       \
                  "buses.def: the row of " #bus " takes the analyser type of another row");
#include "common/validation/buses.def"
