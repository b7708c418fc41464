#include "common/clause/buses/xbaset1s_clause_struct.h"

#include "common/clause/buses/clause_codec.h"

namespace {

using T1s = XBaseT1S_ClauseStruct;

constexpr int kRecordsOffset = 344;
constexpr int kRecordBytes = 52;
/// The shared frame fields start 4 bytes into the record.
constexpr int kFrameStart = 4;
constexpr qint64 kPsPerS = 1'000'000'000'000;
constexpr qint64 kBitPs = 100'000;

/// The sample period of the block's rate, in whole ps; 0 when there is no rate.
qint64 PeriodPs(qint64 sampleRate) {
    return sampleRate > 0 ? static_cast<qint64>(static_cast<double>(kPsPerS) / static_cast<double>(sampleRate)) : 0;
}

void TransferPosition(BlockCodec& io, int& ns, int offset, qint64 periodPs, const int (&range)[2]) {
    quint64 periods = periodPs > 0 ? static_cast<quint64>(ns * 1000.0 / static_cast<double>(periodPs)) : 0;
    // Beyond 255 periods (above 3 GS/s) the byte holds its largest count.
    io.Field(periods, {offset});
    if (!io.IsEncoding()) {
        ns = std::clamp(static_cast<int>(static_cast<quint64>(periodPs) * periods / 1000), range[0], range[1]);
    }
}

}  // namespace

void XBaseT1S_ClauseStruct::TransferBusSettings(BlockCodec& io, Settings& settings) {
    io.Flag(settings.t1sPort, 332, 0);
    io.Flag(settings.beacon, 333, 0);
    io.Flag(settings.ssd, 333, 1);
    io.Flag(settings.commitSync, 333, 2);
    io.Flag(settings.endOfFrame, 333, 3);
    io.Flag(settings.startOfFrame, 333, 4);
    io.Flag(settings.esdErr, 334, 0);
    io.Flag(settings.esdJab, 334, 1);
    io.Flag(settings.esdBrs, 334, 2);
    io.Flag(settings.esdHb, 334, 3);
    io.Flag(settings.esdOk, 334, 4);
    io.Flag(settings.fcsError, 335, 0);
    io.Flag(settings.frameError, 335, 1);
    io.Flag(settings.symbolError, 335, 2);
    io.Flag(settings.preambleError, 335, 3);
    io.Bounded(settings.mostPreambles, {336, 4, 4}, 1, kMostPreambles);
    io.Bounded(settings.fewestPreambles, {336, 0, 4}, 1, settings.mostPreambles);

    // The rate that the runner set, not its copy, which a fresh block lacks.
    const qint64 periodPs = PeriodPs(io.SampleRate());
    TransferPosition(io, settings.firstPositionNs, 337, periodPs, kFirstPositionRange);
    TransferPosition(io, settings.secondPositionNs, 338, periodPs, kSecondPositionRange);
    if (io.IsEncoding()) {
        io.PutSaturated({339}, periodPs > 0 ? static_cast<quint64>(kBitPs / periodPs) : 0);
        io.PutSaturated({340}, io.Get({338}) + 1);
    }
}

void XBaseT1S_ClauseStruct::TransferCondition(BlockCodec& io, const Settings&, Condition& condition, int index) {
    io.Bounded(condition.dataType, {129 + index}, kRawData, kIpv4);
    BlockCodec record = io.From(kRecordsOffset + kRecordBytes * index + kFrameStart);
    EthernetFrame& frame = condition.frame;
    if (!io.IsEncoding()) {
        TransferEthernetFrame(record, frame);
        for (int byte = 0; byte < EthernetFrame::kDataBytes; ++byte) {
            const ValueMask bits = frame.data[byte].Bits(8);
            condition.ipv4[byte] = bits.mask == 0xFF ? TypedPattern{QString::number(bits.value)} : frame.data[byte];
        }
        return;
    }
    if (condition.dataType == kIpv4) {
        EthernetFrame addressed = frame;
        addressed.offsetInForce = true;
        addressed.offset = kIpv4AddressOffset;
        addressed.data = condition.ipv4;
        TransferEthernetFrame(record, addressed);
    } else {
        TransferEthernetFrame(record, frame);
    }
}

template struct ClauseCodec<XBaseT1S_ClauseStruct>;
