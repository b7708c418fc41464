#include "app/subwindow/record_time.h"

#include "common/wave/wave_factory.h"

namespace {

template <typename Wave>
std::optional<TimeRange> RangeOf(const std::unique_ptr<Wave>& wave) {
    if (!wave || wave->GetCount() == 0)
        return std::nullopt;
    return TimeRange{wave->IndexToTime(0), wave->IndexToTime(wave->GetCount() - 1)};
}

}  // namespace

TimeRange RecordTimeRange(const WAVE_DATA& frame, bool logic) {
    for (int channel = 0; !logic && channel < frame.chDataType.size(); ++channel) {
        if (const auto range = RangeOf(CreateWave(frame, channel)))
            return *range;
    }
    return RangeOf(createLaChWave(frame, 0)).value_or(TimeRange());
}
