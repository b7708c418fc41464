#include "common/clause/buses/svi3_clause_struct.h"

#include "common/clause/buses/clause_codec.h"

namespace {

using Svi3 = SVI3_ClauseStruct;

constexpr int kEdges = 341;    // errors, and which edge of a packet triggers
constexpr int kStartup = 342;  // voltage type, CRC, clock-cycle checks, and the line of the edge trigger
constexpr int kTimeoutTicks = 343;
constexpr int kSlaveCount = 344;
constexpr int kTimeoutIndex = 219;
constexpr int kCarriedFlag = 220;
constexpr int kSimpleChoices = 221;
constexpr int kRecordsOffset = 348;
constexpr int kRecordBytes = 9;
/// The packet type code of each condition. The last two would fall on the bytes of the enable bits, so they use the
/// two free bytes before.
constexpr int kTypeCodeBytes[ClauseObject::kConditionCount] = {224, 225, 226, 227, 228, 229, 222, 223};

constexpr int kStartBit = 5;
constexpr int kEndBit = 4;
constexpr int kSvtEdgeBit = 1;

constexpr qint64 kFastRates[] = {250'000'000, 500'000'000};

constexpr Svi3::PacketField kSvdFields[] = {
    {"lbAddress", QT_TRANSLATE_NOOP("SVI3_Trigger", "Address"), "leAddress", 6},
    {"lbVID", QT_TRANSLATE_NOOP("SVI3_Trigger", "VID"), "leVID", 9},
    {"lbPSI", QT_TRANSLATE_NOOP("SVI3_Trigger", "PSI"), "lePSI", 3},
    {"lbMfg", QT_TRANSLATE_NOOP("SVI3_Trigger", "Mfg."), "leMfg", 1},
    {"lbRegOfs", QT_TRANSLATE_NOOP("SVI3_Trigger", "Reg. Offset"), "leRegOfs", 8},
    {"lbDat", QT_TRANSLATE_NOOP("SVI3_Trigger", "Data"), "leDat", 8},
    {"lbRegType", QT_TRANSLATE_NOOP("SVI3_Trigger", "Reg. Type"), "leRegType", 3},
    {"lbGCmType", QT_TRANSLATE_NOOP("SVI3_Trigger", "Global Cmd"), "leGCmd", 3},
};
enum SvdField { kSvdAddress, kVid, kPsi, kSvdMfg, kSvdRegOffset, kData, kRegType, kGlobalCommand };

constexpr Svi3::PacketField kSvtFields[] = {
    {"lbAddress", QT_TRANSLATE_NOOP("SVI3_Trigger", "Address"), "leAddress", 6},
    {"lbRegIdx", QT_TRANSLATE_NOOP("SVI3_Trigger", "Reg. Idx"), "leTeleRegIdx", 3},
    {"lbTeleDat", QT_TRANSLATE_NOOP("SVI3_Trigger", "Tele. Data"), "leTeleDat", 10},
    {"lbMfg", QT_TRANSLATE_NOOP("SVI3_Trigger", "Mfg."), "leMfg", 1},
    {"lbRegOfs", QT_TRANSLATE_NOOP("SVI3_Trigger", "Reg. Offset"), "leRegOfs", 8},
    {"lbRegDat", QT_TRANSLATE_NOOP("SVI3_Trigger", "Reg. Data"), "leRegDat", 8},
    {"lbAckResp", QT_TRANSLATE_NOOP("SVI3_Trigger", "ACK Resp."), "leAckResp", 2},
};
enum SvtField { kSvtAddress, kRegIndex, kTelemetry, kSvtMfg, kSvtRegOffset, kRegData, kAckResponse };

// The SVD packet has 24 bits, the SVT packet 32.
constexpr Svi3::PacketType kSvdTypes[] = {
    {"---", 0, 0, false, {}, 0},
    {QT_TRANSLATE_NOOP("SVI3_Trigger", "Address Packet"), 0x400000, 0xC00000, true, {{{kSvdAddress, 16, 6}}}, 1},
    {QT_TRANSLATE_NOOP("SVI3_Trigger", "VID Packets"),
     0x800000,
     0x800000,
     false,
     {{{kSvdAddress, 17, 6}, {kVid, 8, 9}}},
     2},
    {QT_TRANSLATE_NOOP("SVI3_Trigger", "CHG PWR STA"), 0x080000, 0xF80000, true, {{{kPsi, 16, 3}}}, 1},
    {QT_TRANSLATE_NOOP("SVI3_Trigger", "Register Write"),
     0x130000,
     0xFB0000,
     false,
     {{{kSvdMfg, 18, 1}, {kSvdRegOffset, 8, 8}, {kData, 0, 8}}},
     3},
    {QT_TRANSLATE_NOOP("SVI3_Trigger", "Register Read"),
     0x1B0000,
     0xFB0000,
     false,
     {{{kSvdMfg, 18, 1}, {kSvdRegOffset, 8, 8}}},
     2},
    {QT_TRANSLATE_NOOP("SVI3_Trigger", "Register Reset"), 0x200000, 0xF80000, true, {{{kRegType, 16, 3}}}, 1},
    {QT_TRANSLATE_NOOP("SVI3_Trigger", "Global Command"), 0x380000, 0xF80000, true, {{{kGlobalCommand, 16, 3}}}, 1},
};

constexpr Svi3::PacketType kSvtTypes[] = {
    {"---", 0, 0, false, {}, 0},
    {QT_TRANSLATE_NOOP("SVI3_Trigger", "Header Packet"), 0xC0000000, 0xC0000000, true, {{{kSvtAddress, 24, 6}}}, 1},
    {QT_TRANSLATE_NOOP("SVI3_Trigger", "Std 10b Telemetry"),
     0xC0800000,
     0xC0E00000,
     false,
     {{{kRegIndex, 18, 3}, {kTelemetry, 8, 10}}},
     2},
    {QT_TRANSLATE_NOOP("SVI3_Trigger", "16-bit Telemetry"),
     0xC0A00000,
     0xC0F80000,
     false,
     {{{kRegIndex, 16, 3}, {kTelemetry, 0, 16}}},
     2},
    {QT_TRANSLATE_NOOP("SVI3_Trigger", "Reg Readback"),
     0xC0BB0000,
     0xC0FB0000,
     false,
     {{{kSvtMfg, 18, 1}, {kSvtRegOffset, 8, 8}, {kRegData, 0, 8}}},
     3},
    {QT_TRANSLATE_NOOP("SVI3_Trigger", "Acknowledge"), 0, 0x0C000000, true, {{{kAckResponse, 24, 2}}}, 1},
};

constexpr Svi3::LineTable kLines[] = {{kSvdFields, kSvdTypes}, {kSvtFields, kSvtTypes}};

constexpr quint32 Ones(int width) {
    return static_cast<quint32>((quint64{1} << width) - 1);
}

}  // namespace

