#pragma once

#include <cstdint>

#include <QList>
#include <QString>

// What the automation library and the program tell each other about validation and power-sequence results.

/// Where one measured value lies in its frame.
struct EVAcqMark {
    int32_t startChannel = 0;
    int32_t endChannel = 0;
    double startSample = 0;
    double endSample = 0;
    double startLevel = 0;  ///< µV
    double endLevel = 0;
    int32_t markKind = 0;
    bool markFlag = true;  ///< there is a value
    bool pass = false;
};

/// Names measured values that the user has excluded from an item's results.
struct DerivedItem {
    static constexpr int32_t kEveryOccurrence = -1;

    bool operator==(const DerivedItem&) const = default;

    int32_t item = 0;  ///< row of the overview
    int64_t acquisition = 0;
    int32_t packet = 0;
    int32_t occurrence = kEveryOccurrence;
};

enum class Extreme { Maximum, Minimum };

/// Which value of an item is meant.
struct ValueLocation {
    bool operator==(const ValueLocation&) const = default;

    int32_t acquisition = -1;  ///< from 1
    int32_t packet = -1;
    int32_t occurrence = -1;  ///< among the packet's values
};

/// Stands in an overview's description between what an item is and why it was not measured.
inline constexpr char kUnmeasuredNoteSeparator[] = " -- ";

/// The figures behind the histogram picture of an item.
struct HistogramInfo {
    QList<int> counts;
    QString upperDeviation;  ///< of the maximum from the upper limit, "12.5%" or "---"
    QString lowerDeviation;  ///< of the minimum from the lower limit
    double maximum = 0;
    double minimum = 0;
};

/// The texts that a histogram picture is labelled with.
struct HistogramTexts {
    QString maximum;
    QString minimum;
    QString upperLimit;
    QString lowerLimit;
};
