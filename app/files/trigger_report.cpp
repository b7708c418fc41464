#include "app/files/trigger_report.h"

#include "app/files/report_words.h"
#include "common/trigger/plain_triggers.h"

namespace {

constexpr int kColumns = 4;

constexpr const char* kSweeps[] = {QT_TRANSLATE_NOOP("WfmSubWnd", "Auto"), QT_TRANSLATE_NOOP("WfmSubWnd", "Normal"),
                                   QT_TRANSLATE_NOOP("WfmSubWnd", "Single")};
constexpr const char* kCouplings[] = {QT_TRANSLATE_NOOP("WfmSubWnd", "DC"), QT_TRANSLATE_NOOP("WfmSubWnd", "HF Reject"),
                                      QT_TRANSLATE_NOOP("WfmSubWnd", "LF Reject"),
                                      QT_TRANSLATE_NOOP("WfmSubWnd", "Noise Reject")};
constexpr const char* kSlopes[] = {QT_TRANSLATE_NOOP("WfmSubWnd", "Rising"), QT_TRANSLATE_NOOP("WfmSubWnd", "Falling"),
                                   QT_TRANSLATE_NOOP("WfmSubWnd", "Either")};
constexpr const char* kPolarities[] = {QT_TRANSLATE_NOOP("WfmSubWnd", "Positive"),
                                       QT_TRANSLATE_NOOP("WfmSubWnd", "Negative"),
                                       QT_TRANSLATE_NOOP("WfmSubWnd", "Either")};
constexpr const char* kLevelStates[] = {QT_TRANSLATE_NOOP("WfmSubWnd", "High"), QT_TRANSLATE_NOOP("WfmSubWnd", "Low"),
                                        QT_TRANSLATE_NOOP("WfmSubWnd", "Either")};
constexpr const char* kVideoModes[] = {
    QT_TRANSLATE_NOOP("WfmSubWnd", "Scan Line"), QT_TRANSLATE_NOOP("WfmSubWnd", "Field"),
    QT_TRANSLATE_NOOP("WfmSubWnd", "Odd Field"), QT_TRANSLATE_NOOP("WfmSubWnd", "Even Field")};
constexpr const char* kPatternStates[] = {
    QT_TRANSLATE_NOOP("WfmSubWnd", "1"),          QT_TRANSLATE_NOOP("WfmSubWnd", "0"),
    QT_TRANSLATE_NOOP("WfmSubWnd", "Don't care"), QT_TRANSLATE_NOOP("WfmSubWnd", "Rising"),
    QT_TRANSLATE_NOOP("WfmSubWnd", "Falling"),    QT_TRANSLATE_NOOP("WfmSubWnd", "Changing")};
constexpr const char* kPatternConditions[] = {
    QT_TRANSLATE_NOOP("WfmSubWnd", "Entered"),   QT_TRANSLATE_NOOP("WfmSubWnd", "Exited"),
    QT_TRANSLATE_NOOP("WfmSubWnd", "Present >"), QT_TRANSLATE_NOOP("WfmSubWnd", "Present <"),
    QT_TRANSLATE_NOOP("WfmSubWnd", "Range"),     QT_TRANSLATE_NOOP("WfmSubWnd", "OR")};
constexpr const char* kEdgeConditions[] = {QT_TRANSLATE_NOOP("WfmSubWnd", "And"),
                                           QT_TRANSLATE_NOOP("WfmSubWnd", "Nand")};
constexpr const char* kTrigPoints[] = {QT_TRANSLATE_NOOP("WfmSubWnd", "Pattern exits"),
                                       QT_TRANSLATE_NOOP("WfmSubWnd", "Timeout")};
constexpr const char* kWindowTypes[] = {QT_TRANSLATE_NOOP("WfmSubWnd", "Exit Window"),
                                        QT_TRANSLATE_NOOP("WfmSubWnd", "Enter Window")};
constexpr const char* kSequences[] = {
    QT_TRANSLATE_NOOP("WfmSubWnd", "B rise %1after A rise"), QT_TRANSLATE_NOOP("WfmSubWnd", "B fall %1after A rise"),
    QT_TRANSLATE_NOOP("WfmSubWnd", "B rise %1after A fall"), QT_TRANSLATE_NOOP("WfmSubWnd", "B fall %1after A fall")};
constexpr const char* kViolations[] = {QT_TRANSLATE_NOOP("WfmSubWnd", "Violation on clock rising edge"),
                                       QT_TRANSLATE_NOOP("WfmSubWnd", "Violation on clock falling edge"),
                                       QT_TRANSLATE_NOOP("WfmSubWnd", "Violation on clock changing edge")};
constexpr const char* kComparisons[] = {"<", ">", "=", "!="};
constexpr const char* kTimeUnitNames[] = {"ns", "us", "ms", "s"};

QString TimeText(const TrigTime& time) {
    return QString::number(time.value) + ' ' + NameOf(kTimeUnitNames, time.unit);
}

template <typename Trigger>
QString WidthText(const Trigger& trigger, TrigCondition condition) {
    return NameOf(kComparisons, condition) + ' ' + TimeText(trigger.time);
}

template <typename Trigger>
QString WidthText(const Trigger& trigger) {
    return WidthText(trigger, trigger.condition);
}

QString SourceText(const TrigParam& trigger, int input) {
    const qint32 source = trigger.GetSource(input);
    if (source == kTrigSourceExternal)
        return TrigSourceName(source, true);
    const bool spaced = trigger.TypeId() == TrigType::Edge || trigger.TypeId() == TrigType::BEvent;
    return QString(spaced ? "CH %1" : "CH%1").arg(qint64{source} + 1);
}

// ---- The inputs ----

void SourceOnly(ReportBlock& block, const TrigParam& trigger) {
    AddField(block, "Source", SourceText(trigger, 0));
}

void OneLevel(ReportBlock& block, const TrigParam& trigger) {
    SourceOnly(block, trigger);
    AddField(block, trigger.TypeId() == TrigType::Timeout ? "Trigger Level 1" : "Trigger Level",
             LevelText(trigger.GetLevel(0)));
}

void TwoLevels(ReportBlock& block, const TrigParam& trigger) {
    SourceOnly(block, trigger);
    AddField(block, "Trigger Level 1", LevelText(trigger.GetLevel(0)));
    AddField(block, "Trigger Level 2", LevelText(trigger.GetLevel(1)));
}

void TwoSources(ReportBlock& block, const TrigParam& trigger) {
    for (const auto& [input, letter] : {std::pair(0, 'A'), {1, 'B'}}) {
        AddField(block, QString("Source ") + letter, SourceText(trigger, input));
        AddField(block, QString("Trigger Level ") + letter, LevelText(trigger.GetLevel(input)));
    }
}

void PatternInputs(ReportBlock& block, const TrigParam& trigger) {
    const auto& pattern = static_cast<const TrigParam_Pattern&>(trigger);
    for (int input = 0; input < pattern.SourceCount(); ++input) {
        AddField(block, QString("CH%1 Pattern").arg(input + 1), NameOf(kPatternStates, pattern.state[input]));
        AddField(block, QString("CH%1 Threshold").arg(input + 1), LevelText(pattern.GetLevel(input)));
    }
}

// ---- The conditions ----

void Condition(ReportBlock& block, const TrigParam_Edge& edge) {
    AddField(block, "Slope", NameOf(kSlopes, edge.slope));
}

void Condition(ReportBlock& block, const TrigParam_Video& video) {
    AddField(block, "Trigger On", NameOf(kVideoModes, video.triggerOn));
    AddField(block, "Scan Line", QString::number(video.line));
}

void Condition(ReportBlock& block, const TrigParam_Width& width) {
    AddField(block, "Type", NameOf(kPolarities, width.polarity));
    AddField(block, "Width Time", WidthText(width));
}

void Condition(ReportBlock& block, const TrigParam_Runt& runt) {
    AddField(block, "Type", NameOf(kPolarities, runt.polarity));
    AddField(block, "Width Time", runt.time.value != 0 ? WidthText(runt) : ReportWords::tr("Off"));
}

void Condition(ReportBlock& block, const TrigParam_Timeout& timeout) {
    AddField(block, "Type", NameOf(kLevelStates, timeout.state));
    AddField(block, "Width Time", WidthText(timeout, TrigParam_Timeout::kUnitCondition));
}

void Condition(ReportBlock& block, const TrigParam_Transition& transition) {
    AddField(block, "Type", NameOf(kSlopes, transition.slope));
    AddField(block, "Width Time", WidthText(transition));
}

void Condition(ReportBlock& block, const TrigParam_Window& window) {
    AddField(block, "Type", NameOf(kWindowTypes, window.type));
}

void Condition(ReportBlock& block, const TrigParam_SetupHold& setupHold) {
    AddField(block, "Setup Type", NameOf(kViolations, setupHold.clockEdge));
    AddField(block, "Setup Time", TimeText(setupHold.setupTime));
    AddField(block, "Hold Type", NameOf(kViolations, setupHold.dataEdge));
    AddField(block, "Hold Time", TimeText(setupHold.holdTime));
}

void Condition(ReportBlock& block, const TrigParam_B_Trig& delayed) {
    AddField(block, "Type", NameOf(kSequences, delayed.sequence).remove("%1"));
    AddField(block, "B After A", TimeText(delayed.delay));
}

void Condition(ReportBlock& block, const TrigParam_B_Event& counted) {
    const QString times = QString(counted.eventCount > 1 ? "%1 times " : "%1 time ").arg(counted.eventCount);
    AddField(block, "Type", NameOf(kSequences, counted.sequence).replace("%1", times));
}

void Condition(ReportBlock& block, const TrigParam_Pattern& pattern) {
    const QString name = NameOf(kPatternConditions, pattern.condition);
    if (pattern.mode == PatternMode::WithEdge) {
        AddField(block, "Pattern Condition", NameOf(kEdgeConditions, pattern.condition));
    } else if (pattern.condition == PatternCondition::Range) {
        AddField(block, "Pattern Range 1", TimeText(pattern.time));
        AddField(block, "Pattern Range 2", TimeText(pattern.time2));
    } else if (!name.isEmpty()) {
        const bool longer = pattern.condition == PatternCondition::PresentLonger;
        const bool timed = longer || pattern.condition == PatternCondition::PresentShorter;
        AddField(block, "Pattern Condition", timed ? name + ' ' + TimeText(pattern.time) : name);
        if (longer)
            AddField(block, "Trigger Point", NameOf(kTrigPoints, pattern.trigPoint));
    }
}

using AddFields = void (*)(ReportBlock&, const TrigParam&);

struct TriggerFields {
    qint32 type;
    AddFields inputs;
    AddFields condition;
};

template <typename Trigger>
constexpr TriggerFields FieldsOf(AddFields inputs) {
    return {Trigger::kTypeId, inputs, [](ReportBlock& block, const TrigParam& trigger) {
                Condition(block, static_cast<const Trigger&>(trigger));
            }};
}

constexpr TriggerFields kTriggerFields[] = {
    FieldsOf<TrigParam_Edge>(OneLevel),         FieldsOf<TrigParam_Video>(SourceOnly),
    FieldsOf<TrigParam_Width>(OneLevel),        FieldsOf<TrigParam_Runt>(TwoLevels),
    FieldsOf<TrigParam_Pattern>(PatternInputs), FieldsOf<TrigParam_Timeout>(OneLevel),
    FieldsOf<TrigParam_Transition>(TwoLevels),  FieldsOf<TrigParam_SetupHold>(TwoSources),
    FieldsOf<TrigParam_B_Trig>(TwoSources),     FieldsOf<TrigParam_B_Event>(TwoSources),
    FieldsOf<TrigParam_Window>(TwoLevels),
};

}  // namespace

ReportBlock TriggerBlock(const CtrlPanelParam& panel) {
    const char* inputs = !IsProtocolTrig(panel.trigType) ? "" : IsLaPodTrig(panel.trigType) ? " (LA)" : " (OSQ)";
    ReportBlock block{.title = "Trigger Settings", .columns = kColumns};
    AddField(block, "Trigger Type", TrigTypeName(TrigTypeOf(panel.trigType)) + inputs);
    AddField(block, "Mode", NameOf(kSweeps, panel.runState == RunState::Running ? panel.trigSweep : TrigSweep::Single));
    AddField(block, "Hold Off",
             panel.trigHoldoff < kMinHoldoffPs ? ReportWords::tr("Off")
                                               : FormatTime(panel.trigHoldoff, kReportDecimals, true));
    AddField(block, "Coupling", NameOf(kCouplings, panel.trigCoupling));

    const TrigParam* trigger = panel.CurrentTrigParam();
    for (const TriggerFields& fields : kTriggerFields) {
        if (trigger && trigger->TypeId() == fields.type) {
            fields.inputs(block, *trigger);
            fields.condition(block, *trigger);
        }
    }
    return block;
}
