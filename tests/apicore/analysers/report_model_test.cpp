#include "apicore/analysers/common/report_model.h"

#include <gtest/gtest.h>

#include <QStandardItemModel>

namespace {

constexpr int kRows = 3;
constexpr int kColumns = 4;
constexpr int kAskedRoles[] = {Qt::DisplayRole,    Qt::DecorationRole, Qt::EditRole,       Qt::ToolTipRole,
                               Qt::FontRole,       Qt::BackgroundRole, Qt::ForegroundRole, Qt::TextAlignmentRole,
                               Qt::CheckStateRole, Qt::UserRole,       Qt::UserRole + 1};

struct Write {
    int row;
    int column;
    QVariant value;
    int role;
};

/// "invalid", or the type's name and the value as text.
std::string Shown(const QVariant& value) {
    return value.isValid() ? std::string(value.typeName()) + ' ' + value.toString().toStdString() : "invalid";
}

void ExpectSameCells(const QAbstractItemModel& ours, const QAbstractItemModel& standard) {
    ASSERT_EQ(ours.rowCount(), standard.rowCount());
    ASSERT_EQ(ours.columnCount(), standard.columnCount());
    for (int row = -1; row <= ours.rowCount(); ++row) {
        for (int column = -1; column <= ours.columnCount(); ++column) {
            for (const int role : kAskedRoles) {
                EXPECT_EQ(Shown(ours.index(row, column).data(role)), Shown(standard.index(row, column).data(role)))
                    << "cell " << row << ',' << column << " role " << role;
            }
        }
    }
    for (const auto orientation : {Qt::Horizontal, Qt::Vertical}) {
        for (int section = -1; section <= std::max(ours.rowCount(), ours.columnCount()); ++section) {
            for (const int role : kAskedRoles) {
                EXPECT_EQ(Shown(ours.headerData(section, orientation, role)),
                          Shown(standard.headerData(section, orientation, role)))
                    << "header " << orientation << ' ' << section << " role " << role;
            }
        }
    }
}

// The readers of the reports were written against a standard item model: what a cell, a title or a number in the
// margin gives, for every role, and of which type, must be what that model gives when it is filled alike.
TEST(ReportModel, ReadsAsAStandardModelFilledAlike) {
    const QStringList titles{"Name", "Count", "", "Result"};
    const std::vector<Write> writes{
        {0, 0, QString("t<sub>LOW</sub>"), Qt::EditRole},
        {0, 1, qint64(12), Qt::EditRole},
        {0, 1, qint64(12), Qt::DisplayRole},
        {0, 3, qint64(0), Qt::UserRole},
        {0, 3, 0, Qt::UserRole},  // an equal value of another type
        {1, 1, 7, Qt::DisplayRole},
        {1, 1, 8, Qt::EditRole},  // over a value
        {0, 3, QString("Pass"), Qt::EditRole},
        {0, 3, QString("Pass"), Qt::EditRole},  // the same again
        {2, 0, QString(), Qt::EditRole},        // a null text is a value
        {2, 3, QString("gone"), Qt::EditRole},
        {2, 3, QVariant(), Qt::EditRole},  // and an invalid one clears
        {0, 2, 0, Qt::UserRole},
        {1, 2, 3, Qt::UserRole},
        {1, 2, QString("flag"), Qt::UserRole},
        {kRows, 0, QString("outside"), Qt::EditRole},
    };
    for (const bool titled : {false, true}) {
        ev::ReportModel ours = titled ? ev::ReportModel(kRows, titles) : ev::ReportModel(kRows, kColumns);
        QStandardItemModel standard(kRows, kColumns);
        if (titled) {
            standard.setHorizontalHeaderLabels(titles);
        }
        for (const Write& write : writes) {
            EXPECT_EQ(ours.setData(ours.index(write.row, write.column), write.value, write.role),
                      standard.setData(standard.index(write.row, write.column), write.value, write.role));
        }
        ExpectSameCells(ours, standard);
        ours.setHeaderData(1, Qt::Horizontal, QString("Renamed"));
        standard.setHeaderData(1, Qt::Horizontal, QString("Renamed"));
        ExpectSameCells(ours, standard);
    }
}

// The builders fill a model without signals; a view that is given it learns of each later change.
TEST(ReportModel, SignalsChangesButNotTheFilling) {
    ev::ReportModel model(2, QStringList{"A", "B"});
    std::vector<QVector<int>> changes;
    QObject::connect(
        &model, &QAbstractItemModel::dataChanged,
        [&](const QModelIndex&, const QModelIndex&, const QVector<int>& roles) { changes.push_back(roles); });
    int titles = 0;
    QObject::connect(&model, &QAbstractItemModel::headerDataChanged, [&] { ++titles; });
    model.SetDisplay(0, 0, QString("a"));
    model.SetUser(0, 0, 1);
    model.SetDisplay(5, 0, QString("not there"));
    model.SetUser(0, -1, 1);
    EXPECT_TRUE(changes.empty());
    EXPECT_EQ(model.index(0, 0).data(), QString("a"));
    EXPECT_EQ(model.index(0, 0).data(Qt::UserRole), 1);

    EXPECT_TRUE(model.setData(model.index(1, 1), QString("b")));
    EXPECT_TRUE(model.setData(model.index(1, 1), QString("b")));
    EXPECT_TRUE(model.setData(model.index(1, 1), 2, Qt::UserRole));
    EXPECT_FALSE(model.setData(model.index(1, 1), QColor(Qt::red), Qt::ForegroundRole));
    ASSERT_EQ(changes.size(), 2) << "one for each change";
    EXPECT_EQ(changes[0], (QVector<int>{Qt::DisplayRole, Qt::EditRole}));
    EXPECT_EQ(changes[1], QVector<int>{Qt::UserRole});

    EXPECT_TRUE(model.setHeaderData(0, Qt::Horizontal, QString("C")));
    EXPECT_FALSE(model.setHeaderData(0, Qt::Vertical, QString("row")));
    EXPECT_FALSE(model.setHeaderData(2, Qt::Horizontal, QString("none")));
    EXPECT_EQ(titles, 1);
    EXPECT_EQ(model.headerData(0, Qt::Horizontal), QString("C"));
}

}  // namespace
