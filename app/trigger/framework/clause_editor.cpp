#include "app/trigger/framework/clause_editor.h"

#include <QCheckBox>
#include <QDoubleSpinBox>
#include <QScrollArea>

#include "common/widgets/refusing_spin_box.h"

using namespace ClauseObject;

namespace {

constexpr QSize kEditorMinimumSize(400, 320);
constexpr double kLongestTimerUs = 1e9;

QString ObjectName(int object) {
    if (IsCondition(object)) {
        return ClauseEditor::tr("Condition %1").arg(object + 1);
    }
    return IsCounter(object) ? ClauseDiagram::StateName(object)
                             : ClauseEditor::tr("Timer %1").arg(object - kFirstTimer + 1);
}

}  // namespace

ClauseEditor::ClauseEditor(ClauseProgram& program, FormBinder& binder, Options options, BuildEditor buildEditor,
                           QWidget* parent)
    : QWidget(parent),
      m_program(program),
      m_binder(binder),
      m_options(options),
      m_buildEditor(std::move(buildEditor)),
      m_diagram(new ClauseDiagram(program)),
      m_tabs(new QTabWidget) {
    m_tabs->setObjectName("tabConditions");
    m_tabs->setMinimumSize(kEditorMinimumSize);
    // First, as it settles which state the other views show.
    binder.OnRefresh([this] { ShowProgram(); });

    auto* scroller = new QScrollArea;
    scroller->setWidget(m_diagram);
    scroller->setWidgetResizable(true);
    scroller->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroller->setMinimumWidth(m_diagram->width() + style()->pixelMetric(QStyle::PM_ScrollBarExtent) +
                              2 * scroller->frameWidth());

    auto* layout = new QGridLayout(this);
    layout->setContentsMargins({});
    layout->addLayout(BuildStateButtons(), 0, 0);
    layout->addWidget(scroller, 1, 0, 2, 1);
    layout->addLayout(BuildObjectButtons(), 0, 1);
    layout->addWidget(m_tabs, 1, 1);
    layout->addWidget(BuildLinks(), 2, 1);
    layout->setColumnStretch(1, 1);
    layout->setRowStretch(1, 1);

    connect(m_diagram, &ClauseDiagram::sig_StateSelected, this, [this](int state) {
        m_selected = state;
        m_binder.Refresh();
    });
    connect(m_tabs, &QTabWidget::tabCloseRequested, this, [this](int tab) {
        m_program.RemoveObject(m_selected, m_shownObjects[tab]);
        m_binder.Refresh();
    });
}

void ClauseEditor::AddButton(QBoxLayout* row, const char* name, const QString& text, FormRow::Predicate enabled,
                             std::function<void()> action) {
    auto* button = new QPushButton(text);
    button->setObjectName(name);
    button->setAutoDefault(false);
    row->addWidget(button);
    FormRow(m_binder, {button}).EnabledIf(std::move(enabled));
    connect(button, &QPushButton::clicked, this, [this, action] {
        action();
        m_binder.Refresh();
    });
}

QLayout* ClauseEditor::BuildStateButtons() {
    auto* row = new QHBoxLayout;
    AddButton(
        row, "bnAddState", tr("Add State"),
        [this] { return ClauseProgram(m_program).AddState(m_options.conditionLimit).has_value(); },
        [this] { m_selected = *m_program.AddState(m_options.conditionLimit); });
    AddButton(
        row, "bnAddCounter", tr("Add Counter"),
        [this] { return m_program.FreeObject(kFirstCounter, kFirstTimer).has_value(); },
        [this] { m_selected = *m_program.AddCounter(); });
    AddButton(
        row, "bnDeleteState", tr("Delete"), [this] { return m_program.CanRemoveState(m_selected); },
        [this] { m_program.RemoveState(m_selected); });
    return row;
}

