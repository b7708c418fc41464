#pragma once

#include <vector>

#include <QCoreApplication>

#include "app/validation/pages/ev_table.h"

class QPushButton;
class QToolButton;

/// One or two limits tables under a bar that folds them and checks or unchecks all their rows. It starts folded.
class LimitSection : public QWidget {
    Q_DECLARE_TR_FUNCTIONS(LimitSection)

public:
    /// `nameSuffix` ends the object names: "btnFreq", "bnSelectAllFreq", "tbFreq", and "tbFreq2" for a second table,
    /// which follows from the first: it goes without a header and numbers its rows on from the first's.
    LimitSection(const QString& title, const QString& nameSuffix, bool secondTable = false);

    EVTable& Table(int table = 0) const { return *m_tables[table]; }
    int TableCount() const { return static_cast<int>(m_tables.size()); }
    /// Folding stays possible.
    void SetEditable(bool editable);
    /// Numbers the second table's rows on from the first's.
    void NumberRows();
    void Fold() { Unfold(false); }

private:
    QToolButton* MakeSelectButton(const QString& objectName, const char* icon, const QString& toolTip, bool checks);
    void Unfold(bool unfolded);

    std::vector<EVTable*> m_tables;
    QPushButton* const m_fold;
    QToolButton* const m_selectAll;
    QToolButton* const m_deselectAll;
};
