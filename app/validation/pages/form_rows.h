#pragma once

#include <initializer_list>

#include <QButtonGroup>
#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QSpinBox>

#include "common/widgets/refusing_spin_box.h"

// Short forms for building pages. A widget belongs to the layout that it is put in.

template <typename Widget, typename... Arguments>
Widget* Named(const QString& objectName, Arguments&&... arguments) {
    auto* widget = new Widget(std::forward<Arguments>(arguments)...);
    widget->setObjectName(objectName);
    return widget;
}

QComboBox* MakeCombo(const QString& objectName, const QStringList& entries, int minimumWidth = 0);
/// A number typed beyond the range stays, red, and holds the page up (`RefusingSpin`).
RefusingSpinBox* MakeSpin(const QString& objectName, int minimum, int maximum, const QString& suffix = {});

/// Side by side, at the left.
QHBoxLayout* MakeRow(std::initializer_list<QWidget*> widgets);
/// Behind the other widgets of such a row.
void AppendToRow(QHBoxLayout* row, std::initializer_list<QWidget*> widgets);

/// Labelled rows whose fields line up.
QLayout* MakeForm(std::initializer_list<std::pair<QWidget*, QLayout*>> rows);

/// With one row below the other.
QGroupBox* MakeGroup(const QString& objectName, const QString& title, std::initializer_list<QLayout*> rows);

struct RadioChoice {
    const char* objectName;
    QString text;
};

/// Exclusive radio buttons, one below the other, whose ids count from 0.
class RadioBox : public QGroupBox {
public:
    RadioBox(const QString& objectName, const QString& title, const QList<RadioChoice>& choices);

    QButtonGroup* Buttons() const { return m_buttons; }
    /// For widgets that belong to a choice.
    void AddBeside(int id, std::initializer_list<QWidget*> widgets);
    void AddBelow(int id, QWidget* widget);

private:
    QButtonGroup* const m_buttons;
    QVBoxLayout* const m_column;
    QList<QHBoxLayout*> m_rows;
};
