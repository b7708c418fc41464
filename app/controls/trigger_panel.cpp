#include "app/controls/trigger_panel.h"

#include "app/context/menu_tools.h"
#include "app/context/wheel_steps.h"
#include "app/controls/picture_popup.h"
#include "app/controls/standard_triggers.h"
#include "common/panel/trigger_levels.h"
#include "common/text/value_format.h"
#include "common/widgets/ov_input_dialog.h"

namespace {

constexpr int kMaxMethods = 4;
constexpr QSize kMethodPictureSize(162, 90);
constexpr QSize kPatternPictureSize(28, 28);
constexpr double kUvPerVolt = 1e6;
constexpr int kLevelStepsPerDivision = 10;
constexpr int kLevelRoundingUv = 1000;

bool IsChannel(qint32 source) {
    return source >= 0 && source < kMaxChannels;
}

bool IsCurrentSource(const CtrlPanelParam& panel, qint32 source) {
    return IsChannel(source) && panel.IsCurrentProbe(source);
}

void StepLevel(TrigParam& trigger, const CtrlPanelParam& panel, int index, int direction) {
    const qint32 source = trigger.GetSource(index);
    const qint64 limit = TrigLevelLimit(panel, source);
    const qint64 step = TrigSourceVoltDiv(panel, source) / kLevelStepsPerDivision;
    trigger.SetLevel(index,
                     std::clamp(std::clamp(trigger.GetLevel(index), -limit, limit) + direction * step, -limit, limit));
}

/// An edge among the inputs leaves only "And" and "Nand".
void SettlePatternMode(TrigParam_Pattern& pattern) {
    pattern.mode = pattern.HasEdge() ? PatternMode::WithEdge : PatternMode::Levels;
    if (pattern.HasEdge() && pattern.condition > PatternCondition::Exited) {
        pattern.condition = PatternCondition::Entered;
    }
}

/// Brings what a file or a remote command stored into the terms that the panel shows. The acquisition thread copies the
/// trigger meanwhile, so the tab's lock is held.
void SettleStoredTrigger(ScopeContext& context, TrigParam& trigger) {
    std::unique_lock<std::mutex> lock;
    if (WfmSubWnd* tab = context.CurrentWfmSubWnd()) {
        lock = tab->Document().LockTriggers();
    }
    if (auto* event = TrigCast<TrigParam_B_Event>(&trigger)) {
        event->eventCount = std::clamp(event->eventCount, 1, kMaxTrigEventCount);
    } else if (auto* pattern = TrigCast<TrigParam_Pattern>(&trigger)) {
        SettlePatternMode(*pattern);
    }
}

void FitToCurrentPage(QStackedWidget* stack) {
    QLayout* page = stack->currentWidget()->layout();
    page->invalidate();
    const int height = page->totalMinimumSize().height();
    stack->setFixedHeight(height);
    // Without a fixed policy the stack still counts as growing, and its group takes the panel's spare room.
    stack->setSizePolicy(stack->sizePolicy().horizontalPolicy(), QSizePolicy::Fixed);
    stack->setVisible(height > 0);
}

}  // namespace

TriggerPanel::TriggerPanel(ScopeContext& context, TriggerForm& form) : m_context(context), m_form(form) {
    QMenu* types = form.bnTrigType->menu();
    EditOnEntry(types, context,
                [](CtrlPanelParam& p, qint64 code) { return p.SetTrigType(qint32(code)) | Change::kTrigParams; });
    // A logic probe may have been plugged in since the menu was built.
    connect(types, &QMenu::aboutToShow, this, [this] { RefreshTypeMenu(false); });
    EditOnEntry(form.bnTrigWaitMode->menu(), context, [](CtrlPanelParam& p, qint64 sweep) {
        p.trigSweep = TrigSweep(sweep);
        return p.WithReacquire(Change::kTrigParams);
    });
    connect(&context, &ScopeContext::sig_SubWindowAdded, this, [this, types](WfmSubWnd* tab) {
        const auto popUp = [this, types](QRect box) {
            if (m_form.bnTrigType->isEnabled() && !m_context.CurrentCtrlPanelParam().IsApiMode()) {
                types->popup(box.bottomLeft());
            }
        };
        connect(tab, &WfmSubWnd::sigTrigInfoClicked, this, popUp, Qt::QueuedConnection);
    });
    ConnectSourcesAndLevels();
    ConnectMethodsAndTimes();
    ConnectPattern();
}

void TriggerPanel::EditTrigger(const std::function<void(TrigParam&, const CtrlPanelParam&)>& edit) {
    m_context.Edit([&](CtrlPanelParam& panel) {
        TrigParam* trigger = panel.CurrentTrigParam();
        if (!trigger) {
            return Change::kNone;
        }
        edit(*trigger, panel);
        return panel.WithReacquire(Change::kTrigParams);
    });
}

