#include "common/clause/buses/mii_clause_struct.h"

#include "common/clause/buses/clause_codec.h"

namespace {

using Mii = MII_ClauseStruct;

constexpr int kRecordsOffset = 495;
constexpr int kRecordBytes = 48;

constexpr Mii::TypeRow kTypes[] = {
    {4, true, true, true, false, false},     // MII
    {2, false, false, false, false, false},  // RMII
    {4, false, true, false, true, true},     // RGMII
    {8, true, true, true, true, false},      // eight lines a side, which the list never offers
};

}  // namespace

const MII_ClauseStruct::TypeRow& MII_ClauseStruct::Row(int type) {
    return kTypes[std::clamp(type, 0, static_cast<int>(std::size(kTypes)) - 1)];
}

void MII_ClauseStruct::Settings::TakeType() {
    fallingEdge = 0;
    startOfFrame = endOfFrame = formatError = frameError = crcError = false;
    errorLine = collision = carrierExtendError = carrierExtend = falseIndication = false;
}

void MII_ClauseStruct::TransferBusSettings(BlockCodec& io, Settings& settings) {
    io.Flag(settings.falseIndication, 488, 2);
    io.Flag(settings.carrierExtend, 488, 3);
    io.Flag(settings.carrierExtendError, 488, 4);
    io.Flag(settings.endOfFrame, 488, 5);
    io.Flag(settings.startOfFrame, 488, 6);
    io.Flag(settings.collision, 489, 0);
    io.Flag(settings.errorLine, 489, 1);
    io.Flag(settings.crcError, 489, 2);
    io.Flag(settings.frameError, 489, 3);
    io.Flag(settings.formatError, 489, 4);
    io.Field(settings.fallingEdge, {490, 0, 1});
    // A flag a type, MII's the highest; the first one set wins.
    constexpr int kTypeBits[] = {4, 3, 1, 2};
    if (io.IsEncoding()) {
        io.Put({490, kTypeBits[std::clamp(settings.type, 0, 3)], 1}, 1);
        return;
    }
    for (int type = kMii; type <= kEightLines; ++type) {
        if (io.Get({490, kTypeBits[type], 1}) != 0) {
            settings.type = type;
            break;
        }
    }
}

void MII_ClauseStruct::TransferCondition(BlockCodec& io, const Settings&, Condition& condition, int index) {
    BlockCodec record = io.From(kRecordsOffset + kRecordBytes * index);
    record.Flag(condition.rx, 0, 0);
    TransferEthernetFrame(record, condition.frame);
}

template struct ClauseCodec<MII_ClauseStruct>;
