#include "plugins/kit/ui/ov_spin_box.h"

#include <algorithm>

namespace kit {
namespace {

constexpr int kChannelsPerPod = 32;

}  // namespace

OvSpinBox::OvSpinBox(const _PLUGINCFG& context, QWidget* parent) : QSpinBox(parent), m_flags(context.flags) {
    setRange(0, std::clamp(context.maxChannel, 1, 8 * kOvSampleBytes) - 1);
}

QString OvSpinBox::textFromValue(int channel) const {
    const bool secondBank = m_flags & kOvFlagSecondBank;
    const bool instrument = m_flags & kOvFlagAnalog;
    const bool pods = m_flags & kOvFlagPodNaming;
    const int inPod = channel % kChannelsPerPod;

    if (pods && !instrument)
        return QString(secondBank ? " LA-%1" : " PX-%1").arg(inPod, 2, 10, QChar('0'));
    if (!pods && (m_flags & kOvFlagLetterNaming))
        return QString(" %1%2").arg(QChar('A' + secondBank + channel / kChannelsPerPod)).arg(inPod);
    return instrument ? QString(" OSQ %1").arg(channel + 1) : QString(" CH %1").arg(channel);
}

/// A channel may be typed as it is shown, or as the number in its name alone.
std::optional<int> OvSpinBox::FindChannel(const QString& text) const {
    const QString typed = text.simplified();
    // Pods repeat their names, and what is merely shown must not move the choice.
    if (typed == textFromValue(value()).trimmed())
        return value();
    for (int channel = minimum(); channel <= maximum(); ++channel) {
        const QString name = textFromValue(channel).trimmed();
        if (name.compare(typed, Qt::CaseInsensitive) == 0 || name.endsWith(' ' + typed))
            return channel;
    }
    return std::nullopt;
}

int OvSpinBox::valueFromText(const QString& text) const {
    return FindChannel(text).value_or(value());
}

QValidator::State OvSpinBox::validate(QString& text, int&) const {
    return FindChannel(text) ? QValidator::Acceptable : QValidator::Intermediate;
}

}  // namespace kit
