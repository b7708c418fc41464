#include "app/controls/standard_triggers.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include <QCoreApplication>

namespace {

using namespace TrigControl;

constexpr unsigned kTwoSources = kSourceA | kSourceB | kLevelB;

constexpr StandardTrigger kStandardTriggers[] = {
    {TrigType::Edge, QT_TRANSLATE_NOOP("MainWindow", "Edge"), kSourceA | kSlope},
    {TrigType::Video, QT_TRANSLATE_NOOP("MainWindow", "Video"), kSourceA | kVideo},
    {TrigType::Width, QT_TRANSLATE_NOOP("MainWindow", "Width"), kSourceA | kMethod | kTime, "Width", 3},
    {TrigType::Runt, QT_TRANSLATE_NOOP("MainWindow", "Runt"), kSourceA | kLevelB | kMethod | kTime, "Runt", 3},
    {TrigType::Pattern, QT_TRANSLATE_NOOP("MainWindow", "Pattern / State"), 0, "Pattern", 4},
    {TrigType::State, QT_TRANSLATE_NOOP("MainWindow", "State"), kTwoSources | kMethod, "State", 2, false},
    {TrigType::Timeout, QT_TRANSLATE_NOOP("MainWindow", "Timeout"), kSourceA | kMethod | kTime, "Timeout", 3},
    {TrigType::Transition, QT_TRANSLATE_NOOP("MainWindow", "Transition"), kSourceA | kLevelB | kMethod | kTime, "Trans",
     2},
    {TrigType::SetupHold, QT_TRANSLATE_NOOP("MainWindow", "Setup / Hold"), kTwoSources | kMethod | kSecondMethod,
     "Setup", 4},
    {TrigType::BTrig, QT_TRANSLATE_NOOP("MainWindow", "B-Trigger"), kTwoSources | kMethod | kTime, "B_Trig", 4},
    {TrigType::BEvent, QT_TRANSLATE_NOOP("MainWindow", "B-Event"), kTwoSources | kMethod | kCount, "B_Event", 4},
    {TrigType::Window, QT_TRANSLATE_NOOP("MainWindow", "Window"), kSourceA | kLevelB | kMethod, "Window", 2},
};

constexpr int kPatternStateCount = 6;

QStringList Pictures(const QString& stem, int first, int count) {
    QStringList paths;
    for (int i = first; i < first + count; ++i) {
        paths.append(QStringLiteral(":/TrigIcon/res/TrigIcon/%1%2.png").arg(stem).arg(i));
    }
    return paths;
}

/// A runt has one set of pictures without a time condition, and one for each single comparison.
int RuntPictureGroup(const TrigParam_Runt& runt) {
    const bool compares = runt.time.value != 0 && unsigned(runt.condition) <= unsigned(TrigCondition::NotEqual);
    return compares ? int(runt.condition) + 1 : 0;
}

QString UnitText(const TrigTime& time) {
    return QStringList{"ns", "us", "ms", "s"}.value(int(time.unit));
}

QString CompactText(const TrigTime& time) {
    return QString::number(time.value) + UnitText(time);
}

/// Whether the instrument reads the trigger's first or second time.
bool IsTimeInUse(TrigParam* trigger, int which) {
    if (const auto* pattern = TrigCast<TrigParam_Pattern>(trigger)) {
        const bool single = pattern->condition == PatternCondition::PresentLonger ||
                            pattern->condition == PatternCondition::PresentShorter;
        return pattern->condition == PatternCondition::Range || (single && which == 0);
    }
    return which == 0 || trigger->TypeId() == TrigType::Width || trigger->TypeId() == TrigType::SetupHold;
}

}  // namespace

std::span<const StandardTrigger> StandardTriggers() {
    return kStandardTriggers;
}

const StandardTrigger* FindStandardTrigger(qint32 code) {
    const auto row = std::ranges::find(kStandardTriggers, TrigTypeOf(code), &StandardTrigger::code);
    return row == std::end(kStandardTriggers) ? nullptr : row;
}

int TrigCodeRef::Get() const {
    qint32 value = 0;
    if (m_code) {
        std::memcpy(&value, m_code, sizeof value);
    }
    return value;
}

void TrigCodeRef::Set(int value) const {
    if (m_code) {
        std::memcpy(m_code, &value, sizeof value);
    }
}

