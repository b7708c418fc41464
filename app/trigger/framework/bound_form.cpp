#include "app/trigger/framework/bound_form.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>
#include <QSlider>

#include "common/widgets/ov_spin_box.h"

namespace {

/// A label, the control and a suffix.
constexpr int kCellsPerControl = 3;

}  // namespace

void FormBinder::Bind(QWidget* widget, std::function<void()> show) {
    const QSignalBlocker blocker(widget);
    show();
    m_views.emplace_back(widget, std::move(show));
}

void FormBinder::OnRefresh(std::function<void()> update) {
    Bind(nullptr, std::move(update));
}

void FormBinder::Refresh(const QWidget* edited) {
    // By index, as showing a value may create an editor that adds views.
    for (size_t i = 0; i < m_views.size(); ++i) {
        const auto [widget, show] = m_views[i];
        if (widget == nullptr || widget != edited) {
            const QSignalBlocker blocker(widget);
            show();
        }
    }
    m_checker.CheckAll();
}

FormRow& FormRow::EnabledIf(Predicate predicate) {
    m_binder.OnRefresh([widgets = m_widgets, predicate] {
        for (QWidget* widget : widgets) {
            widget->setEnabled(predicate());
        }
    });
    return *this;
}

FormRow& FormRow::VisibleIf(Predicate predicate) {
    m_binder.OnRefresh([widgets = m_widgets, predicate] {
        for (QWidget* widget : widgets) {
            widget->setVisible(predicate());
        }
    });
    return *this;
}

BoundForm::BoundForm(FormBinder& binder, QWidget* host, int columns)
    : FormRow(binder, {host}), m_binder(binder), m_grid(new QGridLayout(host)), m_columns(columns) {
    m_grid->setVerticalSpacing(4);
    for (int column = 0; column < columns; ++column) {
        m_grid->setColumnStretch(column * kCellsPerControl + 1, 1);
    }
}

BoundForm BoundForm::Group(const char* name, const QString& title, int columns, bool* on) {
    auto* group = new QGroupBox(title);
    group->setObjectName(name);
    AddLine(group);
    if (on != nullptr) {
        group->setCheckable(true);
        m_binder.Bind(group, [=] { group->setChecked(*on); });
        OnEdit(group, &QGroupBox::toggled, [on](bool checked) { *on = checked; });
    }
    return {m_binder, group, columns};
}

BoundForm BoundForm::Panel(const char* name, int columns) {
    auto* panel = new QWidget;
    panel->setObjectName(name);
    AddLine(panel);
    BoundForm form(m_binder, panel, columns);
    form.m_grid->setContentsMargins({});
    return form;
}

FormRow BoundForm::Check(const char* name, const QString& text, bool& member) {
    auto* box = new QCheckBox(text);
    m_binder.Bind(box, [box, &member] { box->setChecked(member); });
    OnEdit(box, &QCheckBox::toggled, [&member](bool checked) { member = checked; });
    return Add(name, {}, box);
}

FormRow BoundForm::Either(const Radio& whenFalse, const Radio& whenTrue, bool& member) {
    BoundForm pair = Panel("", 2);
    for (const bool value : {false, true}) {
        const Radio& radio = value ? whenTrue : whenFalse;
        auto* button = new QRadioButton(radio.text);
        pair.Add(radio.name, {}, button);
        m_binder.Bind(button, [button, value, &member] { button->setChecked(member == value); });
        OnEdit(button, &QRadioButton::clicked, [value, &member](bool) { member = value; });
    }
    return pair;
}

FormRow BoundForm::Choice(const char* name, const QString& label, const QStringList& items, int& index,
                          std::function<void()> onChange) {
    auto* box = new QComboBox;
    box->addItems(items);
    m_binder.Bind(box, [box, &index] { box->setCurrentIndex(index); });
    OnEdit(box, qOverload<int>(&QComboBox::currentIndexChanged), [&index, onChange](int chosen) {
        index = chosen;
        if (onChange) {
            onChange();
        }
    });
    return Add(name, label, box);
}

