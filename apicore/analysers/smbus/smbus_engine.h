#pragma once

#include <atomic>

#include "apicore/analysers/common/edge_definitions.h"
#include "apicore/analysers/i2c/phase_engine.h"

namespace ev {

/// Measures one frame of an SMBus. Its gates count the edges of both lines.
class SmbusEngine final : public PhaseEngine {
public:
    /// `inputLevels` has the highest low and the lowest high input voltage.
    SmbusEngine(const EngineInput& input, const Hysteresis& inputLevels);

    void OnItem(size_t index) override;
    void OnEdges() override;
    size_t PiecesBeside() const override { return m_pieces.size(); }
    void RunPieceBeside(size_t piece) override;

private:
    void OnPhase() override;
    void PoolEndedLevel(int channel, Edge edge);
    /// Of the stretch that the line's latest edge has ended, within the input level of its side.
    LevelSummary EndedLevel(int channel, Edge edge);
    /// The samples of a stretch that the edge ends that are at the input level of its side.
    LevelSummary SummariseEnded(const LineSamples& line, Stretch stretch, Edge edge) const;
    void MeasureFrequency(const EVTestItem& definition);
    void MeasureTiming(const EVTestItem& definition);
    void MeasureLevel(const EVTestItem& definition);

    const Hysteresis m_inputLevels;
    const bool m_measuresLevels;
    EdgeDefinitions m_byEnd;
    /// The clock falls since the last START; the time before the first of them is no period.
    int m_periodEdges = 0;
    /// The samples at a valid level that no record has taken yet, by channel and by the edge that ends that level.
    std::map<std::pair<int, Edge>, LevelSummary> m_pools;
    /// Every stretch of a line is pooled, whether a record takes it or not, and none depends on the walk: so other
    /// threads summarise them ahead of it, in pieces of a line's edges, and the walk takes each as its edge comes.
    struct EndedLevels {
        int channel = -1;
        const LineEdges* edges = nullptr;
        /// A copy that the walk does not read, for the threads to copy.
        std::optional<LineSamples> samples;
        std::vector<LevelSummary> byEdge;  ///< of the stretch that each edge ends
        std::vector<size_t> pieceOf;       ///< of each run of the line's edges that a piece takes, in their order
        size_t nextEdge = 0;               ///< the place after the edge whose stretch was taken last
    };
    struct Piece {
        size_t line;
        size_t first;
        size_t end;
    };
    /// Whether this thread is the one to do the piece.
    bool BeginPiece(size_t piece);
    void SummarisePiece(size_t piece, const LineSamples& line);

    std::array<EndedLevels, 2> m_ended;
    std::vector<Piece> m_pieces;
    static constexpr uint8_t kNotBegun = 0;
    static constexpr uint8_t kUnderWay = 1;
    static constexpr uint8_t kDone = 2;
    std::vector<std::atomic<uint8_t>> m_pieceStates;  ///< by piece
};

}  // namespace ev
