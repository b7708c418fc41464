#include "common/clause/buses/mdio_clause_struct.h"

#include <bit>

#include <QCoreApplication>

#include "common/clause/buses/clause_codec.h"

namespace {

constexpr int kRecordsOffset = 339;
constexpr int kRecordBytes = 9;
constexpr int kOperations = 4;

}  // namespace

QStringList MDIO_ClauseStruct::Operations(int startCode) {
    const auto text = [](const char* english) { return QCoreApplication::translate("MDIO_Trigger", english); };
    switch (startCode) {
    case kClause45:
        return {text(QT_TRANSLATE_NOOP("MDIO_Trigger", "Any")), text(QT_TRANSLATE_NOOP("MDIO_Trigger", "00 (Address)")),
                text(QT_TRANSLATE_NOOP("MDIO_Trigger", "01 (Write)")),
                text(QT_TRANSLATE_NOOP("MDIO_Trigger", "10 (Post Read Inc Addr)")),
                text(QT_TRANSLATE_NOOP("MDIO_Trigger", "11 (Read)"))};
    case kClause22:
        return {text(QT_TRANSLATE_NOOP("MDIO_Trigger", "Any")), "00",
                text(QT_TRANSLATE_NOOP("MDIO_Trigger", "01 (Write)")),
                text(QT_TRANSLATE_NOOP("MDIO_Trigger", "10 (Read)")), "11"};
    default: return {text(QT_TRANSLATE_NOOP("MDIO_Trigger", "Any")), "00", "01", "10", "11"};
    }
}

void MDIO_ClauseStruct::TransferBusSettings(BlockCodec& io, Settings& settings) {
    io.Flag(settings.turnaroundError, 336, 0);
    io.Field(settings.fallingEdge, {336, 3, 1});
    io.Flag(settings.stopOfFrame, 336, 5);
    io.Flag(settings.startOfFrame, 336, 6);
    int preamble = settings.preambleBits - 1;
    io.Bounded(preamble, {337, 0, 7}, 0, kLongestPreamble - 1);
    settings.preambleBits = preamble + 1;
}

void MDIO_ClauseStruct::TransferCondition(BlockCodec& io, const Settings&, Condition& condition, int index) {
    BlockCodec record = io.From(kRecordsOffset + kRecordBytes * index);
    quint64 operations = condition.operation > 0 ? quint64{1} << (condition.operation - 1) : 0;
    record.Field(operations, {0, 0, kOperations});
    bool stCompared = condition.startCode != kAnyStart;
    bool stClause22 = condition.startCode == kClause22;
    record.Flag(stClause22, 0, 4);
    record.Flag(stCompared, 0, 5);
    if (!record.IsEncoding()) {
        condition.startCode = !stCompared ? kAnyStart : stClause22 ? kClause22 : kClause45;
        condition.operation = operations == 0 ? 0 : std::bit_width(operations);
    }
    TransferAddress(io, record, condition.phy, 120 + index, 1, kAddressBits);
    TransferAddress(io, record, condition.reg, 112 + index, 3, kAddressBits);
    TransferPattern(record, condition.data, BigEndian(5, 2), BigEndian(7, 2));
}

template struct ClauseCodec<MDIO_ClauseStruct>;
