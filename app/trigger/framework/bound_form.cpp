#include "app/trigger/framework/bound_form.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QRadioButton>
#include <QRegularExpression>
#include <QSlider>
#include <QStackedWidget>
#include <QTabWidget>
#include <QToolBox>
#include <QToolButton>

#include "common/text/value_parse.h"
#include "common/widgets/dialog_look.h"
#include "common/widgets/ov_message_box.h"
#include "common/widgets/ov_spin_box.h"
#include "common/widgets/refusing_spin_box.h"

namespace {

/// A label, the control and a suffix.
constexpr int kCellsPerControl = 3;
constexpr int kSignificantDigits = 6;

/// Runs an action when a watched widget takes the focus from the user.
class FocusWatcher : public QObject {
public:
    FocusWatcher(QWidget* watched, std::function<void()> action) : QObject(watched), m_action(std::move(action)) {
        watched->installEventFilter(this);
    }

    bool eventFilter(QObject* /*watched*/, QEvent* event) override {
        if (event->type() == QEvent::FocusIn) {
            const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
            if (reason == Qt::MouseFocusReason || reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason) {
                m_action();
            }
        }
        return false;
    }

private:
    std::function<void()> m_action;
};

/// Whether the form shows `field` when the pages that hold it are in front.
bool IsShownByForm(const QWidget* field) {
    for (const QWidget* widget = field; widget != nullptr && !widget->isWindow(); widget = widget->parentWidget()) {
        const QWidget* holder = widget->parentWidget();
        const bool isPage = qobject_cast<const QStackedWidget*>(holder) || qobject_cast<const QToolBox*>(holder);
        if (widget->isHidden() && !isPage) {
            return false;
        }
    }
    return true;
}

}  // namespace

QString FieldName(const QWidget* field) {
    if (!field->accessibleName().isEmpty()) {
        return field->accessibleName();
    }
    for (const QWidget* widget = field->parentWidget(); widget != nullptr; widget = widget->parentWidget()) {
        if (const auto* group = qobject_cast<const QGroupBox*>(widget); group && !group->title().isEmpty()) {
            return group->title();
        }
    }
    return field->objectName();
}

void RevealField(QWidget* field) {
    for (QWidget* widget = field; widget != nullptr && !widget->isWindow(); widget = widget->parentWidget()) {
        QWidget* holder = widget->parentWidget();
        if (auto* stack = qobject_cast<QStackedWidget*>(holder); stack && stack->indexOf(widget) >= 0) {
            stack->setCurrentWidget(widget);
        } else if (auto* box = qobject_cast<QToolBox*>(holder)) {
            // A tool box holds each page in a scroll area of its own.
            for (int page = 0; page < box->count(); ++page) {
                if (box->widget(page)->isAncestorOf(field)) {
                    box->setCurrentIndex(page);
                }
            }
        }
    }
}

bool RefuseOk(QWidget* dialog, const std::optional<FieldRefusal>& refusal) {
    if (!refusal) {
        return false;
    }
    RevealField(refusal->field);
    ShowMessage(dialog->windowTitle(),
                QCoreApplication::translate("FormBinder", "\"%1\" cannot be taken: %2\nMend it, or leave with Cancel.")
                    .arg(FieldName(refusal->field), refusal->reason),
                OvMessageBox::Warning, dialog);
    refusal->field->setFocus(Qt::OtherFocusReason);
    if (auto* edit = qobject_cast<QLineEdit*>(refusal->field)) {
        edit->selectAll();
    }
    return true;
}

void OnUserFocus(QWidget* widget, std::function<void()> action) {
    new FocusWatcher(widget, std::move(action));
}

