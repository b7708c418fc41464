#include "apicore/analysers/i3c/i3c_symbols.h"

#include <utility>

namespace ev {

std::optional<SymbolGap> TernarySymbols::Add(const SymbolEdge& edge) {
    std::optional<SymbolGap> gap;
    if (m_open && ((m_open->lines & LineBit(edge.channel)) != 0 || edge.endPs > m_open->first.endPs + kSpanPs)) {
        gap = Close();
    }
    if (!m_open) {
        m_open = Symbol{edge, edge, edge, LineBit(edge.channel)};
        m_newestLines = m_open->lines;
        return gap;
    }
    m_open->lines |= LineBit(edge.channel);
    m_newestLines = m_open->lines;
    if (edge.endPs > m_open->latest.endPs) {
        m_open->latest = edge;
    }
    if (edge.startPs < m_open->earliest.startPs) {
        m_open->earliest = edge;
    }
    return gap;
}

std::optional<SymbolGap> TernarySymbols::CloseBefore(double ps) {
    return m_open && m_open->first.endPs < ps - kSpanPs ? Close() : std::nullopt;
}

bool TernarySymbols::NewestMoved(int channel) const {
    return (m_newestLines & LineBit(channel)) != 0;
}

std::optional<SymbolGap> TernarySymbols::Close() {
    std::optional<SymbolGap> gap;
    if (m_earlier) {
        gap = SymbolGap{m_earlier->first, m_earlier->latest, m_open->earliest};
    }
    m_earlier = std::exchange(m_open, std::nullopt);
    return gap;
}

}  // namespace ev
