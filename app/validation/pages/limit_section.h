#pragma once

#include <QCoreApplication>

#include "app/validation/pages/ev_table.h"

class QPushButton;
class QToolButton;

/// A limits table under a bar that folds it and checks or unchecks all its rows. It starts folded.
class LimitSection : public QWidget {
    Q_DECLARE_TR_FUNCTIONS(LimitSection)

public:
    /// `nameSuffix` ends the object names: "btnFreq", "bnSelectAllFreq", "tbFreq".
    LimitSection(const QString& title, const QString& nameSuffix);

    EVTable& Table() const { return *m_table; }
    /// Folding stays possible.
    void SetEditable(bool editable);
    void Fold() { Unfold(false); }

private:
    QToolButton* MakeSelectButton(const QString& objectName, const char* icon, const QString& toolTip, bool checks);
    void Unfold(bool unfolded);

    EVTable* const m_table;
    QPushButton* const m_fold;
    QToolButton* const m_selectAll;
    QToolButton* const m_deselectAll;
};
