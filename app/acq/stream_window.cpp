#include "app/acq/stream_window.h"

#include <algorithm>

void StreamWindow::Restart(int stepBytes) {
    m_stepBytes = std::max(stepBytes, 1);
    m_fill = 0;
    m_buffer = {};
}

bool StreamWindow::Append(std::span<const uint8_t> block) {
    SampleBuffer next = m_pool.Acquire(m_capacity);
    if (next.IsNull())
        return false;

    const qint64 total = m_fill + std::ssize(block);
    const qint64 excess = std::max<qint64>(total - m_capacity, 0);
    const qint64 dropped = std::min((excess + m_stepBytes - 1) / m_stepBytes * m_stepBytes, total);
    const qint64 droppedFromWindow = std::min(dropped, m_fill);

    uint8_t* end = std::copy_n(m_buffer.Data() + droppedFromWindow, m_fill - droppedFromWindow, next.MutableData());
    std::ranges::copy(block.subspan(dropped - droppedFromWindow), end);
    m_buffer = next;
    m_fill = total - dropped;
    return true;
}
