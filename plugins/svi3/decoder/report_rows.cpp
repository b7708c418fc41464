#include "plugins/svi3/decoder/report_rows.h"

#include "plugins/kit/palette.h"
#include "plugins/svi3/decoder/event_labels.h"
#include "plugins/svi3/vrtable/vr_table_file.h"

namespace svi3 {
namespace {

constexpr const char* kTitles[] = {"DIR",        "PACKET TYPE",          "ADDR(h)", "CMD/TEL TYPE",
                                   "VID/PSI(h)", "TYPE/INDEX/OFFSET(h)", "DATA",    "ACK",
                                   "CRC",        "Information"};
/// The palette colour of every pair but the last, which is red on white.
constexpr int kPairColours[] = {12, 6, 1, 2, 3, 4, 5, 6, 7, 11, 7, 14};
constexpr uint32_t kRed = 0x0000FF;
constexpr uint32_t kWhite = 0xFFFFFF;

/// The wait errors that are kept for one start, line ends included.
constexpr size_t kMaxWaitErrorCharacters = 255;

constexpr const char* kCommandNames[] = {"UNKNOWN CMD(0)", "CHG PWR STATE(1)", "REG WR(2)",      "REG RD(3)",
                                         "REG RS(4)",      "UNKNOWN CMD(5)",   "UNKNOWN CMD(6)", "GLOBAL CMDS(7)"};
constexpr const char* kGlobalNames[] = {
    "INIT", "TLM REQ", "ENB CRC", "DSB CRC", "RSRV", "RSRV", "RTN VID/PSI to DEF", "RTN All REG to DEF"};
constexpr const char* kPacketNames[] = {"UNKNOWN(0)", "UNKNOWN(1)", "Telemetry(2)", "Header Pkt(3)"};
constexpr const char* kExpandedNames[] = {"16b Telemetry(0)", "Reserved(1)", "Reserved(2)", "REG RDBK(3)"};
constexpr const char* kAckNames[] = {"INC ACK(0)", "COMP ACK(1)", "NACK: INV CMD(2)", "NACK:COMM. ERR(3)"};

/// Codes may come from a host's store, so their values are not trusted to fit their fields.
template <size_t Count>
const char* Name(const char* const (&names)[Count], uint32_t value) {
    return names[value % Count];
}

std::string GlobalCommandName(uint32_t command, Revision revision) {
    const bool withdrawn = revision == Revision::Three20 && (command == kEnableCrc || command == kDisableCrc);
    return (withdrawn ? "RSRV" : Name(kGlobalNames, command)) + ('(' + std::to_string(command) + ')');
}

}  // namespace

ReportRows::ReportRows(const _PLUGINCFG& context, kit::ReportWriter& writer)
    : m_context(context),
      m_writer(writer),
      m_revision(SVI3SettingsView(context).GetRevision()),
      m_vrTable(LoadVRTable(SVI3SettingsView(context)).table) {
    using Palette = kit::CColorPicker;
    for (int pair = 0; pair < kNotePair; ++pair)
        writer.SetColor(pair, Palette::GetTextColor(kPairColours[pair]), Palette::GetBackColor(kPairColours[pair]));
    writer.SetColor(kNotePair, kRed, kWhite);
    for (int column = 0; column < kColumnCount; ++column) {
        writer.SetColumnTitle(column, kTitles[column]);
        writer.SetColumnColor(column, kPlainPair);
    }
    writer.WriteHeader();
    Put(kInformation, "Protocol: SVI3");
    EndRow();
}

void ReportRows::WriteSvdRow(Svi3Event event) {
    const uint32_t code = event.code;
    const uint32_t value = ValueOf(code);
    switch (KindOf(code)) {
    case SVI3_SVD_START: StartReportRow(event.position, kSvd); return PutNote(m_svdNote);
    case SVI3_SVC_TIMEOUTERR_SVD: m_svdNote = TimeoutNote("SVC_INIT", code); return;
    case SVI3_VIDSEL: m_vidSelected = value != 0; return;
    case SVI3_ADRSEL: m_addressSelected = value != 0; return;
    case SVI3_ADDRESS: m_svdAddress = m_lastAddress = value; return Put(kAddress, Hex(code));
    case SVI3_VID: return Put(kVidPsi, Registers(m_svdAddress).DescribeVid(value & kVidMask));
    case SVI3_CMD_TYP: m_commandType = value; return Put(kCommand, Name(kCommandNames, value));
    case SVI3_PSI: return PutLines(kVidPsi, Registers(m_svdAddress).DescribePsi(value));
    case SVI3_REG_TYP: return PutRegisterTypes(code);
    case SVI3_REG_OFS:
        m_svdOffset = value;
        return Put(kOffset, "Ofs:" + Hex(code) + '(' + Registers(m_svdAddress).RegisterFieldNames(value) + ')');
    case SVI3_SVD_DATA:
        PutLines(kData, {"Data: " + Hex(code) + 'h'});
        return PutLines(kData, Registers(m_svdAddress).DescribeRegister(m_svdOffset, value));
    case SVI3_GCMD_TYP: return Put(kCommand, GlobalCommandName(value, m_revision));
    case SVI3_SVD_CRC: return PutCrc(code, true);
    case SVI3_SVD_CRC_FAIL: return PutCrc(code, false);
    case SVI3_SVD_UNKNOWN: return PutError("Unknown Pkt");
    case SVI3_SVD_END:
        Put(kPacket, m_vidSelected ? "VID" : m_addressSelected ? "ADDR PKT" : Name(kCommandNames, m_commandType));
        return EndRow();
    default: return;
    }
}

void ReportRows::WriteSvtRow(Svi3Event event) {
    switch (KindOf(event.code)) {
    case SVI3_SVC_TIMEOUTERR_SVT: m_svtNote = TimeoutNote("SVT_INIT", event.code); return;
    case SVI3_SVT_START:
        PutWaitErrors();
        EndSvtRow();
        StartReportRow(event.position, kSvt);
        PutNote(m_svtNote);
        m_svtRowWritten = false;
        m_svtAddress = m_lastAddress;
        return;
    case SVI3_SVT_ACKPKT: return StartReportRow(event.position, kSvt);
    case SVI3_SVT_ADDR_ERR: return PutError("Addr Err: " + Hex(event.code) + 'h');
    case SVI3_SVT_UNKNOWN: return PutError("Unknown Pkt");
    default: m_svtRowWritten |= WriteSvtCells(event);
    }
}

/// False for an event that the report does not show.
bool ReportRows::WriteSvtCells(Svi3Event event) {
    const uint32_t code = event.code;
    const uint32_t value = ValueOf(code);
    switch (KindOf(code)) {
    case SVI3_SVT_PKT_TYPS:
        EndSvtRow();
        StartReportRow(event.position, kSvt);
        Put(kPacket, Name(kPacketNames, value));
        if (value == 0)
            m_writer.SetColumnColor(kPacket, kErrorPair);
        break;
    case SVI3_SVT_ADDRESS:
        m_headerAddress = m_svtAddress = m_lastAddress = value;
        Put(kAddress, Hex(code));
        break;
    case SVI3_SVT_EXP_TEL_TYP: Put(kCommand, Name(kExpandedNames, value)); break;
    case SVI3_SVT_REG_IDX:
        m_telemetryIndex = value;
        Put(kOffset, "Idx:" + Hex(code) + '(' + Telemetry().TelemetryFieldNames(value) + ')');
        break;
    case SVI3_SVT_TEL_DATA10BIT:
    case SVI3_SVT_TEL_DATA16BIT:
        PutLines(kData, {"Data: " + Hex(code) + 'h'});
        PutLines(kData, Telemetry().DescribeTelemetry(m_telemetryIndex, value));
        break;
    case SVI3_SVT_REG_OFS:
        m_svtOffset = value;
        Put(kOffset, "Ofs:" + Hex(code));
        break;
    case SVI3_SVT_REG_DATA:
        PutLines(kData, {"Data:" + Hex(code) + 'h'});
        PutLines(kData, Registers(m_svtAddress).DescribeRegister(m_svtOffset, value));
        break;
    case SVI3_ACK_RESP:
        Put(kAck, Name(kAckNames, value), value == kCompleteAck ? kAckPair : kErrorPair);
        EndRow();
        break;
    case SVI3_SVT_CRC:
    case SVI3_SVT_CRC_FAIL:
        PutCrc(code, KindOf(code) == SVI3_SVT_CRC);
        EndRow();
        break;
    case SVI3_SVT_ADDR_OFS_PKT_TYP:
        Put(kPacket, "ADDR OFFSET");
        Put(kData, "OFS(" + Hex(code) + ")-" + std::to_string(value) + " Slave(s)");
        EndRow();
        break;
    case SVI3_SVT_EXP_TEL_TYP_EXCP:
        Put(kInformation, "Unknown Data: ", kErrorPair);
        NextRow();
        Put(kInformation, Hex(code) + " (h)");
        break;
    case SVI3_INVALID_TLM_CLKCNT:
        AddWaitError("TLM wait CLK cycles(" + Hex(code) + ") != " + std::to_string(kTlmWaitCycles));
        break;
    case SVI3_INVALID_ACK_CLKCNT:
        AddWaitError("ACK wait CLK cycles(" + Hex(code) +
                     ") != " + std::to_string(kAckWaitCyclesPerRegulator * setting::kTargetAmount.Get(m_context)));
        break;
    default: return false;
    }
    return true;
}

void ReportRows::EndSvtRow() {
    if (m_svtRowWritten)
        EndRow();
}

void ReportRows::WritePendingNotes() {
    EndRow();
    PutWaitErrors();
    EndRow();
    PutNote(m_svtNote);
}

void ReportRows::StartReportRow(int64_t position, Input line) {
    // A packet that broke off without an end event keeps its own row.
    if (m_rowHasCells)
        EndRow();
    m_writer.BeginRow(position);
    m_writer.SetColumnColor(kDirection, line == kSvd ? kSvdPair : kSvtPair);
    m_writer.SetColumnName(kDirection, line == kSvd ? "SVD" : "SVT");
}

void ReportRows::Put(Column column, std::string_view text) {
    m_writer.SetColumnName(column, text);
    m_rowHasCells = true;
}

void ReportRows::Put(Column column, std::string_view text, Pair pair) {
    m_writer.SetColumnColor(column, pair);
    Put(column, text);
}

void ReportRows::PutLines(Column column, const std::vector<std::string>& lines) {
    for (const std::string& line : lines) {
        Put(column, line);
        NextRow();
    }
}

void ReportRows::PutNote(std::string& note) {
    if (note.empty())
        return;
    m_writer.SetColumnColor(kInformation, kNotePair);
    m_writer.SetColumnName(kInformation, note);
    note.clear();
}

void ReportRows::PutCrc(uint32_t code, bool matches) {
    Put(kCrc, Hex(code), matches ? kCrcPair : kErrorPair);
}

void ReportRows::PutError(std::string_view text) {
    Put(kInformation, text, kErrorPair);
    EndRow();
}

void ReportRows::PutRegisterTypes(uint32_t code) {
    std::vector<std::string> lines;
    if (code & 0b100)
        lines.emplace_back("[2] Manufacturer Specific Registers");
    if (code & 0b010)
        lines.insert(lines.end(), {"[1] SVI3 Specific Registers", "          excluding VID and PSI"});
    if (code & 0b001)
        lines.emplace_back("[0] VID and PSI");
    Put(kOffset, "Type:" + Hex(code));
    if (!lines.empty())
        NextRow();
    PutLines(kOffset, lines);
}

void ReportRows::PutWaitErrors() {
    for (size_t i = 0; i < m_waitErrors.size(); ++i) {
        if (i > 0)
            NextRow();
        Put(kInformation, m_waitErrors[i], kNotePair);
    }
    m_waitErrors.clear();
}

void ReportRows::AddWaitError(std::string line) {
    size_t characters = line.size() + 1;
    for (const std::string& earlier : m_waitErrors)
        characters += earlier.size() + 1;
    if (characters <= kMaxWaitErrorCharacters)
        m_waitErrors.push_back(std::move(line));
}

void ReportRows::NextRow() {
    m_writer.WriteRow();
    m_rowHasCells = false;
}

void ReportRows::EndRow() {
    NextRow();
    ResetRowColours();
}

void ReportRows::ResetRowColours() {
    for (int column = 0; column < kColumnCount; ++column)
        m_writer.SetColumnColor(column, column >= kPacket && column <= kData ? column + 1 : kPlainPair);
}

std::string ReportRows::Hex(uint32_t code) const {
    return FormatFieldValue(m_context, code, kit::ValueMode::Hexadecimal);
}

std::string ReportRows::TimeoutNote(const char* name, uint32_t code) const {
    return std::string("N ") + name + " CLK cycles(" + FormatFieldValue(m_context, code, kit::ValueMode::Decimal) +
           ") != " + std::to_string(kSvcInitCycles);
}

SVI3RegisterMap ReportRows::Registers(uint32_t address) const {
    return {m_revision, m_vrTable.ForAddress(address)};
}

/// Telemetry is always scaled for the regulator of the last header.
SVI3RegisterMap ReportRows::Telemetry() const {
    VRTableEntry regulator = m_vrTable.ForAddress(m_headerAddress);
    regulator.type = m_vrTable.ForAddress(m_svtAddress).type;
    return {m_revision, regulator};
}

}  // namespace svi3
