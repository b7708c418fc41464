#include "analysis/measure/edges.h"

namespace {

/// A band in which no code is both high and low.
HysteresisBand Unambiguous(HysteresisBand band) {
    return {std::min(band.lower, band.upper - 1), band.upper};
}

bool IsInside(HysteresisBand band, int code) {
    return code > band.lower && code < band.upper;
}

/// The edge between the last point at the old level and the first at the new one.
Edge EdgeBetween(int64_t lastOld, int64_t firstNew, bool rising) {
    return {std::min(lastOld + 1, firstNew - 1), firstNew, rising ? MeasEdge::Rising : MeasEdge::Falling};
}

/// The edge in the course of which `position` lies inside the band.
std::optional<Edge> EdgeAround(const ChannelTrace& trace, HysteresisBand band, PointRange range, int64_t position) {
    const auto isOutside = [band](int code) { return !IsInside(band, code); };
    const auto before = TraceCursor(trace, {range.first, position + 1}, ScanDirection::Backward).Find(isOutside);
    const auto after = TraceCursor(trace, {position, range.end}, ScanDirection::Forward).Find(isOutside);
    if (!before || !after) {
        return std::nullopt;
    }
    const bool endsHigh = trace.At(*after) >= band.upper;
    if (endsHigh == (trace.At(*before) >= band.upper)) {
        return std::nullopt;
    }
    return EdgeBetween(*before, *after, endsHigh);
}

}  // namespace

EdgeScanner::EdgeScanner(const ChannelTrace& trace, HysteresisBand band, PointRange range, ScanDirection direction)
    : m_trace(trace), m_band(Unambiguous(band)), m_direction(direction), m_cursor(trace, range, direction) {
    if (const auto first = m_cursor.Find([this](int code) { return !IsInside(m_band, code); })) {
        m_position = *first;
        m_high = trace.At(*first) >= m_band.upper;
    }
}

std::optional<Edge> EdgeScanner::Next(MeasEdge kind, int skip) {
    while (const std::optional<Edge> edge = Advance()) {
        if (edge->Is(kind) && skip-- <= 0) {
            return edge;
        }
    }
    return std::nullopt;
}

std::optional<Edge> EdgeScanner::Advance() {
    const auto reached = m_high ? m_cursor.Find([lower = m_band.lower](int code) { return code <= lower; })
                                : m_cursor.Find([upper = m_band.upper](int code) { return code >= upper; });
    if (!reached) {
        return std::nullopt;
    }
    m_position = *reached;
    m_high = !m_high;

    const bool forward = m_direction == ScanDirection::Forward;
    int64_t departed = m_position;
    do {
        departed += forward ? -1 : 1;
    } while (IsInside(m_band, m_trace.At(departed)));
    return forward ? EdgeBetween(departed, m_position, m_high) : EdgeBetween(m_position, departed, !m_high);
}

std::optional<Edge> EdgeWalk::Next(MeasEdge kind, int skip) {
    if (m_scanner) {
        return m_scanner->Next(kind, skip);
    }
    for (; m_next < m_known.size(); ++m_next) {
        if (m_known[m_next].Is(kind) && skip-- <= 0) {
            return m_known[m_next++];
        }
    }
    return std::nullopt;
}

std::optional<std::vector<Edge>> FindAllEdges(const ChannelTrace& trace, HysteresisBand band, PointRange range,
                                              size_t limit) {
    std::vector<Edge> edges;
    EdgeScanner scanner(trace, band, range);
    while (const std::optional<Edge> edge = scanner.Next()) {
        if (edges.size() == limit) {
            return std::nullopt;
        }
        edges.push_back(*edge);
    }
    return edges;
}

std::optional<Edge> FindCloseEdge(const ChannelTrace& trace, HysteresisBand band, PointRange range, int64_t position,
                                  MeasEdge kind) {
    position = std::clamp(position, range.first, range.end - 1);
    if (const auto around = EdgeAround(trace, Unambiguous(band), range, position); around && around->Is(kind)) {
        return around;
    }
    EdgeScanner backward(trace, band, {range.first, position + 1}, ScanDirection::Backward);
    const std::optional<Edge> earlier = backward.Next(kind);
    const int64_t end = earlier ? std::min(range.end, 2 * position - backward.Position()) : range.end;
    const std::optional<Edge> later = EdgeScanner(trace, band, {position, end}).Next(kind);
    return later ? later : earlier;
}

std::optional<double> FindPrecisePt(const ChannelTrace& trace, int64_t index, PointRange bounds, double level,
                                    MeasEdge kind) {
    const int code = trace.At(index);
    if (code == level) {
        return static_cast<double>(index);
    }
    const bool isBelow = code < level;
    const bool forward = isBelow == (kind == MeasEdge::Rising);
    TraceCursor cursor(trace, forward ? PointRange{index, bounds.end} : PointRange{bounds.first, index + 1},
                       forward ? ScanDirection::Forward : ScanDirection::Backward);
    const auto beyond = cursor.Find([=](int other) { return isBelow ? other >= level : other <= level; });
    if (!beyond) {
        return std::nullopt;
    }
    const int64_t left = forward ? *beyond - 1 : *beyond;
    return static_cast<double>(left) + (level - trace.At(left)) / (trace.At(left + 1) - trace.At(left));
}
