#pragma once

#include <array>
#include <set>

#include "apicore/analysers/common/decoder_runner.h"
#include "apicore/analysers/common/digitiser.h"
#include "apicore/analysers/common/edge_tracker.h"
#include "apicore/analysers/common/item_table.h"
#include "apicore/analysers/common/pending_levels.h"
#include "apicore/analysers/common/record_files.h"
#include "apicore/analysers/common/reports.h"
#include "apicore/analysers/common/scope_setup.h"
#include "apicore/analysers/common/state_codec.h"
#include "apicore/analysers/common/window_levels.h"
#include "apicore/analysers/common/work_pool.h"
#include "apicore/base/virtual_ev.h"

namespace ev {

/// When the tracker takes where a line crossed a level.
enum class CrossingLatch {
    AtEdges,        ///< once the line completes its edge, the last crossing before it
    EveryCrossing,  ///< every crossing, when it happens, whether an edge completes or not
};

/// What is constant for a bus.
struct BusTraits {
    EvAnalyserType type;
    const LimitLayout& limitLayout;
    std::span<const ItemRow> itemTable;
    int groupCount = 3;
    StatisticsRules statistics;
    StateFormat state;
    ScopeTraits scope = {};
    /// Of the marks of frequency items; other items' marks are of kind 0.
    int32_t frequencyMarkKind = 0;
    /// Two lines may be probed at one input.
    bool linesMayShareInput = false;
    ReportRules reports;
    CrossingLatch latch = CrossingLatch::AtEdges;
    /// A frame that lacks a line of the bus is still counted as a test (and writes its file of no values) before
    /// `Evaluate` refuses it.
    bool countsFramesWithoutLines = false;
    /// Every level record is of a whole stretch of its end line between two edges, near its mean
    /// (`MeasureLevelNearMean`): the stretches of those lines are then summarised while the frame is decoded, when the
    /// pool's threads have little else to do, rather than by the walk.
    bool levelsOfWholeStretches = false;
    /// Every level record is of the phase that an edge of its end line ends, settled within the engine's band: at or
    /// below its low level after a rise, at or above its high level after a fall. Those phases are then summarised
    /// while the frame is decoded, as the stretches above are, but for a long frame that its legs walk
    /// (`LegsFindTheirOwn`).
    bool levelsOfEndedPhases = false;
    /// Every level record is of the stretch that an edge of its end line ends, without its ramp into that edge
    /// (`EdgeTracker::MeasureLevelBefore`), where the ramp begins at these two of the bus's level roles, the low one
    /// and the high one. Those stretches are then summarised while the frame is decoded, as the stretches above are,
    /// and the engine takes them from `EngineInput::stretchLevels`.
    std::optional<std::array<int, 2>> levelsBeforeRamps = std::nullopt;
    /// Every level record is of a window of the stretch that an edge of its end line ends (`LevelWindow`): those
    /// windows are then summarised on a thread of the pool while the frame is walked beside the decode.
    std::optional<LevelWindow> levelWindow = std::nullopt;
    /// A long frame's decode begins with the heaps' free pages given back (`platform::GiveBackFreeHeapPages`, on a
    /// thread beside it): what the last frame's decode and walk left free in the pool threads' heaps, beside the room
    /// that the change list took there, would stay in memory through the decode's start, where the frame's peak is.
    /// The pages are then taken again with faults, so it is set only where it lowers the peak at the same pace.
    bool givesBackHeapBeforeLongDecode = false;
    /// The values that the first frame of a run is foreseen to yield an edge of its lines, for how its records are
    /// kept, before a frame has told: the buses yield two to six, most of them three to four.
    size_t valuesAnEdge = 4;
    /// A frame of so many values or more goes to its file in chunks as it is walked. A default acquisition, of a few
    /// million, is held whole until it is in (at 104 bytes a record, up to some 520 MB below this) and walked in as few
    /// legs as the pool has threads, which is quicker; a long one of a few times that is not held whole.
    size_t valuesWalkedInChunks = 5'000'000;
};

/// What the core keeps of a bus's general settings.
struct BusParameters {
    int64_t workingUv = 0;
    int modeIndex = 0;
    /// The channel items that are the bus's lines, in the order of its table; empty for all of the protocol's.
    std::vector<int> lineItems = {};
};

struct BusLevels {
    std::vector<int> rolesMv;  ///< by `RolePoint::level`
    Hysteresis digitiser;      ///< the edges that the decoder sees
    Hysteresis engine;         ///< the edges that are measured
};

/// What an engine works on while one frame is judged.
struct EngineInput {
    std::span<const EVTestItem> definitions;
    std::span<const int> channels;  ///< of each line
    const BusItems& items;
    const EdgeTracker& tracker;
    FrameRecords& records;  ///< the engine's output
    /// Of records in `records` whose levels the engine leaves to be summarised once every engine has walked.
    PendingLevels& levels;
    /// Of the plan's companion decode, which the engine may mark for display.
    std::span<uint32_t> companionWords = {};
    /// Of the bus's `levelWindow`, those that are made beside the walk; none when they are not.
    const WindowLevels* windowLevels = nullptr;
    /// Of the bus's `levelsBeforeRamps`, those that were found beside the decode; none when they were not.
    const StretchLevels* stretchLevels = nullptr;
};

/// All that the analysers of the serial buses have in common. README.md says what a bus adds.
class BusAnalyser : public VirtualEV {
public:
    /// Refuses lines that are unassigned, share an input (unless the bus allows it) or lie beyond input 15, and then
    /// keeps the earlier settings.
    bool SetSettings(const EV_SETTINGS& settings) final;
    bool ApplyToCtrlPanelParam(CtrlPanelParam& panel) final;
    bool CaptureHoldsItsItems(const CtrlPanelParam& panel) final;
    EvSettingsRefusal RefusalOfItems() const final;
    int64_t MemoryOfCapture(const CtrlPanelParam& panel) final;
    std::unique_ptr<WFM_LIST> PrepareWaves(const WAVE_DATA& frame, const CtrlPanelParam& panel) final;
    /// False without the decoder plug-in; a frame without traffic is a success.
    bool DecodeBus(const WFM_LIST& waves, const CtrlPanelParam& panel, const StopFlag& stop) final;
    bool DecodeBusOnce(WFM_LIST& waves, const CtrlPanelParam& panel, const StopFlag& stop) final;
    bool Evaluate(const WAVE_DATA& frame, const CtrlPanelParam& panel, bool freeRun) final;
    void ReleaseFrame() final { m_digitised.reset(); }