QLayout* ClauseEditor::BuildObjectButtons() {
    auto* row = new QHBoxLayout;
    const auto add = [&](const char* name, const QString& text, int first, int end) {
        AddButton(
            row, name, text, [=, this] { return !IsCounter(m_selected) && m_program.FreeObject(first, end); },
            [=, this] { AddObject(*m_program.FreeObject(first, end)); });
    };
    add("bnAddCondition", tr("Add Condition"), 0, m_options.conditionLimit);
    add("bnAddTimer", tr("Add Timer"), kFirstTimer, kCount);
    row->addStretch();

    auto* logic = new QComboBox;
    logic->setObjectName("cbLogic");
    logic->addItems({tr("Logic OR"), tr("Logic AND")});
    row->addWidget(logic);
    m_binder.Bind(logic, [this, logic] {
        // A timer can always be joined with a condition, whether or not two conditions can hold at once.
        const bool hasTimer = Selected().objects >> kFirstTimer != 0;
        logic->setEnabled(m_shownObjects.size() > 1 && (m_options.logicButtons || hasTimer));
        Selected().allMustHold = Selected().allMustHold && logic->isEnabled();
        logic->setCurrentIndex(Selected().allMustHold ? 1 : 0);
    });
    connect(logic, qOverload<int>(&QComboBox::currentIndexChanged), this,
            [this](int index) { Selected().allMustHold = index == 1; });
    return row;
}

QWidget* ClauseEditor::BuildLinks() {
    auto* host = new QWidget(this);
    BoundForm form(m_binder, host, 2);
    host->layout()->setContentsMargins({});
    AddTarget(form, "cbTrueTarget", tr("True"), &ClauseState::trueTarget);
    AddFlag(
        form, "ckTrigger", tr("Trigger"), [this] { return Selected().triggers; },
        [this](bool on) { Selected().triggers = on; }, [] { return true; });
    AddTarget(form, "cbFalseTarget", tr("False"), &ClauseState::falseTarget);
    AddFlag(
        form, "ckRun", tr("Run from here"), [this] { return m_program.firstState == m_selected; },
        [this](bool) { m_program.firstState = m_selected; }, [this] { return !IsCounter(m_selected); });
    for (int object = kFirstCounter; object < kCount; ++object) {
        const int bit = 1 << (object - kFirstCounter);
        AddFlag(
            form, qPrintable(QStringLiteral("ckReset%1").arg(object)), tr("Reset %1").arg(ObjectName(object)),
            [this, bit] { return (Selected().resets & bit) != 0; }, [this, bit](bool) { Selected().resets ^= bit; },
            [this, object] { return m_program.OwnerOf(object).has_value(); });
    }
    return host;
}

void ClauseEditor::AddFlag(BoundForm& form, const char* name, const QString& text, FormRow::Predicate get,
                           std::function<void(bool)> set, FormRow::Predicate visible) {
    auto* box = new QCheckBox(text);
    form.Add(name, {}, box).VisibleIf(std::move(visible));
    m_binder.Bind(box, [box, get] { box->setChecked(get()); });
    connect(box, &QCheckBox::clicked, this, [this, set](bool on) {
        set(on);
        m_binder.Refresh();
    });
}

void ClauseEditor::AddTarget(BoundForm& form, const char* name, const QString& label, int ClauseState::*link) {
    // The False link names a state whose conditions are tried instead, which neither a counter nor the state itself can
    // be.
    const bool isFalseLink = link == &ClauseState::falseTarget;
    auto* box = new QComboBox;
    form.Add(name, label, box).EnabledIf([=, this] { return !isFalseLink || !IsCounter(m_selected); });
    m_binder.Bind(box, [=, this] {
        box->clear();
        box->addItem(QStringLiteral("---"), ClauseState::kNoState);
        for (const int state : m_program.UsedStates()) {
            if (!isFalseLink || (state != m_selected && !IsCounter(state))) {
                box->addItem(ClauseDiagram::StateName(state), state);
            }
        }
        box->setCurrentIndex(box->findData(Selected().*link));
    });
    connect(box, qOverload<int>(&QComboBox::currentIndexChanged), this, [=, this] {
        Selected().*link = box->currentData().toInt();
        m_binder.Refresh(box);
    });
}

