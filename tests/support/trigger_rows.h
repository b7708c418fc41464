#pragma once

#include <QSet>
#include <QString>

#include "common/trigger/trig_types.h"

/// What the rows of trigger_buses.def give the tests that count or walk the trigger buses, so that a new row needs
/// no number changed by hand.
namespace TriggerRows {

inline constexpr int kCount = int(kProtocolTriggers.size());

/// The first code that no row holds.
inline constexpr qint32 kPastLastCode = kTrigProtocolBit + 1 + kCount;

/// Rows that the unit's feature table lists: all but the trigger on the logic inputs.
inline constexpr int kInFeatureTable = [] {
    int count = 0;
#define TRIG_BUS(bus, code, name, imageWord, engine, sources, ...) count += std::string_view(#sources) != "LogicInputs";
#include "common/trigger/trigger_buses.def"
    return count;
}();

/// The image words of the rows, each once, and that of the standard image.
inline int ImageWords() {
    QSet<QString> words{"Std"};
    for (const ProtocolTrigger& row : kProtocolTriggers) {
        words.insert(row.imageWord);
    }
    return int(words.size());
}

}  // namespace TriggerRows
