#pragma once

#include <algorithm>
#include <any>
#include <array>
#include <cmath>
#include <limits>
#include <optional>
#include <span>

#include "apicore/analysers/common/line_samples.h"
#include "common/decode/wfm_list.h"

namespace ev {

/// A bus's rules for what is measured when. The tracker calls it in the order of time.
class BusEngine {
public:
    virtual ~BusEngine() = default;

    /// A decoded item begins at the tracker's sample, ahead of that sample's edges.
    virtual void OnItem(size_t index) = 0;
    /// At least one line has completed an edge at the tracker's sample.
    virtual void OnEdges() = 0;
    /// The frame has ended.
    virtual void Finish() {}
    /// Pieces of work, apart from the walk, that other threads may do while it goes on. The walk does a piece itself
    /// when it needs one that no thread has done.
    virtual size_t PiecesBeside() const { return 0; }
    virtual void RunPieceBeside(size_t /*piece*/) {}
    /// What it has learned from the items that it was told of, without their edges, which an engine of the same bus and
    /// frame that walks a later stretch takes (`TakeItemState`) in place of being told of them itself: a long frame's
    /// legs then start at a cost that does not grow with how far into the frame they lie. None where it keeps more.
    virtual std::optional<std::any> ItemState() const { return std::nullopt; }
    /// Sets it as if it had been told of the items that gave another engine's `ItemState`.
    virtual void TakeItemState(const std::any& /*state*/) {}
    /// How many of the newest records of each of its lists it may still withdraw or change, between its calls, as it
    /// walks on; it leaves the older ones as they are, so that they may go to the store while it walks. None where it
    /// may change any of them until the frame's levels are settled.
    virtual std::optional<size_t> RecordsStillOpen() const { return std::nullopt; }
};

/// Where the ramp into an edge begins: the samples at a stretch's end that are already above `lowMv` before a rise, or
/// below `highMv` before a fall, are of the edge, not of the level that it ends.
struct RampLevels {
    bool operator==(const RampLevels&) const = default;

    int32_t lowMv = 0;
    int32_t highMv = 0;
};

/// The stretch without the ramp at its end into an edge in that direction.
Stretch WithoutRamp(const LineSamples& line, Stretch stretch, bool rise, RampLevels ramps);

/// What the trackers of one frame share, read only while they walk, so that each finds and holds no copy of it: the
/// edges of each line and, for trackers that latch every crossing, where each line crossed `crossingLevelsMv`.
struct FoundEdges {
    /// Where a line last crossed each of some levels before each of its edges completed, since the edge before.
    struct BeforeEdges {
        /// Room for the crossings before `edges` edges of the line, which are not found yet: by place where they would
        /// otherwise take at least `leastBytesByPlace` and the line's codes are bytes.
        void Resize(const LineSamples& line, size_t edges, size_t leastBytesByPlace = kLeastBytesByPlace);
        /// A walk reads a fractional sample as it is and works one out from its place: a short frame's crossings, which
        /// take little room, are kept as fractional samples.
        static constexpr size_t kLeastBytesByPlace = size_t{32} << 20;
        /// Of all rows, each as wide as the levels.
        size_t Size() const { return byPlace ? places.size() : crossings.size(); }
        /// The crossing of the level in that column before the line's edge, as a fractional sample; nothing where there
        /// was none.
        std::optional<double> At(const LineSamples& line, const LineEdges& edges, size_t edge, size_t column) const {
            const size_t at = edge * levelsMv.size() + column;
            if (!byPlace) {
                const double crossing = crossings[at];
                return std::isnan(crossing) ? std::nullopt : std::optional(crossing);
            }
            return AtPlace(line, edges, edge, column, places[at]);
        }

        /// The same of a crossing kept by place.
        std::optional<double> AtPlace(const LineSamples& line, const LineEdges& edges, size_t edge, size_t column,
                                      uint32_t place) const;

        std::vector<int32_t> levelsMv;
        /// By edge, then by level: of a line of byte codes, the places of `LineSamples::LastCrossingPlaces`, half the
        /// bytes of a fractional sample; of another line, fractional samples, NaN where there was none.
        bool byPlace = false;
        std::vector<uint32_t> places;
        std::vector<double> crossings;
    };

