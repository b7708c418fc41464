#include "app/validation/results/result_cell_model.h"

#include <gtest/gtest.h>

#include <random>

#include <QBrush>
#include <QFont>
#include <QStandardItemModel>

namespace {

constexpr int kRoles[] = {
    Qt::DisplayRole,    Qt::EditRole,       Qt::DecorationRole,    Qt::ToolTipRole, Qt::FontRole,
    Qt::ForegroundRole, Qt::BackgroundRole, Qt::TextAlignmentRole, Qt::UserRole,    ResultCellModel::kSourceTextRole};

/// Every role of every cell, and the headers, as the views and the readers of a table ask for them.
void ExpectSameCells(const QAbstractItemModel& expected, const QAbstractItemModel& actual, int step) {
    ASSERT_EQ(actual.rowCount(), expected.rowCount()) << step;
    ASSERT_EQ(actual.columnCount(), expected.columnCount()) << step;
    for (int column = 0; column < expected.columnCount(); ++column) {
        EXPECT_EQ(actual.headerData(column, Qt::Horizontal), expected.headerData(column, Qt::Horizontal)) << step;
    }
    for (int row = 0; row < expected.rowCount(); ++row) {
        for (int column = 0; column < expected.columnCount(); ++column) {
            for (const int role : kRoles) {
                const QVariant want = expected.index(row, column).data(role);
                const QVariant got = actual.index(row, column).data(role);
                ASSERT_EQ(got.userType(), want.userType()) << step << ' ' << row << ' ' << column << ' ' << role;
                if (want.userType() == qMetaTypeId<EVRowValue>()) {
                    EXPECT_EQ(got.value<EVRowValue>().waveform, want.value<EVRowValue>().waveform);
                } else {
                    ASSERT_EQ(got, want) << step << ' ' << row << ' ' << column << ' ' << role;
                }
            }
        }
    }
}

QStringList TextRowsOf(const ResultCellModel& cells) {
    QStringList rows;
    for (int row = 0; row < cells.rowCount(); ++row) {
        QStringList texts;
        for (int column = 0; column < cells.columnCount(); ++column) {
            texts.append(cells.Text(row, column));
        }
        rows.append(texts.join('|'));
    }
    return rows;
}

TEST(ResultCellModel, HoldsWhatAnItemModelHoldsThroughEditsInsertionsAndRemovals) {
    QStandardItemModel expected;
    ResultCellModel actual;
    std::mt19937 random(45);
    const auto pick = [&random](int count) { return static_cast<int>(random() % static_cast<unsigned>(count)); };
    const QVariant looks[] = {QBrush(Qt::black), QBrush(QColor(100, 255, 100)), QColor(18, 0, 255),
                              QBrush(QColor(255, 0, 0))};
    QFont struck;
    struck.setStrikeOut(true);

    for (int step = 0; step < 3000; ++step) {
        const int rows = expected.rowCount();
        const int columns = expected.columnCount();
        const int action = pick(20);
        if (action == 0) {
            const int wanted = pick(7);
            expected.setColumnCount(wanted);
            actual.SetColumnCount(wanted);
        } else if (action == 1) {
            const int row = pick(rows + 1);
            const int count = pick(4);
            expected.insertRows(row, count);
            actual.insertRows(row, count);
        } else if (action == 2 && rows > 0) {
            const int row = pick(rows);
            const int count = 1 + pick(std::min(3, rows - row));
            expected.removeRows(row, count);
            actual.removeRows(row, count);
        } else if (action == 3 && columns > 0) {
            QStringList headers;
            for (int column = 0; column <= pick(columns + 1); ++column) {
                headers.append(QString("H%1").arg(pick(9)));
            }
            expected.setHorizontalHeaderLabels(headers);
            actual.SetHeaders(headers);
        } else if (action == 4 && rows > 0 && columns > 0) {
            // A row of a detail table as it is filled: its first cell's text, then its value and maybe a number.
            const int row = pick(rows);
            const QString text = QString::number(pick(9));
            const EVRowValue value{.occurrence = pick(3), .waveform = pick(9)};
            const bool relabel = pick(2) == 0;
            expected.setData(expected.index(row, 0), text);
            expected.setData(expected.index(row, 0), QVariant::fromValue(value), Qt::UserRole);
            expected.setData(expected.index(row, 0), text, ResultCellModel::kSourceTextRole);
            if (relabel) {
                expected.setData(expected.index(row, 0), text + '-' + QString::number(value.occurrence + 1));
            }
            actual.SetText(row, 0, text);
            actual.SetRowValue(row, value, relabel);
        } else if (rows > 0 && columns > 0) {
            const int row = pick(rows);
            const int column = pick(columns);
            const int role = kRoles[pick(std::size(kRoles))];
            QVariant value;
            switch (role) {
            case Qt::DisplayRole:
            case Qt::EditRole:
            case ResultCellModel::kSourceTextRole:
            case Qt::ToolTipRole: value = QString::number(pick(step < 1500 ? 5 : 700)); break;
            case Qt::ForegroundRole:
            case Qt::BackgroundRole: value = looks[pick(std::size(looks))]; break;
            case Qt::FontRole: value = struck; break;
            case Qt::TextAlignmentRole: value = int(Qt::AlignRight); break;
            case Qt::UserRole:
                value = pick(2) == 0 ? QVariant::fromValue(EVRowValue{.waveform = pick(9)}) : QVariant(pick(3));
                break;
            default: value = QString("icon");
            }
            if (pick(8) == 0) {
                value = QVariant();
            }
            expected.setData(expected.index(row, column), value, role);
            actual.setData(actual.index(row, column), value, role);
        }
        ExpectSameCells(expected, actual, step);
        if (HasFailure()) {
            return;
        }
    }
}

TEST(ResultCellModel, KeepsEveryTextOfAColumnOfManyDifferentOnes) {
    constexpr int kRows = 70'000;
    ResultCellModel cells;
    cells.SetColumnCount(2);
    cells.AppendRows(kRows);
    for (int row = 0; row < kRows; ++row) {
        cells.SetText(row, 0, QString::number(row));
        cells.SetText(row, 1, row % 2 ? "Pass" : "Fail");
    }
    cells.removeRows(1, 2);
    EXPECT_EQ(cells.Text(0, 0), "0");
    EXPECT_EQ(cells.Text(1, 0), "3");
    EXPECT_EQ(cells.Text(kRows - 3, 0), QString::number(kRows - 1));
    EXPECT_EQ(cells.Text(kRows - 3, 1), "Pass");
    EXPECT_EQ(cells.Text(kRows, 0), "");
}

TEST(ResultCellModel, FindsEachOfManyTextsAgainInsteadOfHoldingItTwice) {
    constexpr int kTexts = 5'000;
    ResultCellModel cells;
    cells.SetColumnCount(1);
    cells.AppendRows(2 * kTexts + 2);
    // The second half in the other order, so that no row repeats the row above it.
    for (int row = 0; row < kTexts; ++row) {
        cells.SetText(row, 0, QString::number(row));
        cells.SetText(2 * kTexts - 1 - row, 0, QString::number(row));
    }
    cells.SetText(2 * kTexts, 0, "");
    cells.SetText(2 * kTexts + 1, 0, QString());
    EXPECT_EQ(cells.TextCount(), kTexts + 1);
    for (int row = 0; row < kTexts; ++row) {
        ASSERT_EQ(cells.Text(row, 0), QString::number(row));
        ASSERT_EQ(cells.Text(2 * kTexts - 1 - row, 0), QString::number(row));
    }
    EXPECT_TRUE(cells.index(2 * kTexts, 0).data().isValid());
    EXPECT_FALSE(cells.index(2 * kTexts + 1, 0).data().isValid());
}

TEST(ResultCellModel, ACopySharesTheTextsAndGoesItsOwnWay) {
    ResultCellModel original;
    original.SetColumnCount(2);
    original.AppendRows(2);
    original.SetHeaders({"No.", "Result"});
    original.SetText(0, 0, "1");
    original.SetText(0, 1, "Pass");
    original.SetRowValue(0, {.waveform = 1, .result = Verdict::Pass}, true);

    ResultCellModel sharing;
    sharing.ShareTexts(original);
    sharing.SetColumnCount(3);
    sharing.AppendRows(1);
    sharing.SetText(0, 0, "2");
    sharing.SetText(0, 1, "Pass");
    sharing.SetText(0, 2, "x");

    ResultCellModel copy;
    copy.CopyFrom(original);
    copy.SetText(1, 1, "Fail");
    original.Clear();
    EXPECT_EQ(TextRowsOf(sharing), QStringList{"2|Pass|x"});
    EXPECT_EQ(original.rowCount(), 0);
    EXPECT_EQ(TextRowsOf(copy), (QStringList{"1-1|Pass", "|Fail"}));
    EXPECT_EQ(copy.SourceText(0, 0), "1");
    EXPECT_EQ(copy.headerData(1, Qt::Horizontal).toString(), "Result");
    EXPECT_EQ(copy.RowValue(0).result, Verdict::Pass);
}

}  // namespace
