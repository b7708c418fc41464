#include "apicore/analysers/common/bus_analyser.h"

#include <algorithm>
#include <any>
#include <cmath>
#include <cstring>
#include <deque>
#include <mutex>
#include <numeric>
#include <optional>
#include <thread>

#include <QElapsedTimer>

#include "apicore/analysers/common/definition_shards.h"
#include "apicore/analysers/common/digitiser.h"
#include "apicore/base/spill_files.h"
#include "common/panel/panel_types.h"
#include "platform/system.h"

namespace ev {
namespace {

constexpr int64_t kLowestWorkingUv = 10'000;
constexpr int64_t kHighestWorkingUv = 1'000'000'000;
/// Up to this much room for a frame's records is taken back from the cores that last read it before the walk.
constexpr size_t kRoomTakenBackBytes = size_t{1} << 20;
/// A frame split into legs has at least so many of them that none yields more than about this many values: the legs
/// that are walked but not yet handed to the store are then a few times the pool's width of these, however long the
/// frame.
constexpr size_t kValuesALeg = 32'768;
/// Records walked but not yet handed to the store beyond which a leg waits, unless it is the first not handed over:
/// some 55 MB, which with the legs under way keeps a long frame's records in memory at about what a bound of twice the
/// pool's width of legs ahead kept, without stopping every thread behind one that the system keeps waiting.
constexpr size_t kUnsharedRecordsAtMost = 1 << 19;
/// The same of those coded ahead of their turn, which take a tenth of the memory or less: the legs behind a slow one
/// walk on that much further.
constexpr size_t kRecordsCodedAheadAtMost = size_t{1} << 22;
/// A bus that latches every crossing has those of a frame of this many samples a line or more found by its walks a
/// stretch at a time, rather than held whole beside the frame.
constexpr int64_t kCrossingsMarkedFrom = 16'000'000;
/// A frame of fewer samples a line has each crossing's fraction kept with it; a longer one has them found again.
constexpr int64_t kCrossingFractionsKeptBelow = 1'000'000;
/// The samples between two of the marks from which those walks find them: each reads about half as many before its
/// own stretch, and each mark of a line takes 32 bytes a level.
constexpr int64_t kCrossingMarkSpacing = 8 * LineSamples::kMarkSpacing;
/// A thread takes back at least this much of that room.
constexpr size_t kRoomBytesAThread = size_t{32} << 10;

/// Walks an engine that leaves its records as they are once they are a few from its newest, and hands the older ones
/// to the store as they mount up, in the order of the walk: a long frame's records then go to its file as the frame is
/// walked, not after it is walked whole.
class HandingOver final : public BusEngine {
public:
    /// The engine's lists are `records`; it hands them over once they hold `recordsAPiece` in all.
    HandingOver(BusEngine& engine, FrameRecords& records, size_t recordsAPiece,
                const std::function<void(ItemRef, Records&)>& share, const std::function<bool()>* shared)
        : m_engine(engine),
          m_records(records),
          m_open(engine.RecordsStillOpen().value_or(0)),
          m_recordsAPiece(std::max<size_t>(recordsAPiece, 1)),
          m_edgesBetweenLooks(std::min(kMostEdgesBetweenLooks, m_recordsAPiece)),
          m_share(share),
          m_shared(shared) {}

    void OnItem(size_t index) override { m_engine.OnItem(index); }
    void OnEdges() override {
        m_engine.OnEdges();
        if (++m_edges >= m_edgesBetweenLooks) {
            m_edges = 0;
            HandOverIfMany();
        }
    }
    void Finish() override { m_engine.Finish(); }

private:
    /// An edge yields a few records at most, and a look costs a read of every list's size.
    static constexpr size_t kMostEdgesBetweenLooks = 256;

    void HandOverIfMany() {
        const std::span<Records> lists = m_records.Lists();
        size_t held = 0;
        for (const Records& list : lists) {
            held += list.size();
        }
        if (held < m_recordsAPiece + m_open * lists.size()) {
            return;
        }
        for (size_t slot = 0; slot < lists.size(); ++slot) {
            Records& list = lists[slot];
            if (list.size() <= m_open) {
                continue;
            }
            // The newest stay with the engine, in a list with room for as many as this one had.
            Records piece = std::move(list);
            list = Records();
            list.reserve(piece.size());
            list.assign(piece.end() - static_cast<std::ptrdiff_t>(m_open), piece.end());
            piece.resize(piece.size() - m_open);
            m_share(ItemRef::OfSlot(static_cast<int>(slot)), piece);
        }
        if (m_shared != nullptr) {
            (*m_shared)();
        }
    }

