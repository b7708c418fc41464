#include "app/dialogs/trigger_dialogs.h"

#include "app/controls/standard_triggers.h"
#include "app/controls/trigger_panel.h"
#include "app/dialogs/panel_wiring.h"
#include "app/dialogs/trigger/trig_adv_setting.h"
#include "app/dialogs/trigger/trig_adv_setting_delay.h"
#include "app/dialogs/trigger/trig_adv_setting_width.h"

namespace {

using enum TrigCondition;

/// `which` is the time that was clicked, of a trigger that has two.
WidthRules RulesFor(TrigParam* trigger, int which, int adcBits) {
    WidthRules rules;
    rules.stepNs = TrigTimeStepNs(adcBits);
    // Polarity, level and slope are coded alike.
    const auto polarity = TrigPolarity(FieldsOf(trigger).method[0].Get());
    switch (trigger->TypeId()) {
    case TrigType::Width:
        rules.polarity = polarity;
        rules.matchTypes = {Less, Greater, Equal, NotEqual, InRange, OutOfRange};
        rules.defaultNs = 1;
        break;
    case TrigType::Runt:
    case TrigType::Transition:
        rules.polarity = polarity;
        rules.matchTypes = {Less, Greater, Equal, NotEqual};
        rules.zeroAllowed = trigger->TypeId() == TrigType::Runt;
        break;
    case TrigType::Timeout:
        rules.polarity = polarity;
        rules.matchTypes = {Greater};
        break;
    case TrigType::Pattern: {
        const bool shorter = TrigCast<TrigParam_Pattern>(trigger)->condition == PatternCondition::PresentShorter;
        rules.matchTypes = {shorter || which == 1 ? Less : Greater};
        break;
    }
    case TrigType::SetupHold: rules.matchTypes = {Less}; break;
    default: break;
    }
    return rules;
}

/// The dialog's first time is the one that was clicked; only the width trigger has its second time edited with it.
std::array<TrigTime*, 2> EditedTimes(TrigParam* trigger, int which) {
    const TriggerFields fields = FieldsOf(trigger);
    return {fields.time[which], trigger->TypeId() == TrigType::Width ? fields.time[1] : nullptr};
}

WidthCondition ReadCondition(TrigParam* trigger, int which) {
    const TrigCondition* match = FieldsOf(trigger).condition;
    const auto [first, second] = EditedTimes(trigger, which);
    return {match ? *match : Greater, {*first, second ? *second : TrigTime()}};
}

void WriteCondition(TrigParam* trigger, int which, const WidthCondition& condition) {
    if (TrigCondition* match = FieldsOf(trigger).condition) {
        *match = condition.match;
    }
    const auto [first, second] = EditedTimes(trigger, which);
    *first = condition.time[0];
    if (second) {
        *second = condition.time[1];
    }
}

}  // namespace

TriggerDialogs::TriggerDialogs(ScopeContext& context, TriggerForm& form, TriggerPanel& trigger)
    : m_context(context), m_trigger(trigger) {
    connect(form.bnTrigAdvanced, &QPushButton::clicked, this, [this, &form] { OpenAdvanced(form.bnTrigAdvanced); });
    connect(form.count.control, &QPushButton::clicked, this, &TriggerDialogs::EditCount);
    connect(&trigger, &TriggerPanel::timeEditRequested, this, &TriggerDialogs::EditTime);
}

void TriggerDialogs::OpenAdvanced(const QWidget* button) {
    auto* popup = new TrigAdvSetting(CurrentParamOf(m_context), m_context.Window());
    ConnectPanel(m_context, popup, &ScopeContext::sig_UpdateCtrlParamToChSetting);
    popup->adjustSize();
    ShowPopup(m_context, popup, button->mapToGlobal({button->width() - popup->width(), button->height() + 1}));
}

void TriggerDialogs::EditTime(int which) {
    const CtrlPanelParam panel = m_context.CurrentCtrlPanelParam();
    TrigParam* edited = panel.CurrentTrigParam();
    if (!FieldsOf(edited).time[which]) {
        return;
    }
    const auto store = [=, this](const WidthCondition& condition) {
        // A remote command may have chosen another trigger meanwhile.
        m_trigger.EditTrigger([&](TrigParam& current, const CtrlPanelParam&) {
            if (&current == edited) {
                WriteCondition(edited, which, condition);
            }
        });
    };
    const WidthCondition opening = ReadCondition(edited, which);
    TrigAdvSetting_Width dialog(RulesFor(edited, which, panel.adcBits), opening, m_context.Window());
    connect(&dialog, &TrigAdvSetting_Width::sig_Update_Param, this, store);
    store(dialog.exec() == QDialog::Accepted ? dialog.GetParam() : opening);
}

void TriggerDialogs::EditCount() {
    const auto* edited = TrigCast<TrigParam_B_Event>(m_context.CurrentCtrlPanelParam().CurrentTrigParam());
    if (!edited) {
        return;
    }
    const auto store = [this](double count) {
        m_trigger.EditTrigger([count](TrigParam& current, const CtrlPanelParam&) {
            if (auto* event = TrigCast<TrigParam_B_Event>(&current)) {
                event->eventCount = int(std::clamp<double>(count, 1, kMaxTrigEventCount));
            }
        });
    };
    const int opening = edited->eventCount;
    TrigAdvSetting_Delay dialog(m_context.Window());
    dialog.SetValue(opening);
    connect(&dialog, &TrigAdvSetting_Delay::sig_Update_TrigCount, this, store);
    store(dialog.exec() == QDialog::Accepted ? dialog.ReadValue() : opening);
}
