#pragma once

#include <array>
#include <memory>
#include <mutex>
#include <optional>
#include <span>

#include "apicore/analysers/common/bus_analyser.h"
#include "apicore/analysers/i3c/i3c_bus_words.h"
#include "apicore/analysers/i3c/i3c_symbols.h"

namespace ev {

/// Where an I3C engine looks for each of its definitions, and what it asks of them before it measures one. It follows
/// from the definitions alone, and so a run's frames share it while the definitions stay the same.
class I3cDefinitionIndex {
public:
    static constexpr size_t kStates = 32;

    struct Indexed {
        const EVTestItem* definition;
        bool transition;
        /// Most definitions at an edge are of another stretch of the bus, which these tell without a look at the
        /// definition itself.
        bool ofSequence;
        bool highMixed;
        bool sameEdge;
        /// Of a definition of one state, which counts the clock's edges since its item and stretch began.
        bool countsClock;
        /// Its end edge needs no clock edge of its own since the stretch began: the SDA edge that ends the set-up time
        /// of a repeated START or a STOP, which begin at SCL's rise.
        bool endCountWaived;
        int row;  ///< of a timing, else -1
        uint32_t conditionMask;
        /// The crossings that its measurement reads, as places in `points`: of its start, of its end, and of the other
        /// direction of each line.
        uint16_t start;
        uint16_t end;
        uint16_t startBack;
        uint16_t endBack;
        /// Of a setup or hold whose edges must come in order: the crossing of the same edge of its start line at the
        /// first of the two thresholds that it passes, and of its end line at the second, where the edge begins and
        /// where it is through.
        uint16_t startBegun;
        uint16_t endThrough;
    };
    /// The definitions that end with an edge of a line in one direction, in table order: by their state, and those of
    /// a sequence of states. The lists lie in `indexed`.
    struct EndEdge {
        CrossingPoint end;
        std::array<std::span<const Indexed>, kStates> byState;
        std::span<const Indexed> sequences;
    };

    /// Of the definitions as they lie, which must stay there while it is used, on a bus whose SDA is that input.
    I3cDefinitionIndex(std::span<const EVTestItem> definitions, int sda);
    I3cDefinitionIndex(const I3cDefinitionIndex&) = delete;
    I3cDefinitionIndex& operator=(const I3cDefinitionIndex&) = delete;

    /// Whether it holds for these definitions where they lie: they are those that it was made of, with what it read of
    /// them unchanged.
    bool Fits(std::span<const EVTestItem> definitions, int sda) const;

    std::vector<EndEdge> byEnd;
    std::vector<Indexed> indexed;
    std::vector<CrossingPoint> points;  ///< each once
    /// Of the symbol and the eye time, in table order; they are measured between symbols, not at edges.
    std::vector<const EVTestItem*> symbolItems;
    std::vector<const EVTestItem*> eyeItems;

private:
    /// What it read of a definition: its item, its first state and their count, its conditions, and its start and end
    /// points.
    using Shape = std::array<int32_t, 11>;
    static Shape ShapeOf(const EVTestItem& definition);

    std::span<const EVTestItem> m_definitions;
    int m_sda;
    std::vector<Shape> m_read;  ///< of each definition
};

/// Keeps the index of the definitions of the last frame for the next one, for engines made on any thread.
class I3cDefinitionCache {
public:
    std::shared_ptr<const I3cDefinitionIndex> IndexOf(std::span<const EVTestItem> definitions, int sda);

private:
    std::mutex m_mutex;
    std::shared_ptr<const I3cDefinitionIndex> m_last;
};

struct I3cEngineOptions {
    I3cWordOptions words;
    /// The thresholds at which edges of SCL and SDA start and end: 30 % and 70 % of the working voltage.
    int32_t lowMv = 0;
    int32_t highMv = 0;
    /// Where the index of the definitions is kept from frame to frame; without one the engine makes its own.
    I3cDefinitionCache* definitions = nullptr;
};

/// Measures one frame of an I3C bus: each definition at the edges that complete it, while the bus is in one of its
/// states and its segment meets the definition's conditions; and, in the ternary-coded modes, the symbol and eye
/// times between the symbols that the edges of both lines form.
class I3cEngine final : public BusEngine {
public:
    I3cEngine(const EngineInput& input, const I3cEngineOptions& options);

