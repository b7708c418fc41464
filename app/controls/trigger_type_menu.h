#pragma once

#include <optional>

#include "common/device/trig_feature_table.h"

class OsqHwCtrl;
class QMenu;

/// Which protocol triggers the first unit and its logic probe can run.
struct TrigCapability {
    static constexpr qint64 kNoPod = -1;

    QList<TrigFeature> features;
    qint64 analogLevel = -1;
    qint64 podLevel = kNoPod;

    /// Whether the hardware reaches the level that a protocol trigger needs for the source that its code names.
    bool Supports(qint32 code) const;

    bool operator==(const TrigCapability&) const = default;
};

/// Nothing when the unit does not answer.
std::optional<TrigCapability> ReadTrigCapability(OsqHwCtrl& hardware);

/// Replaces the menu's entries by all trigger types; an entry's value is its type code.
void BuildTrigTypeMenu(QMenu* menu, const TrigCapability& capability);