void TriggerPanel::ConnectSourcesAndLevels() {
    const auto connectLevel = [this](QPushButton* button, int index) {
        connect(button, &QPushButton::clicked, this, [=, this] { on_ThresBtnClicked(index); });
        OnWheelStep(button, this, [=, this](int direction) {
            EditTrigger([=](TrigParam& t, const CtrlPanelParam& p) { StepLevel(t, p, index, direction); });
        });
    };
    for (const int i : {0, 1}) {
        OnEntryChosen(m_form.source[i].control->menu(), this, [this, i](qint64 source) {
            EditTrigger([=](TrigParam& t, const CtrlPanelParam&) { t.SetSource(i, qint32(source)); });
        });
        connectLevel(m_form.level[i].control, i);
        connectLevel(m_form.protocolLevel[i].control, i);
    }
    for (int input = 0; input < int(m_form.bnTrigPatternThres.size()); ++input) {
        connectLevel(m_form.bnTrigPatternThres[input], input);
    }
}

void TriggerPanel::ConnectMethodsAndTimes() {
    const auto setMethod = [this](int which) {
        return [this, which](qint64 method) {
            EditTrigger([=](TrigParam& t, const CtrlPanelParam&) { FieldsOf(&t).method[which].Set(int(method)); });
        };
    };
    const auto stepTimeOnWheel = [this](QWidget* button, int which) {
        OnWheelStep(button, this, [=, this](int direction) {
            EditTrigger([=](TrigParam& t, const CtrlPanelParam& p) {
                StepTrigTime(&t, which, direction, TrigTimeStepNs(p.adcBits));
            });
        });
    };
    OnEntryChosen(m_form.slope.control->menu(), this, setMethod(0));
    OnEntryChosen(m_form.videoType.control->menu(), this, setMethod(0));
    for (const int which : {0, 1}) {
        QPushButton* button = m_form.method[which].control;
        m_methods[which] = new PicturePopup(button, kMaxMethods, kMethodPictureSize, setMethod(which));
        m_methodTimeEntries[which] = button->menu()->addAction({}, this, [=, this] { emit timeEditRequested(which); });
        stepTimeOnWheel(button, which);
    }
    for (const auto& [button, which] : {std::pair(m_form.time.control, 0),
                                        {m_form.bnPatternP1, 0},
                                        {m_form.bnPatternP2, 0},
                                        {m_form.bnPatternR1, 0},
                                        {m_form.bnPatternR2, 1}}) {
        connect(button, &QPushButton::clicked, this, [this, which = which] { emit timeEditRequested(which); });
        stepTimeOnWheel(button, which);
    }

    connect(m_form.scanLine.control, qOverload<int>(&QSpinBox::valueChanged), this, [this](int line) {
        EditTrigger([line](TrigParam& t, const CtrlPanelParam&) {
            if (auto* video = TrigCast<TrigParam_Video>(&t)) {
                video->line = line;
            }
        });
    });
    OnWheelStep(m_form.count.control, this, [this](int direction) {
        EditTrigger([direction](TrigParam& t, const CtrlPanelParam&) {
            if (auto* event = TrigCast<TrigParam_B_Event>(&t)) {
                event->eventCount =
                    int(std::clamp<qint64>(qint64(event->eventCount) + direction, 1, kMaxTrigEventCount));
            }
        });
    });
}

void TriggerPanel::ConnectPattern() {
    const auto editPattern = [this](const std::function<void(TrigParam_Pattern&)>& edit) {
        EditTrigger([&](TrigParam& t, const CtrlPanelParam&) {
            if (auto* pattern = TrigCast<TrigParam_Pattern>(&t)) {
                edit(*pattern);
                SettlePatternMode(*pattern);
            }
        });
    };
    OnEntryChosen(m_form.bnTrigPattern->menu(), this, [=](qint64 condition) {
        editPattern([=](TrigParam_Pattern& pattern) { pattern.condition = PatternCondition(condition); });
    });
    const QStringList stateNames = {"1", "0", "X", "R", "F", "E"};
    const int stateCount = stateNames.size();
    for (size_t input = 0; input < m_patternStates.size(); ++input) {
        QPushButton* button = m_form.patternState[input];
        m_patternStates[input] = new PicturePopup(button, stateCount, kPatternPictureSize, [=](int state) {
            editPattern([=](TrigParam_Pattern& pattern) { pattern.state[input] = PatternState(state); });
        });
        m_patternStates[input]->SetToolTips(stateNames);
        OnWheelStep(button, this, [=](int direction) {
            editPattern([=](TrigParam_Pattern& pattern) {
                pattern.state[input] = PatternState((uint(pattern.state[input]) + stateCount + direction) % stateCount);
            });
        });
    }
}

