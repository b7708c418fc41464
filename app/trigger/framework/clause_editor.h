#pragma once

#include <QComboBox>
#include <QTabWidget>

#include "app/trigger/framework/bound_form.h"
#include "app/trigger/framework/clause_diagram.h"

/// Edits a clause program: the diagram, and beside it the objects and links of the selected state.
class ClauseEditor : public QWidget {
    Q_OBJECT

public:
    struct Options {
        int conditionLimit = ClauseObject::kConditionCount;
        bool logicButtons = false;  ///< the conditions of one state may be joined by AND
    };
    /// Fills in the editor of a bus condition, when that is first shown.
    using BuildEditor = std::function<void(BoundForm& form, int condition)>;

    /// The program and the binder must outlive the editor, which follows the program on each of the binder's refreshes.
    ClauseEditor(ClauseProgram& program, FormBinder& binder, Options options, BuildEditor buildEditor,
                 QWidget* parent = nullptr);

    /// Shows the state and the editor that hold `field`, which may also lie outside the editors. False for a field of
    /// a condition that no state holds.
    bool Reveal(QWidget* field);

private:
    ClauseState& Selected() { return m_program.states[m_selected]; }
    void AddButton(QBoxLayout* row, const char* name, const QString& text, FormRow::Predicate enabled,
                   std::function<void()> action);
    QLayout* BuildStateButtons();
    QLayout* BuildObjectButtons();
    QWidget* BuildLinks();
    void AddFlag(BoundForm& form, const char* name, const QString& text, FormRow::Predicate get,
                 std::function<void(bool)> set, FormRow::Predicate visible);
    void AddTarget(BoundForm& form, const char* name, const QString& label, int ClauseState::*link);
    void AddObject(int object);
    void ShowProgram();
    QWidget* Editor(int object);
    void BuildCounterEditor(BoundForm& form, quint32& count);
    void BuildTimerEditor(BoundForm& form, double& microseconds);

    ClauseProgram& m_program;
    FormBinder& m_binder;
    const Options m_options;
    const BuildEditor m_buildEditor;
    int m_selected = 0;
    ClauseDiagram* m_diagram;
    QTabWidget* m_tabs;
    std::vector<int> m_shownObjects;
    std::array<QWidget*, ClauseObject::kCount> m_editors{};
};