    std::span<const LineEdges> edges;           ///< by line
    std::span<const LineCrossings> crossings;   ///< by line; none when they are not found yet
    std::span<const int32_t> crossingLevelsMv;  ///< the levels that the crossings' indices name
    /// By line, of `crossingLevelsMv`, in place of the crossings of a long frame: each walk finds those of its own
    /// stretch.
    std::span<const CrossingMarks> crossingMarks = {};
    /// By line, or none: a tracker that latches at edges then takes the crossings of those levels from here.
    std::span<const BeforeEdges> beforeEdges = {};
};

/// Lists that a tracker leaves to the next one, so that a run of frames need not find new memory for them each time.
struct TrackerRoom {
    std::vector<LineEdges> edges;                      ///< by line
    std::vector<LineCrossings> crossings;              ///< by line
    std::vector<FoundEdges::BeforeEdges> beforeEdges;  ///< by line
};

/// The levels of `LevelsOf(definitions)` at which some of them start or end on the channel.
std::vector<int32_t> LevelsOnLine(std::span<const EVTestItem> definitions, int channel);

/// The crossings before the edges [first, end) of a line, into their rows of `found`, which has room for them.
void FindCrossingsBeforeEdges(const LineSamples& line, const LineEdges& edges, size_t first, size_t end,
                              FoundEdges::BeforeEdges& found);

class EdgeTracker {
public:
    /// `everyCrossing` latches crossings as they happen, not when a line completes its edge. The lists that it finds
    /// go into `room`, if given, and back to it when the tracker goes.
    EdgeTracker(std::span<const LineSamples> lines, const Hysteresis& band, std::vector<int32_t> levelsMv,
                int64_t psPerSample, bool everyCrossing = false, TrackerRoom* room = nullptr);
    /// With the edges of each line already found, and with their crossings too when `found` has a list for each line:
    /// it latches those of `levelsMv` among them. `found` must outlive it.
    ///
    /// An engine that reads the crossings of its definitions' own points alone may give them as `readOnlyBy`: a line
    /// that completes an edge then looks for the levels at which those definitions start or end on it, not for all.
    EdgeTracker(std::span<const LineSamples> lines, const FoundEdges& found, std::vector<int32_t> levelsMv,
                int64_t psPerSample, bool everyCrossing = false, std::span<const EVTestItem> readOnlyBy = {});
    ~EdgeTracker();
    EdgeTracker(const EdgeTracker&) = delete;
    EdgeTracker& operator=(const EdgeTracker&) = delete;

    /// Leaves the lines on which none of the definitions starts or ends where they were at the frame's start, so that
    /// a walk passes their edges by: for an engine that reads nothing of those lines.
    void FollowOnlyLinesOf(std::span<const EVTestItem> definitions);
    /// Where a walk over a stretch of the frame begins and where it ends.
    struct Leg {
        /// The engine is told of the items before this one without their edges, and the walk begins where it does.
        size_t firstItem = 0;
        /// Where the walk begins instead, when given: after the items before `firstItem`, and not after it.
        std::optional<int64_t> firstSample = std::nullopt;
        int64_t endSample = std::numeric_limits<int64_t>::max();  ///< the first one beyond it
        /// Where the engine knows the items before `firstItem` already (`TellItems`), the sample at which the last of
        /// them began: the walk then tells it of none of them again.
        std::optional<int64_t> toldThrough = std::nullopt;
    };
    /// Tells the engine of the items from the one after those it has told it of so far up to `endItem`, without their
    /// edges, at the samples at which a walk would: so that its `ItemState` is that of a leg that begins there. Gives
    /// the sample of the last item told, if any.
    std::optional<int64_t> TellItems(std::span<const int64_t> itemPositions, BusEngine& engine, size_t endItem);
    /// Items that share a position begin on successive samples. A leg leaves the engine where a walk of the whole frame
    /// would have left it only if nothing that the engine keeps where the leg begins depends on the edges before; it
    /// ends the frame only if it reaches the frame's end. The lines' latches are as the whole walk leaves them there.
    void Walk(std::span<const int64_t> itemPositions, BusEngine& engine, const Leg& leg);
    void Walk(std::span<const int64_t> itemPositions, BusEngine& engine) { Walk(itemPositions, engine, Leg()); }

