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
    // The capture's figure is the program's whole peak while it judges the capture, what it holds beside included (it
    // is measured so), not a sum to add to what it holds as the run begins.
    m_expectedPeak = std::max<qint64>(resident, captureBytes);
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
    // The first acquisitions that the capture's figure is measured over rise once each, about as much as the first, as
    // the judging threads' heaps fill: a step of theirs is no growth. Their peak is the figure, while the run keeps
    // within it.
    const bool withinFigure = m_acquisitions < kAcquisitionsOfTheFigure && peak <= m_expectedPeak;
    const qint64 expected = withinFigure ? m_expectedPeak : std::max(peak + growth, m_expectedPeak);
    const qint64 needed = std::max<qint64>(expected - resident, 0);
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