    int GetTestCount() const final { return m_store.TestCount(); }
    int GetTestFailCount() const final { return m_store.FailCount(); }
    std::unique_ptr<QAbstractItemModel> GetOverviewReport() final;
    std::unique_ptr<QAbstractItemModel> GetDetailReport(int item) final;
    bool GetItemAcqRecords(int acquisition, int item, int packet, QList<EVAcqMark>& marks) final;
    std::optional<ValueLocation> GetItemStatistics(Extreme extreme, int item) final;
    std::optional<ItemHistogram> GetItemHistogram(int item, int bins) final;
    QList<LaDecodeHandler*> GetResultList() final { return m_decoders.HandOver(); }
    void ReleaseDecoders() final { m_decoders.Release(); }

    std::vector<int> UnfiledAcquisitions() final;
    std::vector<int> LostAcquisitions() final;

    QByteArray SaveState() final;
    bool LoadState(const QByteArray& state) final;
    std::optional<int64_t> StateEnd(const QByteArray& head, int64_t total) const final {
        return ev::StateEnd(head, total, m_traits.state, m_store.GroupCount());
    }
    bool ClearResult() final;
    void SetAcquisitionIdx(int acquisition) final { m_store.acqCount = acquisition; }
    void SetReplayAcqIdx(int acquisition) final { m_replayAcquisition = acquisition; }
    void ResetDerivedAggregates() final { m_store.ResetDerived(); }
    bool TrimAcquisitions(int count) final;

