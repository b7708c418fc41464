#pragma once

#include <QColor>

/// The colours of a screen. They are chosen for black; on the white of a printed picture, whatever is drawn straight
/// onto the background is darkened until it can be read.
class Theme {
public:
    explicit Theme(bool whiteBackground) : m_white(whiteBackground) {}

    bool IsWhite() const { return m_white; }
    QColor Background() const { return m_white ? Qt::white : Qt::black; }
    QColor Foreground() const { return m_white ? Qt::black : Qt::white; }
    /// Behind every second logic lane.
    QColor LaneStripe() const { return m_white ? QColor(228, 228, 228) : QColor(64, 64, 64); }

    /// `color` for lines and text on the background.
    QColor Ink(const QColor& color) const;

private:
    bool m_white;
};

/// Of math and spectrum traces.
constexpr QColor kMathColor(255, 0, 0);

/// The fill of a box whose outline and text have `color`.
inline QColor BoxFill(const QColor& color) {
    return color.darker(200);
}

/// Of a logic or decode lane: a channel colour, or white for a negative index.
QColor LaneColor(int colorIndex);
