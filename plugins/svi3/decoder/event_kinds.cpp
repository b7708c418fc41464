#include "plugins/svi3/decoder/event_kinds.h"

#include <array>

#include "plugins/kit/palette.h"

namespace svi3 {
namespace {

using enum Role;
using Field = DisplayField;

constexpr int kNone = 0;
constexpr int kViolet = kit::CColorPicker::kViolet;
constexpr int kGreen = kit::CColorPicker::kGreen;
constexpr int kCyan = kit::CColorPicker::kCyan;
constexpr int kRed = kit::CColorPicker::kRed;
constexpr int kBlack = kit::CColorPicker::kBlack;

constexpr const char* kCommands[] = {nullptr, "CHG PWR STATE(%s)", "REG WR(%s)", "REG RD(%s)", "REG RESET(%s)", nullptr,
                                     nullptr, "GLOBAL CMDS(%s)"};
constexpr const char* kGlobalCommands[] = {
    "INIT(%s)", "TLM REQ(%s)", "ENABLE CRC(%s)",         "DISABLE CRC(%s)",
    nullptr,    nullptr,       "RTN VID/PSI to DEF(%s)", "RTN All REG to DEF(%s)"};
constexpr const char* kAckResponses[] = {nullptr, "COMP ACK(%s)", "NACK:INV CMD(%s)", "NACK:COMM. ERR(%s)"};
constexpr const char* kExpandedTypes[] = {"Exp Tel Type: 16b TLM(%s)", nullptr, nullptr, "Exp Tel Type: REG RDBK(%s)"};
constexpr const char* kPacketTypes[] = {nullptr, nullptr, "Telemetry(%s)", "Header Pkt(%s)"};

// clang-format off
constexpr EventKind kKinds[] = {
    {SVI3_SVD_IDLE,             kSvd, Idle,    0,  kNone,                 "Idle", "Idle"},
    {SVI3_SVC_TIMEOUTERR_SVD,   kSvd, Other,   0,  kNone,                 "", ""},
    {SVI3_SVD_START,            kSvd, Start,   2,  kCyan,                 "Start(SVD)", "S"},
    {SVI3_VIDSEL,               kSvd, Payload, 1,  Field::Select,         "VIDSEL (%s)"},
    {SVI3_ADRSEL,               kSvd, Payload, 1,  Field::Select,         "ADRSEL (%s)"},
    {SVI3_ADDRESS,              kSvd, Payload, 6,  Field::Address,        "Addr: %s"},
    {SVI3_VID,                  kSvd, Payload, 9,  Field::Vid,            "VID (%s): "},
    {SVI3_CMD_TYP,              kSvd, Payload, 3,  Field::CommandType,    "Unknown Cmd(%s)", "%s", kCommands, 0b0110'0001},
    {SVI3_PSI,                  kSvd, Payload, 3,  Field::Psi,            "PSI: %s"},
    {SVI3_MFG,                  kSvd, Payload, 1,  kCyan,                 "Mfg: %s"},
    {SVI3_SVD_RESRV,            kSvd, Payload, 2,  kBlack,                "Reserve: %s"},
    {SVI3_REG_OFS,              kSvd, Payload, 8,  Field::RegisterOffset, "Reg ofs: %s"},
    {SVI3_SVD_DATA,             kSvd, Payload, 8,  Field::Data,           "Data: %s"},
    {SVI3_REG_TYP,              kSvd, Payload, 3,  Field::GlobalCommand,  "REG TYP (%s)"},
    {SVI3_GCMD_TYP,             kSvd, Payload, 3,  Field::GlobalCommand,  "Unknown(%s)", "%s", kGlobalCommands},
    {SVI3_SVD_CRC,              kSvd, Other,   3,  kGreen,                "CRC: %s"},
    {SVI3_SVD_CRC_FAIL,         kSvd, Other,   3,  kRed,                  "CRC Fail %s"},
    {SVI3_SVD_END,              kSvd, End,     2,  kCyan,                 "End (SVD)", "E"},
    {SVI3_SVD_UNKNOWN,          kSvd, End,     0,  kRed,                  "Unknown", "U"},

    {SVI3_SVT_IDLE,             kSvt, Idle,    0,  kNone,                 "Idle", "Idle"},
    {SVI3_MISSING_ACK,          kSvt, Other,   0,  kRed,                  "Missing ACK", "Miss"},
    {SVI3_SVC_TIMEOUTERR_SVT,   kSvt, Other,   0,  kNone,                 "", ""},
    {SVI3_INVALID_ACK_CLKCNT,   kSvt, Other,   0,  kRed,                  "Invalid ACK CLK cycles (%s) != "},
    {SVI3_INVALID_TLM_CLKCNT,   kSvt, Other,   0,  kRed,                  "TLM Wait CLK cycles(%s) != 8"},
    {SVI3_SVT_ACKPKT,           kSvt, Start,   2,  Field::PacketType,     "ACK(0)", "0"},
    {SVI3_ACK_RESP,             kSvt, End,     2,  Field::Ack,            "INC ACK(%s)", "%s", kAckResponses, 0b1101},
    {SVI3_SVT_START,            kSvt, Start,   2,  kViolet,               "Start(SVT)", "S"},
    {SVI3_SVT_ADDR_OFS_PKT_TYP, kSvt, End,     6,  Field::Address,        "Addr Ofs: %s"},
    {SVI3_SVT_PKT_TYPS,         kSvt, Payload, 2,  Field::PacketType,     "UNKNOWN PKT(%s)", "%s", kPacketTypes, 0b0011},
    {SVI3_SVT_ADDRESS,          kSvt, Payload, 6,  Field::Address,        "Addr: %s"},
    {SVI3_SVT_ADDR_ERR,         kSvt, Other,   6,  kRed,                  "Addr Err(%s)"},
    {SVI3_SVT_EXP,              kSvt, Payload, 1,  Field::Expanded,       "Exp: %s"},
    {SVI3_SVT_EXP_TEL_TYP,      kSvt, Payload, 2,  Field::Expanded,       "Exp Tel Type: RESERVE", "%s", kExpandedTypes},
    {SVI3_SVT_EXP_TEL_TYP_EXCP, kSvt, Other,   19, kRed,                  "Unknown Data: %s"},
    {SVI3_SVT_REG_IDX,          kSvt, Payload, 3,  Field::TelemetryIndex, "Reg Idx: %s"},
    {SVI3_SVT_TEL_DATA10BIT,    kSvt, Payload, 10, Field::Data,           "TLM Data: %s"},
    {SVI3_SVT_TEL_DATA16BIT,    kSvt, Payload, 16, Field::Data,           "TLM Data: %s"},
    {SVI3_SVT_MFG,              kSvt, Payload, 1,  kCyan,                 "Mfg: %s"},
    {SVI3_SVT_RESRV,            kSvt, Payload, 2,  kBlack,                "Reserve: %s"},
    {SVI3_SVT_REG_OFS,          kSvt, Payload, 8,  Field::RegisterOffset, "Reg Ofs: %s"},
    {SVI3_SVT_REG_DATA,         kSvt, Payload, 8,  Field::Data,           "Reg Data: %s"},
    {SVI3_SVT_CRC,              kSvt, End,     3,  kGreen,                "CRC: %s"},
    {SVI3_SVT_CRC_FAIL,         kSvt, End,     3,  kRed,                  "CRC Fail %s"},
    {SVI3_SVT_UNKNOWN,          kSvt, End,     0,  kRed,                  "Unknown", "U"},
};
// clang-format on

/// For every kind its row in the table plus one; 0 where there is none.
constexpr auto kRowOfKind = [] {
    std::array<uint8_t, 1 << (32 - kValueBits)> rows{};
    for (size_t row = 0; row < std::size(kKinds); ++row)
        rows[kKinds[row].kind >> kValueBits] = uint8_t(row + 1);
    return rows;
}();

}  // namespace

const EventKind* FindKind(uint32_t code) {
    const uint8_t row = kRowOfKind[code >> kValueBits];
    return row > 0 ? &kKinds[row - 1] : nullptr;
}

}  // namespace svi3
