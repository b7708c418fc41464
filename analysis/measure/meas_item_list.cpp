#include "analysis/measure/meas_item_list.h"

#include <algorithm>

#include "analysis/measure/frame_measurer.h"
#include "analysis/measure/statistics.h"
#include "common/panel/ctrl_panel_param.h"
#include "common/wave/data_type.h"

namespace {

void Restart(_OneMeasureData& item) {
    ClearStatistics(item.statistics);
    item.shownStatistics = item.statistics;
    item.shownClipped = item.clipped;
    item.clippedStatistics = item.shownClippedStatistics = {};
    item.countedFrames.clear();
    item.holdsUnshownFrame = false;
    item.pending = true;
}

/// Takes the statistics as they stand to be those of frames that were shown.
void KeepAsShown(_OneMeasureData& item) {
    item.shownStatistics = item.statistics;
    item.shownClipped = item.clipped;
    item.shownClippedStatistics = item.clippedStatistics;
    item.holdsUnshownFrame = false;
}

void RememberCounted(_OneMeasureData& item, const MeasFrameId& frame) {
    if (std::ranges::find(item.countedFrames, frame) != item.countedFrames.end()) {
        return;
    }
    if (item.countedFrames.size() >= MeasItemList::kRememberedFrames) {
        item.countedFrames.erase(item.countedFrames.begin());
    }
    item.countedFrames.push_back(frame);
}

bool WasCounted(const _OneMeasureData& item, const MeasFrameId& frame) {
    return std::ranges::find(item.countedFrames, frame) != item.countedFrames.end();
}

/// Drops the value of a frame that was measured but never shown.
void ForgetUnshown(_OneMeasureData& item) {
    if (item.holdsUnshownFrame) {
        item.statistics = item.shownStatistics;
        item.clippedStatistics = item.shownClippedStatistics;
        item.holdsUnshownFrame = false;
    }
}

void Invalidate(_OneMeasureData& item) {
    item.statistics.valid = item.shownStatistics.valid = false;
    item.clipped = item.shownClipped = {};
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
        items[i]->countedFrames.clear();
        KeepAsShown(*items[i]);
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
    const MeasFrameId id = MeasFrameId::Of(frame);
    m_measuredFrame = id;
    m_unshownFrame.reset();
    // Restored statistics already hold the frame that they were saved with.
    for (_OneMeasureData& item : m_items) {
        if (!item.pending) {
            RememberCounted(item, id);
        }
    }
}

// A frame can be measured again in any order: a pass on the frame that a tab holds may come after one on a frame
// that has not been shown yet. Each item therefore remembers which frames its statistics hold, and holds the current
// frame apart from them until the host has shown it.
void MeasItemList::StartCal(const CtrlPanelParam& panel, const WAVE_DATA& frame) {
    const MeasFrameId id = MeasFrameId::Of(frame);
    const bool isRepeat = m_measuredFrame == id;
    const bool isUnshown = m_unshownFrame == id;
    FrameMeasurer measurer(panel, frame, m_levelFinder);
    bool holdsUnshown = false;
    for (_OneMeasureData& item : m_items) {
        item.statistics.flags |= MeasureStaticData::kAccumulate;
        item.shownStatistics.flags |= MeasureStaticData::kAccumulate;
        if (!isUnshown) {
            ForgetUnshown(item);
        }
        if (isRepeat && item.statistics.valid && !item.pending) {
            holdsUnshown |= item.holdsUnshownFrame;
            continue;
        }
        const Measurement measurement = measurer.Measure(item.settings);
        item.clipped = measurement.IsValid() ? measurer.Clipping(item.settings) : ClipSides();
        // A pending item measured again on the unshown frame replaces that frame's value.
        ForgetUnshown(item);
        MeasureStaticData& statistics = item.statistics;
        if (!WasCounted(item, id)) {
            CalStaticValue(statistics, measurement);
            item.clippedStatistics |= item.clipped;
            item.holdsUnshownFrame = true;
        }
        statistics.counted = true;
        statistics.valid = measurement.IsValid();
        statistics.current = measurement.IsValid() ? measurement.Value() : 0;
        holdsUnshown |= item.holdsUnshownFrame;
        item.marks = measurement.Marks();
        item.pending = false;
    }
    m_measuredFrame = id;
    m_unshownFrame = holdsUnshown ? std::optional(id) : std::nullopt;
}

void MeasItemList::FrameShown(const MeasFrameId& frame) {
    if (m_unshownFrame != frame) {
        return;
    }
    for (_OneMeasureData& item : m_items) {
        if (item.holdsUnshownFrame) {
            KeepAsShown(item);
            RememberCounted(item, frame);
        }
    }
    m_unshownFrame.reset();
}

std::vector<_OneMeasureData> MeasItemList::ShownItems() const {
    std::vector<_OneMeasureData> items = m_items;
    for (_OneMeasureData& item : items) {
        if (item.holdsUnshownFrame) {
            item.statistics = item.shownStatistics;
            item.clipped = item.shownClipped;
            item.clippedStatistics = item.shownClippedStatistics;
            item.marks.clear();
            item.holdsUnshownFrame = false;
        }
    }
    return items;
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
    if (!LoadStatistics(items, block)) {
        return false;
    }
    m_unshownFrame.reset();
    return true;
}
