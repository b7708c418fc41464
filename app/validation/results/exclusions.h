#pragma once

#include <compare>

#include <QList>
#include <QMetaType>
#include <QSet>

/// Names a row of a detail table.
struct DetailKey {
    auto operator<=>(const DetailKey&) const = default;

    qint32 table = -1;       ///< The test item.
    qint32 waveform = -1;    ///< From 1.
    qint32 occurrence = -1;  ///< Among that waveform's rows, from 0.
};

/// Excludes one of the values that a detail row sums up, or all of them, from the report.
struct EV_EXCLUSION_MARK {
    static constexpr qint32 kWholeRow = -1;

    auto operator<=>(const EV_EXCLUSION_MARK&) const = default;

    DetailKey row;
    qint32 instance = kWholeRow;
};
Q_DECLARE_METATYPE(EV_EXCLUSION_MARK)

using ExclusionMarks = QList<EV_EXCLUSION_MARK>;

enum class RowExclusion { None, Partial, Full };

/// The excluded ones of a row's `count` instances. Of a row without a count, all that are marked singly.
QSet<int> ExcludedInstances(const ExclusionMarks& marks, const DetailKey& row, int count);
RowExclusion ExclusionOf(const ExclusionMarks& marks, const DetailKey& row, int count);
bool IsInstanceExcluded(const ExclusionMarks& marks, const DetailKey& row, int instance);

/// What the user has done to a tab's validation report.
struct ExclusionState {
    /// Adds or removes the mark of a row that has `count` instances; false when that is refused or changes nothing.
    /// Removing the whole row's mark removes those of its instances too, and removing an instance from a row that is
    /// marked as a whole leaves the others marked.
    bool SetMark(const EV_EXCLUSION_MARK& mark, bool marked, int count);

    ExclusionMarks marks;          ///< In the order in which they were made, none twice.
    bool reportModified = false;   ///< It leaves values out, or was judged by other settings than it was taken with.
    bool marksLocked = false;      ///< It was opened from a project as modified.
    bool settingsChanged = false;  ///< Since it was produced; no marks can be added meanwhile.
    bool marksChanged = false;     ///< Since it was produced.
};
