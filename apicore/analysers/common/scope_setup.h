#pragma once

#include <optional>
#include <span>
#include <vector>

#include "apicore/base/trig_param_protocol_raw.h"
#include "common/panel/ctrl_panel_param.h"
#include "common/trigger/plain_triggers.h"
#include "common/validation/ev_settings.h"

namespace ev {

/// Where the lines go on the screen: by the common settings, or where a bus that places them itself puts them.
struct VerticalPlacement {
    int64_t spanUv;       ///< what has to fit, such as the working voltage or the swing between the bus's levels
    int32_t minDivs = 3;  ///< the span covers more than this many divisions
    int32_t maxDivs = 7;  ///< and fewer than this many
    double positionDivs = 0;
    /// The divisions above the position that the span must fit in, where the lines rise from their position, as they
    /// do but on a bus that places them itself: a swing that runs past the top of the screen is clipped.
    std::optional<double> roomAboveDivs;
};

/// What a bus asks of the instrument beyond the common capture settings.
struct CapturePlan {
    int64_t workingUv = 0;
    /// For lines that are each on a unit of their own; without it the fastest rate.
    std::optional<int64_t> rateAcrossUnits;
    /// A rate that the units lack gives way to the fastest that they have below it, instead of failing the set-up.
    bool takesSlowerRate = false;
    qint32 triggerType = TrigType::Edge;
    /// The part of the trigger buffer behind the clause section, which triggers on its first condition.
    QByteArray triggerBytes;
    /// Without it `triggerBytes` follow the header directly.
    bool clauseSection = true;
    /// The bus trigger is set up whenever the lines are on open inputs, even when they are not all on the first unit.
    bool busTriggerOnAnyUnit = false;
    QList<_BUS_DECODE_CFG> decodeEntries;
    /// The entry whose items the engine reads; the last one without it.
    std::optional<int> engineEntry;
    /// An entry whose items the engine reads beside them.
    std::optional<int> companionEntry;
    /// Without it, by the common settings and the working voltage.
    std::optional<VerticalPlacement> vertical;
    /// A bus that the instrument cannot follow triggers on an edge of its first line at this level.
    std::optional<int64_t> edgeTriggerUv;
    /// The clocks that the items need to be measured at all, captured however few the settings ask for.
    int32_t fewestClocks = 0;
    /// The memory that judging a capture takes for each point of its record, its samples included, at any length: the
    /// program's peak over a run's first three acquisitions, as measured on records of the bus's busy traffic.
    int32_t bytesAPoint = 0;
    /// The memory that judging takes whatever the record's length: what the program holds before it judges, the lists
    /// that the store keeps at hand and what the pool's threads keep of their heaps.
    int64_t bytesBeside = int64_t{384} << 20;
    /// A frame of fewer values than the bus walks in chunks is held whole while it is judged, in several copies at
    /// once, which takes this much more a point of its record on the bus's busiest traffic...
    int32_t bytesAPointHeldWhole = 0;
    /// ...but never more than the longest frame that is held whole takes: a longer record of busy traffic goes to its
    /// file in chunks, and one of sparser traffic yields no more values than that frame. The program's peak does not
    /// grow evenly with long records either (its heaps grow in steps, and then hold), so this part, which stops
    /// growing, also carries what such a step takes beyond `bytesAPoint`.
    int64_t mostBytesHeldWhole = 0;
};

/// Whether the record that `panel` is set up for holds `clocks` clocks of `clockPeriodPs`.
bool HoldsClocks(const CtrlPanelParam& panel, int64_t clockPeriodPs, int32_t clocks);

/// The attenuation of a line's probe: the x10 probe, or a cable straight into the input.
double ProbeRatioOf(const EvPatternEntry& line);

/// Gives the line's input the ratio of the line's probe and then the finest scale on which the span, as it arrives at
/// the input, covers the wanted number of divisions and fits in the room above the position; every bus sets its lines
/// up through this. False, with a scale of its own, when no scale of the table gives both.
bool ApplyLineScale(CtrlPanelParam& panel, int channel, const EvPatternEntry& line, const VerticalPlacement& placement);

/// Where the set-ups of buses differ beyond their plans.
struct ScopeTraits {
    /// At least this many clocks of at least this period are captured.
    struct CaptureFloor {
        int32_t clocks;
        int64_t clockPeriodPs;
    };

    std::optional<CaptureFloor> floor;
    /// Percent of the capture time, in place of the settings'.
    std::optional<int> triggerPosition;
    /// An input that the packet trigger takes as its source behind the lines.
    std::optional<int> extraTriggerSource;
};

/// Sets the instrument up for a bus, and owns the trigger objects that the panel then points to.
class ScopeSetup {
public:
    /// `channels` has the input of each line and `lines` the line items in the same order. False when the open units
    /// lack one of the inputs or the sample rate, or when a line's swing has no scale at which it fits on the screen
    /// above the lines' position, which `LinesFit` then tells.
    bool Apply(CtrlPanelParam& panel, const std::vector<int>& channels, std::span<const EvPatternEntry> lines,
               const EvCommonSettings& common, const CapturePlan& plan, const ScopeTraits& traits = {});
    /// Of the last `Apply`: false when it failed for a line that does not fit on the screen.
    bool LinesFit() const { return m_linesFit; }

private:
    void ApplyTrigger(CtrlPanelParam& panel, const std::vector<int>& channels, const CapturePlan& plan,
                      const ScopeTraits& traits);

    TrigParam_Edge m_edgeTrigger;
    TrigParam_Protocol_RAW m_protocolTrigger;
    bool m_linesFit = true;
};

}  // namespace ev
