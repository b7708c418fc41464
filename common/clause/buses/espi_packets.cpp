#include "common/clause/buses/espi_packets.h"

#include <algorithm>
#include <array>

#include <QCoreApplication>

namespace {

using K = EspiFieldKind;
using F = EspiPacketField;
constexpr int kOpen = EspiPacketField::kOpenData;

constexpr F kAnyCommand[] = {{8, "OPCode", K::Fixed}};
constexpr F kCrcOnly[] = {{8, "CRC", K::Fixed}};
constexpr F kVirtualWire[] = {
    {8, "Count", K::Header}, {8, "Index", K::Data}, {8, "Data", K::Data, true}, {8, "CRC", K::Fixed}};
constexpr F kAddress16[] = {{16, "Address", K::Header}, {8, "CRC", K::Fixed}};
constexpr F kAddress16Data8[] = {{16, "Address", K::Header}, {8, "Data", K::Data}, {8, "CRC", K::Fixed}};
constexpr F kAddress16Data16[] = {{16, "Address", K::Header}, {16, "Data", K::Data}, {8, "CRC", K::Fixed}};
constexpr F kAddress16Data32[] = {{16, "Address", K::Header}, {32, "Data", K::Data}, {8, "CRC", K::Fixed}};
constexpr F kAddress32[] = {{32, "Address", K::Header}, {8, "CRC", K::Fixed}};
constexpr F kAddress32Data8[] = {{32, "Address", K::Header}, {8, "Data", K::Data}, {8, "CRC", K::Fixed}};
constexpr F kAddress32Data16[] = {{32, "Address", K::Header}, {16, "Data", K::Data}, {8, "CRC", K::Fixed}};
constexpr F kAddress32Data32[] = {{32, "Address", K::Header}, {32, "Data", K::Data}, {8, "CRC", K::Fixed}};
constexpr F kUserCommand[] = {{8, "OPCode", K::UserOpcode}, {88, "Header", K::Header}};

constexpr F kCycleType{8, "Cycle Type", K::CycleType};
constexpr F kTag{4, "Tag", K::Tag};
constexpr F kLength{12, "Length", K::Length};
constexpr F kCrc{8, "CRC", K::Fixed};
constexpr F kOpenData{kOpen, "Data", K::Data};

constexpr F kMemRead32[] = {kCycleType, kTag, kLength, {32, "Address", K::Header}, kCrc};
constexpr F kMemWrite32[] = {kCycleType, kTag, kLength, {32, "Address", K::Header}, kOpenData, kCrc};
constexpr F kMemRead64[] = {kCycleType, kTag, kLength, {64, "Address", K::Header}, kCrc};
constexpr F kMemWrite64[] = {kCycleType, kTag, kLength, {64, "Address", K::Header}, kOpenData, kCrc};
constexpr F kMessageHeader[] = {
    kCycleType, kTag, kLength, {8, "Message Code", K::Header}, {32, "Msg S. Byte", K::Header}, kCrc};
constexpr F kMessageData[] = {kCycleType, kTag, kLength, {8, "Message Code", K::Header}, {32, "Msg S. Byte", K::Header},
                              kOpenData,  kCrc};
constexpr F kOobPacket[] = {kCycleType, kTag, kLength, {kOpen, "SMBus Packet", K::Data}, kCrc};
constexpr F kFlashAddress[] = {kCycleType, kTag, kLength, {32, "Address", K::Header}, kCrc};
constexpr F kFlashWrite[] = {kCycleType, kTag, kLength, {32, "Address", K::Header}, kOpenData, kCrc};
constexpr F kCompletionStatus[] = {kCycleType, kTag, kLength, {16, "STATUS", K::Status}, kCrc};
constexpr F kCompletionData[] = {kCycleType, kTag, kLength, kOpenData, {16, "STATUS", K::Status}, kCrc};

constexpr F kAnyResponse[] = {{8, "Response", K::Fixed}};
constexpr F kResponseStatus[] = {{16, "Status", K::Status}, kCrc};
constexpr F kResponseData8[] = {{8, "Data", K::Data}, {16, "Status", K::Status}, kCrc};
constexpr F kResponseData16[] = {{16, "Data", K::Data}, {16, "Status", K::Status}, kCrc};
constexpr F kResponseData32[] = {{32, "Data", K::Data}, {16, "Status", K::Status}, kCrc};
constexpr F kUserResponse[] = {{8, "Response", K::UserResponse}, {16, "Header", K::Header}};

constexpr EspiCycleType kMemoryCycles[] = {
    {0x00, "Mem Read 32", kMemRead32},   {0x01, "Mem Write 32", kMemWrite32}, {0x02, "Mem Read 64", kMemRead64},
    {0x03, "Mem Write 64", kMemWrite64}, {0x10, "Message", kMessageHeader},   {0x11, "Msg with Data", kMessageData},
};
constexpr EspiCycleType kOobCycles[] = {{0x21, "OOB (SMBus)", kOobPacket}};
constexpr EspiCycleType kFlashCycles[] = {
    {0x00, "Flash Read", kFlashAddress},     {0x01, "Flash Write", kFlashWrite},
    {0x02, "Flash Erase", kFlashAddress},    {0x06, "S.Completion", kCompletionStatus},
    {0x09, "S.C+Data(M)", kCompletionData},  {0x0B, "S.C+Data(F)", kCompletionData},
    {0x0C, "U.C (Last)", kCompletionStatus}, {0x0D, "S.C+Data(L)", kCompletionData},
    {0x0E, "U.C (Only)", kCompletionStatus}, {0x0F, "S.C+Data(O)", kCompletionData},
    {0x21, "OOB (SMBus)", kOobPacket},
};

using R = EspiPacketRow;
constexpr int kIn = R::kDataInCommand;
constexpr int kOut = R::kDataInResponse;

constexpr EspiPacketRow kCommands[] = {
    {0x00, 0, QT_TRANSLATE_NOOP("eSPI_Trigger", "Any Command"), kAnyCommand},
    {0x00, 255, "PUT_PC", {}, kMemoryCycles},
    {0x01, 255, "GET_PC", kCrcOnly},
    {0x02, 255, "PUT_NP", {}, kMemoryCycles},
    {0x03, 255, "GET_NP", kCrcOnly},
    {0x04, 255, "PUT_VWIRE", kVirtualWire, {}, kIn},
    {0x05, 255, "GET_VWIRE", kCrcOnly, {}, kOut},
    {0x06, 255, "PUT_OOB", {}, kOobCycles, kIn},
    {0x07, 255, "GET_OOB", kCrcOnly, {}, kOut},
    {0x08, 255, "PUT_FLASH_C", {}, kFlashCycles},
    {0x09, 255, "GET_FLASH_NP", kCrcOnly},
    {0x0A, 255, "PUT_FLASH_NP(SAF)", {}, kFlashCycles},
    {0x0B, 255, "GET_FLASH_C(SAF)", kCrcOnly},
    {0x21, 255, "GET_CONFIGURATION", kAddress16, {}, kOut},
    {0x22, 255, "SET_CONFIGURATION", kAddress16Data32, {}, kIn},
    {0x25, 255, "GET_STATUS", kCrcOnly},
    {0x40, 255, "PUT_IORD_SHORT (1Byte)", kAddress16, {}, kOut},
    {0x41, 255, "PUT_IORD_SHORT (2Byte)", kAddress16, {}, kOut},
    {0x42, 255, "PUT_IORD_SHORT (Rsv)", kAddress16, {}, kOut},
    {0x43, 255, "PUT_IORD_SHORT (4Byte)", kAddress16, {}, kOut},
    {0x44, 255, "PUT_IOWR_SHORT (1Byte)", kAddress16Data8, {}, kIn},
    {0x45, 255, "PUT_IOWR_SHORT (2Byte)", kAddress16Data16, {}, kIn},
    {0x46, 255, "PUT_IOWR_SHORT (Rsv)", kAddress16Data32, {}, kIn},
    {0x47, 255, "PUT_IOWR_SHORT (4Byte)", kAddress16Data32, {}, kIn},
    {0x48, 255, "PUT_MEMRD32_SHORT (1Byte)", kAddress32, {}, kOut},
    {0x49, 255, "PUT_MEMRD32_SHORT (2Byte)", kAddress32, {}, kOut},
    {0x4A, 255, "PUT_MEMRD32_SHORT (Rsv)", kAddress32, {}, kOut},
    {0x4B, 255, "PUT_MEMRD32_SHORT (4Byte)", kAddress32, {}, kOut},
    {0x4C, 255, "PUT_MEMWR32_SHORT (1Byte)", kAddress32Data8, {}, kIn},
    {0x4D, 255, "PUT_MEMWR32_SHORT (2Byte)", kAddress32Data16, {}, kIn},
    {0x4E, 255, "PUT_MEMWR32_SHORT (Rsv)", kAddress32Data32, {}, kIn},
    {0x4F, 255, "PUT_MEMWR32_SHORT (4Byte)", kAddress32Data32, {}, kIn},
    {0xFF, 255, "RESET", {}},
    {0x00, 0, QT_TRANSLATE_NOOP("eSPI_Trigger", "User-Defined"), kUserCommand, {}, R::kUserDefined},
};

constexpr EspiPacketRow kResponses[] = {
    {0x00, 0, QT_TRANSLATE_NOOP("eSPI_Trigger", "Any Response"), kAnyResponse},
    {0x08, 15, "ACCEPT", kResponseStatus},
    {0x08, 15, "ACCEPT With Header", {}, kFlashCycles},
    {0x08, 15, "ACCEPT (x1 Data)", kResponseData8},
    {0x08, 15, "ACCEPT (x2 Data)", kResponseData16},
    {0x08, 15, "ACCEPT (x4 Data)", kResponseData32},
    {0x08, 15, "ACCEPT (VWire)", kVirtualWire},
    {0x01, 15, "DEFER", kResponseStatus},
    {0x02, 15, "NON_FATAL_ERROR", {}},
    {0x03, 15, "FATAL_ERROR", {}},
    {0xFF, 255, "NO_RESPONSE", {}},
    {0x00, 0, QT_TRANSLATE_NOOP("eSPI_Trigger", "User-Defined"), kUserResponse, {}, R::kUserDefined},
};

constexpr int kDataBudgetBits = 64;

EspiGroup GroupOf(EspiFieldKind kind) {
    switch (kind) {
    case K::CycleType:
    case K::Header:
    case K::Tag:
    case K::Length: return EspiGroup::Header;
    case K::Data: return EspiGroup::Data;
    case K::Status: return EspiGroup::Status;
    case K::UserOpcode: return EspiGroup::Opcode;
    case K::UserResponse: return EspiGroup::ResponseCode;
    case K::Fixed: break;
    }
    return EspiGroup::None;
}

}  // namespace

