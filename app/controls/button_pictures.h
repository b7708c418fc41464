#pragma once

#include <QColor>
#include <QPixmap>

// The painted faces of the channel buttons. Indexes count from 0. All are drawn at double density.

struct ChannelFace {
    QColor color;
    bool bandwidthLimit = false;
    bool acCoupling = false;
    bool shown = false;
    bool available = false;

    bool operator==(const ChannelFace&) const = default;
};

/// 62 x 33: the number in a square that is filled while the channel is shown, and its two input marks.
QPixmap MakeChButtonPixmap(int channel, const ChannelFace& face);
/// 33 x 33: the square alone.
QPixmap MakeGenButtonPixmap(int channel, const QColor& color, bool shown);
/// 32 x 32: faint while the reference is not loaded.
QPixmap MakeRefButtonPixmap(int reference, const QColor& color, bool shown, bool loaded);
