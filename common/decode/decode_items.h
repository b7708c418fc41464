#pragma once

#include <cstdint>

#include <QString>

/// A decoded item, or a group of items at one position, ready to be drawn or listed.
struct LA_DECODE_DATA {
    int64_t time = 0;         ///< samples or picoseconds, as the query that fills it says
    uint32_t textColour = 0;  ///< 0xBBGGRR
    uint32_t backColour = 0;  ///< 0xBBGGRR
    QString text;
    bool idle = false;  ///< a gap between packets
};

/// What drawing needs of an item before it asks for a text. There is one for every item; the items
/// of a group all carry the same.
struct DECODE_PROCESS_DATA {
    uint8_t groupSize : 5 = 0;  ///< 1 to 31
    bool idle : 1 = false;
    uint8_t reserved : 2 = 0;
};
static_assert(sizeof(DECODE_PROCESS_DATA) == 1);

/// One step of the text iterator.
struct DECODE_DATA_LITE {
    uint64_t callerData = 0;  ///< never written by the iterator
    int64_t start = 0;        ///< picoseconds
    int64_t end = 0;          ///< picoseconds
    char text[64] = {};       ///< empty when the item's text does not fit
};
