#include "apicore/analysers/i3c/i3c_bus_words.h"

#include <algorithm>
#include <cmath>

#include "apicore/analysers/i3c/i3c_items.h"
#include "common/decode/buses/i3c_decoder.h"

namespace ev {
namespace {

using namespace I3cCondition;

constexpr uint32_t kConditionCodes = 4;

enum Drive { kNeither, kOpen, kPushed };

constexpr uint32_t kTransferClasses = kLegacy | kSdr | 0x0040'0000 | kDdr | kBulk | kTernary;

constexpr uint8_t kEnterDynamicAddressing = 0x07;
/// Of SDA's rises, the slow ones take this many times the middle one of its falls.
constexpr double kSlowRiseShare = 2.5;

constexpr uint8_t kReadBit = 0x01;
constexpr uint8_t kA6 = 0x80;
/// The address and the R/W bit of a header: the SCL rises that its push-pull window spans.
constexpr int kHeaderRises = 8;

/// The state of a field's bit item; 0 drops it.
int32_t StateOfField(uint32_t field) {
    using namespace I3cState;
    switch (field) {
    case 1: return Idle;
    case 7: return ReadWrite;
    case 8: return TBit;
    case 10:
    case 11:
    case 13: return Address;
    case 12: return Broadcast;
    case 14:
    case 15: return Data;
    case 17: return Command;
    case 18:
    case 19:
    case 20:
    case 21: return EntdaaData;
    case 24: return HdrCommand;
    case 25:
    case 27:
    case 28:
    case 29:
    case 30:
    case 31: return HdrData;
    case 26: return HdrCrc;
    case 33: return TernaryCommand;
    case 34:
    case 35:
    case 36:
    case 37:
    case 38: return TernaryData;
    default: return 0;
    }
}

uint32_t ClassOfField(uint32_t field, bool legacy, uint32_t before) {
    if (legacy) {
        return kLegacy;
    }
    if (field >= 27 && field <= 31) {
        return kBulk;
    }
    if (field >= 24 && field <= 26) {
        return kDdr;
    }
    if (field >= 33 && field <= 38) {
        return kTernary;
    }
    return field >= 7 ? kSdr : before;
}

bool IsHeaderField(uint32_t field) {
    return field == i3c::kBroadcast || field == i3c::kAddress || field == i3c::kReadWrite;
}

bool IsEntdaaData(uint32_t field) {
    return field >= i3c::kProvisionalId && field <= i3c::kDynamicAddress;
}

uint32_t WithDrive(uint32_t segment, int drive) {
    return (segment & ~(kOpenDrain | kPushPull)) | (drive == kPushed ? kPushPull : kOpenDrain);
}

/// The drive of a repeated START within ENTDAA at word `restart`: push-pull when a transfer follows, else as the
/// controller drove the header after it.
int EntdaaRestartDrive(std::span<const I3cBusState> states, std::span<const int64_t> positions, size_t restart,
                       const SdaRises& sdaRises) {
    std::vector<size_t> items;
    for (size_t word = restart + 1; word < states.size(); ++word) {
        if (!states[word].item) {
            continue;
        }
        items.push_back(word);
        const uint32_t field = states[word].field;
        const bool command = field == i3c::kCommand;
        if (field == i3c::kWriteData || field == i3c::kReadData || field == 16 || field == i3c::kLegacyAddress ||
            field == i3c::kAddress || (command && states[word].byte != kEnterDynamicAddressing)) {
            return kPushed;
        }
        if (field <= i3c::kStop || IsEntdaaData(field) || command) {
            break;
        }
    }
    if (items.empty()) {
        return kOpen;
    }
    const int64_t end = items.size() > 1 ? positions[items[1]] : INT64_MAX;
    return sdaRises.LastIsSlow(positions[items[0]], end).value_or(true) ? kOpen : kPushed;
}

/// From the first SCL fall at or after `from`: the first rise of the header and the fall after its last rise.
std::optional<std::pair<int64_t, int64_t>> HeaderWindow(const LineEdges& scl, int64_t from) {
    auto edge = std::ranges::lower_bound(scl.samples, from) - scl.samples.begin();
    if (edge < std::ssize(scl.samples) && scl.DirectionOf(edge) == Edge::Rising) {
        ++edge;
    }
    // Rises and falls alternate, so the header's edges follow the fall one after another.
    const auto last = edge + 2 * kHeaderRises;
    if (last >= std::ssize(scl.samples)) {
        return std::nullopt;
    }
    return std::pair(scl.samples[edge + 1], scl.samples[last]);
}

}  // namespace

uint32_t I3cBusState::SegmentAt(int64_t sample, bool transition) const {
    if (pushPullFirst < 0) {
        return segment;
    }
    const bool inside =
        transition ? sample >= pushPullFirst && sample < pushPullEnd : sample > pushPullFirst && sample <= pushPullEnd;
    return inside ? (segment & ~kOpenDrain) | kPushPull : segment;
}

uint32_t I3cBusState::SegmentAt(double sample) const {
    const bool inside =
        pushPullFirst >= 0 && sample >= static_cast<double>(pushPullFirst) && sample < static_cast<double>(pushPullEnd);
    return inside ? (segment & ~kOpenDrain) | kPushPull : segment;
}

int I3cWordReader::DriveOf(uint32_t field, uint8_t byte) {
    const auto run = [this](int drive) { return m_runningDrive = drive; };
    const int byDevice = m_legacyDrive ? kOpen : kPushed;
    switch (field) {
    case i3c::kIdle:
    case i3c::kStart:
    case i3c::kStop:
        m_legacyDrive = m_entdaa = false;
        m_runningDrive = kOpen;
        return field == i3c::kIdle ? kNeither : kOpen;
    case i3c::kRestart: return m_entdaa ? kOpen : run(byDevice);
    case i3c::kLegacyAddress:
        m_legacyDrive = true;
        m_entdaa = false;
        return run(kOpen);
    case i3c::kCommand:
        // ENTDAA too is sent push-pull; the header after its repeated START is the first that may be open drain.
        m_entdaa = byte == kEnterDynamicAddressing;
        return run(byDevice);
    case i3c::kWriteData:
    case i3c::kReadData:
    case 16: m_entdaa = false; return run(byDevice);
    case i3c::kAddress: m_entdaa = false; return m_runningDrive;
    case i3c::kAck: {
        // After the header, the dynamic address or a legacy byte the target answers in open drain; it hands a CCC's
        // or data's T bit over in push-pull.
        const uint32_t before = m_previousItemField;
        if (m_legacyDrive || m_entdaa || before == i3c::kReadWrite ||
            (before >= i3c::kLegacyAddress && before <= i3c::kHotJoin)) {
            return run(kOpen);
        }
        return before == 0 ? kNeither : run(kPushed);
    }
    case 9: return kOpen;
    case i3c::kHotJoin:
    case 18:
    case 19:
    case 20:
    case 21: return run(kOpen);
    case 5:
    case 6: return run(kPushed);
    default: return (field >= 22 && field <= 31) || (field >= 33 && field <= 38) ? run(kPushed) : m_runningDrive;
    }
}

I3cBusState I3cWordReader::Read(uint32_t word) {
    m_current.newTransfer = false;
    m_current.item = false;
    m_current.entdaaRestart = false;
    if ((word & i3c::kContext) != 0) {
        const uint32_t code = word & 0xFF'FFFF;
        constexpr int32_t kConditionStates[] = {0, I3cState::Idle, I3cState::Start, I3cState::Restart, I3cState::Stop};
        if (code >= 1 && code <= kConditionCodes) {
            m_current.state = kConditionStates[code];
            m_current.newTransfer = code == 2 || code == 3;
            m_current.item = true;
            m_current.entdaaRestart = code == i3c::kRestart && m_entdaa;
            // A STOP ends the transfer that it stops; the conditions are SDR's, an HDR mode having been left before
            // them. A START or a repeated START becomes a legacy device's once its address follows.
            m_legacy = m_legacy && code == i3c::kStop;
            m_current.segment = WithDrive(m_busBit | (m_legacy ? kLegacy : kSdr), DriveOf(code, 0));
            m_previousItemField = code;
        }
        m_previousField = m_field;
        m_field = code;
        m_current.field = code;
        return m_current;
    }
    if ((word & i3c::kBit) == 0 || StateOfField(m_field) == 0) {
        return m_current;
    }
    m_legacy = m_legacy || m_field == 10;
    m_current.state = StateOfField(m_field);
    m_current.item = true;
    m_current.byte = static_cast<uint8_t>(word & 0xFF);
    // The target answers a header, sends read data and its ID, and ends read data with its T bit.
    m_current.targetDrives = m_field == 15 || (m_field >= 18 && m_field <= 20) ||
                             (m_field == 8 && (m_previousField == 7 || m_previousField == 15));
    const uint32_t before = m_current.segment & (kLegacy | kSdr | kDdr | kBulk | kTernary);
    m_current.segment = WithDrive(m_busBit | ClassOfField(m_field, m_legacy, before), DriveOf(m_field, m_current.byte));
    m_previousItemField = m_field;
    return m_current;
}

SdaRises::SdaRises(const LineSamples& sda, const LineEdges& edges, double lowMv, double highMv,
                   const FoundEdges::BeforeEdges* found)
    : m_sda(sda), m_edges(edges), m_lowMv(lowMv), m_highMv(highMv) {
    if (found == nullptr || found->Size() < edges.samples.size() * found->levelsMv.size()) {
        return;
    }
    const auto low = std::ranges::find(found->levelsMv, lowMv) - found->levelsMv.begin();
    const auto high = std::ranges::find(found->levelsMv, highMv) - found->levelsMv.begin();
    if (low < std::ssize(found->levelsMv) && high < std::ssize(found->levelsMv)) {
        m_found = found;
        m_lowColumn = static_cast<size_t>(low);
        m_highColumn = static_cast<size_t>(high);
    }
}

int64_t SdaRises::Duration(size_t edge) const {
    // From the first sample that leaves the threshold behind to the one that reaches the other. The crossings found
    // before the edges are searched over the same samples, from the edge before.
    const int64_t end = m_edges.samples[edge];
    const int64_t from = edge == 0 ? 0 : m_edges.samples[edge - 1];
    const bool rise = m_edges.DirectionOf(edge) == Edge::Rising;
    std::optional<double> left;
    if (m_found != nullptr) {
        left = m_found->At(m_sda, m_edges, edge, rise ? m_lowColumn : m_highColumn);
    } else {
        left = m_sda.LastCrossing(rise ? m_lowMv : m_highMv, from, end);
    }
    return left ? std::max<int64_t>(end - (static_cast<int64_t>(std::floor(*left)) + 1), 1) : 1;
}

std::optional<bool> SdaRises::LastIsSlow(int64_t first, int64_t end) const {
    if (!m_middleFall) {
        std::vector<int64_t> falls;
        for (size_t edge = 0; edge < m_edges.samples.size(); ++edge) {
            if (m_edges.DirectionOf(edge) == Edge::Falling) {
                falls.push_back(Duration(edge));
            }
        }
        std::ranges::sort(falls);
        const size_t middle = falls.size() / 2;
        m_middleFall = falls.empty()          ? 0.0
                       : falls.size() % 2 > 0 ? static_cast<double>(falls[middle])
                                              : static_cast<double>(falls[middle - 1] + falls[middle]) / 2;
    }
    if (*m_middleFall <= 0) {
        return std::nullopt;
    }
    const auto after = std::ranges::lower_bound(m_edges.samples, end) - m_edges.samples.begin();
    for (auto edge = after - 1; edge >= 0 && m_edges.samples[edge] >= first; --edge) {
        if (m_edges.DirectionOf(edge) == Edge::Rising) {
            return static_cast<double>(Duration(edge)) > kSlowRiseShare * *m_middleFall;
        }
    }
    return std::nullopt;
}

I3cBusWords ReadI3cBusWords(const BusItems& items, const LineEdges& scl, const SdaRises& sdaRises,
                            const I3cWordOptions& options) {
    I3cBusWords words;
    I3cWordReader reader(options.mixedBus);
    words.states.reserve(items.codes.size());
    // The START or repeated START just before a legacy device's address, and the words between them.
    std::optional<size_t> opening;
    // The state words stand one an item, at its place, and say who drives it: a read in HDR too, whose direction the
    // bus words do not carry.
    size_t stateWord = 0;
    for (size_t each = 0; each < items.codes.size(); ++each) {
        I3cBusState& state = words.states.emplace_back(reader.Read(items.codes[each]));
        if (!state.item) {
            continue;
        }
        const int64_t position = items.positions[each];
        while (stateWord < items.companionPositions.size() && items.companionPositions[stateWord] < position) {
            ++stateWord;
        }
        if (stateWord < items.companionPositions.size() && items.companionPositions[stateWord] == position) {
            state.targetDrives = (items.companionCodes[stateWord++] & i3c::kTargetDrives) != 0;
        }
        if (state.field == i3c::kLegacyAddress && opening) {
            for (size_t each = *opening; each + 1 < words.states.size(); ++each) {
                uint32_t& segment = words.states[each].segment;
                segment = (segment & ~kTransferClasses) | kLegacy;
            }
        }
        opening = state.field == i3c::kStart || state.field == i3c::kRestart ? std::optional(words.states.size() - 1)
                                                                             : std::nullopt;
    }
    for (size_t restart = 0; restart < words.states.size(); ++restart) {
        if (!words.states[restart].entdaaRestart) {
            continue;
        }
        // The header after it takes its drive.
        const int drive = EntdaaRestartDrive(words.states, items.positions, restart, sdaRises);
        for (size_t word = restart; word < words.states.size(); ++word) {
            I3cBusState& state = words.states[word];
            if (word > restart && state.item && !IsHeaderField(state.field)) {
                break;
            }
            state.segment = WithDrive(state.segment, drive);
        }
    }

    using enum I3cHeaderOptimization;
    const bool laterCapture = options.header == OnFirstOfFirstCapture && options.acquisitionsBefore != 0;
    // Whether the 7E/W that stays in open drain has gone by, and whether the initial one has.
    bool keptPassed = options.header == On || laterCapture;
    bool initialPassed = laterCapture;
    std::vector<I3cBusState>& states = words.states;
    for (size_t start = 0; start < states.size(); ++start) {
        if (!states[start].item || states[start].field != i3c::kStart) {
            continue;
        }
        const auto header = std::find_if(states.begin() + static_cast<std::ptrdiff_t>(start) + 1, states.end(),
                                         [](const I3cBusState& each) { return each.item; });
        if (header == states.end()) {
            break;
        }
        bool keptOpenDrain = false;
        if (header->field == i3c::kBroadcast && (header->byte & kReadBit) == 0) {
            keptOpenDrain = !std::exchange(keptPassed, true);
            if (!std::exchange(initialPassed, true)) {
                words.firstBroadcastWrite = static_cast<int>(header - states.begin());
            }
        }
        const bool optimisable =
            header->field == i3c::kBroadcast || (header->field == i3c::kAddress && (header->byte & kA6) != 0);
        if (options.header == Off || !optimisable || keptOpenDrain) {
            continue;
        }
        if (const auto window = HeaderWindow(scl, items.positions[start])) {
            for (size_t word = start + 1; word < states.size() && IsHeaderField(states[word].field); ++word) {
                states[word].pushPullFirst = window->first;
                states[word].pushPullEnd = window->second;
            }
        }
    }
    return words;
}

}  // namespace ev