    int64_t Sample() const { return m_sample; }
    /// The levels whose crossings it latches.
    std::span<const int32_t> LevelsMv() const { return m_levelsMv; }
    const LineSamples& Samples(int channel) const { return *Find(channel).samples; }
    bool IsHigh(int channel) const { return Find(channel).high; }
    /// All of the line's edges in the frame, those ahead of the tracker's sample included.
    const LineEdges& EdgesOf(int channel) const { return *Find(channel).edges; }
    /// The crossings before each of the line's edges that were found for the frame beforehand; null without them.
    const FoundEdges::BeforeEdges* FoundBeforeEdges(int channel) const { return Find(channel).beforeEdges; }
    /// The edge that the line completes at this sample. Engines ask it of every line at every edge.
    std::optional<Edge> EdgeOf(int channel) const { return EdgeAt(Find(channel)); }
    /// The same of the line at that place among its lines.
    std::optional<Edge> EdgeOfLine(size_t line) const { return EdgeAt(m_lines[line]); }
    bool Completes(const CrossingPoint& point) const { return EdgeOf(point.channel) == point.edge; }
    /// The place among its lines of the one that answers for the channel, if any.
    std::optional<size_t> LineOf(int channel) const;
    size_t LineCount() const { return m_lines.size(); }
    /// Lines beyond these many leave `CompletedEdges` without meaning.
    static constexpr size_t kMostCodedLines = 20;
    /// The edges that its lines complete at this sample, each line a digit of three: the sum of `CompletedDigit` times
    /// three to the power of its place. Engines that look up what an edge ends read it once instead of every line.
    uint32_t CompletedEdges() const { return m_completedEdges; }
    /// A line's digit: none without an edge, else one more than its `Edge`.
    static constexpr uint32_t CompletedDigit(Edge edge) { return 1 + static_cast<uint32_t>(edge); }
    /// The high or low time that the line's latest edge has ended; the first one starts with the frame.
    Stretch EndedStretch(int channel) const { return Find(channel).ended; }
    /// The same of the line at that place among its lines.
    Stretch EndedStretchOfLine(size_t line) const { return m_lines[line].ended; }
    /// How many edges the line at that place among its lines has completed so far.
    size_t EdgesTakenOfLine(size_t line) const { return m_lines[line].nextEdge; }
    /// Whether that stretch started with an edge.
    bool SawWholeStretch(int channel) const { return Find(channel).nextEdge > 1; }