void AddValueMenu(QLineEdit* edit, std::function<QStringList()> values, std::function<int()> width) {
    auto* menu = new QMenu(edit);
    OnUserFocus(edit, [=] {
        menu->clear();
        for (const QString& text : values()) {
            menu->addAction(text);
        }
        if (!menu->isEmpty()) {
            menu->popup(edit->mapToGlobal(edit->rect().bottomLeft()));
        }
    });
    QObject::connect(menu, &QMenu::triggered, edit, [edit, width](QAction* action) {
        // Typed as the user would, so that the field and the checker follow. A one-bit box takes one digit.
        const QString value = action->text().section(' ', 0, 0);
        edit->setText(width() == 1 ? value.left(1) : value);
    });
}

void FormBinder::Bind(QWidget* widget, std::function<void()> show) {
    const QSignalBlocker blocker(widget);
    show();
    m_views.push_back({widget, widget, widget != nullptr, std::move(show)});
}

void FormBinder::OnRefresh(std::function<void()> update, QObject* owner) {
    update();
    m_views.push_back({nullptr, owner, owner != nullptr, std::move(update)});
}

void FormBinder::Refresh(const QWidget* edited) {
    ++m_refreshing;
    // By index, as showing a value may create an editor that adds views, or drop the views of one.
    for (size_t i = 0; i < m_views.size(); ++i) {
        if (IsGone(m_views[i])) {
            continue;
        }
        const View view = m_views[i];
        if (view.widget == nullptr || view.widget != edited) {
            const QSignalBlocker blocker(view.widget);
            view.show();
        }
    }
    if (--m_refreshing == 0) {
        std::erase_if(m_views, [this](const View& view) { return IsGone(view); });
    }
    m_checker.CheckAll();
}

void FormBinder::Refuse(QWidget* field, std::function<QString()> refusal) {
    // A field with more than one reason shows the first that holds.
    const auto known =
        std::ranges::find_if(m_refused, [field](const Refused& refused) { return refused.field == field; });
    if (known != m_refused.end()) {
        known->refusal = [first = std::move(known->refusal), refusal = std::move(refusal)] {
            const QString reason = first();
            return reason.isEmpty() ? refusal() : reason;
        };
        return;
    }
    m_refused.push_back({field, std::move(refusal)});
    // A spin box shows its text in an edit of its own.
    auto* edit = qobject_cast<QLineEdit*>(field);
    QWidget* text = edit != nullptr ? edit : field->findChild<QLineEdit*>();
    OnRefresh(
        [this, field, text] {
            const auto own =
                std::ranges::find_if(m_refused, [field](const Refused& refused) { return refused.field == field; });
            const QString reason = own != m_refused.end() ? own->refusal() : QString();
            QPalette palette = text->palette();
            palette.setColor(QPalette::Text, reason.isEmpty() ? Qt::black : Qt::red);
            text->setPalette(palette);
            field->setToolTip(reason);
        },
        field);
}

QList<FieldRefusal> FormBinder::Refusals() const {
    QList<FieldRefusal> refusals;
    for (const auto& [edit, reason] : m_checker.Refusals()) {
        refusals.append({edit, reason});
    }
    for (const Refused& refused : m_refused) {
        if (refused.field && refused.field->isEnabled()) {
            if (const QString reason = refused.refusal(); !reason.isEmpty()) {
                refusals.append({refused.field, reason});
            }
        }
    }
    refusals.erase(std::remove_if(refusals.begin(), refusals.end(),
                                  [](const FieldRefusal& refusal) { return !IsShownByForm(refusal.field); }),
                   refusals.end());
    return refusals;
}

void FormBinder::Drop(const QWidget* root) {
    for (View& view : m_views) {
        auto* owner = qobject_cast<QWidget*>(view.owner.data());
        if (owner != nullptr && (owner == root || root->isAncestorOf(owner))) {
            view.owner = nullptr;
            if (auto* edit = qobject_cast<QLineEdit*>(owner)) {
                m_checker.RemoveEdit(edit);
            }
        }
    }
    if (m_refreshing == 0) {
        std::erase_if(m_views, [this](const View& view) { return IsGone(view); });
    }
}

