#include "apicore/analysers/smbus/smbus_engine.h"

#include <algorithm>

namespace ev {

namespace {

/// Enough stretches for a piece to outweigh taking it.
constexpr size_t kEdgesAPiece = 64;

/// The stretch that the edge at that place ends; the first starts with the frame.
Stretch StretchBefore(const LineEdges& edges, size_t edge) {
    return {edge > 0 ? edges.samples[edge - 1] : 0, edges.samples[edge]};
}

}  // namespace

// What the capture holds before its first START belongs to no transaction, as on I2C.
SmbusEngine::SmbusEngine(const EngineInput& input, const Hysteresis& inputLevels)
    : PhaseEngine(input, ReduceI2cItems(input.items), -1),
      m_inputLevels(inputLevels),
      m_measuresLevels(std::ranges::any_of(input.definitions,
                                           [](const EVTestItem& each) { return each.ref.group == EvGroup::Voltage; })),
      m_byEnd(input.definitions, input.tracker) {
    if (!m_measuresLevels) {
        return;
    }
    const int channels[] = {m_scl, m_sda};
    for (size_t line = 0; line < m_ended.size(); ++line) {
        EndedLevels& ended = m_ended[line];
        ended.channel = channels[line];
        ended.edges = &m_tracker.EdgesOf(ended.channel);
        ended.samples.emplace(m_tracker.Samples(ended.channel));
        ended.byEdge.resize(ended.edges->samples.size());
        for (size_t first = 0; first < ended.byEdge.size(); first += kEdgesAPiece) {
            m_pieces.push_back({line, first, std::min(first + kEdgesAPiece, ended.byEdge.size())});
        }
    }
    // The threads take the pieces in their order, which is the walk's, of both lines.
    std::ranges::stable_sort(m_pieces, {},
                             [&](const Piece& piece) { return m_ended[piece.line].edges->samples[piece.first]; });
    for (size_t piece = 0; piece < m_pieces.size(); ++piece) {
        m_ended[m_pieces[piece].line].pieceOf.push_back(piece);
    }
    m_pieceStates = std::vector<std::atomic<uint8_t>>(m_pieces.size());
}

void SmbusEngine::RunPieceBeside(size_t piece) {
    if (BeginPiece(piece)) {
        // A line's samples are read by one thread.
        const LineSamples own = *m_ended[m_pieces[piece].line].samples;
        SummarisePiece(piece, own);
    }
}

bool SmbusEngine::BeginPiece(size_t piece) {
    uint8_t state = kNotBegun;
    return m_pieceStates[piece].compare_exchange_strong(state, kUnderWay, std::memory_order_relaxed);
}

void SmbusEngine::SummarisePiece(size_t piece, const LineSamples& line) {
    const Piece& each = m_pieces[piece];
    EndedLevels& ended = m_ended[each.line];
    for (size_t edge = each.first; edge < each.end; ++edge) {
        ended.byEdge[edge] = SummariseEnded(line, StretchBefore(*ended.edges, edge), ended.edges->DirectionOf(edge));
    }
    m_pieceStates[piece].store(kDone, std::memory_order_release);
}

void SmbusEngine::OnItem(size_t index) {
    // The first START is not entered as a phase, yet no period reaches over it to a transfer that the frame has cut.
    m_periodEdges = index == 0 ? 0 : m_periodEdges;
    PhaseEngine::OnItem(index);
}

void SmbusEngine::OnPhase() {
    m_periodEdges = Event().IsStart() ? 0 : m_periodEdges;
}

void SmbusEngine::OnEdges() {
    for (const int channel : {m_scl, m_sda}) {
        if (const auto edge = m_tracker.EdgeOf(channel)) {
            ++m_edgesInPhase;
            PoolEndedLevel(channel, *edge);
        }
    }
    for (const EVTestItem* definition : m_byEnd.Completed(m_tracker)) {
        if (!Applies(*definition)) {
            continue;
        }
        MeasureByGroup(*this, *definition, &SmbusEngine::MeasureFrequency, &SmbusEngine::MeasureTiming,
                       &SmbusEngine::MeasureLevel);
    }
}

void SmbusEngine::PoolEndedLevel(int channel, Edge edge) {
    if (!m_measuresLevels) {
        return;
    }
    m_pools[{channel, edge}].Add(EndedLevel(channel, edge));
}

LevelSummary SmbusEngine::EndedLevel(int channel, Edge edge) {
    const Stretch stretch = m_tracker.EndedStretch(channel);
    const auto ended = std::ranges::find(m_ended, channel, &EndedLevels::channel);
    if (ended != m_ended.end()) {
        // The walk takes a line's edges in their order.
        const std::vector<EdgeSample>& samples = ended->edges->samples;
        size_t at = ended->nextEdge;
        if (at >= samples.size() || samples[at] != stretch.end) {
            at = static_cast<size_t>(std::ranges::lower_bound(samples, stretch.end) - samples.begin());
        }
        if (at < samples.size() && StretchBefore(*ended->edges, at) == stretch &&
            ended->edges->DirectionOf(at) == edge) {
            ended->nextEdge = at + 1;
            const size_t piece = ended->pieceOf[at / kEdgesAPiece];
            if (m_pieceStates[piece].load(std::memory_order_acquire) == kDone) {
                return ended->byEdge[at];
            }
            // Ahead of the other threads the walk does the piece itself; where one is doing it, the walk summarises
            // this stretch rather than wait.
            if (BeginPiece(piece)) {
                SummarisePiece(piece, m_tracker.Samples(channel));
                return ended->byEdge[at];
            }
        }
    }
    return SummariseEnded(m_tracker.Samples(channel), stretch, edge);
}

LevelSummary SmbusEngine::SummariseEnded(const LineSamples& line, Stretch stretch, Edge edge) const {
    return edge == Edge::Rising ? line.Summarise(stretch, -LineSamples::kUnboundedMv, m_inputLevels.lowMv)
                                : line.Summarise(stretch, m_inputLevels.highMv);
}

void SmbusEngine::MeasureFrequency(const EVTestItem& definition) {
    if (const auto record = m_tracker.Frequency(definition); ++m_periodEdges > 1 && record) {
        Record(definition, *record);
    }
}

void SmbusEngine::MeasureTiming(const EVTestItem& definition) {
    if (definition.start.channel != definition.end.channel && !m_tracker.StartsInSameCycle(definition)) {
        return;
    }
    if (const auto record = MeasureTime(definition)) {
        Record(definition, *record);
    }
}

void SmbusEngine::MeasureLevel(const EVTestItem& definition) {
    LevelSummary& pool = m_pools[{definition.end.channel, definition.end.edge}];
    if (auto record = m_tracker.Interval(definition); record && pool.count > 0) {
        SetLevels(*record, std::exchange(pool, {}));
        Record(definition, *record, record->value, record->value);
    }
}

}  // namespace ev