    /// From the latest start crossing to the latest end crossing, in whole picoseconds.
    std::optional<EVAcqRecord> Interval(const EVTestItem& definition) const;
    /// From the end crossing before the latest to the latest, in hertz.
    std::optional<EVAcqRecord> Frequency(const EVTestItem& definition) const;
    /// Of the latest edge in the point's direction, and of the one before, as fractional samples; none at a level
    /// that it does not latch.
    /// Read in place: a copy, taken just after the edge has written it, waits for the write. The place stays the
    /// point's for the tracker's life, so an engine may look it up once for the walk.
    const std::optional<double>& LatestCrossing(const CrossingPoint& point) const { return LatchOf(point).latest; }
    const std::optional<double>& PreviousCrossing(const CrossingPoint& point) const { return LatchOf(point).previous; }
    /// The same into a blank record, which a false return leaves in no particular state: a record that is built aside
    /// and then copied costs more than the measurement.
    bool MeasureInterval(const EVTestItem& definition, EVAcqRecord& record) const;
    /// The same from crossings that the caller holds already, as `LatestCrossing` and `PreviousCrossing` give them: for
    /// an engine that has looked them up once for the walk, and that tells from them whether to measure at all.
    /// Engines make a record with it at most edges, so it is made where they call it.
    void MeasureBetween(const EVTestItem& definition, double start, double end, EVAcqRecord& record) const {
        MeasureSpan(start, end, record);
        SetPoints(definition, record);
    }
    /// What `MeasureBetween` takes from the crossings alone, for a record made from `BlankOf` the definition.
    void MeasureSpan(double start, double end, EVAcqRecord& record) const {
        MeasurePlace(start, end, record);
        record.value = Rounded((end - start) * m_psPerSample);
    }
    /// `MeasureBetween` but for the value: for a level's record, whose value its level sets.
    void MeasurePlaceBetween(const EVTestItem& definition, double start, double end, EVAcqRecord& record) const {
        MeasurePlace(start, end, record);
        SetPoints(definition, record);
    }
    /// A blank record with what `MeasureBetween` takes from the definition, which is the same in each of its records.
    static EVAcqRecord BlankOf(const EVTestItem& definition) {
        EVAcqRecord blank;
        SetPoints(definition, blank);
        return blank;
    }
    bool MeasureFrequency(const EVTestItem& definition, EVAcqRecord& record) const;
    /// The same from the end crossings that the caller holds already.
    bool MeasureFrequencyBetween(const EVTestItem& definition, double previous, double latest,
                                 EVAcqRecord& record) const;
    bool MeasureLevel(const EVTestItem& definition, EVAcqRecord& record) const;
    /// The same without the ramp into the edge (`WithoutRamp`), or with the summary of that stretch `found` already.
    bool MeasureLevelBefore(const EVTestItem& definition, RampLevels ramps, EVAcqRecord& record,
                            const LevelSummary* found = nullptr) const;
    /// Whether the start crossing came after the end line's last edge in the other direction, so that both crossings
    /// belong to one cycle.
    bool StartsInSameCycle(const EVTestItem& definition) const;
    /// Where it keeps the crossings that a definition reads, which stay in place while it walks.
    struct Crossings {
        const std::optional<double>* start;
        const std::optional<double>* end;
        const std::optional<double>* previousEnd;
        /// Of the end line's latest edge in the other direction, at the end's level.
        const std::optional<double>* otherEnd;
    };
    /// Of each definition, in their order: an engine that looks them up once for its walk spares every measurement the
    /// search for its line and levels.
    std::vector<Crossings> CrossingsOf(std::span<const EVTestItem> definitions) const;
    /// The level of the whole stretch that the end edge has just ended, from its samples near their mean, with the
    /// interval's positions; nothing for a stretch that began before the frame or has no such samples.
    std::optional<EVAcqRecord> Level(const EVTestItem& definition) const;

private:
    void MeasurePlace(double start, double end, EVAcqRecord& record) const {
        record.anchor = start * m_psPerSample;
        record.startSample = start;
        record.endSample = end;
    }
    static void SetPoints(const EVTestItem& definition, EVAcqRecord& record) {
        constexpr double kUvPerMv = 1000;
        record.startChannel = definition.start.channel;
        record.endChannel = definition.end.channel;
        record.startLevel = definition.start.levelMv * kUvPerMv;
        record.endLevel = definition.end.levelMv * kUvPerMv;
    }
    bool MeasureLevelOf(const EVTestItem& definition, Stretch stretch, EVAcqRecord& record) const;

    /// Fractional samples, of the latest edge in one direction and of the one before.
    struct Latch {
        std::optional<double> latest;
        std::optional<double> previous;
    };
    struct Line {
        const LineSamples* samples;
        const LineEdges* edges;
        bool high;
        size_t nextEdge = 0;
        /// Of the edge at `nextEdge`; the largest sample once there is none.
        int64_t nextSample = 0;
        /// Of its digit in `m_completedEdges`.
        uint32_t digitWeight = 0;
        Stretch ended;
        std::vector<std::array<Latch, 2>> latches;  ///< by level and `Edge`
        /// The levels that its edges latch, and their places in `m_levelsMv`.
        std::vector<int32_t> latchedMv;
        std::vector<size_t> latched;
        /// When they are found already: those of the latched levels, which are at these places of each row.
        const FoundEdges::BeforeEdges* beforeEdges = nullptr;
        std::vector<size_t> columns;
        const LineCrossings* crossings = nullptr;  ///< when every crossing is latched
        /// Where its crossings are found by the walk: what the mark before them knows of the earlier ones.
        std::span<const double> marked;
        /// Of a line whose edges and crossings a walk passes by.
        bool passedBy = false;
        size_t nextCrossing = 0;
        /// The fractional sample of the crossing at `nextCrossing`; infinite without one. The walk asks it of every
        /// line at every edge, and most have none due.
        double nextCrossingAt = std::numeric_limits<double>::infinity();
        /// Its level's index among the crossings' levels, and its direction: each crossing is read once.
        size_t nextCrossingLevel = 0;
        Edge nextCrossingEdge = Edge::Rising;
    };