FormRow& FormRow::EnabledIf(Predicate predicate) {
    m_binder.OnRefresh(
        [widgets = m_widgets, predicate] {
            for (QWidget* widget : widgets) {
                widget->setEnabled(predicate());
            }
        },
        Control());
    return *this;
}

FormRow& FormRow::VisibleIf(Predicate predicate) {
    m_binder.OnRefresh(
        [widgets = m_widgets, predicate] {
            for (QWidget* widget : widgets) {
                widget->setVisible(predicate());
            }
        },
        Control());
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

FormRow BoundForm::Choice(const char* name, const QString& label, std::function<QStringList()> items, int& index,
                          std::function<void()> onChange) {
    FormRow row = Choice(name, label, QStringList(), index, std::move(onChange));
    auto* box = static_cast<QComboBox*>(row.Control());
    // Bound after the list's own view, so that on every refresh it settles the entries and the index last.
    m_binder.Bind(box, [box, items, &index] {
        const QStringList entries = items();
        QStringList shown;
        for (int entry = 0; entry < box->count(); ++entry) {
            shown.append(box->itemText(entry));
        }
        if (shown != entries) {
            box->clear();
            box->addItems(entries);
        }
        index = std::clamp<int>(index, 0, std::max<int>(entries.size() - 1, 0));
        box->setCurrentIndex(index);
    });
    return row;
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
    m_binder.OnRefresh(
        [box, &channel] {
            if (box->value() != channel) {
                box->setValue(channel);
            }
        },
        box);
    // An input typed beyond those of the instrument stays as typed until the user mends it.
    m_binder.Refuse(box, [box] { return box->Refusal(); });
    OnSpinText(box, &m_binder, [binder = &m_binder, box] { binder->Refresh(box); });
    return Add(name, label, box);
}

FormRow BoundForm::Spin(const char* name, const QString& label, int& member, IntSource maximum, const QString& suffix) {
    auto* box = new RefusingSpinBox;
    m_binder.Bind(box, [box, maximum, &member] {
        box->setMaximum(maximum());
        // A number typed beyond the range stays as typed until the user mends it.
        if (box->Refusal().isEmpty() || box->value() != member) {
            box->setValue(member);
        }
        member = box->value();
    });
    OnEdit(box, qOverload<int>(&QSpinBox::valueChanged), [&member](int value) { member = value; });
    m_binder.Refuse(box, [box] { return box->Refusal(); });
    OnSpinText(box, &m_binder, [binder = &m_binder, box] { binder->Refresh(box); });
    return Add(name, label, box, suffix);
}

FormRow BoundForm::DoubleSpin(const char* name, const QString& label, double& member, double minimum, double maximum,
                              int decimals, const QString& suffix) {
    auto* box = new RefusingDoubleSpinBox;
    box->setDecimals(decimals);
    box->setRange(minimum, maximum);
    m_binder.Bind(box, [box, &member] {
        if (box->Refusal().isEmpty() || box->value() != member) {
            box->setValue(member);
        }
        member = box->value();
    });
    OnEdit(box, qOverload<double>(&QDoubleSpinBox::valueChanged), [&member](double value) { member = value; });
    m_binder.Refuse(box, [box] { return box->Refusal(); });
    OnSpinText(box, &m_binder, [binder = &m_binder, box] { binder->Refresh(box); });
    return Add(name, label, box, suffix);
}

FormRow BoundForm::Number(const QString& label, double& value, int& unit, const UnitNumber& kind) {
    BoundForm line = Panel("", 2);
    auto* edit = new QLineEdit;
    auto* button = new QToolButton;
    m_binder.Bind(edit, [=, &value] {
        const std::optional<double> typed = ReadTypedValue(edit->text()).value;
        if (!typed || *typed != value) {
            edit->setText(QLocale::c().toString(value, 'g', kSignificantDigits));
        }
    });
    m_binder.Refuse(edit, [=, &value, &unit] {
        const TypedValue typed = ReadTypedValue(edit->text());
        return typed.value ? RefusedValueReason(true, kind.valid(value, unit)) : typed.refusal;
    });
    m_binder.Bind(button, [=, &unit] {
        unit = std::clamp<int>(unit, kind.firstUnit, kind.units.size() - 1);
        button->setText(kind.units.value(unit));
    });
    OnEdit(edit, &QLineEdit::textChanged,
           [&value](const QString& typed) { value = ReadTypedValue(typed).value.value_or(0); });
    OnClick(button, [&unit, kind] { unit = unit + 1 < kind.units.size() ? unit + 1 : kind.firstUnit; });
    line.Add(kind.editName, label, edit);
    line.Add(kind.buttonName, {}, button);
    return line;
}

FormRow BoundForm::Cycle(const char* name, int& member, const QStringList& icons) {
    auto* button = new QToolButton;
    m_binder.Bind(button, [=, &member] {
        member = std::clamp<int>(member, 0, icons.size() - 1);
        button->setIcon(QIcon(icons[member]));
    });
    OnClick(button, [&member, count = icons.size()] { member = (member + 1) % count; });
    return Add(name, {}, button);
}

FormRow BoundForm::Toggle(const char* name, bool& member, const QStringList& icons) {
    auto* button = new QToolButton;
    m_binder.Bind(button, [=, &member] { button->setIcon(QIcon(icons.value(member ? 1 : 0))); });
    OnClick(button, [&member] { member = !member; });
    return Add(name, {}, button);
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
    m_binder.OnRefresh([label, text] { label->setText(text()); }, label);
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
    return AddPattern(name, label, field, std::move(width), new QLineEdit);
}

FormRow BoundForm::AddPattern(const char* name, const QString& label, TypedPattern& field, IntSource width,
                              QLineEdit* edit) {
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

FormRow BoundForm::Pattern(const char* name, const QString& label, TypedPattern& field, IntSource width,
                           std::function<QStringList()> values) {
    auto* edit = new QLineEdit;
    const FormRow row = AddPattern(name, label, field, width, edit);
    AddValueMenu(edit, std::move(values), std::move(width));
    return row;
}

PagedForm BoundForm::Pages(const char* name, PageKind kind) {
    QWidget* pages = kind == PageKind::Tabs ? static_cast<QWidget*>(new QTabWidget) : new QToolBox;
    pages->setObjectName(name);
    AddLine(pages);
    return {m_binder, pages};
}

BoundForm PagedForm::Page(const char* name, const QString& title, int columns) {
    auto* page = new QWidget;
    page->setObjectName(name);
    if (auto* tabs = qobject_cast<QTabWidget*>(m_pages)) {
        tabs->addTab(page, title);
    } else {
        static_cast<QToolBox*>(m_pages)->addItem(page, title);
    }
    return {m_binder, page, columns};
}

FormRow BoundForm::Add(const char* name, const QString& label, QWidget* control, const QString& suffix) {
    control->setObjectName(name);
    if (!label.isEmpty() && control->accessibleName().isEmpty()) {
        // Also the name by which a message about the field calls it.
        control->setAccessibleName(label.trimmed().remove(QRegularExpression(QStringLiteral("[:：]$"))).trimmed());
    }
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

void BoundForm::OnClick(QAbstractButton* button, std::function<void()> store) {
    // The button shows what the click made of the value, so it is refreshed too.
    QObject::connect(button, &QAbstractButton::clicked, &m_binder, [binder = &m_binder, store] {
        store();
        binder->Refresh();
    });
}

void BoundForm::AddStretch() {
    m_grid->setRowStretch(++m_line, 1);
}

void BoundForm::AddLine(QWidget* widget) {
    m_line += std::exchange(m_column, 0) != 0 ? 1 : 0;
    m_grid->addWidget(widget, m_line++, 0, 1, m_columns * kCellsPerControl);
}