    BusEngine& m_engine;
    FrameRecords& m_records;
    const size_t m_open;
    const size_t m_recordsAPiece;
    const size_t m_edgesBetweenLooks;
    const std::function<void(ItemRef, Records&)>& m_share;
    const std::function<bool()>* const m_shared;
    size_t m_edges = 0;
};

size_t EdgeCount(std::span<const LineEdges> edges) {
    size_t count = 0;
    for (const LineEdges& line : edges) {
        count += line.samples.size();
    }
    return count;
}

/// Writes the room after each list's records for as many more as `counts` gives its slot, on the pool's threads.
void TakeRoomBack(FrameRecords& records, std::span<const size_t> counts, WorkPool& pool) {
    std::vector<std::span<char>> room;
    size_t bytes = 0;
    for (size_t slot = 0; slot < counts.size(); ++slot) {
        if (counts[slot] > 0) {
            Records& list = records[ItemRef::OfSlot(static_cast<int>(slot))];
            // Storage that the list holds for records it does not have yet.
            const size_t free = std::min(list.capacity() - list.size(), counts[slot]);
            room.push_back({reinterpret_cast<char*>(list.data() + list.size()), free * sizeof(EVAcqRecord)});
            bytes += room.back().size();
        }
    }
    const size_t threads = std::clamp<size_t>(bytes / kRoomBytesAThread, 1, static_cast<size_t>(pool.Width()));
    const size_t share = (bytes + threads - 1) / threads;
    const auto takeBack = [&](size_t thread) {
        // The share's place among the lists' room laid end to end.
        size_t from = thread * share;
        size_t left = std::min(share, bytes - std::min(bytes, from));
        for (const std::span<char> list : room) {
            if (left == 0) {
                break;
            }
            if (from >= list.size()) {
                from -= list.size();
                continue;
            }
            const size_t taken = std::min(left, list.size() - from);
            std::memset(list.data() + from, 0, taken);
            left -= taken;
            from = 0;
        }
    };
    if (threads == 1) {
        takeBack(0);
    } else {
        pool.ForEach(threads, takeBack);
    }
}

/// Empty unless each line has an input that a change list can hold, and of its own unless they may share one.
std::vector<int> AssignedChannels(const EV_SETTINGS& settings, std::span<const int> lineItems, bool mayShare) {
    std::vector<int> channels;
    for (const int item : lineItems) {
        const int channel = settings.channelItems[item].sourceIndex;
        if (channel < 0 || channel >= WFM_LIST::kChannelBits ||
            (!mayShare && std::ranges::count(channels, channel) > 0)) {
            return {};
        }
        channels.push_back(channel);
    }
    return channels;
}

/// Whether two records give the same samples: the same buffers, which nobody writes while a handle to them is held,
/// read in the same way.
bool SameSamples(const WAVE_DATA& one, const WAVE_DATA& other) {
    if (one.sampleBuffers.size() != other.sampleBuffers.size()) {
        return false;
    }
    for (int unit = 0; unit < one.sampleBuffers.size(); ++unit) {
        if (one.sampleBuffers[unit].Data() != other.sampleBuffers[unit].Data()) {
            return false;
        }
    }
    return one.sampleBytes == other.sampleBytes && one.chScale == other.chScale && one.chDataType == other.chDataType &&
           one.laDataType == other.laDataType && one.channelsPerUnit == other.channelsPerUnit &&
           static_cast<const FrameHeader&>(one) == static_cast<const FrameHeader&>(other);
}

/// Where the walk meets each item: items that share a position begin on successive samples.
std::vector<int64_t> ItemSamples(std::span<const int64_t> positions) {
    std::vector<int64_t> samples(positions.size());
    for (size_t item = 0; item < positions.size(); ++item) {
        samples[item] = item > 0 ? std::max(positions[item], samples[item - 1] + 1) : positions[item];
    }
    return samples;
}

}  // namespace

BusAnalyser::BusAnalyser(const BusTraits& traits, const QString& workingDirectory)
    : VirtualEV(traits.type, workingDirectory),
      m_traits(traits),
      m_decoders(workingDirectory),
      m_store(traits.groupCount, traits.statistics),
      m_files([this](int acquisition) { return SpillFilePath(acquisition); }),
      m_pool(&WorkPool::Shared()),
      m_valuesWalkedInChunks(traits.valuesWalkedInChunks) {
    m_store.AttachFiles(&m_files);
    m_decoders.DecodeOn(*m_pool);
}

bool BusAnalyser::SetSettings(const EV_SETTINGS& settings) {
    if (settings.common.EffectiveClockCount() < 1) {
        m_refusal = EvSettingsRefusal::CaptureLength;
        return false;
    }
    // Every line is placed at it; a position that is no number, or off the screen, shows and acquires no bus.
    if (!(std::abs(settings.common.verticalPosition) <= kVertDivisions / 2.0)) {
        m_refusal = EvSettingsRefusal::VerticalPosition;
        return false;
    }
    EV_SETTINGS own = settings;
    const std::optional<BusParameters> bus = Accept(own);
    if (!bus) {
        m_refusal = EvSettingsRefusal::BusSettings;
        return false;
    }
    if (bus->workingUv < kLowestWorkingUv || bus->workingUv > kHighestWorkingUv) {
        m_refusal = EvSettingsRefusal::WorkingVoltage;
        return false;
    }
    std::vector<int> lineItems = bus->lineItems;
    if (lineItems.empty()) {
        lineItems.resize(FindEvProtocol(m_traits.type)->lineCount);
        std::iota(lineItems.begin(), lineItems.end(), 0);
    }
    std::vector<int> channels = AssignedChannels(own, lineItems, m_traits.linesMayShareInput);
    if (channels.empty()) {
        m_refusal = EvSettingsRefusal::Lines;
        return false;
    }
    m_refusal = EvSettingsRefusal::None;
    m_settings = own;
    m_packets.reset();
    m_plan.reset();
    m_digitised.reset();
    m_measuredOfFrame.reset();
    m_channels = std::move(channels);
    m_lines.clear();
    for (const int item : lineItems) {
        m_lines.push_back(m_settings.channelItems[item]);
    }
    m_store.workingMv = static_cast<int>(bus->workingUv / 1000);
    m_store.modeIndex = bus->modeIndex;
    const LimitBlock limits(m_settings.limitArea, m_traits.limitLayout);
    std::vector<EVTestItem> definitions = ExpandItems(ItemTable(), limits, m_channels, Levels().rolesMv);
    std::erase_if(definitions, [this](const EVTestItem& each) { return !Measures(each); });
    DeriveLimits(definitions);
    m_store.Register(std::move(definitions), UnmeasuredItems(limits));
    for (const int acquisition : UpdateDerivedLimits(m_store, 0)) {
        m_store.File(acquisition);
    }
    m_store.Release();
    // The cache goes by item numbers, which may now mean other items.
    ClearAggregates();
    return true;
}

const CapturePlan& BusAnalyser::CurrentPlan() {
    if (!m_plan) {
        m_plan = Plan();
    }
    return *m_plan;
}

bool BusAnalyser::ApplyToCtrlPanelParam(CtrlPanelParam& panel) {
    if (!m_channels.empty() &&
        m_scope.Apply(panel, m_channels, m_lines, m_settings.common, CurrentPlan(), m_traits.scope)) {
        return true;
    }
    // A position that leaves the bus's swing no room on the screen at any scale acquires clipped levels, or none.
    if (!m_scope.LinesFit()) {
        m_refusal = EvSettingsRefusal::VerticalPosition;
    }
    return false;
}

bool BusAnalyser::CaptureHoldsItsItems(const CtrlPanelParam& panel) {
    // Else every item would read as missing from the traffic.
    return HoldsClocks(panel, m_settings.common.clockPeriod, CurrentPlan().fewestClocks);
}

int64_t BusAnalyser::MemoryOfCapture(const CtrlPanelParam& panel) {
    const CapturePlan& plan = CurrentPlan();
    const int64_t points = std::max<int64_t>(panel.recordLength, 0);
    return plan.bytesBeside + int64_t{plan.bytesAPoint} * points +
           std::min(int64_t{plan.bytesAPointHeldWhole} * points, plan.mostBytesHeldWhole);
}

EvSettingsRefusal BusAnalyser::RefusalOfItems() const {
    EvLimitArea area = m_settings.limitArea;
    const std::vector<ItemRef> unmeasured = UnmeasuredItems(LimitBlock(area, m_traits.limitLayout));
    const std::vector<ItemRef> occasional = OccasionalItems();
    bool anyLimited = false;
    for (const ItemRef item : m_store.overviewRows) {
        const auto* limits = m_store.Slot(item).Limits();
        if (limits == nullptr || !(limits->hasMin || limits->hasMax) ||
            std::ranges::find(unmeasured, item) != unmeasured.end()) {
            continue;
        }
        anyLimited = true;
        if (std::ranges::find(occasional, item) == occasional.end()) {
            return EvSettingsRefusal::None;
        }
    }
    return anyLimited ? EvSettingsRefusal::OccasionalItems : EvSettingsRefusal::NoLimits;
}

std::vector<LineSamples> BusAnalyser::LinesOf(const WAVE_DATA& frame) const {
    std::vector<LineSamples> lines;
    for (const int channel : m_channels) {
        if (lines.emplace_back(frame, channel).Count() == 0 || frame.sampleRate <= 0) {
            return {};
        }
    }
    return lines;
}

std::unique_ptr<WFM_LIST> BusAnalyser::PrepareWaves(const WAVE_DATA& frame, const CtrlPanelParam&) {
    std::vector<LineSamples> lines = LinesOf(frame);
    if (lines.empty()) {
        return nullptr;
    }
    m_sampleRate = frame.sampleRate;
    const int64_t psPerSample = PicosecondsPerSample(m_sampleRate);
    const BusLevels levels = Levels();
    WorkPool& pool = *m_pool;
    m_digitised.reset();
    m_measuredOfFrame.reset();
    std::vector<LineEdges> edges;
    if (levels.engine != levels.digitiser && m_traits.latch == CrossingLatch::EveryCrossing) {
        // One pass over each line finds what Evaluate needs, in the lists that the last frame's tracker left, and what
        // the decoder needs of a frame that is not long.
        Digitised found{.frame = frame,
                        .edges = std::move(m_trackerRoom.edges),
                        .levelsMv = MeasuredOfFrame().levelsMv,
                        .crossings = std::move(m_trackerRoom.crossings)};
        found.edges.resize(lines.size());
        // Those of a long frame are not held whole: its walks find them a stretch at a time, from marks made here.
        const bool marked = lines.front().Count() >= kCrossingsMarkedFrom;
        if (marked) {
            found.crossings.clear();
            found.crossingMarks.resize(lines.size());
        } else {
            found.crossings.resize(lines.size());
            for (LineCrossings& crossings : found.crossings) {
                crossings.KeepFractions(lines.front().Count() < kCrossingFractionsKeptBelow);
            }
        }
        const Hysteresis bands[] = {levels.digitiser, levels.engine};
        if (marked) {
            // Nor are the decoder's edges, which only its change list needs: that is found from the samples a stretch
            // at a time, on the threads that the passes over the lines for the engine's edges and the marks leave.
            const auto scan = [&](size_t line) {
                LineEdges* const outs[] = {&found.edges[line]};
                LineCrossings between;
                lines[line].FindEdgesAndMarks(std::span(bands).last(1), outs, found.levelsMv, kCrossingMarkSpacing,
                                              between, found.crossingMarks[line]);
            };
            auto list = ChangeListOfSamples(lines, levels.digitiser, m_channels, psPerSample, pool, m_digitiserRoom,
                                            lines.size(), scan);
            m_digitised = std::move(found);
            m_digitised->lines = std::move(lines);
            return list;
        }
        edges = std::move(m_digitiserRoom.lines);
        edges.resize(lines.size());
        const auto scan = [&](size_t line) {
            LineEdges* const outs[] = {&edges[line], &found.edges[line]};
            lines[line].FindEdgesAndCrossings(bands, outs, found.levelsMv, found.crossings[line]);
        };
        if (WorthThreads(lines.front().Count())) {
            pool.ForEach(lines.size(), scan);
        } else {
            for (size_t line = 0; line < lines.size(); ++line) {
                scan(line);
            }
        }
        m_digitised = std::move(found);
    } else if (levels.engine == levels.digitiser) {
        // Most buses measure at the levels at which they decode: the edges are found once, into the lists that the
        // last frame's tracker left, and Evaluate takes them.
        m_digitised = Digitised{
            .frame = frame,
            .edges = FindLineEdges(lines, levels.digitiser, pool, m_digitiserRoom, std::move(m_trackerRoom.edges))};
    } else {
        // The decoder's edges and the engine's are of two bands; the engine's are found here too, on the pool, rather
        // than by Evaluate on one thread, and their crossings beside the decode.
        edges = FindLineEdges(lines, levels.digitiser, pool, m_digitiserRoom, std::move(m_digitiserRoom.lines));
        m_digitised = Digitised{
            .frame = frame,
            .edges = FindLineEdges(lines, levels.engine, pool, m_digitiserRoom, std::move(m_trackerRoom.edges))};
    }
    const std::vector<LineEdges>& decoded = edges.empty() ? m_digitised->edges : edges;
    const std::optional<std::vector<LineEdges>> refined = RefinedEdges(decoded, psPerSample);
    auto list = BuildChangeList(refined ? *refined : decoded, m_channels, lines.front().Count(), psPerSample, pool,
                                m_digitiserRoom);
    // Nothing reads the decoder's edges after the change list: they stay for the next frame only where they are few.
    size_t decodedBytes = 0;
    for (const LineEdges& line : edges) {
        decodedBytes += line.samples.capacity() * sizeof(EdgeSample);
    }
    m_digitiserRoom.lines = decodedBytes <= DigitiserRoom::kMostKeptBytes ? std::move(edges) : std::vector<LineEdges>();
    m_digitised->lines = std::move(lines);
    return list;
}

bool BusAnalyser::DecodeBus(const WFM_LIST& waves, const CtrlPanelParam&, const StopFlag& stop) {
    return Decode(waves, nullptr, stop);
}

bool BusAnalyser::DecodeBusOnce(WFM_LIST& waves, const CtrlPanelParam&, const StopFlag& stop) {
    return Decode(waves, &waves, stop);
}

bool BusAnalyser::Decode(const WFM_LIST& waves, WFM_LIST* readOnce, const StopFlag& stop) {
    const CapturePlan& plan = CurrentPlan();
    std::jthread givingBack;
    if (m_traits.givesBackHeapBeforeLongDecode &&
        waves.Count() * (sizeof(uint64_t) + sizeof(uint16_t)) > DigitiserRoom::kMostKeptBytes) {
        givingBack = std::jthread([] { platform::GiveBackFreeHeapPages(); });
    }
    m_acquisitionsBeforeDecode = m_replayAcquisition >= 0 ? m_replayAcquisition : std::max(m_store.acqCount, 0);
    std::optional<BusItems> items;
    const std::function<void()> decode = [&] {
        if (m_sampleRate > 0) {
            items = m_decoders.Run(plan.decodeEntries, waves, m_sampleRate, stop, plan.engineEntry, plan.companionEntry,
                                   readOnce);
        }
    };
    // Not for a frame that is replayed, nor in a free run, which measure nothing; the last frame tells of the run. Nor
    // after the largest acquisition number, which no acquisition follows. Nor for a frame that goes to its file in
    // chunks: measured beside the decode, its records would all be held until the frame is evaluated, where measured
    // then they go to its file as they are walked.
    if (ItemsOfATransfer() > 0 && m_digitised && m_replayAcquisition < 0 && !m_freeRun && m_sampleRate > 0 &&
        m_store.acqCount < INT32_MAX && !WalkedInChunks(m_digitised->edges)) {
        MeasureBesideDecode(decode);
    } else {
        DecodeBeside(decode);
    }
    if (items) {
        SetItems(std::move(*items));
    } else {
        m_digitised.reset();
    }
    return items.has_value();
}

void BusAnalyser::MeasureBesideDecode(const std::function<void()>& decode) {
    Digitised& digitised = *m_digitised;
    // Those that digitised it; they go back to it for its evaluation.
    std::vector<LineSamples> lines = std::move(digitised.lines);
    if (lines.empty()) {
        lines = LinesOf(digitised.frame);
    }
    const int acquisition = std::max(m_store.acqCount, 0) + 1;
    Digitised::Measured measured{.acquisition = acquisition, .records = m_store.TakeBuffers(true)};
    m_store.TakeLegRoom(m_legRoom, true);
    measured.records.SetAcquisition(acquisition);
    // The engine is told of no items: none are known yet.
    BusItems decoded = std::move(m_items);
    SetItems(BusItems{.psPerSample = PicosecondsPerSample(m_sampleRate)});
    // The windows of the levels are summarised on a thread of the pool, from samples of its own, ahead of the walk; a
    // frame that is split among engines has them summarised by its engines.
    std::vector<LineSamples> summarised;
    if (m_traits.levelWindow && MostEngines(digitised.edges) <= 1) {
        std::vector<uint8_t> wanted(lines.size(), 0);
        for (const EVTestItem& definition : m_store.definitions) {
            const auto line = std::ranges::find(lines, definition.end.channel, &LineSamples::Channel);
            if (definition.ref.group == EvGroup::Voltage && line != lines.end()) {
                wanted[static_cast<size_t>(line - lines.begin())] = 1;
            }
        }
        m_windowLevels.Prepare(digitised.edges, wanted, *m_traits.levelWindow);
        if (m_windowLevels.HasWork()) {
            summarised = lines;
        }
    }
    const std::function<void()> walk = [&] {
        measured.further = Measure({.lines = lines,
                                    .edges = std::move(digitised.edges),
                                    .crossings = std::move(digitised.crossings),
                                    .crossingLevelsMv = digitised.levelsMv,
                                    .crossingMarks = std::move(digitised.crossingMarks),
                                    .psPerSample = PicosecondsPerSample(digitised.frame.sampleRate),
                                    .crossingsBeforeEdges = digitised.crossingsBeforeEdges},
                                   measured.records);
        m_windowLevels.Stop();
    };
    // The plug-in calls the host on the thread that runs its decode, and the walk's data stay in this one's caches.
    const std::function<void(size_t)> aside = [&](size_t piece) {
        if (piece == 0) {
            decode();
        } else {
            m_windowLevels.Summarise(summarised);
        }
    };
    m_pool->ForEach(m_windowLevels.HasWork() ? 2 : 1, aside, walk);
    m_windowLevels.Clear();
    digitised.lines = std::move(lines);
    SetItems(std::move(decoded));
    digitised.measured = std::move(measured);
}

void BusAnalyser::DecodeBeside(const std::function<void()>& decode) {
    // A tracker that latches every crossing takes them from the lists.
    const std::vector<LineSamples> lines = m_digitised && m_traits.latch == CrossingLatch::AtEdges
                                               ? LinesOf(m_digitised->frame)
                                               : std::vector<LineSamples>();
    if (lines.empty()) {
        decode();
        return;
    }
    if (LegsFindTheirOwn(m_digitised->edges)) {
        // Nothing is found for its legs, and the room of an earlier frame's lists goes.
        m_trackerRoom.beforeEdges = {};
        m_stretchLevels.byLine = {};
        decode();
        return;
    }
    // A single engine latches every level on each line, and split engines those of their definitions' own lines.
    const MeasuredSet& measured = MeasuredOfFrame();
    const std::span<const EVTestItem> definitions = measured.definitions;
    const bool split = Shards(definitions, m_digitised->edges).size() > 1;
    const std::span<const int32_t> everyLine = split ? std::span<const int32_t>() : measured.levelsMv;
    const bool stretchLevels = m_traits.levelsOfWholeStretches || m_traits.levelsOfEndedPhases;
    // Only a single engine takes levels without their ramps from there.
    const std::optional<RampLevels> ramps = split ? std::nullopt : RampsOfLevels();
    // Those of an earlier frame are not this one's.
    m_stretchLevels.ramps.reset();
    if (!stretchLevels && !ramps) {
        FindSharedCrossings(lines, m_digitised->edges, definitions, m_trackerRoom.beforeEdges, everyLine, &decode);
        m_digitised->crossingsBeforeEdges = true;
        return;
    }
    // The lines that level definitions end on.
    std::vector<uint8_t> wanted(lines.size(), 0);
    for (const EVTestItem& definition : definitions) {
        if (definition.ref.group != EvGroup::Frequency && definition.ref.group != EvGroup::Timing) {
            const auto line = std::ranges::find(lines, definition.end.channel, &LineSamples::Channel);
            if (line != lines.end()) {
                wanted[static_cast<size_t>(line - lines.begin())] = 1;
            }
        }
    }
    if (ramps) {
        // The levels are a loop of their own, handed over by a thread of the pool as the first piece of the crossings:
        // handed over by the caller, they would hold back the start of the decode. Those that are not found by the
        // decode's end are left to the walk.
        std::atomic<bool> ended = false;
        const std::function<void()> decodeAlone = [&] {
            decode();
            ended.store(true, std::memory_order_relaxed);
        };
        const std::function<void()> levels = [&] {
            m_stretchLevels.FindBeforeRamps(lines, m_digitised->edges, wanted, *m_pool, ended, *ramps);
        };
        FindSharedCrossings(lines, m_digitised->edges, definitions, m_trackerRoom.beforeEdges, everyLine, &decodeAlone,
                            &levels);
    } else {
        // The crossings first, which the walk needs, and then as many levels as the pool's threads find while the
        // decode lasts.
        const std::function<void()> levels = [&] {
            m_stretchLevels.Find(lines, m_digitised->edges, wanted, *m_pool, decode,
                                 m_traits.levelsOfEndedPhases ? std::optional(Levels().engine) : std::nullopt);
        };
        FindSharedCrossings(lines, m_digitised->edges, definitions, m_trackerRoom.beforeEdges, everyLine, &levels);
    }
    m_digitised->crossingsBeforeEdges = true;
}

BusAnalyser::FrameIntake BusAnalyser::TakeFrame(const WAVE_DATA& frame) {
    FrameIntake intake{.digitised = std::exchange(m_digitised, std::nullopt)};
    std::optional<Digitised>& digitised = intake.digitised;
    intake.beside = digitised ? std::move(digitised->measured) : std::nullopt;
    if (digitised && !SameSamples(digitised->frame, frame)) {
        digitised.reset();
    }
    // Those that digitised the frame, if it was; it has them all.
    intake.lines = digitised && !digitised->lines.empty() ? std::move(digitised->lines) : LinesOf(frame);
    return intake;
}

void BusAnalyser::DropBeside(FrameIntake& intake) {
    if (intake.beside) {
        m_store.ReturnBuffers(std::move(intake.beside->records));
        intake.beside.reset();
    }
}

bool BusAnalyser::KeepsBeside(const FrameIntake& intake, int acquisition, bool hasTransfer) {
    return intake.beside && intake.digitised && !intake.lines.empty() && intake.beside->acquisition == acquisition &&
           hasTransfer;
}

namespace {

/// Adds the records of each item of `lists` to its slot's count.
void CountRecords(std::vector<size_t>& counts, const FrameRecords& lists) {
    for (auto&& [item, records] : lists) {
        counts[static_cast<size_t>(item.Slot())] += records.size();
    }
}

}  // namespace

bool BusAnalyser::Evaluate(const WAVE_DATA& frame, const CtrlPanelParam&, bool freeRun) {
    FrameIntake intake = TakeFrame(frame);
    const bool withoutLines = intake.lines.empty();
    if ((withoutLines && !m_traits.countsFramesWithoutLines) || m_store.acqCount == INT32_MAX) {
        return false;
    }
    m_freeRun = freeRun;
    m_decoders.Commit();
    if (freeRun) {
        DropBeside(intake);
        return true;
    }
    QElapsedTimer timer;
    timer.start();
    m_store.acqCount = std::max(m_store.acqCount, 0) + 1;
    const int acquisition = m_store.acqCount;
    const bool hasTransfer = m_items.codes.size() >= ItemsOfATransfer();
    if (!KeepsBeside(intake, acquisition, hasTransfer)) {
        DropBeside(intake);
    }
    const bool beside = intake.beside.has_value();
    FrameRecords measured = beside ? std::move(intake.beside->records) : m_store.TakeBuffers();
    if (!beside) {
        m_store.TakeLegRoom(m_legRoom);
    }
    measured.SetAcquisition(acquisition);
    // The records of each engine of a split frame, and of each leg, go to the store as soon as it is done, beside the
    // others' walks.
    std::vector<size_t> counts(m_store.Slots().size(), 0);
    const bool inShares =
        !beside && m_store.BeginShares(acquisition, intake.digitised && WalkedInChunks(intake.digitised->edges));
    const std::function<void(ItemRef, Records&)> share = [&](ItemRef item, Records& records) {
        counts[static_cast<size_t>(item.Slot())] += records.size();
        m_store.AppendShare(acquisition, item, std::move(records));
    };
    const std::function<bool()> shared = [&] { return m_store.CodeShares(acquisition); };
    const CodingAhead ahead{
        .code = [&](ItemRef item, Records& records,
                    CodedShare& coded) { return m_store.CodeAhead(acquisition, item, records, coded); },
        .share =
            [&](CodedShare& coded) {
                counts[static_cast<size_t>(coded.item.Slot())] += coded.values.size();
                m_store.AppendShare(acquisition, coded);
            }};
    std::span<FrameRecords> further;
    if (withoutLines || !hasTransfer) {
        // Nothing to measure: the test counts, with no values.
    } else if (beside) {
        further = intake.beside->further;
    } else {
        further = MeasureFrame(frame, intake.lines, intake.digitised, inShares ? &share : nullptr,
                               inShares ? &shared : nullptr, inShares ? &ahead : nullptr, measured);
    }
    CountRecords(counts, measured);
    for (const FrameRecords& lists : further) {
        CountRecords(counts, lists);
    }
    m_recordCounts = std::move(counts);
    m_edgesOfRecordCounts = m_edgesMeasured;
    StoreAcquisition(acquisition, measured, further, inShares);
    Judged(static_cast<double>(timer.nsecsElapsed()) / 1e6);
    return !withoutLines;
}

std::span<FrameRecords> BusAnalyser::MeasureFrame(const WAVE_DATA& frame, std::span<const LineSamples> lines,
                                                  std::optional<Digitised>& digitised,
                                                  const std::function<void(ItemRef, Records&)>* share,
                                                  const std::function<bool()>* shared, const CodingAhead* ahead,
                                                  FrameRecords& measured) const {
    if (digitised) {
        return Measure({.lines = lines,
                        .edges = std::move(digitised->edges),
                        .crossings = std::move(digitised->crossings),
                        .crossingLevelsMv = digitised->levelsMv,
                        .crossingMarks = std::move(digitised->crossingMarks),
                        .psPerSample = PicosecondsPerSample(frame.sampleRate),
                        .crossingsBeforeEdges = digitised->crossingsBeforeEdges,
                        .share = share,
                        .shared = shared,
                        .ahead = ahead},
                       measured);
    }
    return Measure({.lines = lines,
                    .psPerSample = PicosecondsPerSample(frame.sampleRate),
                    .share = share,
                    .shared = shared,
                    .ahead = ahead},
                   measured);
}

void BusAnalyser::StoreAcquisition(int acquisition, FrameRecords& measured, std::span<FrameRecords> further,
                                   bool inShares) {
    // The derived limits below may move those of the definitions measured.
    m_measuredOfFrame.reset();
    if (inShares) {
        // The store has the legs' records already.
        m_store.ReturnLegRoom(further);
        further = {};
    }
    m_store.Append(acquisition, measured, further);
    if (inShares) {
        m_store.EndShares(acquisition);
    }
    m_store.ReturnBuffers(std::move(measured));
    for (const int earlier : UpdateDerivedLimits(m_store, acquisition)) {
        if (earlier != acquisition) {
            m_store.File(earlier);
        }
    }
    ClearAggregates();
    // Without its file the acquisition lacks only its marks and its share of the histograms. It is written while the
    // next frame is judged; the earlier acquisitions' records go back to that frame once their files are whole.
    m_store.File(acquisition);
    m_store.Release();
}

std::optional<RampLevels> BusAnalyser::RampsOfLevels() const {
    if (!m_traits.levelsBeforeRamps) {
        return std::nullopt;
    }
    const std::vector<int>& roles = Levels().rolesMv;
    const auto [low, high] = *m_traits.levelsBeforeRamps;
    if (low < 0 || high < 0 || low >= std::ssize(roles) || high >= std::ssize(roles)) {
        return std::nullopt;
    }
    return RampLevels{.lowMv = roles[static_cast<size_t>(low)], .highMv = roles[static_cast<size_t>(high)]};
}

std::span<const EVTestItem> BusAnalyser::MeasuredDefinitions(std::vector<EVTestItem>& room) const {
    uint32_t lines = 0;
    for (const int channel : m_channels) {
        lines |= uint32_t{1} << channel;
    }
    const auto isLine = [lines](const CrossingPoint& point) {
        return point.channel >= 0 && point.channel < WFM_LIST::kChannelBits && (lines >> point.channel & 1) != 0;
    };
    const auto measured = [&](const EVTestItem& each) { return isLine(each.start) && isLine(each.end); };
    if (std::ranges::all_of(m_store.definitions, measured)) {
        return m_store.definitions;
    }
    room.clear();
    std::ranges::copy_if(m_store.definitions, std::back_inserter(room), measured);
    return room;
}

const BusAnalyser::MeasuredSet& BusAnalyser::MeasuredOfFrame() const {
    const std::vector<EVTestItem>& all = m_store.definitions;
    if (!m_measuredOfFrame || m_measuredOfFrame->from != all.data() || m_measuredOfFrame->fromCount != all.size()) {
        const std::span<const EVTestItem> definitions = MeasuredDefinitions(m_definitionRoom);
        m_measuredOfFrame = MeasuredSet{definitions, LevelsOf(definitions), all.data(), all.size()};
    }
    return *m_measuredOfFrame;
}

/// What every engine of a frame walks over: the edges and crossings found once, without the crossings before the edges,
/// which each way of walking takes where it finds them.
struct BusAnalyser::FrameWalk {
    const MeasureInput& input;
    FoundEdges found;
    std::span<const EVTestItem> definitions;
    const std::vector<int32_t>& levelsMv;
    bool everyCrossing;
    std::span<uint32_t> companionWords;
    /// Found beside the decode, with the crossings before the edges.
    const StretchLevels* stretchLevels;
    FrameRecords& records;
};

std::span<FrameRecords> BusAnalyser::Measure(MeasureInput input, FrameRecords& records) const {
    // An engine that reads nothing of the items is told of none while it measures beside the decode.
    if (m_items.codes.empty() && ItemsOfATransfer() == 0) {
        return {};
    }
    MakeRoom(records);
    const MeasuredSet& measured = MeasuredOfFrame();
    FindEdgesOnce(input, measured.levelsMv);
    m_edgesMeasured = EdgeCount(input.edges);
    const std::vector<EdgeTracker::Leg> legs = Legs(input.edges, input.lines.front().Count());
    if (legs.empty() && !input.crossingMarks.empty()) {
        // A frame that is walked whole, or split among engines that each walk all of it, has its crossings found
        // once, for all of them.
        input.crossingMarks.clear();
        FindEdgesOnce(input, measured.levelsMv);
    }
    const bool beforeEdgesHaveStretches =
        input.crossingsBeforeEdges && (m_traits.levelsOfWholeStretches || m_traits.levelsOfEndedPhases);
    const FrameWalk walk{
        .input = input,
        .found = {.edges = input.edges,
                  .crossings = input.crossings,
                  .crossingLevelsMv = measured.levelsMv,
                  .crossingMarks = input.crossingMarks},
        .definitions = measured.definitions,
        .levelsMv = measured.levelsMv,
        .everyCrossing = m_traits.latch == CrossingLatch::EveryCrossing,
        // Nor is it told of a companion decode's words, which the decode is making meanwhile.
        .companionWords = ItemsOfATransfer() == 0 ? m_decoders.CompanionWords() : std::span<uint32_t>(),
        .stretchLevels = beforeEdgesHaveStretches ? &m_stretchLevels : nullptr,
        .records = records};

    std::span<FrameRecords> further;
    if (!legs.empty()) {
        FoundEdges withBefore = walk.found;
        if (input.crossingsBeforeEdges) {
            withBefore.beforeEdges = m_trackerRoom.beforeEdges;
        }
        MeasureLegs({.lines = input.lines,
                     .found = withBefore,
                     .definitions = walk.definitions,
                     .legs = legs,
                     .psPerSample = input.psPerSample,
                     .records = records,
                     .stretchLevels = walk.stretchLevels,
                     .share = input.share,
                     .shared = input.shared,
                     .ahead = input.ahead});
        further = std::span(m_legRoom).first(legs.size() - 1);
    } else if (const std::vector<std::vector<size_t>> shards = Shards(walk.definitions, input.edges);
               shards.size() <= 1) {
        m_levelRoom.resize(1);
        WalkWhole(walk);
    } else {
        m_levelRoom.resize(shards.size());
        WalkShards(walk, shards);
    }
    m_trackerRoom.edges = std::move(input.edges);
    m_trackerRoom.crossings = std::move(input.crossings);
    return further;
}

void BusAnalyser::MakeRoom(FrameRecords& records) const {
    // Frames of one run are much alike: room for as many records as the last one had spares the copies of growing.
    size_t expected = 0;
    for (size_t slot = 0; slot < m_recordCounts.size(); ++slot) {
        if (m_recordCounts[slot] > 0) {
            records[ItemRef::OfSlot(static_cast<int>(slot))].reserve(m_recordCounts[slot]);
            expected += m_recordCounts[slot];
        }
    }
    // That room is mostly memory from which the writer's threads have just read records for their file. A line that
    // other cores have read is slow for a core to take back, a wait a line, and one that another core has written is
    // not: it is taken back on several threads at once, each writing a share, and the walk then finds the lines in
    // their caches. The room of a frame larger than a core's cache is not brought in so.
    if (expected * sizeof(EVAcqRecord) <= kRoomTakenBackBytes) {
        TakeRoomBack(records, m_recordCounts, *m_pool);
    }
}

void BusAnalyser::FindEdgesOnce(MeasureInput& input, std::span<const int32_t> levelsMv) const {
    // Crossings found for other levels are of no use.
    if (!std::ranges::equal(levelsMv, input.crossingLevelsMv)) {
        input.crossings.clear();
        input.crossingMarks.clear();
    }
    // Every engine walks the same edges and crossings, found once.
    const bool everyCrossing = m_traits.latch == CrossingLatch::EveryCrossing;
    const std::span<const LineSamples> lines = input.lines;
    if (input.edges.empty()) {
        const Hysteresis band = Levels().engine;
        input.edges = std::move(m_trackerRoom.edges);
        input.edges.resize(lines.size());
        if (everyCrossing) {
            input.crossings = std::move(m_trackerRoom.crossings);
            input.crossings.resize(lines.size());
        }
        for (size_t line = 0; line < lines.size(); ++line) {
            if (everyCrossing) {
                lines[line].FindEdgesAndCrossings(band, levelsMv, input.edges[line], input.crossings[line]);
            } else {
                input.edges[line] = lines[line].FindEdges(band);
            }
        }
    } else if (everyCrossing && input.crossings.size() != lines.size() && input.crossingMarks.size() != lines.size()) {
        input.crossings = std::move(m_trackerRoom.crossings);
        input.crossings.resize(lines.size());
        for (size_t line = 0; line < lines.size(); ++line) {
            lines[line].FindCrossings(levelsMv, input.crossings[line]);
        }
    }
}

void BusAnalyser::WalkWhole(const FrameWalk& walk) const {
    FoundEdges single = walk.found;
    if (walk.input.crossingsBeforeEdges) {
        single.beforeEdges = m_trackerRoom.beforeEdges;
    }
    EdgeTracker tracker(walk.input.lines, single, walk.levelsMv, walk.input.psPerSample, walk.everyCrossing);
    m_levelRoom[0].Reset(walk.records);
    // An engine may hold on to its input.
    const WindowLevels* const windows = m_windowLevels.HasWork() ? &m_windowLevels : nullptr;
    const StretchLevels* const beforeRamps =
        walk.input.crossingsBeforeEdges && m_traits.levelsBeforeRamps ? &m_stretchLevels : nullptr;
    const EngineInput input{walk.definitions, m_channels,          m_items, tracker,    walk.records,
                            m_levelRoom[0],   walk.companionWords, windows, beforeRamps};
    const std::unique_ptr<BusEngine> engine = MakeEngine(input);
    const bool handsOver = HandsOver(walk, *engine);
    if (const size_t pieces = engine->PiecesBeside(); pieces > 0) {
        m_pool->ForEach(
            pieces, [&](size_t piece) { engine->RunPieceBeside(piece); },
            [&] { tracker.Walk(m_items.positions, *engine); });
    } else if (handsOver) {
        HandingOver handing(*engine, walk.records, RecordsAPiece(), *walk.input.share, walk.input.shared);
        tracker.Walk(m_items.positions, handing);
    } else {
        tracker.Walk(m_items.positions, *engine);
    }
    PendingLevels::Settle(std::span(m_levelRoom).first(1), walk.input.lines, *m_pool, walk.input.edges,
                          walk.stretchLevels);
    if (handsOver) {
        // What it has not handed over yet follows what it has.
        for (auto&& [item, records] : walk.records) {
            (*walk.input.share)(item, records);
        }
    }
}

bool BusAnalyser::HandsOver(const FrameWalk& walk, const BusEngine& engine) const {
    return walk.input.share != nullptr && engine.RecordsStillOpen() && WalkedInChunks(walk.input.edges);
}

size_t BusAnalyser::RecordsAPiece() const {
    return std::min(kValuesALeg, m_valuesWalkedInChunks);
}

void BusAnalyser::WalkShards(const FrameWalk& walk, const std::vector<std::vector<size_t>>& shards) const {
    const std::span<const LineSamples> lines = walk.input.lines;
    FrameRecords& records = walk.records;
    // Each engine measures its own definitions into its own lists, which are the frame's lists of its items.
    struct Shard {
        std::vector<EVTestItem> definitions;
        FrameRecords records;
    };
    std::vector<Shard> own(shards.size());
    for (size_t shard = 0; shard < shards.size(); ++shard) {
        own[shard].records.SetAcquisition(records.Acquisition());
        for (const size_t definition : shards[shard]) {
            const EVTestItem& each = own[shard].definitions.emplace_back(walk.definitions[definition]);
            // Once an item, with the room that the frame's list has.
            if (Records& list = own[shard].records[each.ref]; list.capacity() == 0) {
                list.swap(records[each.ref]);
            }
        }
    }
    FoundEdges shared = walk.found;
    if (!walk.everyCrossing) {
        if (!walk.input.crossingsBeforeEdges) {
            FindSharedCrossings(lines, walk.input.edges, walk.definitions, m_trackerRoom.beforeEdges);
        }
        shared.beforeEdges = m_trackerRoom.beforeEdges;
    }
    m_pool->ForEach(shards.size(), [&](size_t shard) {
        // A line's samples are read by one thread.
        const std::vector<LineSamples> ownLines(lines.begin(), lines.end());
        EdgeTracker tracker(ownLines, shared, LevelsOf(own[shard].definitions), walk.input.psPerSample,
                            walk.everyCrossing, own[shard].definitions);
        if (FollowsOnlyItsLines()) {
            tracker.FollowOnlyLinesOf(own[shard].definitions);
        }
        // Marked once.
        const std::span<uint32_t> words = shard == 0 ? walk.companionWords : std::span<uint32_t>();
        m_levelRoom[shard].Reset(own[shard].records);
        const EngineInput input{own[shard].definitions, m_channels,         m_items, tracker,
                                own[shard].records,     m_levelRoom[shard], words};
        tracker.Walk(m_items.positions, *MakeEngine(input));
        // As soon as the engine has walked, on its thread and on those that engines which have finished leave free.
        PendingLevels::Settle(std::span(m_levelRoom).subspan(shard, 1), lines, *m_pool, walk.input.edges,
                              walk.stretchLevels);
        if (walk.input.share != nullptr) {
            for (auto&& [item, records] : own[shard].records) {
                (*walk.input.share)(item, records);
            }
        }
    });
    for (Shard& shard : own) {
        const std::span<Records> lists = shard.records.Lists();
        for (size_t slot = 0; slot < lists.size(); ++slot) {
            if (lists[slot].capacity() == 0) {
                continue;
            }
            Records& list = records[ItemRef::OfSlot(static_cast<int>(slot))];
            if (list.empty()) {
                list.swap(lists[slot]);
            } else {
                list.insert(list.end(), lists[slot].begin(), lists[slot].end());
            }
        }
    }
}

void BusAnalyser::FindSharedCrossings(std::span<const LineSamples> lines, std::span<const LineEdges> edges,
                                      std::span<const EVTestItem> definitions,
                                      std::vector<FoundEdges::BeforeEdges>& found, std::span<const int32_t> everyLine,
                                      const std::function<void()>* alongside,
                                      const std::function<void()>* firstPiece) const {
    found.resize(lines.size());
    // Pieces of a line's edges, each searched on a thread. A long frame's are about twice as many in all as the pool
    // has threads, so that a bus of some thousands of edges a line is not searched by a thread a line, while the
    // decode, which waits for them, takes less; a short frame's are few, which cost less than handing them over.
    constexpr size_t kMostEdgesAPiece = 8'192;
    constexpr size_t kLeastEdgesAPiece = 512;
    size_t edgeCount = 0;
    for (const LineEdges& line : edges.first(std::min(edges.size(), lines.size()))) {
        edgeCount += line.samples.size();
    }
    const size_t edgesAPiece =
        !lines.empty() && WorthThreads(lines.front().Count())
            ? std::clamp(edgeCount / (2 * static_cast<size_t>(m_pool->Width())), kLeastEdgesAPiece, kMostEdgesAPiece)
            : kMostEdgesAPiece;
    std::vector<std::pair<size_t, size_t>> pieces;
    for (size_t line = 0; line < lines.size(); ++line) {
        found[line].levelsMv = everyLine.empty() ? LevelsOnLine(definitions, lines[line].Channel())
                                                 : std::vector<int32_t>(everyLine.begin(), everyLine.end());
        const size_t count = edges[line].samples.size();
        found[line].Resize(lines[line], count);
        for (size_t first = 0; first < count && !found[line].levelsMv.empty(); first += edgesAPiece) {
            pieces.emplace_back(line, first);
        }
    }
    const size_t before = firstPiece != nullptr ? 1 : 0;
    const std::function<void(size_t)> search = [&](size_t piece) {
        if (piece < before) {
            (*firstPiece)();
            return;
        }
        const auto [line, first] = pieces[piece - before];
        // A line's samples are read by one thread.
        const LineSamples own = lines[line];
        FindCrossingsBeforeEdges(own, edges[line], first, std::min(first + edgesAPiece, edges[line].samples.size()),
                                 found[line]);
    };
    if (alongside != nullptr) {
        m_pool->ForEach(before + pieces.size(), search, *alongside);
    } else {
        m_pool->ForEach(before + pieces.size(), search);
    }
}

/// Tells one engine of the frame's items, without their edges, as far as each leg's start, and keeps what it has
/// learned there for the leg's own engine: a leg's engine is then told of none of the items before its stretch, which
/// would cost each leg more the further into the frame it lies.
class BusAnalyser::ItemScout {
public:
    ItemScout(const BusAnalyser& analyser, const LegsWalk& walk)
        : m_legs(walk.legs), m_positions(analyser.m_items.positions) {
        m_tracker.emplace(walk.lines, walk.found, LevelsOf(walk.definitions), walk.psPerSample,
                          analyser.m_traits.latch == CrossingLatch::EveryCrossing, walk.definitions);
        // Lists of its own, which it never fills: it is told of no edges. The engine holds on to its input.
        m_input.emplace(
            EngineInput{walk.definitions, analyser.m_channels, analyser.m_items, *m_tracker, m_records, m_levels});
        m_engine = analyser.MakeEngine(*m_input);
        if (!m_engine->ItemState()) {
            m_engine.reset();
        }
        m_learned.resize(1);
    }

