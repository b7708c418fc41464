#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include <QImage>

/// The pixels of one trace, clipped to a picture.
///
/// A trace runs from left to right, so in each column it covers one stretch of rows. Keeping just that makes its size
/// and its drawing time independent of the number of samples, however far outside the picture they lie.
class TraceShape {
public:
    explicit TraceShape(QSize size);

    QSize Size() const { return m_size; }

    /// Covers the rows from `y1` to `y2`, in either order, of column `x`.
    void AddStroke(int x, int y1, int y2);
    /// `to` is not left of `from`.
    void AddLine(QPoint from, QPoint to);
    /// A single pixel that joins no stroke.
    void AddDot(QPoint point);

    /// For each column the first and the last row; the first is greater where the column is empty.
    std::span<const int32_t> Tops() const { return m_tops; }
    std::span<const int32_t> Bottoms() const { return m_bottoms; }

    /// Writes `value` to the covered cells of a plane of Size() with rows of its width.
    void Stamp(uint32_t* plane, uint32_t value) const;
    /// `picture` has Size() and 32 bits a pixel.
    void PaintOnto(QImage& picture, const QColor& color) const;

private:
    QSize m_size;
    std::vector<int32_t> m_tops;
    std::vector<int32_t> m_bottoms;
    std::vector<QPoint> m_dots;
};
