#include "common/powerseq/ps_measurement_types.h"

#include <iterator>

#include <QtGlobal>

namespace {

using enum PsUnit;

constexpr PsMeasurementType kTypes[] = {
    {"CHA_RISE_TO_CHB_RISE", QT_TRANSLATE_NOOP("QAbstractTableModel", "CH A Rise to CH B Rise"), Picoseconds, true},
    {"CHA_RISE_TO_CHB_FALL", QT_TRANSLATE_NOOP("QAbstractTableModel", "CH A Rise to CH B Fall"), Picoseconds, true},
    {"CHA_FALL_TO_CHB_RISE", QT_TRANSLATE_NOOP("QAbstractTableModel", "CH A Fall to CH B Rise"), Picoseconds, true},
    {"CHA_FALL_TO_CHB_FALL", QT_TRANSLATE_NOOP("QAbstractTableModel", "CH A Fall to CH B Fall"), Picoseconds, true},
    {"CHA_HIGH_TIME", QT_TRANSLATE_NOOP("QAbstractTableModel", "CH A High Time"), Picoseconds, false},
    {"CHA_LOW_TIME", QT_TRANSLATE_NOOP("QAbstractTableModel", "CH A Low Time"), Picoseconds, false},
    {"CHA_HIGH_PULSE_COUNT", QT_TRANSLATE_NOOP("QAbstractTableModel", "CH A High Pulse Count"), Count, false},
    {"CHA_LOW_PULSE_COUNT", QT_TRANSLATE_NOOP("QAbstractTableModel", "CH A Low Pulse Count"), Count, false},
    {"CHA_RISE_EDGE_COUNT", QT_TRANSLATE_NOOP("QAbstractTableModel", "CH A Rise Edge Count"), Count, false},
    {"CHA_FALL_EDGE_COUNT", QT_TRANSLATE_NOOP("QAbstractTableModel", "CH A Fall Edge Count"), Count, false},
    {"CHA_EDGE_COUNT", QT_TRANSLATE_NOOP("QAbstractTableModel", "CH A Edge Count"), Count, false},
    {"CHA_SLEW_RATE", QT_TRANSLATE_NOOP("QAbstractTableModel", "CH A Slew Rate"), MillivoltsPerMicrosecond, false},
    {"CHA_V_MAX", QT_TRANSLATE_NOOP("QAbstractTableModel", "CH A V Max"), Microvolts, false},
    {"CHA_V_MIN", QT_TRANSLATE_NOOP("QAbstractTableModel", "CH A V Min"), Microvolts, false},
    {"CHA_V_PP", QT_TRANSLATE_NOOP("QAbstractTableModel", "CH A V PP"), Microvolts, false},
    {"CHA_V_HIGH", QT_TRANSLATE_NOOP("QAbstractTableModel", "CH A V High"), Microvolts, false},
    {"CHA_V_LOW", QT_TRANSLATE_NOOP("QAbstractTableModel", "CH A V Low"), Microvolts, false},
    {"CHA_V_AMPLITUDE", QT_TRANSLATE_NOOP("QAbstractTableModel", "CH A V Amplitude"), Microvolts, false},
    {"CHA_V_MEAN", QT_TRANSLATE_NOOP("QAbstractTableModel", "CH A V Mean"), Microvolts, false},
    {"CHA_RISE_TIME", QT_TRANSLATE_NOOP("QAbstractTableModel", "CH A Rise Time"), Picoseconds, false},
    {"CHA_FALL_TIME", QT_TRANSLATE_NOOP("QAbstractTableModel", "CH A Fall Time"), Picoseconds, false},
    {"CHA_RISE_TO_NEXT_CHB_RISE", QT_TRANSLATE_NOOP("QAbstractTableModel", "CH A Rise to Next CH B Rise"), Picoseconds,
     true},
    {"CHA_RISE_TO_NEXT_CHB_FALL", QT_TRANSLATE_NOOP("QAbstractTableModel", "CH A Rise to Next CH B Fall"), Picoseconds,
     true},
    {"CHA_FALL_TO_NEXT_CHB_RISE", QT_TRANSLATE_NOOP("QAbstractTableModel", "CH A Fall to Next CH B Rise"), Picoseconds,
     true},
    {"CHA_FALL_TO_NEXT_CHB_FALL", QT_TRANSLATE_NOOP("QAbstractTableModel", "CH A Fall to Next CH B Fall"), Picoseconds,
     true},
    {"CHA_RISE_TO_PREV_CHB_RISE", QT_TRANSLATE_NOOP("QAbstractTableModel", "CH A Rise to Prev CH B Rise"), Picoseconds,
     true},
    {"CHA_RISE_TO_PREV_CHB_FALL", QT_TRANSLATE_NOOP("QAbstractTableModel", "CH A Rise to Prev CH B Fall"), Picoseconds,
     true},
    {"CHA_FALL_TO_PREV_CHB_RISE", QT_TRANSLATE_NOOP("QAbstractTableModel", "CH A Fall to Prev CH B Rise"), Picoseconds,
     true},
    {"CHA_FALL_TO_PREV_CHB_FALL", QT_TRANSLATE_NOOP("QAbstractTableModel", "CH A Fall to Prev CH B Fall"), Picoseconds,
     true},
    {"CHA_RISE_TO_FAREST_CHB_RISE", QT_TRANSLATE_NOOP("QAbstractTableModel", "CH A Rise to Farest CH B Rise"),
     Picoseconds, true},
    {"CHA_RISE_TO_FAREST_CHB_FALL", QT_TRANSLATE_NOOP("QAbstractTableModel", "CH A Rise to Farest CH B Fall"),
     Picoseconds, true},
    {"CHA_FALL_TO_FAREST_CHB_RISE", QT_TRANSLATE_NOOP("QAbstractTableModel", "CH A Fall to Farest CH B Rise"),
     Picoseconds, true},
    {"CHA_FALL_TO_FAREST_CHB_FALL", QT_TRANSLATE_NOOP("QAbstractTableModel", "CH A Fall to Farest CH B Fall"),
     Picoseconds, true},
};

}  // namespace

std::span<const PsMeasurementType> PsMeasurementTypes() {
    return kTypes;
}

const PsMeasurementType* FindPsMeasurementType(int measurementId) {
    const bool known =
        measurementId >= kFirstPsMeasurementId && measurementId - kFirstPsMeasurementId < std::ssize(kTypes);
    return known ? &kTypes[measurementId - kFirstPsMeasurementId] : nullptr;
}
