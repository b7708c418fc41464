#pragma once

#include <vector>

#include "apicore/base/trig_param_protocol_raw.h"
#include "common/panel/ctrl_panel_param.h"
#include "common/trigger/plain_triggers.h"
#include "common/validation/ev_settings.h"

namespace ev {

/// What a bus asks of the instrument beyond the common capture settings.
struct CapturePlan {
    int64_t workingUv = 0;
    /// For lines that are each on a unit of their own; without it the fastest rate.
    std::optional<int64_t> rateAcrossUnits;
    qint32 triggerType = TrigType::Edge;
    /// The part of the trigger buffer behind the clause section, which triggers on its first condition.
    QByteArray triggerBytes;
    QList<_BUS_DECODE_CFG> decodeEntries;
};

/// Sets the instrument up for a bus, and owns the trigger objects that the panel then points to.
class ScopeSetup {
public:
    /// `channels` has the input of each line. False when the open units lack one of them or the sample rate.
    bool Apply(CtrlPanelParam& panel, const std::vector<int>& channels, const EvCommonSettings& common,
               const CapturePlan& plan);

private:
    void ApplyTrigger(CtrlPanelParam& panel, const std::vector<int>& channels, const CapturePlan& plan);

    TrigParam_Edge m_edgeTrigger;
    TrigParam_Protocol_RAW m_protocolTrigger;
};

}  // namespace ev