    const ResultStore& Results() const { return m_store; }
    /// Also for whoever reads the files beside the analyser.
    void FlushFiles() final { m_files.WaitAll(); }
    /// Of the last frame.
    const BusItems& DecodedItems() const { return m_items; }
    /// For the present settings.
    virtual BusLevels Levels() const = 0;
    /// An engine walks every edge of the frame, and a thread that wakes for it costs as much as some thousands of
    /// values: a frame's definitions are split among engines only where each has this many values to measure.
    static constexpr size_t kValuesAnEngine = 16'384;
    /// The threads on which it digitises and measures a frame and labels its decode, the shared pool's unless others
    /// are given, how many values the last frame must have had for each engine that measures the next one, and from
    /// how many on a frame goes to its file in chunks, if not from the bus's own `BusTraits::valuesWalkedInChunks`.
    void MeasureOn(WorkPool& pool, size_t valuesAnEngine = kValuesAnEngine,
                   std::optional<size_t> valuesWalkedInChunks = std::nullopt) {
        m_pool = &pool;
        m_decoders.DecodeOn(pool);
        m_valuesAnEngine = std::max<size_t>(valuesAnEngine, 1);
        m_valuesWalkedInChunks = std::max<size_t>(valuesWalkedInChunks.value_or(m_traits.valuesWalkedInChunks), 1);
    }

protected:
    BusAnalyser(const BusTraits& traits, const QString& workingDirectory);

    /// Puts an older or out-of-range record right; nothing refuses it.
    virtual std::optional<BusParameters> Accept(EV_SETTINGS& settings) const = 0;
    /// Of the accepted settings alone: it is kept until they change. The engine reads the items of the last decode
    /// entry.
    virtual CapturePlan Plan() const = 0;
    /// The edges that the decoders are to see, when they differ from those of the lines.
    virtual std::optional<std::vector<LineEdges>> RefinedEdges(std::span<const LineEdges> /*lines*/,
                                                               int64_t /*psPerSample*/) const {
        return std::nullopt;
    }
    virtual std::unique_ptr<BusEngine> MakeEngine(const EngineInput& input) const = 0;
    /// Definitions of one key share what their engine keeps from one measurement to the next, and so one engine
    /// measures them, in their order; those of one item always share an engine. A frame's definitions are split among
    /// engines on several threads only where the bus has said what its engine's measurements share: until then one key
    /// for all keeps a single engine. An engine that is split reads crossings only at its definitions' own lines and
    /// levels, and adds records only to its definitions' items.
    virtual int MeasuredTogether(const EVTestItem& /*definition*/) const { return 0; }
    /// Whether an engine that is split reads nothing of a line on which none of its definitions starts or ends, and
    /// so keeps nothing from it: its walk then passes the edges of such lines by.
    virtual bool FollowsOnlyItsLines() const { return false; }
    /// Whether the bus's engine, at a decoded item of this code, keeps nothing of what came before but what it learns
    /// from the items themselves, or finds again in the lines' edges before the item: a long frame is then split into
    /// stretches that begin at such items, each walked by an engine of its own that is told of the items before its
    /// stretch but not of their edges. Such an engine marks nothing for display and does nothing at the frame's end.
    virtual bool BeginsAfresh(uint32_t /*itemCode*/) const { return false; }
    /// Whether `BeginsAfresh` holds of some of the bus's items, so that a long frame of it is split so.
    virtual bool SplitsAtItems() const { return false; }
    /// An edge of a line at which the bus's engine, which latches every crossing, keeps nothing of what came before but
    /// what it finds again in the latches and in the lines' edges so far: a long frame is then split into legs that
    /// begin at such edges, as `BeginsAfresh` splits one at items.
    struct FreshEdge {
        int channel;
        Edge edge;
    };
    virtual std::optional<FreshEdge> BeginsAfreshAt() const { return std::nullopt; }
    /// Zero when the bus's engine reads the decoded items. Otherwise it reads nothing of them, and a frame with fewer
    /// than this many has no transfer to measure, so that its walk need not wait for the decode: it runs beside it.
    virtual size_t ItemsOfATransfer() const { return 0; }
    /// For the accepted settings.
    virtual std::vector<ItemRow> ItemTable() const { return {m_traits.itemTable.begin(), m_traits.itemTable.end()}; }
    /// Whether a definition of an enabled item is measured under the accepted settings.
    virtual bool Measures(const EVTestItem& /*definition*/) const { return true; }
    /// The items that `limits` enables but that are never measured.
    virtual std::vector<ItemRef> UnmeasuredItems(const LimitBlock& /*limits*/) const { return {}; }
    /// The items that are measured only on traffic that the bus need not carry, such as a hand-off of the bus.
    virtual std::vector<ItemRef> OccasionalItems() const { return {}; }
    /// Limits that follow from the accepted settings rather than from the limit area.
    virtual void DeriveLimits(std::span<EVTestItem> /*definitions*/) const {}
    /// Limits that follow from what has been measured. Called once the settings are accepted (`newAcquisition` 0) and
    /// whenever a frame's records are in the store, before its file is written; gives the acquisitions whose verdicts
    /// it has changed.
    virtual std::set<int> UpdateDerivedLimits(ResultStore& /*store*/, int /*newAcquisition*/) const { return {}; }
    /// The names and units of the items, for `Results().modeIndex`.
    virtual EvSpecRows SpecRows() const = 0;
    virtual PacketTable DescribePackets(const BusItems& items) const = 0;
    /// The first column of a detail report.
    virtual QString AcquisitionText(bool /*freeRun*/) const { return QString::number(m_store.acqCount); }
    /// A frame has been measured and its file written, in this time.
    virtual void Judged(double /*elapsedMs*/) const {}