void TriggerPanel::RefreshTypeMenu(bool evenIfUnchanged) {
    const std::optional<TrigCapability> capability = ReadTrigCapability(m_context.Hardware());
    if (capability && (evenIfUnchanged || capability != m_capability)) {
        m_capability = capability;
        BuildTrigTypeMenu(m_form.bnTrigType->menu(), *capability);
    }
    CheckMenuActionsByData(m_form.bnTrigType->menu(), m_context.CurrentCtrlPanelParam().trigType);
}

void TriggerPanel::UpdateTrigTypeMenu(const CtrlPanelParam& panel, int scope) {
    RefreshTypeMenu(scope & Refresh::kDeviceMenus);
    if (!(scope & Refresh::kValues)) {
        return;
    }
    const qint32 code = panel.trigType;
    if (const StandardTrigger* standard = FindStandardTrigger(code)) {
        m_form.bnTrigType->setText(TriggerForm::tr(standard->name));
        m_form.swTrigger->setCurrentWidget(code == TrigType::Pattern ? m_form.pgPtcTrigPattern : m_form.pgStdTrig);
        PrepareTrigPanel(code);
    } else {
        m_form.bnTrigType->setText(TrigTypeName(TrigTypeOf(code)) + (IsLaPodTrig(code) ? " (LA)" : " (OSQ)"));
        m_form.swTrigger->setCurrentWidget(IsLaPodTrig(code) ? m_form.pgPtcTrigSrcLA : m_form.pgPtcTrigSrcDS);
    }
    m_form.bnTrigSetDlg->setVisible(IsProtocolTrig(code));
    UpdateTrigInfo(panel, Refresh::kValues);
    FitTrigPage();
}

void TriggerPanel::PrepareTrigPanel(qint32 type) {
    const auto has = [controls = FindStandardTrigger(type)->controls](unsigned control) {
        return (controls & control) != 0;
    };
    m_form.source[1].SetVisible(has(TrigControl::kSourceB));
    m_form.level[1].SetVisible(has(TrigControl::kLevelB));
    m_form.slope.SetVisible(has(TrigControl::kSlope));
    m_form.videoType.SetVisible(has(TrigControl::kVideo));
    m_form.scanLine.SetVisible(has(TrigControl::kVideo));
    m_form.method[0].SetVisible(has(TrigControl::kMethod));
    m_form.method[1].SetVisible(has(TrigControl::kSecondMethod));
    m_form.time.SetVisible(has(TrigControl::kTime));
    m_form.count.SetVisible(has(TrigControl::kCount));

    const bool setupHold = has(TrigControl::kSecondMethod);
    for (const int i : {0, 1}) {
        const QString letter = i == 0 ? " A" : " B";
        m_form.source[i].label->setText(tr("Source") + (has(TrigControl::kSourceB) ? letter : QString()));
        m_form.level[i].label->setText(tr("Level") + (has(TrigControl::kLevelB) ? letter : QString()));
        m_form.method[i].label->setText(!setupHold ? tr("Method") : i == 0 ? tr("Setup") : tr("Hold"));
        m_methodTimeEntries[i]->setText(i == 0 ? tr("Setup Time...") : tr("Hold Time..."));
        m_methodTimeEntries[i]->setVisible(setupHold);
    }
    m_form.time.label->setText(type == TrigType::BTrig ? QStringLiteral("B after A") : tr("Width Time"));
}

void TriggerPanel::FitTrigPage() {
    FitToCurrentPage(m_form.stackedWidget);
    FitToCurrentPage(m_form.swTrigger);
}

void TriggerPanel::BuildMenus(const CtrlPanelParam& panel) {
    const auto fill = [](QPushButton* button, const QStringList& texts) {
        button->menu()->clear();
        AddEntries(button->menu(), texts);
    };
    fill(m_form.bnTrigWaitMode, {tr("Auto"), tr("Normal")});
    fill(m_form.slope.control, {tr("Rising"), tr("Falling"), tr("Either")});
    fill(m_form.videoType.control, {tr("Scan Line"), tr("Field"), tr("Odd Field"), tr("Even Field")});

    // Only the first unit of a stack triggers.
    QStringList channels;
    for (int channel = 0; channel < panel.ChannelsPerUnit(); ++channel) {
        channels.append(TrigSourceName(channel, true));
    }
    for (const TriggerForm::ButtonRow& source : m_form.source) {
        fill(source.control, channels);
        AddEntry(source.control->menu(), TrigSourceName(kTrigSourceExternal, true), kTrigSourceExternal);
    }
}