const std::span<const EspiPacketRow> kEspiCommands = kCommands;
const std::span<const EspiPacketRow> kEspiResponses = kResponses;

std::vector<EspiSegment> WalkEspiLayout(EspiLayout layout) {
    std::vector<EspiSegment> segments;
    int position = 0;  // bits from the start of the packet
    int budget = kDataBudgetBits;
    for (size_t index = 0; index < layout.size();) {
        const EspiPacketField& field = layout[index];
        for (int left = field.width == EspiPacketField::kOpenData ? 64 : field.width; left > 0;) {
            const int free = 8 - position % 8;
            const int bits = std::min(left, free);
            segments.push_back({&field, position / 8, free - bits, bits, EspiGroup::None, 0});
            position += bits;
            left -= bits;
        }
        if (field.kind == K::Data) {
            budget -= 8;
        }
        index = field.repeat && budget > 0 ? index - 1 : index + 1;
    }
    // A byte belongs to the group of the segment that completes it.
    std::array<int, 6> counters{};
    for (auto segment = segments.rbegin(); segment != segments.rend(); ++segment) {
        const auto last = std::find_if(segments.rbegin(), segments.rend(),
                                       [&](const EspiSegment& s) { return s.packetByte == segment->packetByte; });
        segment->group = GroupOf(last->field->kind);
    }
    int byte = -1;
    int groupByte = 0;
    for (EspiSegment& segment : segments) {
        if (segment.packetByte != byte) {
            byte = segment.packetByte;
            groupByte = counters[static_cast<int>(segment.group)]++;
        }
        segment.groupByte = groupByte;
    }
    return segments;
}