    /// The input of each line; empty until settings have been accepted.
    const std::vector<int>& Channels() const { return m_channels; }
    /// How many acquisitions came before the one that was last decoded: its own number less one when it is replayed.
    int AcquisitionsBeforeDecode() const { return m_acquisitionsBeforeDecode; }
    void TrimRecords(ItemRef item, size_t count);

private:
    /// Empty unless the frame has all lines.
    std::vector<LineSamples> LinesOf(const WAVE_DATA& frame) const;
    /// Those of the store's definitions that are of the lines: a loaded state may have brought others. Mostly all of
    /// them, which are then not copied; others are copied into `room`.
    std::span<const EVTestItem> MeasuredDefinitions(std::vector<EVTestItem>& room) const;
    /// Of the bus's `levelsBeforeRamps`, if it has them.
    std::optional<RampLevels> RampsOfLevels() const;
    /// Those measured, with their levels, as `LevelsOf` gives them.
    struct MeasuredSet {
        std::span<const EVTestItem> definitions;
        std::vector<int32_t> levelsMv;
        /// The store's definitions that they were taken from.
        const EVTestItem* from = nullptr;
        size_t fromCount = 0;
    };
    /// Worked out once a frame, from its digitising to its evaluation, while the store keeps its definitions.
    const MeasuredSet& MeasuredOfFrame() const;
    /// How the lists of a leg that is walked before those ahead of it go to the store coded, as
    /// `ResultStore::CodeAhead` codes them and `ResultStore::AppendShare` takes them.
    struct CodingAhead {
        /// False, with the list as it was, where it is not coded.
        std::function<bool(ItemRef, Records&, CodedShare&)> code;
        /// In the item's order, as `MeasureInput::share`.
        std::function<void(CodedShare&)> share;
    };
    /// What a frame is measured from: its lines, and what was found of them before.
    struct MeasureInput {
        std::span<const LineSamples> lines;
        /// By line; found by `Measure` when there are none.
        std::vector<LineEdges> edges;
        /// By line, at `crossingLevelsMv`; a bus that latches every crossing has them found again unless they are at
        /// the levels of the definitions.
        std::vector<LineCrossings> crossings;
        std::span<const int32_t> crossingLevelsMv;
        /// By line, at `crossingLevelsMv`, in place of the crossings of a long frame.
        std::vector<CrossingMarks> crossingMarks;
        int64_t psPerSample = 0;
        /// The crossings before the edges are in the tracker room, found there beside the decode.
        bool crossingsBeforeEdges = false;
        /// Given, engines that are split by their definitions, or that walk legs of the frame, hand it their lists on
        /// their threads as soon as they are done (an item's lists of the legs in the frame's order), instead of adding
        /// to the frame's records or to the lists of its legs; and the engine that walks the whole of a frame that goes
        /// to its file in chunks hands over its older records as it walks, where it leaves them as they are
        /// (`HandsOver`).
        const std::function<void(ItemRef, Records&)>* share = nullptr;
        /// Given with `share`, called on a thread of a walk once it has handed over the lists that were ready, and
        /// before it walks a leg, so that the store codes them for their file meanwhile: whether many records still
        /// wait to be coded, so that the leg waits.
        const std::function<bool()>* shared = nullptr;
        /// Given with `share`, the lists of a leg walked before the legs ahead of it are coded for the store at once
        /// where it can, and handed over in their turn.
        const CodingAhead* ahead = nullptr;
    };
    /// Adds to `records`, whose lists are emptied, and gives the lists of the frame's further legs, whose records
    /// follow those of `records` item by item, until the next frame.
    std::span<FrameRecords> Measure(MeasureInput input, FrameRecords& records) const;
    /// The phases of `Measure`, in their order. Room in `records` for as many records as the last frame had.
    void MakeRoom(FrameRecords& records) const;
    /// The edges of the lines, and the crossings of a bus that latches every crossing, where the input lacks them.
    void FindEdgesOnce(MeasureInput& input, std::span<const int32_t> levelsMv) const;
    /// What the engines of one frame walk over.
    struct FrameWalk;
    /// One engine walks the whole frame for every definition.
    void WalkWhole(const FrameWalk& walk) const;
    /// An engine for each shard of the definitions walks the whole frame, on the pool's threads.
    void WalkShards(const FrameWalk& walk, const std::vector<std::vector<size_t>>& shards) const;
    /// Whether the engine that walks the whole frame hands its records to the store as it walks, in pieces of
    /// `RecordsAPiece`: for a frame that goes to its file in chunks, by an engine that leaves its older records as they
    /// are.
    bool HandsOver(const FrameWalk& walk, const BusEngine& engine) const;
    size_t RecordsAPiece() const;
    /// The definitions of each engine that measures the frame, as places in `definitions`; one list or none for a
    /// single engine.
    std::vector<std::vector<size_t>> Shards(std::span<const EVTestItem> definitions,
                                            std::span<const LineEdges> edges) const;
    /// Those of the last frame, or a guess from the edges of the first.
    size_t ExpectedValues(std::span<const LineEdges> edges) const;
    /// At most this many engines for a frame with this many edges, at most `aThread` for each thread of the pool.
    size_t MostEngines(std::span<const LineEdges> edges, size_t aThread = 1) const;
    /// The values that a frame of these edges will yield, for how its records are kept: those of the last frame, in
    /// proportion to this frame's edges against the last one's, so that a frame much longer than the one before is
    /// not taken for as short; a guess of a few an edge for the first.
    size_t ForeseenValues(std::span<const LineEdges> edges) const;
    /// Whether a frame of these edges is long enough for its records to go to the file in chunks as it is walked: its
    /// legs are then cut short, and held back while the store falls behind.
    bool WalkedInChunks(std::span<const LineEdges> edges) const;
    /// The legs of a frame that is split into `mostLegs` or more: more where each would yield many values.
    size_t LegCount(size_t mostLegs, std::span<const LineEdges> edges) const;
    /// Whether a frame of these edges will be walked in legs at its items, each of which then finds the crossings
    /// before its edges and the summaries of its stretches from the samples as it walks, rather than take them from
    /// lists found for the whole frame beside the decode: those would outgrow the frame's own samples.
    bool LegsFindTheirOwn(std::span<const LineEdges> edges) const;
    /// At most this many legs for a frame of these edges that is split at its items.
    size_t MostLegsAtItems(std::span<const LineEdges> edges) const;
    /// The legs of the walks of engines that measure a stretch of the frame each, in the order of the frame; none
    /// unless the frame is split so.
    std::vector<EdgeTracker::Leg> Legs(std::span<const LineEdges> edges, int64_t sampleCount) const;
    class ItemScout;
    /// Those that begin at the edges of `BeginsAfreshAt`.
    std::vector<EdgeTracker::Leg> LegsAtEdges(const FreshEdge& fresh, std::span<const LineEdges> edges,
                                              int64_t sampleCount) const;
    /// What the engines of a frame split into legs walk over.
    struct LegsWalk {
        std::span<const LineSamples> lines;
        const FoundEdges& found;
        std::span<const EVTestItem> definitions;
        std::span<const EdgeTracker::Leg> legs;
        int64_t psPerSample = 0;
        FrameRecords& records;
        /// The levels of stretches, where it has them.
        const StretchLevels* stretchLevels = nullptr;
        /// Where given, each item's lists go to it as soon as they are walked.
        const std::function<void(ItemRef, Records&)>* share = nullptr;
        /// As `MeasureInput::shared`.
        const std::function<bool()>* shared = nullptr;
        /// As `MeasureInput::ahead`.
        const CodingAhead* ahead = nullptr;
    };
    /// Each engine walks its leg of the frame for every definition, the first into `records` and the others into
    /// `m_legRoom`. With `share` an item's lists go to it as soon as the legs that they are of and those before them
    /// are walked, in the frame's order and one at a time; the lists of distinct items may go at once. The levels of
    /// stretches come from `stretchLevels` where it has them.
    void MeasureLegs(const LegsWalk& walk) const;
    /// Where each line crossed the levels of the definitions' points on it before each of its edges, or all of
    /// `everyLine` where given, found once for all engines, on the pool's threads, into lists that keep their room.
    /// The caller runs `alongside` meanwhile, if given, and a thread of the pool `firstPiece`, if given, before any
    /// search.
    void FindSharedCrossings(std::span<const LineSamples> lines, std::span<const LineEdges> edges,
                             std::span<const EVTestItem> definitions, std::vector<FoundEdges::BeforeEdges>& found,
                             std::span<const int32_t> everyLine = {}, const std::function<void()>* alongside = nullptr,
                             const std::function<void()>* firstPiece = nullptr) const;
    /// Runs the decode, while the pool's threads find for the engines the crossings before the digitised frame's edges:
    /// their walks cannot begin before the decode ends.
    void DecodeBeside(const std::function<void()>& decode);
    /// `DecodeBus`, letting go of `readOnce`, which is `waves` or null, as the decode reads it.
    bool Decode(const WFM_LIST& waves, WFM_LIST* readOnce, const StopFlag& stop);
    /// Runs the decode on a thread of the pool, where the plug-in calls the host, while this one measures the digitised
    /// frame as the next acquisition, for a bus whose engine reads nothing of the items.
    void MeasureBesideDecode(const std::function<void()>& decode);
    /// `Plan` of the accepted settings, made once: a bus's trigger is encoded as its dialog would, which each decode
    /// would otherwise pay for.
    const CapturePlan& CurrentPlan();
    std::optional<ItemRef> FindItem(int item) const;
    /// Forgets the packets of the items before.
    void SetItems(BusItems items);
    /// Those held, or else those of its file: no records when the file cannot be read, and nothing when it is damaged.
    std::optional<Records> ReadSpillFile(int acquisition, ItemRef item);

