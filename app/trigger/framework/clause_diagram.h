#pragma once

#include <QPushButton>

#include "common/clause/clause_program.h"

/// The states of a clause program as a column of buttons, with the True links on its right and the False ones on its
/// left.
class ClauseDiagram : public QWidget {
    Q_OBJECT

public:
    /// The program must outlive the diagram.
    explicit ClauseDiagram(const ClauseProgram& program, QWidget* parent = nullptr);

    /// "State 1" or "Counter 1".
    static QString StateName(int state);

    /// Follows the program.
    void ShowProgram(int selectedState);

signals:
    void sig_StateSelected(int state);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void PaintClauseDiagram(QPainter& painter) const;
    void PaintLink(QPainter& painter, int from, int to, bool whenTrue) const;

    const ClauseProgram& m_program;
    std::array<QPushButton*, ClauseProgram::kStateCount> m_buttons{};
};
