#pragma once

#include <span>

#include <QStringList>

#include "common/trigger/plain_triggers.h"

// The plain trigger types as the control panel sees them: which controls, pictures and times each has.

/// The controls of the standard trigger page.
namespace TrigControl {
constexpr unsigned kSourceA = 0x1;  ///< With its level.
constexpr unsigned kSourceB = 0x2;
constexpr unsigned kLevelB = 0x4;
constexpr unsigned kSlope = 0x8;
constexpr unsigned kVideo = 0x10;
constexpr unsigned kMethod = 0x20;
constexpr unsigned kSecondMethod = 0x40;
constexpr unsigned kTime = 0x80;
constexpr unsigned kCount = 0x100;
}  // namespace TrigControl

struct StandardTrigger {
    qint32 code;
    const char* name;  ///< Untranslated, in the context "MainWindow".
    unsigned controls;
    const char* pictureStem = nullptr;
    int methodCount = 0;
    bool inMenu = true;
};

/// In the order of the type menu.
std::span<const StandardTrigger> StandardTriggers();
/// Null for a protocol or an unknown code.
const StandardTrigger* FindStandardTrigger(qint32 code);

/// One of a trigger's 32-bit codes, whatever its enum.
class TrigCodeRef {
public:
    TrigCodeRef() = default;
    template <typename Code>
    requires(sizeof(Code) == sizeof(qint32)) explicit TrigCodeRef(Code* code) : m_code(code) {}

    /// 0 when the trigger has no such code; Set then does nothing.
    int Get() const;
    void Set(int value) const;

private:
    void* m_code = nullptr;
};

/// The members that the types have in common under different names. Those that a type lacks are null.
struct TriggerFields {
    std::array<TrigCodeRef, 2> method;  ///< Slope, polarity or sequence; the second is the data edge of setup/hold.
    TrigCondition* condition = nullptr;
    std::array<TrigTime*, 2> time{};  ///< The second is a range's upper end, or the hold time.
};

/// All null for a null trigger or a protocol.
TriggerFields FieldsOf(TrigParam* trigger);

/// The pictures that a method button offers, by method. `which` is 0 for the first button.
QStringList MethodPictures(TrigParam* trigger, int which);
/// The pictures of one input of the pattern trigger, by PatternState.
QStringList PatternPictures(int input);

/// "10 us"
QString TrigTimeText(const TrigTime& time);
/// "< 10 us", "10us < T <= 20us" and the like; empty for a type without a time.
QString TrigConditionText(TrigParam* trigger, int which = 0);

/// The tick of the trigger timers at an ADC resolution, in ns.
int TrigTimeStepNs(int adcBits);
/// Cuts the times in use down to whole ticks, but never to nothing.
void RequantizeTrigTimes(TrigParam* trigger, int stepNs);
/// One notch of the wheel: a unit of the time's second digit, or a tick if that is more.
void StepTrigTime(TrigParam* trigger, int which, int direction, int stepNs);

constexpr int kMaxTrigEventCount = 1024;