void TriggerPanel::UpdateTrigInfo(const CtrlPanelParam& panel, int scope) {
    if (scope & Refresh::kDeviceMenus) {
        BuildMenus(panel);
    }
    TrigParam* trigger = panel.CurrentTrigParam();
    if (!(scope & Refresh::kValues) || !trigger) {
        return;
    }
    SettleStoredTrigger(m_context, *trigger);
    ShowChoice(m_form.bnTrigWaitMode, panel.trigSweep != TrigSweep::Auto);
    ShowSourcesAndLevels(*trigger, panel);
    UpdateTrigMethodButton(trigger);
    m_form.time.control->setText(TrigConditionText(trigger));

    if (const auto* edge = TrigCast<TrigParam_Edge>(trigger)) {
        ShowChoice(m_form.slope.control, qint64(edge->slope));
    } else if (const auto* video = TrigCast<TrigParam_Video>(trigger)) {
        ShowChoice(m_form.videoType.control, qint64(video->triggerOn));
        const QSignalBlocker quiet(m_form.scanLine.control);
        m_form.scanLine.control->setValue(video->line);
    } else if (const auto* event = TrigCast<TrigParam_B_Event>(trigger)) {
        m_form.count.control->setText(QString::number(event->eventCount));
    } else if (const auto* pattern = TrigCast<TrigParam_Pattern>(trigger)) {
        UpdatePatternIcons(*pattern);
    }
}

void TriggerPanel::ShowSourcesAndLevels(const TrigParam& trigger, const CtrlPanelParam& panel) {
    for (int i = 0; i < int(m_form.bnTrigPatternThres.size()); ++i) {
        const qint32 source = trigger.GetSource(i);
        const auto level = double(trigger.GetLevel(i));
        const QString text = IsCurrentSource(panel, source) ? FormatCurrent(level, 0, true)
                                                            : FormatVoltage(level, kLevelRoundingUv, true);
        m_form.bnTrigPatternThres[i]->setText(text);
        if (i < int(m_form.source.size())) {
            m_form.source[i].control->setText(TrigSourceName(source, true));
            CheckMenuActionsByData(m_form.source[i].control->menu(), source);
            m_form.level[i].control->setText(text);
            m_form.protocolLevel[i].control->setText(text);
        }
    }
    m_form.level[0].control->setEnabled(trigger.HasLevel());
}

void TriggerPanel::UpdateTrigMethodButton(TrigParam* trigger) {
    const bool carriesTime = trigger->TypeId() == TrigType::SetupHold;
    for (const int which : {0, 1}) {
        m_methods[which]->Show(MethodPictures(trigger, which), FieldsOf(trigger).method[which].Get());
        m_form.method[which].control->setText(carriesTime ? TrigConditionText(trigger, which) : QString());
    }
}

void TriggerPanel::UpdatePatternIcons(const TrigParam_Pattern& pattern) {
    for (int input = 0; input < int(m_patternStates.size()); ++input) {
        m_patternStates[input]->Show(PatternPictures(input), int(pattern.state[input]));
    }
    QMenu* conditions = m_form.bnTrigPattern->menu();
    conditions->clear();
    AddEntries(conditions, pattern.HasEdge() ? QStringList{tr("And"), tr("Nand")}
                                             : QStringList{tr("Entered"), tr("Exited"), tr("Present >"),
                                                           tr("Present <"), tr("Range"), tr("OR")});
    ShowChoice(m_form.bnTrigPattern, qint64(pattern.condition));
    for (QPushButton* button : {m_form.bnPatternP1, m_form.bnPatternP2, m_form.bnPatternR1}) {
        button->setText(TrigTimeText(pattern.time));
    }
    m_form.bnPatternR2->setText(TrigTimeText(pattern.time2));
    m_form.stackedWidget->setCurrentIndex(int(pattern.condition));
    FitTrigPage();
}

void TriggerPanel::on_ThresBtnClicked(int index) {
    const CtrlPanelParam panel = m_context.CurrentCtrlPanelParam();
    const TrigParam* trigger = panel.CurrentTrigParam();
    if (!trigger) {
        return;
    }
    const qint32 source = trigger->GetSource(index);
    const double limit = double(TrigLevelLimit(panel, source)) / kUvPerVolt;
    const QString unit = IsCurrentSource(panel, source) ? "A" : "V";
    const QString label =
        tr("Please input the trigger level in %1 (range from %2 to %3)").arg(unit).arg(-limit).arg(limit);
    bool ok = false;
    const double level =
        OvInputDialog::GetVoltage(m_context.Window(), tr("Trigger Level Settings"), label, {},
                                  double(trigger->GetLevel(index)) / kUvPerVolt, -limit, limit, 3, &ok, unit);
    if (ok) {
        m_context.Edit([&](CtrlPanelParam& p) { return p.SetTrigLevel(index, std::llround(level * kUvPerVolt)); });
    }
}