const SVI3_ClauseStruct::FieldAt* SVI3_ClauseStruct::PacketType::Find(int field) const {
    for (const FieldAt& at : Fields()) {
        if (at.field == field) {
            return &at;
        }
    }
    return nullptr;
}

int SVI3_ClauseStruct::LineTable::Width(int type, int field) const {
    const FieldAt* at = types[type].Find(field);
    return at != nullptr ? at->width : fields[field].bits;
}

const SVI3_ClauseStruct::LineTable& SVI3_ClauseStruct::Table(int line) {
    return kLines[line];
}

int SVI3_ClauseStruct::Settings::TimeoutTicks(int timeoutIndex, qint64 sampleRate) {
    // 400, 500 or 600 ns in ticks of 4 ns, or of 5 ns at other rates.
    const int timeNsOver100 = timeoutIndex + 4;
    const bool fast = std::ranges::find(kFastRates, sampleRate) != std::end(kFastRates);
    return timeNsOver100 * 100 / (fast ? 4 : 5);
}

SVI3_ClauseStruct::Condition::Match SVI3_ClauseStruct::Condition::Encode() const {
    const Packet& packet = packets[Line()];
    const PacketType& type = Table(Line()).types[packet.type];
    Match match{type.value, type.mask};
    for (const FieldAt& at : type.Fields()) {
        const ValueMask bits = packet.fields[at.field].Bits(at.width);
        if (bits.mask != 0) {
            match.value |= static_cast<quint32>(bits.value) << at.shift;
            match.mask |= Ones(at.width) << at.shift;
        }
    }
    return match;
}

void SVI3_ClauseStruct::Condition::Decode(Match match, int typeCode) {
    const int codeLine = typeCode % 2;
    const std::span<const PacketType> types = Table(codeLine).types;
    if (typeCode / 2 >= static_cast<int>(types.size())) {
        return;
    }
    Packet& packet = packets[codeLine];
    packet.Clear(typeCode / 2);
    const PacketType& type = types[packet.type];
    for (const FieldAt& at : type.Fields()) {
        const quint32 care = match.mask >> at.shift & Ones(at.width);
        const bool restored = type.wholeFieldOnly ? match.mask == (type.mask | Ones(at.width) << at.shift) : care != 0;
        if (restored) {
            packet.fields[at.field] = TypedPattern::From({match.value >> at.shift & Ones(at.width), care}, at.width);
        }
    }
}