    const BusTraits& m_traits;
    std::vector<int> m_channels;
    std::vector<EvPatternEntry> m_lines;  ///< the channel items of `m_channels`
    ScopeSetup m_scope;
    DecoderRunner m_decoders;
    ResultStore m_store;
    /// After the store, so that the writes that read its records finish before it goes.
    RecordFiles m_files;

    WorkPool* m_pool;
    size_t m_valuesAnEngine = kValuesAnEngine;
    size_t m_valuesWalkedInChunks;
    int m_replayAcquisition = -1;
    int m_acquisitionsBeforeDecode = 0;

    /// A frame that `PrepareWaves` has digitised at the engine's levels, with the edges of its lines as found and, for
    /// a bus that latches every crossing, where the lines crossed the levels of its definitions; held until `Evaluate`,
    /// so that its samples cannot change meanwhile.
    struct Digitised {
        WAVE_DATA frame;
        /// Of the frame's buffers, until a walk beside the decode takes them.
        std::vector<LineSamples> lines;
        std::vector<LineEdges> edges;
        std::vector<int32_t> levelsMv;
        std::vector<LineCrossings> crossings;      ///< by line; none when not found
        std::vector<CrossingMarks> crossingMarks;  ///< by line, in place of the crossings of a long frame
        /// Those before each edge at the definitions' levels are in the tracker room.
        bool crossingsBeforeEdges = false;
        /// Its records, when it was measured beside the decode as that acquisition; `Measure` took its edges.
        struct Measured {
            int acquisition;
            FrameRecords records;
            std::span<FrameRecords> further;
        };
        std::optional<Measured> measured;
    };
    std::optional<Digitised> m_digitised;
    /// What `Evaluate` takes of a frame: what digitised it, if that was this frame, its lines, and the records measured
    /// beside the decode, which are this acquisition's only if `KeepsBeside` holds.
    struct FrameIntake {
        std::optional<Digitised> digitised;
        std::optional<Digitised::Measured> beside;
        std::vector<LineSamples> lines;
    };
    /// Takes what digitised the frame, which lets go of its samples whatever `Evaluate` then does.
    FrameIntake TakeFrame(const WAVE_DATA& frame);
    /// Gives the records measured beside the decode back to the store.
    void DropBeside(FrameIntake& intake);
    /// Whether the records measured beside the decode are those of `acquisition`, of a frame with a transfer.
    static bool KeepsBeside(const FrameIntake& intake, int acquisition, bool hasTransfer);
    /// The phases of `Evaluate` after the gate. Measures the frame into `measured`, from what digitised it where that
    /// is `digitised`, and gives the lists of its further legs.
    std::span<FrameRecords> MeasureFrame(const WAVE_DATA& frame, std::span<const LineSamples> lines,
                                         std::optional<Digitised>& digitised,
                                         const std::function<void(ItemRef, Records&)>* share,
                                         const std::function<bool()>* shared, const CodingAhead* ahead,
                                         FrameRecords& measured) const;
    /// Hands the acquisition's records to the store, those of legs that it was given as they were walked excepted,
    /// and has its file written.
    void StoreAcquisition(int acquisition, FrameRecords& measured, std::span<FrameRecords> further, bool inShares);
    std::optional<CapturePlan> m_plan;  ///< of the accepted settings, once it is asked for

