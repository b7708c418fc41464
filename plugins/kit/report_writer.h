#pragma once

#include <array>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "common/decode/plugin_interface.h"

namespace kit {

/// Writes a report, a row at a time, through the transport that the context offers: the live row sink, else the line
/// sink, else shared memory. Set the colours and titles first. Calls with an index out of range return false.
class ReportWriter {
public:
    static constexpr int kMaxColumns = 48;
    static constexpr int kMaxColourPairs = 16;
    static constexpr size_t kMaxCellBytes = 255;

    explicit ReportWriter(const _PLUGINCFG& context) : m_context(context) {}

    /// Colours are 0xBBGGRR.
    bool SetColor(int pair, uint32_t text, uint32_t background);
    bool SetColumnTitle(int column, std::string_view title);
    /// Does nothing unless a colour or a title was set since the last header.
    void WriteHeader();

    /// A column keeps its colour pair from row to row.
    bool SetColumnColor(int column, int pair);
    /// Sets a cell of the current row. A text that is too long is cut, which gives false.
    bool SetColumnName(int column, std::string_view text);
    /// Gives the current row, and those after it, a position in samples.
    void BeginRow(int64_t position);
    /// Writes the current row, unless nothing was set in it, and starts an empty one.
    void WriteRow();

    /// Writes what is pending and ends the report. False when the shared memory could not be made.
    bool Close();

    /// A cell of a row that is made aside: a colour pair that is set, and a text of at most `kMaxCellBytes`.
    struct Cell {
        int pair = 0;
        std::string_view text;
    };
    /// Appends the line of a row of these cells, its end included, as `WriteRow` would write it. It may be made on
    /// any thread.
    static void AppendRow(std::string& line, int64_t position, std::span<const Cell> cells);
    /// Writes a row that `AppendRow` has made, after the header. The rows that it writes are in order with the others.
    void WriteLine(int64_t position, std::string_view line);
    /// Writes rows that `AppendRow` has made back to back, as `WriteLine` would one by one: row k is `lines` from the
    /// end of row k - 1 (0 for the first) to `ends[k]`, at `positions[k]`. A host that takes the report line by line
    /// is handed many of its lines a call.
    void WriteLines(std::string_view lines, std::span<const int64_t> positions, std::span<const uint32_t> ends);
    /// Appends a row of one cell in short, as `WriteShortRows` takes it: about a third of its line. `last` is the
    /// position of the row before in `rows` (0 for the first), and becomes this one's.
    static void AppendShortRow(std::string& rows, int64_t& last, int64_t position, const Cell& cell);
    /// Writes the rows that `AppendShortRow` has made, as `WriteLines` would their lines. What follows a row that is
    /// cut short is not written.
    void WriteShortRows(std::string_view rows);
    bool HasPair(int pair) const { return pair >= 0 && pair < int(m_pairs.size()); }

private:
    /// The most bytes of lines that `WriteLines` hands over a call, unless a line alone is longer.
    static constexpr size_t kLinesABlockBytes = size_t{64} << 10;

    struct Column {
        std::string title;
        std::string cell;
        int pair = 0;
    };

    /// A line with its end.
    void Deliver(int64_t position, std::string_view line);
    bool HasRowSink() const { return m_context.liveRowSink && m_context.liveUserData; }

    const _PLUGINCFG& m_context;
    std::vector<std::array<uint32_t, 2>> m_pairs;
    std::array<Column, kMaxColumns> m_columns;
    int m_columnCount = 0;
    int64_t m_position = 0;
    bool m_headerPending = false;
    bool m_rowPending = false;
    std::string m_line;
    std::string m_sharedText;
    /// The lines of a block of short rows, with their positions and ends.
    std::string m_shortLines;
    std::vector<int64_t> m_shortPositions;
    std::vector<uint32_t> m_shortEnds;
};

}  // namespace kit
