#pragma once

#include <deque>

#include "display/persist/hit_plane.h"

class PersistDrawOCL;

/// The persistence history of one channel in one row.
///
/// Frames are collected in slots of about 100 ms that expire whole. There are at most 100 slots, so a finite history
/// ends after about 10 s whatever the persistence time.
class PersistBuffer {
public:
    /// Adds a frame's trace and returns the picture: that trace opaque, earlier ones translucent. Another size starts
    /// the history afresh. A fresh history is kept on `device` unless that is null.
    QImage AddFrame(const TraceShape& trace, const QColor& color, int persistenceMs, int64_t nowMs,
                    const PersistDrawOCL* device);

    /// Forgets the history.
    void Clear() { m_slots.clear(); }

private:
    struct Slot {
        int64_t openedMs;
        uint32_t firstFrame;
    };

    void AdvanceSlots(int persistenceMs, int64_t nowMs);

    std::unique_ptr<HitPlane> m_plane;
    QSize m_size;
    bool m_deviceOffered = false;  ///< when the plane was made
    std::deque<Slot> m_slots;
    uint32_t m_frame = 0;
};