    void OnItem(size_t index) override;
    void OnEdges() override;
    void Finish() override;
    /// A record, once kept, stays as it is, but for the newest rise or fall time of SDA that the T bit after it
    /// withdraws; levels are measured as they are kept.
    std::optional<size_t> RecordsStillOpen() const override { return 1; }

private:
    /// Writes the drive of each field, as the engine judges it, into the state words that are shown.
    void MarkDrives(std::span<uint32_t> stateWords) const;
    void StartItem(const I3cBusState& item);
    using Indexed = I3cDefinitionIndex::Indexed;
    /// Those of a list of the index whose stretch of the bus can be the one at an edge. The bus keeps its stretch for
    /// many edges, so each list keeps those of the last stretches that it was asked of.
    struct Passing {
        bool known = false;
        std::array<uint32_t, 2> segments{};  ///< of an edge and of a rise or fall time
        std::vector<const Indexed*> definitions;
    };
    /// `ofState` for definitions of the bus's state alone, which need not be asked whether they are in it; `passing`
    /// is of the same list.
    void Measure(std::span<const Indexed> definitions, bool ofState, Passing& passing);
    bool InState(const EVTestItem& definition) const;
    bool InSegment(const Indexed& definition, uint32_t segment) const;
    /// The latest word that begins at or before this sample, also one that the tracker has not begun yet.
    size_t LastWordAt(int64_t sample) const;
    /// Where the item and the stretch that hold this sample, whose latest word is `lastWord`, began.
    int64_t ItemStart(size_t lastWord) const;
    int64_t SegmentStart(int64_t sample, size_t lastWord) const;
    /// Whether the clock has moved within the item and the stretch far enough for the definition's start edge to lie
    /// in them.
    bool ClockCountsAdmit(const Indexed& definition, bool transition) const;
    void MeasureFrequency(const EVTestItem& definition);
    void MeasureTiming(const Indexed& definition);
    void MeasureLevel(const EVTestItem& definition);
    /// The rules of rows that apply only in parts of the bus's traffic.
    bool OwnRuleHolds(int timingRow, const EVAcqRecord& record) const;
    bool HotJoinFollows() const;
    /// Of the stretch in which a crossing lies.
    uint32_t SegmentOf(double sample) const;
    void Record(const EVTestItem& definition, EVAcqRecord record, double lowest, double highest);
    /// The same for a record measured in place.
    void Keep(NewRecord& record, double lowest, double highest) const;
    void WithdrawNewest(int timingRow);

    bool InTernarySegment() const;
    void TakeSymbolEdges();
    void CloseSymbolBefore(int64_t sample);
    void RecordGap(const std::optional<SymbolGap>& gap);
    /// Whether the edge of the end line on this sample and the latest of the start line belong to one symbol.
    bool InOneSymbol(const EVTestItem& definition) const;

    const EngineInput m_input;
    const EdgeTracker& m_tracker;
    const I3cEngineOptions m_options;
    const double m_psPerSample;
    const int m_scl;
    const int m_sda;
    const I3cBusWords m_words;
    const std::shared_ptr<const I3cDefinitionIndex> m_index;
    /// Where the tracker latches each of the index's points for the walk, the latest crossing and the one before.
    std::vector<const std::optional<double>*> m_latest;
    std::vector<const std::optional<double>*> m_previous;
    /// Of the lines of the tracker, for a channel that it lacks.
    static constexpr size_t kNoLine = SIZE_MAX;
    size_t m_sclLine = kNoLine;
    /// Each end edge of the index, with its line and what passes of each of its lists: one a state, then the
    /// sequences.
    struct EndWatch {
        const I3cDefinitionIndex::EndEdge* end = nullptr;
        size_t line = kNoLine;
        std::array<Passing, I3cDefinitionIndex::kStates + 1> passing;
    };
    std::vector<EndWatch> m_endWatches;
    /// By `EdgeTracker::CompletedEdges`, the watches whose edge it holds; empty for a tracker of more lines than a
    /// table is made for, whose watches each ask for their line's edge.
    static constexpr size_t kMostTabledLines = 4;
    std::vector<std::vector<EndWatch*>> m_watchesByCode;
    /// Where the latest item at or before each word began; 0 before the first.
    std::vector<int64_t> m_itemStarts;
    std::optional<Edge> EdgeOfLine(size_t line) const {
        return line != kNoLine ? m_tracker.EdgeOfLine(line) : std::nullopt;
    }
    bool m_hasThresholds = false;

    I3cBusState m_current;
    /// An edge at the sample at which an item begins still belongs to the one before it.
    I3cBusState m_ended;
    int64_t m_changeSample = -1;
    size_t m_word = 0;               ///< the latest to begin
    uint32_t m_segment = 0;          ///< of the edge being measured
    std::vector<int32_t> m_history;  ///< newest last
    int m_transfer = -1;
    int m_periodEdges = 0;
    /// SCL edges since the latest address began.
    int m_addressEdges = 0;
    /// SCL edges by `Edge` since the latest item began, and since the latest stretch of one drive and class began: a
    /// field, or the part of a header before, in or after its push-pull window. Each counts the edge at its first
    /// sample.
    std::array<int, 2> m_itemEdges{};
    std::array<int, 2> m_segmentEdges{};
    int64_t m_itemSample = -1;
    int64_t m_segmentSample = -1;
    /// An SDA rise or fall time taken on the last data bit, which the T bit after it withdraws.
    bool m_sdaRisePending = false;
    bool m_sdaFallPending = false;
    /// A GETACCCR has been sent, and the lock time of the new controller is due.
    bool m_handoffPending = false;
    /// The SCL highs of the first 7E/W lie within these samples.
    double m_initialFirst = -1;
    double m_initialEnd = -1;
    TernarySymbols m_symbols;
    /// The lines whose edges on this sample were taken into symbols, a bit a channel.
    uint64_t m_symbolEdgeLines = 0;
};

}  // namespace ev
