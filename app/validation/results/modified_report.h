#pragma once

#include <QAbstractItemModel>

#include "app/validation/results/exclusions.h"

/// Takes the excluded rows out of a copy of detail table `table`, numbers the rest anew, and sums them up again in the
/// row of `overview` that the table was taken from, which must be named `title`: the `table`-th row with a name. A row
/// that is excluded in part only gets a lower count, since its texts do not tell what its other values were; for the
/// same reason the standard deviation stays.
void ApplyExclusionMarks(const ExclusionMarks& marks, int table, const QString& title, QAbstractItemModel& detail,
                         QAbstractItemModel& overview);
