#pragma once

#include <span>

/// What a timing check's value and limits are given in.
enum class PsUnit { Picoseconds, Microvolts, Count, MillivoltsPerMicrosecond };

/// A kind of timing check. Its position in `PsMeasurementTypes` is the type number that definitions store.
struct PsMeasurementType {
    const char* keyword;  ///< in definition files
    const char* text;     ///< in reports; translated in the context "QAbstractTableModel"
    PsUnit unit;
    bool usesChannelB;
};

/// A check's measurement id is its type number plus this.
constexpr int kFirstPsMeasurementId = 256;

std::span<const PsMeasurementType> PsMeasurementTypes();

/// Null for an id that is no timing check's.
const PsMeasurementType* FindPsMeasurementType(int measurementId);
