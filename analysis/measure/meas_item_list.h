#pragma once

#include <optional>
#include <vector>

#include "analysis/measure/levels.h"
#include "common/analysis/meas_result_block.h"
#include "common/analysis/meas_settings.h"
#include "common/analysis/wfm_ref_point.h"

class CtrlPanelParam;

/// One measurement with its results.
struct _OneMeasureData {
    _OneMeasureSettings settings;
    MeasureStaticData statistics;
    ClipSides clipped;            ///< of the current value
    ClipSides clippedStatistics;  ///< of any frame in the statistics
    QList<WfmRefPoint> marks;
    bool pending = true;  ///< to be measured even on the frame that was measured last
    bool sourceExists = false;
    bool sourceInAmperes = false;
};

/// The configured measurements and their statistics, which count each frame once.
class MeasItemList {
public:
    const std::vector<_OneMeasureData>& Items() const { return m_items; }

    /// Makes the list follow a configuration. True when that restored items, whose results come from the result block.
    bool Apply(const MEAS_SETTINGS& configuration, const QByteArray& resultBlock);
    /// Tells the items which channels there are, and which of them measure current.
    void DescribeSources(const CtrlPanelParam& panel, int channelCount);

    /// Restarts the statistics when the frame is not comparable with the one before.
    void BeginFrame(const CtrlPanelParam& panel, const WAVE_DATA& frame);
    /// Takes the results as they stand to be those of the frame.
    void AdoptFrame(const WAVE_DATA& frame);
    /// Measures the items that have no result on this frame yet.
    void StartCal(const CtrlPanelParam& panel, const WAVE_DATA& frame);

    void InvalidateCurrentValues();
    void ClearStaticData(int index);
    void ClearAllStaticData();
    void Clear() { m_items.clear(); }

    QByteArray SaveResultData() const;
    /// False, with nothing changed, unless the block holds as many items as the list.
    bool LoadResultData(const QByteArray& block);

private:
    struct FrameId {
        int64_t number;
        int64_t timeStamp;  ///< tells apart frames of different runs, such as a loaded one
        bool operator==(const FrameId&) const = default;
    };
    struct Conditions {
        bool sinX;
        bool wideCodes;
        bool operator==(const Conditions&) const = default;
    };

    std::vector<_OneMeasureData> m_items;
    std::optional<FrameId> m_measuredFrame;
    std::optional<Conditions> m_conditions;
    LevelFinder m_levelFinder;
};
