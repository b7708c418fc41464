#pragma once

#include <span>
#include <vector>

#include <QColor>
#include <QStringList>

/// What a field of an eSPI packet is, and so where its bits are kept in a condition.
enum class EspiFieldKind {
    CycleType,     ///< header byte 0, chosen from a list, never typed
    Header,        ///< address, count, message fields, a user header
    Data,          ///< up to eight bytes on each side
    Fixed,         ///< CRC and the like: shown, never compared
    Status,        ///< byte k is bits 8k to 8k + 7 of the status
    UserOpcode,    ///< the opcode of a user-defined command
    Tag,           ///< a header field of its own colour
    Length,        ///< a header field of its own colour
    UserResponse,  ///< the response code of a user-defined response
};

/// One field of a packet after its opcode or response code, in wire order.
struct EspiPacketField {
    int width;  ///< bits; kOpenData for eight bytes of data
    const char* name;
    EspiFieldKind kind;
    bool repeat = false;  ///< the walk goes back to the field before while data bytes are left

    static constexpr int kOpenData = -1;
};

using EspiLayout = std::span<const EspiPacketField>;

struct EspiCycleType {
    quint8 code;
    const char* name;
    EspiLayout layout;
};

/// A command or a response: its code under its mask, and what follows it.
struct EspiPacketRow {
    enum Flag { kUserDefined = 1, kDataInCommand = 2, kDataInResponse = 4 };

    quint8 code;
    quint8 mask;  ///< 0 any, 15 the low nibble, 255 all
    const char* name;
    EspiLayout layout;
    std::span<const EspiCycleType> cycleTypes;
    int flags = 0;
};

extern const std::span<const EspiPacketRow> kEspiCommands;
extern const std::span<const EspiPacketRow> kEspiResponses;

/// The groups of condition bytes, each numbered from 0 on each side.
enum class EspiGroup { None, Header, Data, Status, Opcode, ResponseCode };

/// A field cut at byte boundaries: one label and one box in the rows of its packet byte.
struct EspiSegment {
    const EspiPacketField* field;
    int packetByte;
    int shift;  ///< of the segment's lowest bit in its byte
    int bits;
    EspiGroup group;
    int groupByte;  ///< which header, data or status byte
};

/// The segments of a layout, in wire order; the most significant bit of a field goes first.
std::vector<EspiSegment> WalkEspiLayout(EspiLayout layout);

/// The layout of a row, or of its chosen cycle type; an index is held within the list.
EspiLayout CurrentEspiLayout(const EspiPacketRow& row, int cycleType);

QColor EspiFieldColour(const EspiPacketField& field);
QString EspiRowText(const EspiPacketRow& row);
QStringList EspiRowTexts(std::span<const EspiPacketRow> rows);
QStringList EspiCycleTypeTexts(const EspiPacketRow& row);
