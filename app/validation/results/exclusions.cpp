#include "app/validation/results/exclusions.h"

QSet<int> ExcludedInstances(const ExclusionMarks& marks, const DetailKey& row, int count) {
    QSet<int> instances;
    for (const EV_EXCLUSION_MARK& mark : marks) {
        if (mark.row != row) {
            continue;
        }
        if (mark.instance == EV_EXCLUSION_MARK::kWholeRow) {
            for (int instance = 0; instance < count; ++instance) {
                instances.insert(instance);
            }
        } else if (mark.instance >= 0 && (count < 1 || mark.instance < count)) {
            instances.insert(mark.instance);
        }
    }
    return instances;
}

RowExclusion ExclusionOf(const ExclusionMarks& marks, const DetailKey& row, int count) {
    if (marks.contains({row})) {
        return RowExclusion::Full;
    }
    const int excluded = ExcludedInstances(marks, row, count).size();
    return excluded == 0 ? RowExclusion::None : excluded == count ? RowExclusion::Full : RowExclusion::Partial;
}

bool IsInstanceExcluded(const ExclusionMarks& marks, const DetailKey& row, int instance) {
    return marks.contains({row}) || marks.contains({row, instance});
}

bool ExclusionState::SetMark(const EV_EXCLUSION_MARK& mark, bool marked, int count) {
    if (marksLocked || (marked && (settingsChanged || marks.contains(mark)))) {
        return false;
    }
    const ExclusionMarks before = marks;
    if (marked) {
        marks.append(mark);
    } else if (mark.instance == EV_EXCLUSION_MARK::kWholeRow) {
        const auto ofRow = [&](const EV_EXCLUSION_MARK& other) { return other.row == mark.row; };
        marks.erase(std::remove_if(marks.begin(), marks.end(), ofRow), marks.end());
    } else {
        if (marks.removeOne({mark.row})) {
            for (int instance = 0; instance < count; ++instance) {
                if (!marks.contains({mark.row, instance})) {
                    marks.append({mark.row, instance});
                }
            }
        }
        marks.removeOne(mark);
    }
    marksChanged |= marks != before;
    return marks != before;
}