    // Of the last frame
    int64_t m_sampleRate = 0;
    BusItems m_items;  ///< set through `SetItems`
    /// The bus's columns of the detail reports of `m_items` under the settings, made for the first report that asks:
    /// every item's report of the frame has the same, and a long frame's take longer than the rest of a report.
    std::optional<PacketTable> m_packets;
    std::vector<size_t> m_recordCounts;  ///< by slot
    size_t m_edgesOfRecordCounts = 0;    ///< of the frame that yielded `m_recordCounts`
    mutable size_t m_edgesMeasured = 0;  ///< of the frame measured last
    mutable TrackerRoom m_trackerRoom;
    mutable std::vector<PendingLevels> m_levelRoom;  ///< by engine
    /// Of the lines that level records end on, found beside the decode with the crossings before the edges.
    StretchLevels m_stretchLevels;
    /// Of the lines that level records end on, made beside a walk that runs beside the decode.
    WindowLevels m_windowLevels;
    mutable std::vector<FrameRecords> m_legRoom;  ///< by leg, but for the first, which fills the frame's lists
    DigitiserRoom m_digitiserRoom;
    /// For the definitions measured, when they are not all of the store's.
    mutable std::vector<EVTestItem> m_definitionRoom;
    mutable std::optional<MeasuredSet> m_measuredOfFrame;
    bool m_freeRun = true;
};

}  // namespace ev