void ClauseEditor::AddObject(int object) {
    Selected().objects |= 1 << object;
    ShowProgram();
    m_tabs->setCurrentWidget(Editor(object));
}

void ClauseEditor::ShowProgram() {
    if (!Selected().IsUsed()) {
        m_selected = m_program.firstState;
    }
    m_diagram->ShowProgram(m_selected);
    const std::vector<int> objects = Selected().ObjectList();
    if (std::exchange(m_shownObjects, objects) == objects) {
        return;
    }
    m_tabs->clear();
    m_tabs->setTabsClosable(objects.size() > 1);
    for (const int object : objects) {
        m_tabs->addTab(Editor(object), ObjectName(object));
    }
    // A least size of its own would hide the editors' needs from the layout, which then squeezes the larger ones.
    m_tabs->setMinimumSize(kEditorMinimumSize.expandedTo(m_tabs->minimumSizeHint()));
}

bool ClauseEditor::Reveal(QWidget* field) {
    for (int object = 0; object < ClauseObject::kCount; ++object) {
        QWidget* editor = m_editors[object];
        if (editor == nullptr || !editor->isAncestorOf(field)) {
            continue;
        }
        const std::vector<int> states = m_program.UsedStates();
        const auto holder =
            std::ranges::find_if(states, [&](int state) { return m_program.states[state].Has(object); });
        if (holder == states.end()) {
            return false;
        }
        m_selected = *holder;
        m_binder.Refresh();
        m_tabs->setCurrentWidget(editor);
        break;
    }
    RevealField(field);
    return true;
}

QWidget* ClauseEditor::Editor(int object) {
    if (m_editors[object] == nullptr) {
        m_editors[object] = new QWidget(m_tabs);
        BoundForm form(m_binder, m_editors[object]);
        if (IsCondition(object)) {
            m_buildEditor(form, object);
        } else if (IsCounter(object)) {
            BuildCounterEditor(form, m_program.counts[object - kFirstCounter]);
        } else {
            BuildTimerEditor(form, m_program.timersUs[object - kFirstTimer]);
        }
        form.AddStretch();
    }
    return m_editors[object];
}

void ClauseEditor::BuildCounterEditor(BoundForm& form, quint32& count) {
    // A plain spin box ends at half of the counter's range.
    auto* box = new RefusingDoubleSpinBox;
    box->setDecimals(0);
    box->setRange(1, UINT32_MAX);
    form.Add("spCount", tr("Counter"), box, tr("time(s)"));
    m_binder.Bind(box, [box, &count] {
        if (box->Refusal().isEmpty()) {
            box->setValue(count);
        }
    });
    connect(box, qOverload<double>(&QDoubleSpinBox::valueChanged), this,
            [&count](double value) { count = static_cast<quint32>(value); });
    m_binder.Refuse(box, [box] { return box->Refusal(); });
}

void ClauseEditor::BuildTimerEditor(BoundForm& form, double& microseconds) {
    auto* box = new RefusingDoubleSpinBox;
    box->setDecimals(3);
    box->setRange(0, kLongestTimerUs);
    // "2ms" is 2000 us, not 2 in the unit that stands beside the box.
    box->SetUnit(QStringLiteral("s"), kMicro);
    form.Add("spTimer", tr("Time"), box, QStringLiteral("us"));
    m_binder.Bind(box, [box, &microseconds] {
        if (box->Refusal().isEmpty()) {
            box->setValue(microseconds);
        }
    });
    connect(box, qOverload<double>(&QDoubleSpinBox::valueChanged), this,
            [&microseconds](double value) { microseconds = value; });
    m_binder.Refuse(box, [box] { return box->Refusal(); });
}