TriggerFields FieldsOf(TrigParam* trigger) {
    const auto timed = [](auto* method, auto* t) {
        return TriggerFields{{TrigCodeRef(method)}, &t->condition, {&t->time, &t->time2}};
    };
    if (auto* t = TrigCast<TrigParam_Edge>(trigger)) {
        return {{TrigCodeRef(&t->slope)}};
    }
    if (auto* t = TrigCast<TrigParam_Video>(trigger)) {
        return {{TrigCodeRef(&t->triggerOn)}};
    }
    if (auto* t = TrigCast<TrigParam_Width>(trigger)) {
        return timed(&t->polarity, t);
    }
    if (auto* t = TrigCast<TrigParam_Runt>(trigger)) {
        return timed(&t->polarity, t);
    }
    if (auto* t = TrigCast<TrigParam_Timeout>(trigger)) {
        return timed(&t->state, t);
    }
    if (auto* t = TrigCast<TrigParam_Transition>(trigger)) {
        return timed(&t->slope, t);
    }
    if (auto* t = TrigCast<TrigParam_Pattern>(trigger)) {
        return {{TrigCodeRef(&t->methodA), TrigCodeRef(&t->methodB)}, nullptr, {&t->time, &t->time2}};
    }
    if (auto* t = TrigCast<TrigParam_State>(trigger)) {
        return {{TrigCodeRef(&t->method)}};
    }
    if (auto* t = TrigCast<TrigParam_SetupHold>(trigger)) {
        return {{TrigCodeRef(&t->clockEdge), TrigCodeRef(&t->dataEdge)}, &t->condition, {&t->setupTime, &t->holdTime}};
    }
    if (auto* t = TrigCast<TrigParam_B_Trig>(trigger)) {
        return {{TrigCodeRef(&t->sequence)}, nullptr, {&t->delay}};
    }
    if (auto* t = TrigCast<TrigParam_B_Event>(trigger)) {
        return {{TrigCodeRef(&t->sequence)}};
    }
    if (auto* t = TrigCast<TrigParam_Window>(trigger)) {
        return {{TrigCodeRef(&t->type)}};
    }
    return {};
}

QStringList MethodPictures(TrigParam* trigger, int which) {
    const StandardTrigger* row = trigger ? FindStandardTrigger(trigger->TypeId()) : nullptr;
    if (!row) {
        return {};
    }
    if (which != 0) {
        return row->controls & kSecondMethod ? Pictures("Hold", 0, row->methodCount) : QStringList();
    }
    const auto* runt = TrigCast<TrigParam_Runt>(trigger);
    return Pictures(row->pictureStem, runt ? RuntPictureGroup(*runt) * row->methodCount : 0, row->methodCount);
}

QStringList PatternPictures(int input) {
    return Pictures(QString("Pattern") + QChar('A' + input), 0, kPatternStateCount);
}

QString TrigTimeText(const TrigTime& time) {
    return QString::number(time.value) + ' ' + UnitText(time);
}

QString TrigConditionText(TrigParam* trigger, int which) {
    const TriggerFields fields = FieldsOf(trigger);
    const TrigTime* time = fields.time[which];
    if (!time) {
        return {};
    }
    if (!fields.condition) {
        return TrigTimeText(*time);
    }
    if (trigger->TypeId() == TrigType::Runt && time->value == 0) {
        return QCoreApplication::translate("MainWindow", "OFF");
    }
    const TrigCondition condition =
        trigger->TypeId() == TrigType::Timeout ? TrigParam_Timeout::kUnitCondition : *fields.condition;
    if (condition == TrigCondition::InRange || condition == TrigCondition::OutOfRange) {
        const QString form = condition == TrigCondition::InRange ? "%1 < T <= %2" : "T<=%1 or T>%2";
        return form.arg(CompactText(*fields.time[0]), CompactText(*fields.time[1]));
    }
    return QStringList{"<", ">", "=", "!="}.value(int(condition)) + ' ' + TrigTimeText(*time);
}

int TrigTimeStepNs(int adcBits) {
    return adcBits == 12 ? 2 : adcBits >= 14 && adcBits <= 16 ? 10 : 1;
}

void RequantizeTrigTimes(TrigParam* trigger, int stepNs) {
    const TriggerFields fields = FieldsOf(trigger);
    for (const int which : {0, 1}) {
        TrigTime* time = fields.time[which];
        if (!time || !IsTimeInUse(trigger, which)) {
            continue;
        }
        const double ns = std::round(time->Ns());
        if (std::fmod(ns, stepNs) != 0) {
            time->value = stepNs * std::max(std::trunc(ns / stepNs), 1.0) / TrigTime{1.0, time->unit}.Ns();
        }
    }
}

void StepTrigTime(TrigParam* trigger, int which, int direction, int stepNs) {
    TrigTime* time = FieldsOf(trigger).time[which];
    if (!time) {
        return;
    }
    const double ns = std::round(time->Ns());
    // Looking just below the value on the way down makes a step down undo a step up.
    const double magnitude = std::max(direction > 0 ? ns : ns - 1, 1.0);
    const double step = std::max<double>(std::pow(10.0, std::floor(std::log10(magnitude)) - 1), stepNs);
    const double shortest = trigger->TypeId() == TrigType::Runt ? 0 : stepNs;
    const double stepped = std::clamp(ns + direction * step, shortest, TrigTime::kLongestNs);
    *time = trigger->TypeId() == TrigType::SetupHold ? TrigTime{stepped} : TrigTime::FromNs(stepped);
}
