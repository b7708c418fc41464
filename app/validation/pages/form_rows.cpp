#include "app/validation/pages/form_rows.h"

#include <QFormLayout>
#include <QRadioButton>

#include "common/widgets/refusing_spin_box.h"

namespace {

constexpr int kIndent = 20;

}  // namespace

QComboBox* MakeCombo(const QString& objectName, const QStringList& entries, int minimumWidth) {
    auto* combo = Named<QComboBox>(objectName);
    combo->addItems(entries);
    combo->setMinimumWidth(minimumWidth);
    return combo;
}

RefusingSpinBox* MakeSpin(const QString& objectName, int minimum, int maximum, const QString& suffix) {
    auto* spin = Named<RefusingSpinBox>(objectName);
    spin->setRange(minimum, maximum);
    spin->setSuffix(suffix);
    return spin;
}

QHBoxLayout* MakeRow(std::initializer_list<QWidget*> widgets) {
    auto* row = new QHBoxLayout;
    row->addStretch();
    AppendToRow(row, widgets);
    return row;
}

void AppendToRow(QHBoxLayout* row, std::initializer_list<QWidget*> widgets) {
    for (QWidget* widget : widgets) {
        row->insertWidget(row->count() - 1, widget);
    }
}

QLayout* MakeForm(std::initializer_list<std::pair<QWidget*, QLayout*>> rows) {
    auto* form = new QFormLayout;
    form->setLabelAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    for (const auto& [label, fields] : rows) {
        form->addRow(label, fields);
    }
    return form;
}

QGroupBox* MakeGroup(const QString& objectName, const QString& title, std::initializer_list<QLayout*> rows) {
    auto* group = Named<QGroupBox>(objectName, title);
    auto* column = new QVBoxLayout(group);
    for (QLayout* row : rows) {
        column->addLayout(row);
    }
    return group;
}

RadioBox::RadioBox(const QString& objectName, const QString& title, const QList<RadioChoice>& choices)
    : QGroupBox(title), m_buttons(new QButtonGroup(this)), m_column(new QVBoxLayout(this)) {
    setObjectName(objectName);
    for (const RadioChoice& choice : choices) {
        auto* button = Named<QRadioButton>(choice.objectName, choice.text);
        m_buttons->addButton(button, m_rows.size());
        m_rows.append(MakeRow({button}));
        m_column->addLayout(m_rows.last());
    }
    m_buttons->button(0)->setChecked(true);
}

void RadioBox::AddBeside(int id, std::initializer_list<QWidget*> widgets) {
    m_rows[id]->insertSpacing(m_rows[id]->count() - 1, kIndent);
    AppendToRow(m_rows[id], widgets);
}

void RadioBox::AddBelow(int id, QWidget* widget) {
    QHBoxLayout* row = MakeRow({widget});
    row->insertSpacing(0, kIndent);
    m_column->insertLayout(m_column->indexOf(m_rows[id]) + 1, row);
}
