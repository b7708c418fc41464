#pragma once

#include <QStringList>

#include "common/clause/clause_program.h"
#include "common/clause/trig_buffer.h"
#include "common/clause/typed_pattern.h"

/// USB Power Delivery messages on one CC line, in BMC at a few hundred kbit/s.
struct USBPD_ClauseStruct {
    static constexpr TrigBufferLayout kLayout{329, 1, 333, 320};
    static constexpr int kConditionLimit = 8;
    static constexpr int kHeaderBits = 16;
    static constexpr int kDataObjectBits = 32;
    static constexpr int kDataBytes = 4;
    static constexpr int kLastDataObject = 7;
    /// A message carries at most 260 data bytes, so four of them start at 257 at the latest.
    static constexpr int kLastByteOffset = 257;
    static constexpr int kDefaultRateKbps = 300;
    /// Far beyond any CC line, and still a bit rate in 32 bits.
    static constexpr double kFastestRateKbps = 4'000'000;

    /// The ordered sets, by the names that the list shows.
    static QStringList SopNames();

    struct Settings {
        std::array<int, 1> channels{0};
        QString rateKbps = QString::number(kDefaultRateKbps);
        bool startOfFrame = false;
        bool endOfFrame = false;
        bool crc32Error = false;
        bool sopError = false;
        bool eopError = false;
        bool chunkError = false;
        // No control sets these two; they are kept as a stored block has them.
        bool reservedFlag7 = false;
        bool reservedFlag8 = false;
    };

    struct Condition {
        /// The Extended bit of the header, given as 1, shows data bytes in place of a data object.
        bool Extended() const;

        int sop = 0;
        TypedPattern header;
        TypedPattern extendedHeader;
        int dataObject = 0;  ///< which of the message's objects
        TypedPattern objectValue;
        bool fixedPosition = false;
        int byteOffset = 0;
        std::array<TypedPattern, kDataBytes> dataBytes;  ///< the first is the most significant
    };

    static void TransferBusSettings(BlockCodec& io, Settings& settings);
    static void TransferCondition(BlockCodec& io, const Settings& settings, Condition& condition, int index);
    static void TransferAfterConditions(BlockCodec& io, Settings& settings);
};