FormRow BoundForm::Rate(const char* name, const QStringList& items, QString& text, const QString& suffix) {
    auto* box = new QComboBox;
    box->setEditable(true);
    box->setInsertPolicy(QComboBox::NoInsert);
    // Completing "1" to a listed rate would change what the user goes on to type.
    box->setCompleter(nullptr);
    box->addItems(items);
    m_binder.Bind(box, [box, &text] {
        box->setCurrentIndex(box->findText(text));
        box->setEditText(text);
    });
    OnEdit(box, &QComboBox::editTextChanged, [&text](const QString& typed) { text = typed; });
    return Add(name, {}, box, suffix);
}

FormRow BoundForm::Channel(const char* name, const QString& label, int& channel, int channelCount) {
    auto* box = new OvSpinBox;
    box->setRange(0, channelCount - 1);
    OnEdit(box, qOverload<int>(&QSpinBox::valueChanged), [&channel](int value) { channel = value; });
    // The box takes its channel's colour through its own signal, which therefore stays unblocked.
    m_binder.OnRefresh([box, &channel] {
        if (box->value() != channel) {
            box->setValue(channel);
        }
    });
    return Add(name, label, box);
}

FormRow BoundForm::Spin(const char* name, const QString& label, int& member, IntSource maximum, const QString& suffix) {
    auto* box = new QSpinBox;
    m_binder.Bind(box, [box, maximum, &member] {
        box->setMaximum(maximum());
        box->setValue(member);
        member = box->value();
    });
    OnEdit(box, qOverload<int>(&QSpinBox::valueChanged), [&member](int value) { member = value; });
    return Add(name, label, box, suffix);
}

FormRow BoundForm::Slider(const char* name, int& member, int minimum, int maximum) {
    auto* slider = new QSlider(Qt::Horizontal);
    slider->setRange(minimum, maximum);
    slider->setPageStep(1);
    m_binder.Bind(slider, [slider, &member] { slider->setValue(member); });
    OnEdit(slider, &QSlider::valueChanged, [&member](int value) { member = value; });
    return Add(name, {}, slider);
}

FormRow BoundForm::Label(const char* name, std::function<QString()> text) {
    auto* label = new QLabel;
    m_binder.OnRefresh([label, text] { label->setText(text()); });
    return Add(name, {}, label);
}

FormRow BoundForm::Text(const char* name, QString& text, int maxLength) {
    auto* edit = new QLineEdit;
    edit->setMaxLength(maxLength);
    m_binder.Bind(edit, [edit, &text] { edit->setText(text); });
    OnEdit(edit, &QLineEdit::textChanged, [&text](const QString& typed) { text = typed; });
    return Add(name, {}, edit);
}

FormRow BoundForm::Pattern(const char* name, const QString& label, TypedPattern& field, IntSource width) {
    auto* edit = new QLineEdit;
    edit->setAlignment(Qt::AlignCenter);
    edit->setMinimumWidth(edit->fontMetrics().horizontalAdvance("XXXXXh"));
    m_binder.Bind(edit, [edit, width, &field, checker = &m_binder.Checker()] {
        edit->setText(field.Shown(width()));
        checker->RemoveEdit(edit);
        checker->AddEdit(edit, width());
    });
    OnEdit(edit, &QLineEdit::textChanged, [width, &field](const QString& typed) { field.SetTyped(typed, width()); });
    return Add(name, label, edit);
}

FormRow BoundForm::Add(const char* name, const QString& label, QWidget* control, const QString& suffix) {
    control->setObjectName(name);
    QList<QWidget*> widgets{control};
    const int cell = m_column * kCellsPerControl;
    const int first = label.isEmpty() ? cell : cell + 1;
    const int end = cell + (suffix.isEmpty() ? kCellsPerControl : kCellsPerControl - 1);
    m_grid->addWidget(control, m_line, first, 1, end - first);
    for (const auto& [text, at] : {std::pair(label, cell), {suffix, end}}) {
        if (!text.isEmpty()) {
            widgets.append(new QLabel(text));
            m_grid->addWidget(widgets.last(), m_line, at);
        }
    }
    m_column = (m_column + 1) % m_columns;
    m_line += m_column == 0 ? 1 : 0;
    return {m_binder, widgets};
}

void BoundForm::AddStretch() {
    m_grid->setRowStretch(++m_line, 1);
}

void BoundForm::AddLine(QWidget* widget) {
    m_line += std::exchange(m_column, 0) != 0 ? 1 : 0;
    m_grid->addWidget(widget, m_line++, 0, 1, m_columns * kCellsPerControl);
}
