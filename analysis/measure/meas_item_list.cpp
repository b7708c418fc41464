#include "analysis/measure/meas_item_list.h"

#include <algorithm>

#include "analysis/measure/frame_measurer.h"
#include "analysis/measure/statistics.h"
#include "common/panel/ctrl_panel_param.h"
#include "common/wave/data_type.h"

namespace {

void Restart(_OneMeasureData& item) {
    ClearStatistics(item.statistics);
    item.clippedStatistics = {};
    item.pending = true;
}

void Invalidate(_OneMeasureData& item) {
    item.statistics.valid = false;
    item.clipped = {};
    item.marks.clear();
}

bool LoadStatistics(const std::vector<_OneMeasureData*>& items, const QByteArray& block) {
    const auto saved = DecodeMeasResultBlock(block);
    if (!saved || saved->size() != items.size()) {
        return false;
    }
    for (size_t i = 0; i < items.size(); ++i) {
        MeasureStaticData& statistics = items[i]->statistics = (*saved)[i];
        ResumeStatistics(statistics);
        statistics.unit = MeasUnitOf(items[i]->settings.type);
    }
    return true;
}

}  // namespace

// Items are matched by position and compared, not trusted to be what their state says: a state that arrives twice, or
// never, must not leave the list out of step with the configuration.
bool MeasItemList::Apply(const MEAS_SETTINGS& configuration, const QByteArray& resultBlock) {
    using enum MeasItemState;
    const bool restoring = configuration.itemState.contains(Restored);
    std::vector<_OneMeasureData> items;
    items.reserve(configuration.items.size());
    std::vector<_OneMeasureData*> restored;

    for (int i = 0; i < configuration.items.size(); ++i) {
        const MeasItemState state = configuration.itemState.value(i, Unchanged);
        if (state == Deleted) {
            continue;
        }
        const bool carriesOn = !restoring && state != Added && i < std::ssize(m_items);
        _OneMeasureData& item = items.emplace_back(carriesOn ? std::move(m_items[i]) : _OneMeasureData());
        const _OneMeasureSettings& settings = configuration.items[i];
        if (state == ResetStatistics || !IsOnlyChangeName(item.settings, settings)) {
            Invalidate(item);
            Restart(item);
        }
        item.settings = settings;
        item.statistics.unit = MeasUnitOf(settings.type);
        if (state == Restored) {
            item.pending = false;
            restored.push_back(&item);
        }
    }
    if (restoring) {
        LoadStatistics(restored, resultBlock);
    }
    m_items = std::move(items);
    return restoring;
}

void MeasItemList::DescribeSources(const CtrlPanelParam& panel, int channelCount) {
    for (_OneMeasureData& item : m_items) {
        const int source = item.settings.source1;
        item.sourceExists = source >= 0 && source < std::min(channelCount, kMaxChannels);
        item.sourceInAmperes = item.sourceExists && panel.IsCurrentProbe(source);
    }
}

void MeasItemList::BeginFrame(const CtrlPanelParam& panel, const WAVE_DATA& frame) {
    const Conditions conditions{
        panel.UsesSinX(), std::ranges::any_of(frame.chDataType, [](int code) { return SampleWidthBits(code) > 8; })};
    if (m_conditions && conditions != *m_conditions) {
        ClearAllStaticData();
    }
    m_conditions = conditions;
}

void MeasItemList::AdoptFrame(const WAVE_DATA& frame) {
    m_measuredFrame = {frame.frameNumber, frame.timeStamp};
}

void MeasItemList::StartCal(const CtrlPanelParam& panel, const WAVE_DATA& frame) {
    const bool isRepeat = m_measuredFrame == FrameId{frame.frameNumber, frame.timeStamp};
    FrameMeasurer measurer(panel, frame, m_levelFinder);
    for (_OneMeasureData& item : m_items) {
        MeasureStaticData& statistics = item.statistics;
        statistics.flags |= MeasureStaticData::kAccumulate;
        if (isRepeat && statistics.valid && !item.pending) {
            continue;
        }
        const Measurement measurement = measurer.Measure(item.settings);
        statistics.valid = measurement.IsValid();
        statistics.current = measurement.IsValid() ? measurement.Value() : 0;
        item.clipped = measurement.IsValid() ? measurer.Clipping(item.settings) : ClipSides();
        if (!isRepeat || !statistics.counted) {
            CalStaticValue(statistics, measurement);
            item.clippedStatistics |= item.clipped;
        }
        item.marks = measurement.Marks();
        item.pending = false;
    }
    AdoptFrame(frame);
}

void MeasItemList::InvalidateCurrentValues() {
    std::ranges::for_each(m_items, Invalidate);
}

void MeasItemList::ClearStaticData(int index) {
    if (index >= 0 && index < std::ssize(m_items)) {
        Restart(m_items[index]);
    }
}

void MeasItemList::ClearAllStaticData() {
    std::ranges::for_each(m_items, Restart);
}

QByteArray MeasItemList::SaveResultData() const {
    std::vector<MeasureStaticData> statistics;
    for (const _OneMeasureData& item : m_items) {
        statistics.push_back(item.statistics);
    }
    return EncodeMeasResultBlock(statistics);
}

bool MeasItemList::LoadResultData(const QByteArray& block) {
    std::vector<_OneMeasureData*> items;
    for (_OneMeasureData& item : m_items) {
        items.push_back(&item);
    }
    return LoadStatistics(items, block);
}