EspiLayout CurrentEspiLayout(const EspiPacketRow& row, int cycleType) {
    if (!row.cycleTypes.empty()) {
        return row.cycleTypes[std::clamp<size_t>(cycleType, 0, row.cycleTypes.size() - 1)].layout;
    }
    return row.layout;
}

QColor EspiFieldColour(const EspiPacketField& field) {
    static const QColor kPalette[] = {{216, 180, 160}, {255, 174, 201}, {255, 127, 39},  {255, 201, 14}, {181, 230, 29},
                                      {153, 217, 234}, {112, 146, 190}, {200, 191, 231}, {180, 180, 180}};
    return kPalette[(static_cast<int>(field.kind) + (field.repeat ? 1 : 0)) % 8];
}

QString EspiRowText(const EspiPacketRow& row) {
    if ((row.flags & EspiPacketRow::kUserDefined) != 0) {
        return QCoreApplication::translate("eSPI_Trigger", row.name);
    }
    if (row.mask == 0) {
        // Only the rows that match any code, and the user's own, have a name to translate: the others are the
        // packets' names in the standard.
        return QStringLiteral("%1 (XXh)").arg(QCoreApplication::translate("eSPI_Trigger", row.name));
    }
    return QStringLiteral("%1 (%2h)").arg(row.name, QStringLiteral("%1").arg(row.code, 2, 16, QChar('0')).toUpper());
}

QStringList EspiRowTexts(std::span<const EspiPacketRow> rows) {
    QStringList texts;
    for (const EspiPacketRow& row : rows) {
        texts.append(EspiRowText(row));
    }
    return texts;
}

QStringList EspiCycleTypeTexts(const EspiPacketRow& row) {
    QStringList texts;
    for (const EspiCycleType& type : row.cycleTypes) {
        const QString code = QStringLiteral("%1").arg(type.code, 2, 16, QChar('0')).toUpper();
        texts.append((row.flags & EspiPacketRow::kUserDefined) != 0 ? QString(type.name)
                                                                    : QStringLiteral("%1 (%2h)").arg(type.name, code));
    }
    return texts;
}
