#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "analysis/measure/levels.h"
#include "common/analysis/meas_result_block.h"
#include "common/analysis/meas_settings.h"
#include "common/analysis/wfm_ref_point.h"
#include "common/frame/wave_data.h"

class CtrlPanelParam;

/// Which acquired frame a value comes from.
struct MeasFrameId {
    int64_t number = 0;
    int64_t timeStamp = 0;  ///< tells apart frames of different runs, such as a loaded one
    bool operator==(const MeasFrameId&) const = default;
    static MeasFrameId Of(const WAVE_DATA& frame) { return {frame.frameNumber, frame.timeStamp}; }
};

/// One measurement with its results.
struct _OneMeasureData {
    _OneMeasureSettings settings;
    /// As the table shows them: the frames that were shown, and the current frame until another replaces it unshown.
    MeasureStaticData statistics;
    /// Of the frames that were shown alone.
    MeasureStaticData shownStatistics;
    ClipSides clipped;                 ///< of the current value
    ClipSides shownClipped;            ///< of the current value of the last frame that was shown
    ClipSides clippedStatistics;       ///< of any frame in `statistics`
    ClipSides shownClippedStatistics;  ///< of any frame in `shownStatistics`
    /// The latest frames in `shownStatistics`, oldest first. A frame is measured again only while a tab shows it, and a
    /// tab that is selected again brings its own statistics along, so the recent ones are all that can come back.
    std::vector<MeasFrameId> countedFrames;
    bool holdsUnshownFrame = false;  ///< `statistics` holds the current frame, which has not been shown yet
    QList<WfmRefPoint> marks;
    bool pending = true;  ///< to be measured even on the frame that was measured last
    bool sourceExists = false;
    bool sourceInAmperes = false;
};

/// The configured measurements and their statistics, which count each frame that was shown once, whatever the order
/// in which passes measure frames again.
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
    /// Measures the items that have no result on this frame yet. The frame's values join the statistics for as long as
    /// the frame is current, and stay there once FrameShown names it.
    void StartCal(const CtrlPanelParam& panel, const WAVE_DATA& frame);
    /// The host has shown the results of this frame. A frame that is replaced before it is shown leaves no value in
    /// the statistics.
    void FrameShown(const MeasFrameId& frame);
    /// The items as the last frame that was shown left them: what a client that reads the results remotely is given,
    /// so that it reads no value of a frame that a newer one may still replace unshown.
    std::vector<_OneMeasureData> ShownItems() const;

    void InvalidateCurrentValues();
    void ClearStaticData(int index);
    void ClearAllStaticData();
    void Clear() { m_items.clear(); }

    QByteArray SaveResultData() const;
    /// False, with nothing changed, unless the block holds as many items as the list.
    bool LoadResultData(const QByteArray& block);

    /// How many frames an item remembers having counted.
    static constexpr size_t kRememberedFrames = 256;

private:
    struct Conditions {
        bool sinX;
        bool wideCodes;
        bool operator==(const Conditions&) const = default;
    };

    std::vector<_OneMeasureData> m_items;
    std::optional<MeasFrameId> m_measuredFrame;
    std::optional<MeasFrameId> m_unshownFrame;
    std::optional<Conditions> m_conditions;
    LevelFinder m_levelFinder;
};
