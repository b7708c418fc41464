#include "display/render/trace_shape.h"

#include <algorithm>
#include <cmath>

namespace {

/// Walking down a column misses the cache at every pixel; it is worth that while it touches this many times fewer
/// pixels than sweeping the rows does.
constexpr int64_t kColumnWalkCost = 12;

}  // namespace

TraceShape::TraceShape(QSize size)
    : m_size(size.expandedTo({0, 0})), m_tops(m_size.width(), m_size.height()), m_bottoms(m_size.width(), -1) {}

void TraceShape::AddStroke(int x, int y1, int y2) {
    const int top = std::max(std::min(y1, y2), 0);
    const int bottom = std::min(std::max(y1, y2), m_size.height() - 1);
    if (x >= 0 && x < m_size.width() && top <= bottom) {
        m_tops[x] = std::min(m_tops[x], top);
        m_bottoms[x] = std::max(m_bottoms[x], bottom);
    }
}

void TraceShape::AddLine(QPoint from, QPoint to) {
    if (from.x() == to.x()) {
        AddStroke(from.x(), from.y(), to.y());
        return;
    }
    const double slope = static_cast<double>(to.y() - from.y()) / (to.x() - from.x());
    const auto yAt = [&](double x) { return from.y() + slope * (x - from.x()); };
    // A steep line changes columns half way between two of them.
    const auto entryRow = [&](int x) {
        return static_cast<int>(slope > 0 ? std::ceil(yAt(x - 0.5)) : std::floor(yAt(x - 0.5)));
    };
    for (int x = std::max(from.x(), 0); x <= std::min(to.x(), m_size.width() - 1); ++x) {
        if (std::abs(slope) <= 1) {
            const auto y = static_cast<int>(std::floor(yAt(x) + 0.5));
            AddStroke(x, y, y);
        } else {
            AddStroke(x, x == from.x() ? from.y() : entryRow(x),
                      x == to.x() ? to.y() : entryRow(x + 1) - (slope > 0 ? 1 : -1));
        }
    }
}

void TraceShape::AddDot(QPoint point) {
    if (QRect(QPoint(), m_size).contains(point)) {
        m_dots.push_back(point);
    }
}

void TraceShape::Stamp(uint32_t* plane, uint32_t value) const {
    const int64_t width = m_size.width();
    const int32_t* __restrict tops = m_tops.data();
    const int32_t* __restrict bottoms = m_bottoms.data();
    int64_t covered = 0;
    int top = m_size.height();
    int bottom = -1;
    for (int x = 0; x < width; ++x) {
        covered += std::max(bottoms[x] - tops[x] + 1, 0);
        top = std::min(top, tops[x]);
        bottom = std::max(bottom, bottoms[x]);
    }

    if (covered * kColumnWalkCost < (bottom - top + 1) * width) {
        for (int x = 0; x < width; ++x) {
            for (int y = tops[x]; y <= bottoms[x]; ++y) {
                plane[y * width + x] = value;
            }
        }
    } else {
        for (int y = top; y <= bottom; ++y) {
            uint32_t* __restrict row = plane + y * width;
            for (int x = 0; x < width; ++x) {
                const uint32_t inside = -static_cast<uint32_t>((tops[x] <= y) & (y <= bottoms[x]));
                row[x] = (value & inside) | (row[x] & ~inside);
            }
        }
    }
    for (const QPoint& dot : m_dots) {
        plane[dot.y() * width + dot.x()] = value;
    }
}

void TraceShape::PaintOnto(QImage& picture, const QColor& color) const {
    if (picture.size() == m_size) {
        Stamp(reinterpret_cast<uint32_t*>(picture.bits()), qPremultiply(color.rgba()));
    }
}