    /// The leg, for an engine that has taken what the items before it teach, where it can take it.
    EdgeTracker::Leg Prepare(size_t leg, BusEngine& engine) {
        EdgeTracker::Leg prepared = m_legs[leg];
        if (leg == 0 || !m_engine) {
            return prepared;
        }
        std::unique_lock lock(m_lock);
        while (m_learned.size() <= leg) {
            const std::optional<int64_t> told =
                m_tracker->TellItems(m_positions, *m_engine, m_legs[m_learned.size()].firstItem);
            m_learned.push_back({*m_engine->ItemState(), told.value_or(-1)});
        }
        const Learned& learned = m_learned[leg];
        lock.unlock();
        engine.TakeItemState(learned.state);
        prepared.toldThrough = learned.lastItemSample;
        return prepared;
    }

private:
    struct Learned {
        std::any state;
        int64_t lastItemSample = -1;
    };

    std::span<const EdgeTracker::Leg> m_legs;
    std::span<const int64_t> m_positions;
    FrameRecords m_records;
    PendingLevels m_levels;
    std::optional<EdgeTracker> m_tracker;
    std::optional<EngineInput> m_input;
    std::unique_ptr<BusEngine> m_engine;
    std::mutex m_lock;
    /// By leg, as far as it has told the items; grown under the lock, where what it holds stays in place.
    std::deque<Learned> m_learned;
};

namespace {

/// What a leg's lists take beyond its share of the records, by its items, of the legs before it or the last frame.
constexpr double kLegRoomMargin = 1.25;

/// The items of a leg of a frame of `itemCount` items.
size_t LegItems(std::span<const EdgeTracker::Leg> legs, size_t leg, size_t itemCount) {
    const size_t end = leg + 1 < legs.size() ? legs[leg + 1].firstItem : itemCount;
    return end > legs[leg].firstItem ? end - legs[leg].firstItem : 0;
}

/// What the legs of a frame walked so far have yielded of each slot, against their items: the room that a later leg
/// of the frame takes where no frame before it tells.
class LearnedRoom {
public:
    /// Learns nothing without slots.
    LearnedRoom(size_t slotCount, std::span<const EdgeTracker::Leg> legs, size_t itemCount)
        : m_bySlot(slotCount), m_legs(legs), m_itemCount(itemCount) {}

