#include "app/validation/results/modified_report.h"

#include <QCoreApplication>

#include "app/validation/results/ov_rich_text_table.h"
#include "common/text/markup_text.h"

namespace {

constexpr int kMeanDigits = 6;

/// Each is -1 when the table lacks it.
struct Columns {
    explicit Columns(const QAbstractItemModel& model)
        : min(FindColumnByHeader(&model, "Min")),
          mean(FindColumnByHeader(&model, "Mean")),
          max(FindColumnByHeader(&model, "Max")),
          count(FindColumnByHeader(&model, "Count")),
          result(FindColumnByHeader(&model, "Result")),
          deviation(FindColumnByHeader(&model, "Standard Deviation")) {}

    int min, mean, max, count, result, deviation;
};

/// The cell with the smallest value so far; with a negative `sign`, the largest.
struct ExtremeCell {
    void Offer(const QString& cell) {
        if (const auto value = ParseQuantity(cell); value && (!text || *value * sign < best)) {
            best = *value * sign;
            text = cell.trimmed();
        }
    }

    double sign;
    double best = 0;
    std::optional<QString> text;
};

struct Summary {
    ExtremeCell min{1};
    ExtremeCell max{-1};
    std::optional<QString> meanUnit;
    double meanSum = 0;
    qint64 total = 0;
    qint64 removed = 0;
    bool passed = true;
};

DetailKey KeyOf(const QAbstractItemModel& detail, int table, int row) {
    const EVRowValue value = RowValueOf(detail, row);
    return {table, value.waveform, value.occurrence};
}

/// 0 for a cell without one.
qint64 CountIn(const QString& cell) {
    return static_cast<qint64>(std::clamp<double>(ParseLeadingNumber(cell), 0, std::numeric_limits<qint32>::max()));
}

/// Returns how many values went with the rows.
qint64 RemoveExcludedRows(const ExclusionMarks& marks, int table, QAbstractItemModel& detail) {
    const Columns columns(detail);
    qint64 removed = 0;
    for (int row = detail.rowCount() - 1; row >= 0; --row) {
        if (ExclusionOf(marks, KeyOf(detail, table, row), RowValueOf(detail, row).count) == RowExclusion::Full) {
            removed += CountIn(CellText(detail, row, columns.count));
            detail.removeRow(row);
        }
    }
    return removed;
}

void Renumber(QAbstractItemModel& detail) {
    int number = 0;
    for (int row = 0; row < detail.rowCount(); ++row) {
        const int waveform = RowValueOf(detail, row).waveform;
        number = row > 0 && RowValueOf(detail, row - 1).waveform == waveform ? number + 1 : 1;
        detail.setData(detail.index(row, 0), QStringLiteral("%1-%2").arg(waveform).arg(number));
    }
}

/// Also lowers the counts of the rows that are excluded in part.
Summary SumUp(const ExclusionMarks& marks, int table, QAbstractItemModel& detail) {
    const Columns columns(detail);
    Summary summary;
    for (int row = 0; row < detail.rowCount(); ++row) {
        summary.min.Offer(CellText(detail, row, columns.min));
        summary.max.Offer(CellText(detail, row, columns.max));
        const QString result = CellText(detail, row, columns.result).trimmed();
        summary.passed &= result.isEmpty() || result == "---" || VerdictOf(result) == Verdict::Pass;

        const QString meanText = CellText(detail, row, columns.mean);
        const std::optional<double> mean = ParseQuantity(meanText);
        if (!mean) {
            continue;
        }
        qint64 count = std::max<qint64>(CountIn(CellText(detail, row, columns.count)), 1);
        const qint64 marked = ExcludedInstances(marks, KeyOf(detail, table, row), RowValueOf(detail, row).count).size();
        if (const qint64 excluded = std::min(marked, count); excluded > 0) {
            summary.removed += excluded;
            count -= excluded;
            detail.setData(detail.index(row, columns.count), QString::number(count));
        }
        summary.total += count;
        summary.meanSum += static_cast<double>(count) * *mean;
        summary.meanUnit = summary.meanUnit.value_or(SplitUnitText(meanText));
    }
    return summary;
}

void WriteSummary(const Summary& summary, QAbstractItemModel& overview, int row) {
    const Columns columns(overview);
    const auto write = [&](int column, const std::optional<QString>& text) {
        if (text) {
            overview.setData(overview.index(row, column), *text);
        }
    };
    if (!summary.min.text && !summary.max.text && !summary.meanUnit) {
        for (const int column :
             {columns.min, columns.mean, columns.max, columns.count, columns.result, columns.deviation}) {
            write(column, QString(""));
        }
        return;
    }
    write(columns.min, summary.min.text);
    write(columns.max, summary.max.text);
    if (summary.total > 0) {
        const double mean = summary.meanSum / static_cast<double>(summary.total) / ParseUnitScale(*summary.meanUnit);
        write(columns.mean, QString::number(mean, 'g', kMeanDigits) + *summary.meanUnit);
    }
    bool counted = false;
    const QString countText = CellText(overview, row, columns.count);
    counted = ParseLeadingNumber(countText, &counted) >= 0 && counted;
    write(columns.count,
          QString::number(counted ? std::max<qint64>(CountIn(countText) - summary.removed, 0) : summary.total));
    write(columns.result, summary.passed ? QCoreApplication::translate("MainWindow", "Pass")
                                         : QCoreApplication::translate("MainWindow", "Fail"));
}

/// The detail tables are taken from the named overview rows in turn, so the n-th table belongs to the n-th named row.
/// Its title only confirms that: items may share a symbol, as the legacy and the push-pull t_LOW of a mixed I3C bus do.
int OverviewRowOf(const QAbstractItemModel& overview, int table, const QString& title) {
    int named = 0;
    for (int row = 0; row < overview.rowCount(); ++row) {
        const QString name = CellText(overview, row, 0);
        if (name.isEmpty()) {
            continue;
        }
        if (named++ == table) {
            return HtmlToPlainText(name).compare(HtmlToPlainText(title), Qt::CaseInsensitive) == 0 ? row : -1;
        }
    }
    return -1;
}

}  // namespace

void ApplyExclusionMarks(const ExclusionMarks& marks, int table, const QString& title, QAbstractItemModel& detail,
                         QAbstractItemModel& overview) {
    const qint64 removed = RemoveExcludedRows(marks, table, detail);
    Renumber(detail);
    Summary summary = SumUp(marks, table, detail);
    summary.removed += removed;
    if (const int row = OverviewRowOf(overview, table, title); row >= 0) {
        WriteSummary(summary, overview, row);
    }
}
