#include "display/overlay/acq_state.h"

#include "common/text/value_format.h"
#include "display/painting.h"

namespace {

constexpr qint64 kHoldMs = 400;

/// The engine's phase, in the second byte of its status word.
enum Phase { kWaiting = 1, kFetching = 2, kDelivered = 3, kStreaming = 5, kJudging = 6 };
/// The instrument's state, in the first.
enum UnitState { kFilling = 2, kArmed = 3, kDataReady = 4, kAutoTriggered = 5 };

/// None stands for a moment between two states.
AcqState StateOf(qint64 statusWord) {
    const auto unit = static_cast<uint8_t>(statusWord);
    switch (static_cast<uint8_t>(statusWord >> 8)) {
    case kWaiting:
        if (unit == kFilling || unit == kDataReady) {
            return AcqState::None;
        }
        return unit == kArmed ? AcqState::Armed : unit == kAutoTriggered ? AcqState::Auto : AcqState::Ready;
    case kFetching: return AcqState::Transferring;
    case kDelivered: return unit == kAutoTriggered ? AcqState::Auto : AcqState::Triggered;
    case kStreaming: return AcqState::Roll;
    case kJudging: return AcqState::Processing;
    default: return AcqState::Stopped;
    }
}

}  // namespace

QString AcqStateText(AcqState state) {
    static constexpr const char* kTexts[] = {"",
                                             QT_TRANSLATE_NOOP("DisplayText", "Ready"),
                                             QT_TRANSLATE_NOOP("DisplayText", "Armed"),
                                             QT_TRANSLATE_NOOP("DisplayText", "Auto"),
                                             QT_TRANSLATE_NOOP("DisplayText", "Xferring"),
                                             QT_TRANSLATE_NOOP("DisplayText", "Trig'd"),
                                             QT_TRANSLATE_NOOP("DisplayText", "Roll"),
                                             QT_TRANSLATE_NOOP("DisplayText", "Processing"),
                                             QT_TRANSLATE_NOOP("DisplayText", "Stop"),
                                             QT_TRANSLATE_NOOP("DisplayText", "File Review")};
    return DisplayText::tr(kTexts[static_cast<int>(state)]);
}

AcqState AcqStateFilter::Update(const PAINT_SETTING& setting, qint64 nowMs) {
    const AcqState state = setting.fileReview ? AcqState::FileReview : StateOf(setting.statusWord);
    const bool passing = state == AcqState::Ready || state == AcqState::Armed || state == AcqState::Transferring;
    const bool held = nowMs - kHoldMs < setting.acqTime && (passing || state == AcqState::None);
    if (held && setting.autoTriggered) {
        // The engine reports a delivered frame so briefly that painting seldom sees it; the frame tells the same.
        m_shown = *setting.autoTriggered ? AcqState::Auto : AcqState::Triggered;
    } else if (held || state == AcqState::None) {
        // What stays on show must not be a state that is plainly over.
        const bool wasIdle = m_shown == AcqState::Stopped || m_shown == AcqState::FileReview;
        if (wasIdle || m_shown == AcqState::Transferring) {
            m_shown = wasIdle ? AcqState::Ready : AcqState::Triggered;
        }
    } else {
        m_shown = state;
    }
    return m_shown;
}

RateText SampleRateText(const CtrlPanelParam& panel, const TRIG_INFO* drawn) {
    const qint64 analog = drawn ? drawn->sampleRate : panel.sampleRate;
    const qint64 logic = drawn ? drawn->laSampleRate : panel.laRate;
    const auto format = [](qint64 rate) { return FormatSampleRate(static_cast<double>(rate), 3); };
    const bool stale = analog != panel.sampleRate || (panel.laOn && logic != panel.laRate);
    if (panel.laOn && analog != logic) {
        return {DisplayText::tr("%1, %2 (OSQ, LA)")
                    .arg(format(analog).remove(UnitName(UnitCode::SampleRate)).trimmed(), format(logic)),
                stale};
    }
    return {DisplayText::tr("S/R: %1").arg(format(analog)), stale};
}
