#pragma once

#include <map>

#include "apicore/analysers/common/bus_analyser.h"

namespace ev {

/// Measures one frame of an SPI bus. It follows the chip-select frames itself: the decoded items only tell whether
/// there was traffic at all, which the analyser asks before it measures (`SPI_EV::ItemsOfATransfer`).
class SpiEngine final : public BusEngine {
public:
    struct Lines {
        int clock;
        std::optional<int> cs;  ///< none: the capture is one frame
        bool csActiveLow = true;
    };

    SpiEngine(const EngineInput& input, const Lines& lines);

    /// SCLK, CS, SDI and SDO.
    static constexpr size_t kMostLines = 4;
    /// The part of a closed level that is summarised.
    static constexpr LevelWindow kLevelWindow{.lowFirst = 0.15, .lowEnd = 0.8, .highFirst = 0.5, .highEnd = 0.9};

    void OnItem(size_t /*index*/) override {}
    void OnEdges() override;
    /// It keeps nothing of the items.
    std::optional<std::any> ItemState() const override { return std::any(); }

private:
    /// Per frame: the clock falls and rises so far, and whether the chip select's setup and hold have been taken.
    struct FrameCounts {
        int frequency = 0;
        int duty = 0;
        bool csSetupTaken = false;
        bool csHoldTaken = false;
    };

    /// How a definition is measured.
    enum class Kind : uint8_t { Frequency, Duty, SameLine, TwoLines, Level };

    /// A definition with the tracker's latches of its crossings, which it reads at every edge that ends it: found
    /// once, they stay where they are for the walk.
    struct Ending {
        const EVTestItem* definition;
        Kind kind;
        const std::optional<double>* startLatest;
        const std::optional<double>* endLatest;
        const std::optional<double>* endPrevious;
        /// Of the end line's fall at the end level.
        const std::optional<double>* fallLatest;
        /// The definition's list, found once: slots do not move while the engine walks.
        Records* list;
        /// What each of its records takes from the definition alone, and the values that pass its limits, the
        /// bounds included: as `EVTestItem::Admits` judges them.
        EVAcqRecord blank;
        double lowestPassing;
        double highestPassing;
        bool Admits(double lowest, double highest) const {
            return !(lowest < lowestPassing || highest > highestPassing);
        }
        /// Of a level: the end line's place among the tracker's lines, and its samples.
        size_t endLine = 0;
        const LineSamples* endSamples = nullptr;
    };

    /// Nothing for a definition that is never measured: a level between two lines, or one of no group.
    static std::optional<Kind> KindOf(const EVTestItem& definition);
    void FollowFrames();
    void Measure(const Ending& ending);
    void MeasureFrequency(const Ending& ending);
    void MeasureDuty(const Ending& ending);
    void MeasureSameLine(const Ending& ending);
    void MeasureTwoLines(const Ending& ending);
    void MeasureLevel(const Ending& ending);
    /// Judges a record made from the ending's blank by the values from `lowest` to `highest`, and keeps it.
    static void Keep(NewRecord& record, const Ending& ending, int packet, double lowest, double highest) {
        record.KeepUnjudged(packet);
        record->pass = ending.Admits(lowest, highest);
    }
    /// Of a line that the tracker follows, as `EdgeTracker::EdgeOf` gives it of the line's channel; none of one that it
    /// does not follow.
    std::optional<Edge> EdgeOfLine(std::optional<size_t> trackerLine) const {
        return trackerLine ? m_tracker.EdgeOfLine(*trackerLine) : std::nullopt;
    }
    /// Not before the frame began.
    bool InFrame(std::optional<double> crossing) const { return crossing && *crossing >= m_frameStart; }
    /// Of what is measured now: none before the first frame, nor in a frame that the capture ends before its release.
    int Packet() const { return m_frameCut ? -1 : m_frame; }

    const EngineInput& m_input;
    const EdgeTracker& m_tracker;
    const Lines m_lines;
    const int32_t m_frameLevelMv;
    /// The places among the tracker's lines of the chip select and of each line, found once: the edges of every line
    /// are asked for at every edge.
    const std::optional<size_t> m_csLine;
    std::array<std::optional<size_t>, kMostLines> m_trackerLines{};
    bool m_inFrame;
    int m_frame;
    bool m_frameCut = false;
    double m_frameStart = 0;  ///< fractional samples
    FrameCounts m_counts;
    std::array<int, WFM_LIST::kChannelBits> m_edgesInFrame{};  ///< by channel
    /// The definitions that an edge of a line ends, by the line's place, the `Edge` and the `conditionMask`: 1 inside a
    /// frame, 0 outside.
    std::vector<std::array<std::array<std::vector<Ending>, 2>, 2>> m_endingAt;
    /// What the edges that the tracker's lines complete at a sample end, by `EdgeTracker::CompletedEdges`: the channels
    /// of the lines with an edge, and where in `m_codeEndings` the definitions lie, in the order of `m_endingAt`, by
    /// `conditionMask`. A frame shows few of the codes, so each is made when it is first seen.
    struct CodeEndings {
        bool made = false;
        /// The chip select has an edge: only then may a frame begin or end.
        bool movesChipSelect = false;
        uint8_t channelCount = 0;
        std::array<int, kMostLines> channels{};
        std::array<uint32_t, 2> first{};
        std::array<uint32_t, 2> count{};
    };
    /// More lines than these leave `m_byCode` empty, and each line is asked for its edge.
    static constexpr size_t kMostTabledLines = kMostLines;
    void MakeCodeEndings(uint32_t code, CodeEndings& ended);
    std::vector<CodeEndings> m_byCode;
    std::vector<const Ending*> m_codeEndings;
    WindowLevels::Reader m_windowLevels;
    /// Of `m_input.records`, which each record takes.
    const int64_t m_acquisition;
};

}  // namespace ev