    /// Over the edges of each line, and over its crossings where they are given.
    void AddLines(std::span<const LineSamples> lines, std::span<const LineEdges> edges,
                  std::span<const LineCrossings> crossings = {});
    /// Latches the crossings of `crossingLevelsMv` at the places of the same levels in `m_levelsMv`, and no others.
    void LatchCrossingsOf(std::span<const int32_t> crossingLevelsMv);
    /// Has each line latch only the levels at which the definitions start or end on it.
    void LatchOnlyFor(std::span<const EVTestItem> definitions);
    /// Has each line take its crossings from those found before its edges, where they hold every level it latches.
    void TakeCrossingsFrom(std::span<const FoundEdges::BeforeEdges> found);
    const Line& Find(int channel) const {
        if (channel >= 0 && channel < std::ssize(m_lineOfChannel) && m_lineOfChannel[channel] >= 0) {
            return m_lines[static_cast<size_t>(m_lineOfChannel[channel])];
        }
        return FindOther(channel);
    }
    /// A channel that none of its lines answers for is a line without samples or edges, which latches nothing.
    const Line& FindOther(int channel) const;
    const Latch& LatchOf(const CrossingPoint& point) const {
        // A level that it does not latch, such as the one that an engine without definitions follows, has no
        // crossings.
        static const Latch kNever;
        const size_t level = LevelOf(point.levelMv);
        const Line& line = Find(point.channel);
        return level < line.latches.size() ? line.latches[level][static_cast<size_t>(point.edge)] : kNever;
    }
    /// The place of the level in `m_levelsMv`, its first, as a search gives it: the levels' size for one that is not
    /// there. Every measurement asks it of its crossings, so the levels are found by a hash of their millivolts.
    size_t LevelOf(int32_t levelMv) const {
        const LevelSlot& slot = m_levelSlots[LevelHash(levelMv)];
        if (slot.levelMv == levelMv && slot.index >= 0) {
            return static_cast<size_t>(slot.index);
        }
        return static_cast<size_t>(std::ranges::find(m_levelsMv, levelMv) - m_levelsMv.begin());
    }
    static constexpr int kLevelHashBits = 5;
    static size_t LevelHash(int32_t levelMv) {
        return static_cast<uint32_t>(levelMv) * 0x9E3779B1u >> (32 - kLevelHashBits);
    }
    /// Fills `m_levelSlots`; a level whose slot is taken is searched for.
    void HashLevels();
    std::optional<Edge> EdgeAt(const Line& line) const {
        if (line.nextEdge == 0 || line.ended.end != m_sample) {
            return std::nullopt;
        }
        return line.high ? Edge::Rising : Edge::Falling;
    }
    int64_t NextEdgeSample() const;
    static int64_t NextSampleOf(const Line& line) {
        return line.nextEdge < line.edges->samples.size() ? line.edges->samples[line.nextEdge]
                                                          : std::numeric_limits<int64_t>::max();
    }
    void TakeEdge(Line& line);
    /// Sets the line as if it had taken its edges before the sample.
    void PassEdgesBefore(Line& line, int64_t sample);
    /// Sets the line as if it had taken its crossings at an edge at the sample, when every crossing is latched.
    void PassCrossingsUpTo(Line& line, int64_t sample);
    /// Where the crossings are found by the walk: finds those of each line that a walk from after the edge at
    /// `lastEdge` (-1 for none) up to `endSample` takes, from the mark before that edge on.
    void FindCrossingsOfWalk(int64_t lastEdge, int64_t endSample);
    /// Those of the latched levels that the line crossed between the edge before and that edge.
    void CrossingsBefore(const Line& line, size_t edge, std::span<std::optional<double>> crossings) const;
    void TakeCrossings(Line& line);
    /// Sets `nextCrossingAt` from `nextCrossing`.
    void FindNextCrossing(Line& line) const {
        line.nextCrossingAt = std::numeric_limits<double>::infinity();
        if (m_everyCrossing && line.crossings != nullptr && line.nextCrossing < line.crossings->size()) {
            const LevelCrossing next = line.samples->CrossingAt(*line.crossings, line.nextCrossing);
            line.nextCrossingAt = next.sample;
            line.nextCrossingLevel = static_cast<size_t>(next.level);
            line.nextCrossingEdge = next.edge;
        }
    }
    bool Between(const EVTestItem& definition, const std::optional<double>& start, EVAcqRecord& record) const;

