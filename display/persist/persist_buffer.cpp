#include "display/persist/persist_buffer.h"

#include "common/panel/panel_types.h"
#include "display/persist/persist_draw_ocl.h"

namespace {

constexpr int64_t kSlotMs = 100;
constexpr size_t kMaxSlots = 100;

}  // namespace

void PersistBuffer::AdvanceSlots(int persistenceMs, int64_t nowMs) {
    const bool finite = persistenceMs != kPersistenceInfinite;
    while (finite && !m_slots.empty() && m_slots.front().openedMs + persistenceMs < nowMs) {
        m_slots.pop_front();
    }
    if (m_slots.empty() || (finite && nowMs - m_slots.back().openedMs > kSlotMs)) {
        m_slots.push_back({nowMs, m_frame});
    }
    if (m_slots.size() > kMaxSlots) {
        m_slots.pop_front();
    }
}

QImage PersistBuffer::AddFrame(const TraceShape& trace, const QColor& color, int persistenceMs, int64_t nowMs,
                               const PersistDrawOCL* device) {
    if (trace.Size() != m_size || (m_slots.empty() && device && !m_deviceOffered)) {
        m_size = trace.Size();
        m_deviceOffered = device != nullptr;
        m_plane = device ? device->MakePlane(m_size) : nullptr;
        Clear();
    }
    ++m_frame;
    AdvanceSlots(persistenceMs, nowMs);

    const FrameSpan frames{m_slots.front().firstFrame, m_frame};
    QImage picture = m_plane ? m_plane->Merge(trace, frames, PersistColors(color)) : QImage();
    if (picture.isNull()) {
        m_plane = MakeHostHitPlane(m_size);
        picture = m_plane->Merge(trace, frames, PersistColors(color));
    }
    return picture;
}
