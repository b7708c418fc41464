#pragma once

#include <optional>

#include <QString>

/// The memory figures that a run is watched by, read between two of its acquisitions.
struct MemoryFigures {
    qint64 available = 0;            ///< What the computer has for the program now.
    std::optional<qint64> resident;  ///< What the program holds now; nothing where the system does not tell.
    std::optional<qint64> peak;      ///< The most that it has held at once since the run began; likewise.

    /// The computer's and the program's own, as the system tells them now.
    static MemoryFigures Read();
};

/// Judging a run's next acquisition would take more memory than the computer has available.
struct MemoryShortfall {
    qint64 needed = 0;
    qint64 available = 0;
};

/// Whether a run can take its next acquisition in the memory that is left, so that a run that would outgrow the
/// computer stops with what it kept instead of being ended by the system.
///
/// The next acquisition is expected to peak at the larger of two figures: the capture's own, which the run was
/// admitted on (the program's peak while it judges the capture on the bus's busiest traffic, what it holds beside the
/// capture included; never less than what it held as the run began), and the most that the program has held during the
/// run so far, raised by the growth of one acquisition: the mean since the first of what the program holds or of its
/// peak, whichever grew more. The first acquisition's own rise is not counted as growth: it holds what the program
/// allocates once, such as the frame and the judging threads' heaps. Nor, while the run's peak keeps within the
/// capture's figure, are the rises of the first acquisitions that the figure is measured over: they are that one-time
/// allocation spread over a few frames, and the figure is their peak. What the next acquisition takes is that
/// peak less what the program holds now, and the run stops when the computer has less available than that. A run that
/// fits what it was admitted on therefore never stops for it, and one that grows, as every acquisition's detail rows
/// stay in the tables, stops one acquisition before its peak would pass what the computer has.
///
/// Where the system does not tell what the program holds, what the run has taken of the computer's available memory
/// since it began stands in for it, and the highest of that for its peak.
class RunMemory {
public:
    /// Starts watching a run before its first acquisition. `captureBytes` is what judging its capture takes, 0 where
    /// nothing says. `peakStartsNow` says that the figures' peak was just started afresh.
    void Begin(qint64 captureBytes, const MemoryFigures& now, bool peakStartsNow);
    /// After each judged acquisition: the shortfall when the next one cannot be taken, else nothing. Nothing before
    /// `Begin`.
    std::optional<MemoryShortfall> Take(const MemoryFigures& now);

    /// The capture's figure is the program's peak over a run's first acquisitions, this many.
    static constexpr qint64 kAcquisitionsOfTheFigure = 3;

private:
    qint64 Resident(const MemoryFigures& now) const;

    bool m_begun = false;
    bool m_peakOfRun = false;
    qint64 m_availableAtStart = 0;
    qint64 m_expectedPeak = 0;  ///< The capture's own figure, or what the program held as the run began if more.
    qint64 m_highest = 0;       ///< The most that the program was seen to hold after an acquisition.
    qint64 m_afterFirst = 0;    ///< What it held after the first acquisition.
    qint64 m_peakAfterFirst = 0;
    qint64 m_acquisitions = 0;
};

/// "1.4", a count of bytes in gigabytes, as the program's texts give memory.
QString GigabytesText(qint64 bytes);
/// The same with its unit, "1.4 GB"; in megabytes below a gigabyte, "942 MB", so that a small figure is not "0.0 GB".
QString MemoryText(qint64 bytes);
