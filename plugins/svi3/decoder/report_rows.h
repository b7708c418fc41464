#pragma once

#include <string>
#include <vector>

#include "plugins/kit/report_writer.h"
#include "plugins/svi3/decoder/event_kinds.h"
#include "plugins/svi3/registers/register_map.h"

namespace svi3 {

/// Turns events into the cells of the report. A packet fills one row, and every line of a description one more.
class ReportRows {
public:
    /// Writes the header and the title row.
    ReportRows(const _PLUGINCFG& context, kit::ReportWriter& writer);

    void WriteSvdRow(Svi3Event event);
    void WriteSvtRow(Svi3Event event);
    /// Ends the row that an SVT packet has left open.
    void EndSvtRow();
    /// Clock-cycle errors are shown at the next SVT start; this shows those that no start follows.
    void WritePendingNotes();

private:
    enum Column {
        kDirection,
        kPacket,
        kAddress,
        kCommand,
        kVidPsi,
        kOffset,
        kData,
        kAck,
        kCrc,
        kInformation,
        kColumnCount
    };
    /// The report's colour pairs; those from 2 to 7 belong to the columns `kPacket` to `kData`.
    enum Pair { kSvdPair, kSvtPair, kAckPair = 8, kCrcPair, kPlainPair, kErrorPair, kNotePair };

    void StartReportRow(int64_t position, Input line);
    void Put(Column column, std::string_view text);
    void Put(Column column, std::string_view text, Pair pair);
    void PutLines(Column column, const std::vector<std::string>& lines);
    void PutNote(std::string& note);
    void PutCrc(uint32_t code, bool matches);
    void PutError(std::string_view text);
    void PutRegisterTypes(uint32_t code);
    void PutWaitErrors();
    void AddWaitError(std::string line);
    bool WriteSvtCells(Svi3Event event);
    void NextRow();
    void EndRow();
    void ResetRowColours();
    std::string Hex(uint32_t code) const;
    std::string TimeoutNote(const char* name, uint32_t code) const;
    SVI3RegisterMap Registers(uint32_t address) const;
    SVI3RegisterMap Telemetry() const;

    const _PLUGINCFG& m_context;
    kit::ReportWriter& m_writer;
    Revision m_revision;
    VRTable m_vrTable;
    bool m_rowHasCells = false;  ///< beyond the direction and a note
    uint32_t m_lastAddress = 0;  ///< on either line

    bool m_vidSelected = false;
    bool m_addressSelected = false;
    uint32_t m_commandType = 0;
    uint32_t m_svdAddress = 0;
    uint32_t m_svdOffset = 0;
    std::string m_svdNote;

    bool m_svtRowWritten = false;
    uint32_t m_headerAddress = 0;
    uint32_t m_svtAddress = 0;  ///< the header's, or before one whichever regulator was addressed last
    uint32_t m_svtOffset = 0;
    uint32_t m_telemetryIndex = 0;
    std::string m_svtNote;
    std::vector<std::string> m_waitErrors;
};

}  // namespace svi3
