#include "app/validation/run/run_memory.h"

#include <algorithm>

#include "platform/system.h"

MemoryFigures MemoryFigures::Read() {
    MemoryFigures figures{.available = platform::AvailableMemoryBytes()};
    if (const std::optional<platform::ProcessMemory> own = platform::OwnMemoryBytes()) {
        figures.resident = own->resident;
        figures.peak = own->peak;
    }
    return figures;
}

qint64 RunMemory::Resident(const MemoryFigures& now) const {
    return now.resident.value_or(m_availableAtStart - now.available);
}

void RunMemory::Begin(qint64 captureBytes, const MemoryFigures& now, bool peakStartsNow) {
    m_begun = true;
    m_peakOfRun = peakStartsNow;
    m_availableAtStart = now.available;
    const qint64 resident = Resident(now);
    m_expectedPeak = resident + std::max<qint64>(captureBytes, 0);
    m_highest = resident;
    m_afterFirst = resident;
    m_peakAfterFirst = resident;
    m_acquisitions = 0;
}

std::optional<MemoryShortfall> RunMemory::Take(const MemoryFigures& now) {
    if (!m_begun) {
        return std::nullopt;
    }
    const qint64 resident = Resident(now);
    m_highest = std::max(m_highest, resident);
    const qint64 peak = m_peakOfRun && now.peak ? std::max(*now.peak, m_highest) : m_highest;
    if (++m_acquisitions == 1) {
        m_afterFirst = resident;
        m_peakAfterFirst = peak;
    }
    // Each a mean since the first acquisition, so that what one reading catches of the memory that the tables free
    // after an acquisition weighs little.
    const qint64 since = std::max<qint64>(m_acquisitions - 1, 1);
    const qint64 growth = std::max({resident - m_afterFirst, peak - m_peakAfterFirst, qint64{0}}) / since;
    const qint64 needed = std::max<qint64>(std::max(peak + growth, m_expectedPeak) - resident, 0);
    if (now.available < needed) {
        return MemoryShortfall{needed, now.available};
    }
    return std::nullopt;
}

namespace {

constexpr double kBytesAGigabyte = 1e9;
constexpr double kBytesAMegabyte = 1e6;

}  // namespace

QString GigabytesText(qint64 bytes) {
    return QString::number(static_cast<double>(bytes) / kBytesAGigabyte, 'f', 1);
}

QString MemoryText(qint64 bytes) {
    return static_cast<double>(bytes) >= kBytesAGigabyte
               ? GigabytesText(bytes) + QStringLiteral(" GB")
               : QString::number(std::max(static_cast<double>(bytes), 0.0) / kBytesAMegabyte, 'f', 0) +
                     QStringLiteral(" MB");
}