    void Walked(size_t leg, FrameRecords& records) {
        if (m_bySlot.empty()) {
            return;
        }
        const std::span<const Records> lists = records.Lists();
        for (size_t slot = 0; slot < lists.size() && slot < m_bySlot.size(); ++slot) {
            m_bySlot[slot].fetch_add(lists[slot].size(), std::memory_order_relaxed);
        }
        m_items.fetch_add(ItemsOf(leg), std::memory_order_release);
    }

    /// A little more than the leg's items yielded a slot of the legs walked before: what they leave unused takes no
    /// memory, and a list that still outgrows it is copied once.
    void MakeRoom(size_t leg, FrameRecords& records) const {
        const size_t walked = m_items.load(std::memory_order_acquire);
        const size_t items = ItemsOf(leg);
        if (walked == 0 || items == 0) {
            return;
        }
        for (size_t slot = 0; slot < m_bySlot.size(); ++slot) {
            const size_t yielded = m_bySlot[slot].load(std::memory_order_relaxed);
            if (yielded == 0) {
                continue;
            }
            const auto expected = static_cast<size_t>(static_cast<double>(yielded) * kLegRoomMargin *
                                                      static_cast<double>(items) / static_cast<double>(walked));
            if (Records& list = records[ItemRef::OfSlot(static_cast<int>(slot))]; list.capacity() < expected) {
                list.reserve(expected);
            }
        }
    }

private:
    size_t ItemsOf(size_t leg) const { return LegItems(m_legs, leg, m_itemCount); }

