#pragma once

#include <memory>

#include <QColor>

#include "display/render/trace_shape.h"

/// Which frames a persistence picture shows. Frames are numbered from 1.
struct FrameSpan {
    uint32_t oldest;
    uint32_t newest;
};

/// The pixel values of a persistence picture, premultiplied.
struct PersistColors {
    static constexpr int kPastAlpha = 90;

    explicit PersistColors(const QColor& color)
        : newest(color.rgb()), past(qPremultiply(qRgba(color.red(), color.green(), color.blue(), kPastAlpha))) {}

    QRgb newest;
    QRgb past;
};

/// For each pixel, the number of the last frame whose trace has hit it. That is all the history a picture needs: a
/// pixel shows as long as that frame does.
class HitPlane {
public:
    virtual ~HitPlane() = default;

    /// Enters the newest frame's trace, which has the plane's size, and returns the picture; null on failure.
    virtual QImage Merge(const TraceShape& trace, FrameSpan frames, PersistColors colors) = 0;
};

/// A plane in main memory.
std::unique_ptr<HitPlane> MakeHostHitPlane(QSize size);
