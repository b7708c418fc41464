#include "plugins/svi3/svi3_settings.h"

#include <algorithm>

namespace svi3 {

Revision SVI3SettingsView::GetRevision() const {
    return std::min(Revision(Get(setting::kRevision)), Revision::Three20);
}

int SVI3SettingsView::TimeoutChoice() const {
    const bool current = Get(setting::kVersion) == setting::kCurrentVersion;
    return int(Get(current ? setting::kTimeoutChoice : setting::kOldTimeoutChoice));
}

int64_t SVI3SettingsView::TimeoutSamples() const {
    const uint64_t timeoutNs = 400 + 100 * uint64_t(TimeoutChoice());
    return int64_t(double(m_context.sampleRate * timeoutNs) / 1e9);
}

kit::SampleRange SVI3SettingsView::Range() const {
    const auto position = [&](kit::SettingField field, int64_t bufferEnd) {
        const uint32_t choice = Get(field);
        return choice > 0 && choice < kOvPositionEntries ? m_context.positions[choice] : bufferEnd;
    };
    const int64_t from = position(setting::kFrom, 0);
    const int64_t to = position(setting::kTo, std::max<int64_t>(m_context.positions[0] - 1, 0));
    return {std::min(from, to), std::max(from, to)};
}

void WriteDefaultSettings(_PLUGINCFG& context) {
    using namespace setting;
    constexpr uint16_t kUnreadOptions = 0x18;
    constexpr uint32_t kExpandedColour = 13;

    context.optionFlags = kUnreadOptions;
    kEnableCrc.Set(context, 1);
    kDisplaySvd.Set(context, 1);
    kVersion.Set(context, kCurrentVersion);
    kFrom.Set(context, 0);
    kTo.Set(context, 0);
    kTargetAmount.Set(context, 1);
    kCheckTargetAmount.Set(context, 0);
    kRevision.Set(context, uint32_t(Revision::Three20));
    for (int field = 0; field < kDisplayFieldCount; ++field)
        Colour(DisplayField(field)).Set(context, uint32_t(field));
    Colour(DisplayField::Expanded).Set(context, kExpandedColour);
}

}  // namespace svi3