    std::vector<std::atomic<size_t>> m_bySlot;
    std::atomic<size_t> m_items = 0;
    std::span<const EdgeTracker::Leg> m_legs;
    size_t m_itemCount;
};

}  // namespace

void BusAnalyser::MeasureLegs(const LegsWalk& walk) const {
    // The first leg fills the frame's lists, and the others lists of their own; all of them the store takes, and gives
    // back the lists of acquisitions that it has let go, with their room.
    m_legRoom.resize(walk.legs.size() - 1);
    const auto recordsOf = [&](size_t leg) -> FrameRecords& { return leg == 0 ? walk.records : m_legRoom[leg - 1]; };
    m_levelRoom.resize(walk.legs.size());
    // An item's records and sums follow the frame's order, so an item's list of a leg is shared once those of the
    // legs before it are, by whichever thread finds the leg walked: the items of the legs that are done are added up,
    // side by side, while the later legs still walk.
    struct Sharing {
        ItemRef item;
        size_t nextLeg = 0;
        bool busy = false;
    };
    std::vector<Sharing> items;
    for (const EVTestItem& definition : walk.definitions) {
        if (std::ranges::find(items, definition.ref, &Sharing::item) == items.end()) {
            items.push_back({definition.ref});
        }
    }
    std::mutex sharing;
    std::vector<bool> walked(walk.legs.size(), false);
    // Of the legs walked, not yet shared.
    std::atomic<size_t> unshared = 0;
    // A leg walked while an item still waits for the legs before it has that item's list coded at once, on its own
    // thread, where the store can: the list then waits for its turn in a few bytes a record rather than as it is, and
    // the legs behind a slow one go on walking. By leg, those coded, set before the leg is marked walked.
    std::vector<std::vector<CodedShare>> coded(walk.ahead != nullptr ? walk.legs.size() : 0);
    std::atomic<size_t> codedAhead = 0;
    // By slot, the shares handed over, with the room of their values: taken again for the slot's later lists, that room
    // is not made and let go again between the lists that the legs make, which would leave it scattered among them.
    std::vector<std::vector<CodedShare>> spares(coded.empty() ? 0 : m_store.Slots().size());
    const auto spareOf = [&](ItemRef item) {
        const std::lock_guard lock(sharing);
        std::vector<CodedShare>& own = spares[static_cast<size_t>(item.Slot())];
        if (own.empty()) {
            return CodedShare();
        }
        CodedShare spare = std::move(own.back());
        own.pop_back();
        return spare;
    };
    const auto CodedOf = [&](size_t leg, ItemRef item) -> CodedShare* {
        if (leg >= coded.size()) {
            return nullptr;
        }
        const auto found = std::ranges::find(coded[leg], item, &CodedShare::item);
        return found == coded[leg].end() ? nullptr : &*found;
    };
    /// Marks the leg walked, if given; whether any item was ready to be shared.
    const auto shareWalked = [&](std::optional<size_t> leg) {
        std::unique_lock lock(sharing);
        if (leg) {
            walked[*leg] = true;
        }
        // The items that nobody shares and whose next list is walked, each shared on a thread of its own: the threads
        // that the last legs leave idle add up the last lists side by side.
        std::vector<Sharing*> ready;
        for (Sharing& each : items) {
            if (!each.busy && each.nextLeg < walk.legs.size() && walked[each.nextLeg]) {
                each.busy = true;
                ready.push_back(&each);
            }
        }
        lock.unlock();
        m_pool->ForEach(ready.size(), [&](size_t index) {
            Sharing& each = *ready[index];
            std::unique_lock own(sharing);
            while (each.nextLeg < walk.legs.size() && walked[each.nextLeg]) {
                // Its lists are not grown while others share its other items.
                const size_t leg = each.nextLeg++;
                const std::span<Records> lists = recordsOf(leg).Lists();
                own.unlock();
                if (CodedShare* const share = CodedOf(leg, each.item)) {
                    codedAhead.fetch_sub(share->values.size(), std::memory_order_relaxed);
                    walk.ahead->share(*share);
                    own.lock();
                    spares[static_cast<size_t>(each.item.Slot())].push_back(std::move(*share));
                    own.unlock();
                } else if (const auto slot = static_cast<size_t>(each.item.Slot()); slot < lists.size()) {
                    unshared.fetch_sub(lists[slot].size(), std::memory_order_relaxed);
                    (*walk.share)(each.item, lists[slot]);
                }
                own.lock();
            }
            each.busy = false;
        });
        return !ready.empty();
    };
    // The legs before this one whose lists every item has shared.
    const auto sharedThrough = [&] {
        const std::lock_guard lock(sharing);
        size_t least = walk.legs.size();
        for (const Sharing& each : items) {
            least = std::min(least, each.nextLeg);
        }
        return least;
    };
    // The walk makes records faster than the store takes them: a leg beyond the first of those that not every item
    // has shared waits while the records walked but not yet taken are many, or those coded ahead of their turn very
    // many, sharing and coding for the store meanwhile, so that both stay bounded however long the frame, and however
    // large the legs of a first frame, which are cut by a guess. The first leg not shared never waits. A leg does not
    // wait for being far ahead of that one alone, nor for the records that wait to be coded: a thread that the system
    // keeps waiting on its leg would otherwise stop every other, and each thread codes after its leg anyway.
    const auto waits = [&](size_t leg) {
        return (unshared.load(std::memory_order_relaxed) >= kUnsharedRecordsAtMost ||
                codedAhead.load(std::memory_order_relaxed) >= kRecordsCodedAheadAtMost) &&
               leg > sharedThrough();
    };
    // The items of which a leg before this one is not shared yet.
    const auto itemsBehind = [&](size_t leg) {
        std::vector<ItemRef> behind;
        const std::lock_guard lock(sharing);
        for (const Sharing& each : items) {
            if (each.nextLeg < leg) {
                behind.push_back(each.item);
            }
        }
        return behind;
    };
    // Read once here: the first leg's lists are the frame's, whose number that leg's thread sets beside the others.
    const int64_t acquisition = walk.records.Acquisition();
    // A first frame has no counts of the frame before: each leg takes room by what the legs walked before it yielded
    // an item, so that its lists do not grow by copies.
    LearnedRoom learned(m_recordCounts.empty() ? m_store.Slots().size() : 0, walk.legs, m_items.codes.size());
    ItemScout scout(*this, walk);
    const bool holdsBack = walk.share != nullptr && WalkedInChunks(walk.found.edges);
    m_pool->ForEach(walk.legs.size(), [&](size_t leg) {
        while (holdsBack && waits(leg)) {
            if (!shareWalked(std::nullopt) && (walk.shared == nullptr || !(*walk.shared)())) {
                std::this_thread::yield();
            }
        }
        FrameRecords& own = recordsOf(leg);
        own.SetAcquisition(acquisition);
        if (leg > 0) {
            for (Records& list : own.Lists()) {
                list.clear();
            }
            // Room for a little more than the leg's share of the last frame's records by its items, where the store
            // gave none: frames of one run are alike, so a leg's lists then grow without copies. The legs differ in
            // length, and room for their mean share would be several times what the short ones fill: room that the
            // heap has had before is in memory whether it is filled or not.
            const double share = kLegRoomMargin * static_cast<double>(LegItems(walk.legs, leg, m_items.codes.size())) /
                                 static_cast<double>(std::max<size_t>(m_items.codes.size(), 1));
            for (size_t slot = 0; slot < m_recordCounts.size(); ++slot) {
                if (const auto expected = static_cast<size_t>(static_cast<double>(m_recordCounts[slot]) * share);
                    expected > 0) {
                    own[ItemRef::OfSlot(static_cast<int>(slot))].reserve(expected);
                }
            }
            learned.MakeRoom(leg, own);
        }
        // A line's samples are read by one thread.
        const std::vector<LineSamples> ownLines(walk.lines.begin(), walk.lines.end());
        EdgeTracker tracker(ownLines, walk.found, LevelsOf(walk.definitions), walk.psPerSample,
                            m_traits.latch == CrossingLatch::EveryCrossing, walk.definitions);
        if (FollowsOnlyItsLines()) {
            tracker.FollowOnlyLinesOf(walk.definitions);
        }
        m_levelRoom[leg].Reset(own, ownLines, walk.found.edges, walk.stretchLevels);
        const EngineInput input{walk.definitions, m_channels, m_items, tracker, own, m_levelRoom[leg]};
        const std::unique_ptr<BusEngine> engine = MakeEngine(input);
        tracker.Walk(m_items.positions, *engine, scout.Prepare(leg, *engine));
        // Its levels are summarised, and the lines go with the walk.
        m_levelRoom[leg].Reset(own);
        learned.Walked(leg, own);
        if (walk.share != nullptr) {
            if (!coded.empty() && holdsBack) {
                const std::span<Records> lists = own.Lists();
                for (const ItemRef item : itemsBehind(leg)) {
                    CodedShare share = spareOf(item);
                    if (const auto slot = static_cast<size_t>(item.Slot());
                        slot < lists.size() && walk.ahead->code(item, lists[slot], share)) {
                        codedAhead.fetch_add(share.values.size(), std::memory_order_relaxed);
                        coded[leg].push_back(std::move(share));
                    }
                }
            }
            size_t walked = 0;
            for (const Records& list : own.Lists()) {
                walked += list.size();
            }
            unshared.fetch_add(walked, std::memory_order_relaxed);
            shareWalked(leg);
        }
        if (walk.shared != nullptr) {
            (*walk.shared)();
        }
    });
}

size_t BusAnalyser::MostLegsAtItems(std::span<const LineEdges> edges) const {
    // A leg walks every definition and shares no edges, so there are several of them a thread: a thread that the
    // system keeps waiting would otherwise hold the frame up by a whole leg, while the others take over its legs.
    constexpr size_t kLegsAThread = 3;
    return m_traits.latch == CrossingLatch::AtEdges ? LegCount(MostEngines(edges, kLegsAThread), edges) : 0;
}

bool BusAnalyser::LegsFindTheirOwn(std::span<const LineEdges> edges) const {
    // A frame held whole is walked in as few legs as the pool has threads: its lists are found by the threads that
    // the decode leaves idle, and are small beside its records.
    return SplitsAtItems() && !BeginsAfreshAt() && WalkedInChunks(edges) && MostLegsAtItems(edges) > 1;
}

std::vector<EdgeTracker::Leg> BusAnalyser::Legs(std::span<const LineEdges> edges, int64_t sampleCount) const {
    if (const std::optional<FreshEdge> fresh = BeginsAfreshAt()) {
        return LegsAtEdges(*fresh, edges, sampleCount);
    }
    const std::vector<uint32_t>& codes = m_items.codes;
    const std::vector<int64_t>& positions = m_items.positions;
    const size_t mostLegs = MostLegsAtItems(edges);
    if (mostLegs <= 1 || std::ranges::none_of(codes, [this](uint32_t code) { return BeginsAfresh(code); })) {
        return {};
    }
    const std::vector<int64_t> itemSamples = ItemSamples(positions);
    // The legs take about as many edges of the busiest line each.
    const auto busiest = std::ranges::max_element(edges, {}, [](const LineEdges& line) { return line.samples.size(); });
    const std::vector<EdgeSample>& busiestEdges = busiest->samples;
    if (busiestEdges.empty()) {
        return {};
    }
    // Each leg is shorter than the one before, the last about a third of the first: the legs that are taken last, and
    // that the others wait for, are the shortest.
    const auto firstEdgeOf = [&](size_t leg) {
        return leg * (3 * mostLegs - leg) * busiestEdges.size() / (2 * mostLegs * mostLegs);
    };
    std::vector<EdgeTracker::Leg> legs{{.firstItem = 0}};
    for (size_t leg = 1; leg < mostLegs; ++leg) {
        const int64_t from = busiestEdges[firstEdgeOf(leg)];
        auto item = static_cast<size_t>(std::ranges::lower_bound(itemSamples, from) - itemSamples.begin());
        item = std::max(item, legs.back().firstItem + 1);
        while (item < codes.size() && !BeginsAfresh(codes[item])) {
            ++item;
        }
        if (item >= codes.size() || itemSamples[item] >= sampleCount) {
            break;
        }
        legs.back().endSample = itemSamples[item];
        legs.push_back({.firstItem = item});
    }
    return legs.size() > 1 ? legs : std::vector<EdgeTracker::Leg>();
}

std::vector<EdgeTracker::Leg> BusAnalyser::LegsAtEdges(const FreshEdge& fresh, std::span<const LineEdges> edges,
                                                       int64_t sampleCount) const {
    const auto line = std::ranges::find(m_channels, fresh.channel) - m_channels.begin();
    if (line >= std::ssize(edges)) {
        return {};
    }
    // A leg walks little more than its share of the edges, but what it reads and writes then passes between cores: a
    // short frame is walked faster by one, whose caches hold it. A frame long enough to be split among engines is
    // split into a leg a thread.
    const size_t mostLegs = MostEngines(edges) > 1 ? LegCount(static_cast<size_t>(m_pool->Width()), edges) : 0;
    const LineEdges& freshLine = edges[static_cast<size_t>(line)];
    // Edges alternate, so every other one is of the fresh direction.
    const size_t firstFresh = freshLine.DirectionOf(0) == fresh.edge ? 0 : 1;
    const size_t freshCount = (freshLine.samples.size() + 1 - firstFresh) / 2;
    if (mostLegs <= 1 || freshCount < 2) {
        return {};
    }
    const std::vector<int64_t> itemSamples = ItemSamples(m_items.positions);
    // The legs take about as many of the fresh line's edges each.
    std::vector<EdgeTracker::Leg> legs{{.firstItem = 0}};
    for (size_t leg = 1; leg < mostLegs; ++leg) {
        const int64_t from = freshLine.samples[firstFresh + 2 * (leg * freshCount / mostLegs)];
        if (from <= legs.back().firstSample.value_or(0) || from >= sampleCount) {
            continue;
        }
        legs.back().endSample = from;
        legs.push_back(
            {.firstItem = static_cast<size_t>(std::ranges::lower_bound(itemSamples, from) - itemSamples.begin()),
             .firstSample = from});
    }
    return legs.size() > 1 ? legs : std::vector<EdgeTracker::Leg>();
}

size_t BusAnalyser::ExpectedValues(std::span<const LineEdges> edges) const {
    size_t values = std::accumulate(m_recordCounts.begin(), m_recordCounts.end(), size_t{0});
    if (values == 0) {
        // The first frame of a run, of which a value an edge is as good a guess as any.
        for (const LineEdges& line : edges) {
            values += line.samples.size();
        }
    }
    return values;
}

size_t BusAnalyser::MostEngines(std::span<const LineEdges> edges, size_t aThread) const {
    return std::min(static_cast<size_t>(m_pool->Width()) * aThread, ExpectedValues(edges) / m_valuesAnEngine);
}

size_t BusAnalyser::ForeseenValues(std::span<const LineEdges> edges) const {
    const size_t edgeCount = EdgeCount(edges);
    const size_t counted = std::accumulate(m_recordCounts.begin(), m_recordCounts.end(), size_t{0});
    if (counted == 0) {
        // Taken for a value an edge, where the buses yield two to six, a long first frame would be held whole, at
        // several times the memory of the frames after it.
        return edgeCount * m_traits.valuesAnEdge;
    }
    if (m_edgesOfRecordCounts == 0 || edgeCount == m_edgesOfRecordCounts) {
        return counted;
    }
    return static_cast<size_t>(static_cast<double>(counted) * static_cast<double>(edgeCount) /
                               static_cast<double>(m_edgesOfRecordCounts));
}

bool BusAnalyser::WalkedInChunks(std::span<const LineEdges> edges) const {
    return ForeseenValues(edges) >= m_valuesWalkedInChunks;
}

size_t BusAnalyser::LegCount(size_t mostLegs, std::span<const LineEdges> edges) const {
    // Short legs bound what a long frame holds while its records go to the file in chunks; a frame whose records the
    // store takes whole is walked in as few legs as the pool has threads, which is quicker.
    if (mostLegs <= 1 || !WalkedInChunks(edges)) {
        return mostLegs;
    }
    return std::max(mostLegs, ForeseenValues(edges) / kValuesALeg);
}

std::vector<std::vector<size_t>> BusAnalyser::Shards(std::span<const EVTestItem> definitions,
                                                     std::span<const LineEdges> edges) const {
    const size_t mostShards = MostEngines(edges);
    if (mostShards <= 1) {
        return {};
    }
    std::vector<int> keys;
    keys.reserve(definitions.size());
    for (const EVTestItem& definition : definitions) {
        keys.push_back(MeasuredTogether(definition));
    }
    return SplitDefinitions(definitions, keys, m_recordCounts, mostShards);
}

void BusAnalyser::SetItems(BusItems items) {
    m_items = std::move(items);
    m_packets.reset();
}

std::optional<ItemRef> BusAnalyser::FindItem(int item) const {
    return item >= 0 && item < std::ssize(m_store.items) ? std::optional(m_store.items[item]) : std::nullopt;
}

}  // namespace ev