bool SVI3_ClauseStruct::IsRegOffsetValid(bool type1, int offset) {
    constexpr int kReservedUnderType2[] = {0x21, 0x28, 0x2D};
    constexpr int kReserved = 0xFF;
    if (!type1 && std::ranges::find(kReservedUnderType2, offset) != std::end(kReservedUnderType2)) {
        return false;
    }
    return offset != kReserved;
}

int SVI3_ClauseStruct::RegOffsetField(int line) {
    return line == kSvdLine ? static_cast<int>(kSvdRegOffset) : static_cast<int>(kSvtRegOffset);
}

void SVI3_ClauseStruct::TransferBusSettings(BlockCodec& io, Settings& settings) {
    io.Flag(settings.svtCrcError, kEdges, 0);
    io.Flag(settings.svdCrcError, kEdges, 1);
    io.Flag(settings.svtPacketError, kEdges, 2);
    io.Flag(settings.svdPacketError, kEdges, 3);
    bool type1 = !settings.type2;
    io.Flag(type1, kStartup, 0);
    settings.type2 = !type1;
    io.Flag(settings.crcEnabled, kStartup, 2);
    CHK_CLK_CYCLES_SETTING& checks = settings.clockChecks;
    io.Flag(checks.initCheck, kStartup, 3);
    io.Flag(checks.tlmCheck, kStartup, 4);
    io.Flag(checks.ackCheck, kStartup, 5);
    io.Bounded(checks.slaveCount, {kSlaveCount, 0, 6}, 1, kMaxSlaveCount);
    io.Bounded(checks.timeoutIndex, {kTimeoutIndex}, 0, kTimeouts - 1);
    int ticks = settings.timeoutTicks >= 0 ? settings.timeoutTicks
                                           : Settings::TimeoutTicks(checks.timeoutIndex, io.SampleRate());
    io.Field(ticks, {kTimeoutTicks});
    settings.timeoutTicks = io.IsEncoding() ? settings.timeoutTicks : ticks;
    io.Field(settings.carriedFlag, {kCarriedFlag});
    io.Flag(settings.svdStart, kSimpleChoices, 0);
    io.Flag(settings.svdEnd, kSimpleChoices, 1);
    io.Flag(settings.svtStart, kSimpleChoices, 2);
    io.Flag(settings.svtEnd, kSimpleChoices, 3);
}

void SVI3_ClauseStruct::TransferCondition(BlockCodec& io, const Settings& /*settings*/, Condition& condition,
                                          int index) {
    BlockCodec record = io.From(kRecordsOffset + kRecordBytes * index);
    Condition::Match match = io.IsEncoding() ? condition.Encode() : Condition::Match{};
    int typeCode = condition.TypeCode();
    record.Flag(condition.watchesSvt, 0, 0);
    record.Field(match.value, {1, 0, 32});
    record.Field(match.mask, {5, 0, 32});
    io.Field(typeCode, {kTypeCodeBytes[index]});
    if (!io.IsEncoding()) {
        condition.Decode(match, typeCode);
    }
}

void SVI3_ClauseStruct::TransferAfterConditions(BlockCodec& io, Settings& settings) {
    if (!io.IsEncoding()) {
        return;
    }
    // With nothing chosen and condition 0 empty the engine triggers at the start of every SVD packet; an error or
    // check removes that, and a start or end choice picks the edges of its line.
    const CHK_CLK_CYCLES_SETTING& checks = settings.clockChecks;
    const bool anyError = settings.svdPacketError || settings.svtPacketError || settings.svdCrcError ||
                          settings.svtCrcError || checks.initCheck || checks.ackCheck || checks.tlmCheck;
    bool start = io.Get({kRecordsOffset + 5, 0, 32}) == 0 && !anyError;
    bool end = false;
    bool svtEdge = false;
    for (const auto& [chosen, isEnd, onSvt, other] : {std::tuple{settings.svdStart, false, false, false},
                                                      {settings.svdEnd, true, false, settings.svdStart},
                                                      {settings.svtStart, false, true, false},
                                                      {settings.svtEnd, true, true, settings.svtStart}}) {
        if (!chosen) {
            continue;
        }
        svtEdge = onSvt;
        end = end || isEnd;
        // An end alone triggers at the end only; with the start of its line too, at both.
        start = isEnd ? other : true;
    }
    io.Put({kEdges, kStartBit, 1}, start);
    io.Put({kEdges, kEndBit, 1}, end);
    io.Put({kStartup, kSvtEdgeBit, 1}, svtEdge);
}

template struct ClauseCodec<SVI3_ClauseStruct>;