    /// Of lists that it found itself; those of `FoundEdges` are borrowed.
    std::vector<LineEdges> m_ownEdges;
    std::vector<LineCrossings> m_ownCrossings;
    std::span<const CrossingMarks> m_crossingMarks;  ///< by line, where the walk finds the crossings
    std::vector<Line> m_lines;
    /// The place in `m_lines` of each input that a change list can hold; -1 for the others.
    std::array<int8_t, WFM_LIST::kChannelBits> m_lineOfChannel;
    const std::vector<int32_t> m_levelsMv;
    struct LevelSlot {
        int32_t levelMv = 0;
        int32_t index = -1;  ///< in `m_levelsMv`; -1 for an empty slot
    };
    std::array<LevelSlot, size_t{1} << kLevelHashBits> m_levelSlots{};
    const double m_psPerSample;
    const int64_t m_sampleCount;
    const bool m_everyCrossing;
    std::vector<std::optional<double>> m_crossings;  ///< of the edge being taken, by level
    /// The level that each level of the crossings is latched as, by its index there; -1 for one not latched.
    std::vector<int32_t> m_latchedLevel;
    TrackerRoom* const m_room;
    int64_t m_sample = 0;
    uint32_t m_completedEdges = 0;
    /// Of `TellItems`: the items told so far, and the sample of the last.
    size_t m_itemsTold = 0;
    std::optional<int64_t> m_lastToldSample;
};

/// A blank record at the end of the definition's list, for a measurement to fill in place. It stays there only once it
/// is kept. One at a time: making another may move the lists, and with them this one's record.
class NewRecord {
public:
    NewRecord(FrameRecords& records, const EVTestItem& definition)
        : NewRecord(records[definition.ref], records.Acquisition(), definition) {}
    /// Into the definition's list, found beforehand, of that acquisition's records.
    NewRecord(Records& list, int64_t acquisition, const EVTestItem& definition)
        : NewRecord(list, kBlank, acquisition, definition) {}
    /// Made from `blank`, whose fields a measurement then need not write.
    NewRecord(Records& list, const EVAcqRecord& blank, int64_t acquisition, const EVTestItem& definition)
        : m_list(list), m_record(m_list.emplace_back(blank)), m_definition(definition) {
        m_record.acqNumber = acquisition;
        // The list's room has left the caches since the frame before, and an engine fills many lists at once: the
        // record a few places on is asked for now, so that it is there by the time it is written.
        const EVAcqRecord* const next = m_list.data() + m_list.size();
        if (m_list.data() + m_list.capacity() - next > static_cast<std::ptrdiff_t>(kRecordsAhead)) {
            const char* const ahead = reinterpret_cast<const char*>(next + kRecordsAhead);
            __builtin_prefetch(ahead, 1);
            __builtin_prefetch(ahead + kCacheLineBytes, 1);
        }
    }
    ~NewRecord() {
        if (!m_kept) {
            m_list.pop_back();
        }
    }
    NewRecord(const NewRecord&) = delete;
    NewRecord& operator=(const NewRecord&) = delete;

    EVAcqRecord& operator*() const { return m_record; }
    EVAcqRecord* operator->() const { return &m_record; }
    /// In that packet, judged by the values from `lowest` to `highest`.
    void Keep(int packet, double lowest, double highest) {
        m_record.packetIndex = packet;
        m_record.pass = m_definition.Admits(lowest, highest);
        m_kept = true;
    }
    /// In that packet, with its verdict given later.
    void KeepUnjudged(int packet) {
        m_record.packetIndex = packet;
        m_kept = true;
    }

private:
    /// Copied whole, which costs less than setting each field of a new record.
    static constexpr EVAcqRecord kBlank{};
    static constexpr size_t kRecordsAhead = 12;
    /// A record spans two lines of the cache, or three; asking for two of each record covers every line of a list.
    static constexpr size_t kCacheLineBytes = 64;

    Records& m_list;
    EVAcqRecord& m_record;
    const EVTestItem& m_definition;
    bool m_kept = false;
};

/// Judges a record of the definition by the values from `lowest` to `highest`, and adds it in that packet.
void AddRecord(FrameRecords& records, const EVTestItem& definition, const EVAcqRecord& record, int packet,
               double lowest, double highest);

/// Puts the lowest, mean and highest sample into a record, with the mean as its value.
void SetLevels(EVAcqRecord& record, const LevelSummary& levels);

}  // namespace ev
