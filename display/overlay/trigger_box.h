#pragma once

#include <optional>

#include "common/trigger/plain_triggers.h"
#include "display/overlay/acq_state.h"
#include "display/overlay/canvas.h"

/// The first line of the trigger box.
struct TriggerSummary {
    QColor color;
    std::optional<TrigSlope> edge;  ///< drawn as a symbol in place of `name`
    QString name;
    QString source;  ///< the level, or where the trigger comes from; may be empty
    QColor sourceColor;
};

/// `validationProtocol` is the id of the bus under test, which counts in validation mode.
TriggerSummary SummariseTrigger(const PAINT_SETTING& setting, const TrigParam& trigger, int validationProtocol);

/// Draws nothing when the settings have no trigger object.
void DrawTrigInfo(const Canvas& canvas, AcqState state, const RateText& rate, int validationProtocol);
