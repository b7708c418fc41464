#pragma once

#include <cstdint>
#include <optional>

namespace ev {

/// An edge of a line in a ternary-coded HDR mode: where it left its first threshold and where it reached the other.
struct SymbolEdge {
    double startPs = 0;
    double endPs = 0;
    int channel = 0;
    int32_t startLevelMv = 0;
    int32_t endLevelMv = 0;
};

/// Between two symbols: the earlier one's first and latest edges (by their ends) and the next one's earliest edge
/// (by its start). The symbol time runs from the first end to the next start, the eye from the latest end to it.
struct SymbolGap {
    double SymbolPs() const { return next.startPs - first.endPs; }
    double EyePs() const { return next.startPs - latest.endPs; }

    SymbolEdge first;
    SymbolEdge latest;
    SymbolEdge next;
};

/// Groups the edges of SCL and SDA into symbols. Edges whose ends lie within `kSpanPs` of the end of a symbol's first
/// edge belong to it, unless their line has already moved in it.
class TernarySymbols {
public:
    static constexpr double kSpanPs = 12'800;

    /// A channel's bit in a set of lines.
    static uint64_t LineBit(int channel) { return uint64_t{1} << (static_cast<unsigned>(channel) % 64); }

    /// Edges come in the order of their ends. Gives the gap to the symbol before when the edge closes one.
    std::optional<SymbolGap> Add(const SymbolEdge& edge);
    /// Closes the open symbol when its first edge ended more than `kSpanPs` before `ps`.
    std::optional<SymbolGap> CloseBefore(double ps);
    /// Whether the line moved in the symbol that took the latest edge.
    bool NewestMoved(int channel) const;
    /// Most edges of a frame lie outside the ternary modes, where there is nothing to forget: clearing the symbols
    /// there would cost every edge.
    void Reset() {
        if (m_open || m_earlier || m_newestLines != 0) {
            *this = {};
        }
    }

private:
    struct Symbol {
        SymbolEdge first;
        SymbolEdge latest;
        SymbolEdge earliest;
        uint64_t lines = 0;  ///< a bit a channel
    };

    std::optional<SymbolGap> Close();

    std::optional<Symbol> m_open;
    std::optional<Symbol> m_earlier;
    uint64_t m_newestLines = 0;
};

}  // namespace ev
