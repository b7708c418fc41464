#include "plugins/kit/report_writer.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iterator>
#include <span>

#include "plugins/kit/value_format.h"

namespace kit {
namespace {

constexpr int64_t kHeaderPosition = -1;
constexpr int kColourBits = 24;

/// The header's colour list starts with the clock column's pair.
char ColourDigit(int pair, bool background) {
    const int index = 2 + 2 * pair + background;
    return char(index < 10 ? '0' + index : 'A' + index - 10);
}

bool IsPlain(char c) {
    return uint8_t(c) >= ' ' && uint8_t(c) <= 0x7F && c != '"' && c != '\\';
}

void AppendEscaped(std::string& line, std::string_view text) {
    text = text.empty() ? " " : text;
    // A report has a row for each item: its cells are mostly plain and are copied a run at a time.
    while (!text.empty()) {
        const size_t plain = size_t(std::ranges::find_if_not(text, IsPlain) - text.begin());
        line.append(text.data(), plain);
        if (plain == text.size())
            break;
        const char c = text[plain];
        if (c == '"' || c == '\\')
            line += '\\';
        line += uint8_t(c) < ' ' || uint8_t(c) > 0x7F ? '.' : c;
        text.remove_prefix(plain + 1);
    }
}

void AppendCell(std::string& line, std::string_view text) {
    line += ",\"";
    AppendEscaped(line, text);
    line += '"';
}

/// A short row holds the step from the position before, zigzagged, and its cell's length, in 7-bit groups, the low
/// first, each but the last with its top bit set.
void AppendNumber(std::string& to, uint64_t value) {
    for (; value >= 0x80; value >>= 7)
        to += char(uint8_t(value | 0x80));
    to += char(uint8_t(value));
}

/// False where `from` ends inside the number or it has more than 64 bits.
bool ReadNumber(std::string_view from, size_t& at, uint64_t& value) {
    value = 0;
    for (int shift = 0; at < from.size() && shift < 64; shift += 7) {
        const auto byte = uint8_t(from[at++]);
        value |= uint64_t(byte & 0x7F) << shift;
        if ((byte & 0x80) == 0)
            return true;
    }
    return false;
}

/// Like all of the program's debug output, this appears only when OSQ_DEBUG is set.
void TraceCutCell(int column, std::string_view text) {
    if (!std::getenv("OSQ_DEBUG"))
        return;
    std::fprintf(stderr, "[ERROR] SetColumnName: String too long! %zu >= %zu\n", text.size(),
                 ReportWriter::kMaxCellBytes + 1);
    std::fprintf(stderr, "[ERROR] iColumnIdx = %d\n[ERROR] First 32 bytes (hex): ", column);
    for (const char c : text.substr(0, 32))
        std::fprintf(stderr, "%02x ", uint8_t(c));
    std::fputc('\n', stderr);
}

bool PublishSharedMemory(const std::string& name, const std::string& text) {
    const int object = shm_open(name.c_str(), O_CREAT | O_EXCL | O_RDWR, S_IRUSR | S_IWUSR);
    if (object < 0)
        return false;
    const size_t size = text.size() + 1;
    const bool written = write(object, text.c_str(), size) == ssize_t(size);
    close(object);
    if (!written)
        shm_unlink(name.c_str());
    return written;
}

}  // namespace

bool ReportWriter::SetColor(int pair, uint32_t text, uint32_t background) {
    if (pair < 0 || pair >= kMaxColourPairs)
        return false;
    m_pairs.resize(std::max(m_pairs.size(), size_t(pair) + 1));
    m_pairs[size_t(pair)] = {text, background};
    m_headerPending = true;
    return true;
}

bool ReportWriter::SetColumnTitle(int column, std::string_view title) {
    if (column < 0 || column >= kMaxColumns)
        return false;
    m_columns[size_t(column)].title = title.substr(0, kMaxCellBytes);
    m_columnCount = std::max(m_columnCount, column + 1);
    m_headerPending = true;
    return true;
}

void ReportWriter::WriteHeader() {
    if (!m_headerPending)
        return;
    m_headerPending = false;
    m_line = "||000000FFFFFF";
    for (const auto& [text, background] : m_pairs)
        m_line += Hex(text, kColourBits) + Hex(background, kColourBits);
    m_line += "||Clock";
    for (int column = 0; column < m_columnCount; ++column)
        m_line += ',' + m_columns[size_t(column)].title;
    m_line += "\r\n";
    Deliver(kHeaderPosition, m_line);
}

bool ReportWriter::SetColumnColor(int column, int pair) {
    if (column < 0 || column >= kMaxColumns || pair < 0 || pair >= int(m_pairs.size()))
        return false;
    m_columns[size_t(column)].pair = pair;
    return true;
}

bool ReportWriter::SetColumnName(int column, std::string_view text) {
    if (column < 0 || column >= m_columnCount)
        return false;
    m_columns[size_t(column)].cell = text.substr(0, kMaxCellBytes);
    m_rowPending = true;
    if (text.size() > kMaxCellBytes)
        TraceCutCell(column, text);
    return text.size() <= kMaxCellBytes;
}

void ReportWriter::BeginRow(int64_t position) {
    m_position = position;
    m_rowPending = true;
}

void ReportWriter::WriteRow() {
    if (!m_rowPending)
        return;
    m_rowPending = false;
    WriteHeader();

    std::array<Cell, kMaxColumns> cells;
    for (int column = 0; column < m_columnCount; ++column)
        cells[size_t(column)] = {m_columns[size_t(column)].pair, m_columns[size_t(column)].cell};
    m_line.clear();
    AppendRow(m_line, m_position, std::span(cells).first(size_t(m_columnCount)));
    for (Column& column : std::span(m_columns).first(size_t(m_columnCount)))
        column.cell.clear();
    Deliver(m_position, m_line);
}

void ReportWriter::AppendRow(std::string& line, int64_t position, std::span<const Cell> cells) {
    line += "|@01";
    for (const Cell& cell : cells)
        line += {ColourDigit(cell.pair, false), ColourDigit(cell.pair, true)};
    line += "|@";
    char digits[24];
    line.append(digits, std::to_chars(std::begin(digits), std::end(digits), position).ptr);
    for (const Cell& cell : cells)
        AppendCell(line, cell.text);
    line += "\r\n";
}

void ReportWriter::AppendShortRow(std::string& rows, int64_t& last, int64_t position, const Cell& cell) {
    const uint64_t step = uint64_t(position) - uint64_t(last);
    AppendNumber(rows, (step << 1) ^ (0 - (step >> 63)));
    last = position;
    rows += char(uint8_t(cell.pair));
    // The cell's length goes before it, and is known once it is escaped: one byte is kept for it, and a second made
    // where it needs one.
    const size_t lengthAt = rows.size();
    rows += '\0';
    AppendEscaped(rows, cell.text);
    const size_t length = rows.size() - lengthAt - 1;
    if (length < 0x80) {
        rows[lengthAt] = char(length);
    } else {
        std::string number;
        AppendNumber(number, length);
        rows.replace(lengthAt, 1, number);
    }
}

void ReportWriter::WriteShortRows(std::string_view rows) {
    m_shortLines.clear();
    m_shortPositions.clear();
    m_shortEnds.clear();
    const auto flush = [this] {
        WriteLines(m_shortLines, m_shortPositions, m_shortEnds);
        m_shortLines.clear();
        m_shortPositions.clear();
        m_shortEnds.clear();
    };
    int64_t position = 0;
    char digits[24];
    for (size_t at = 0; at < rows.size();) {
        uint64_t step = 0;
        uint64_t length = 0;
        if (!ReadNumber(rows, at, step) || at >= rows.size())
            break;
        const auto pair = int(uint8_t(rows[at++]));
        if (!ReadNumber(rows, at, length) || length > rows.size() - at)
            break;
        position = int64_t(uint64_t(position) + ((step >> 1) ^ (0 - (step & 1))));
        // As `AppendRow` makes the line of a row of one cell.
        m_shortLines += "|@01";
        m_shortLines += {ColourDigit(pair, false), ColourDigit(pair, true)};
        m_shortLines += "|@";
        m_shortLines.append(digits, std::to_chars(std::begin(digits), std::end(digits), position).ptr);
        m_shortLines += ",\"";
        m_shortLines += rows.substr(at, length);
        m_shortLines += "\"\r\n";
        at += length;
        m_shortPositions.push_back(position);
        m_shortEnds.push_back(uint32_t(m_shortLines.size()));
        if (m_shortLines.size() >= kLinesABlockBytes)
            flush();
    }
    if (!m_shortPositions.empty())
        flush();
}

void ReportWriter::WriteLine(int64_t position, std::string_view line) {
    WriteHeader();
    Deliver(position, line);
}

void ReportWriter::WriteLines(std::string_view lines, std::span<const int64_t> positions,
                              std::span<const uint32_t> ends) {
    WriteHeader();
    const size_t rows = std::min(positions.size(), ends.size());
    if (rows == 0) {
        return;
    }
    // Ends beyond the text, or before the row's start, are not rows of it: what they would mark is not written.
    const auto endOf = [&](size_t row, size_t begin) { return std::clamp(size_t{ends[row]}, begin, lines.size()); };
    if (HasRowSink()) {
        // A live host takes a row with its position.
        size_t begin = 0;
        for (size_t row = 0; row < rows; ++row) {
            const size_t end = endOf(row, begin);
            Deliver(positions[row], lines.substr(begin, end - begin));
            begin = end;
        }
        return;
    }
    // A call for each line cost a long report as much as making its rows; a call for a run of whole lines of a few
    // tens of kilobytes costs nothing beside them, and keeps what the host holds of them at a time small.
    size_t begin = 0;
    for (size_t row = 0; row < rows;) {
        size_t end = endOf(row, begin);
        for (++row; row < rows; ++row) {
            const size_t next = endOf(row, end);
            if (next - begin > kLinesABlockBytes) {
                break;
            }
            end = next;
        }
        Deliver(0, lines.substr(begin, end - begin));
        begin = end;
    }
}

void ReportWriter::Deliver(int64_t position, std::string_view line) {
    if (HasRowSink())
        m_context.liveRowSink(m_context.liveUserData, position, line.data(), int(line.size()));
    else if (m_context.reportLineSink)
        m_context.reportLineSink(line.data(), int(line.size()));
    else
        m_sharedText += line;
}

bool ReportWriter::Close() {
    WriteRow();
    if (HasRowSink()) {
        m_context.liveRowSink(m_context.liveUserData, 0, nullptr, 0);
    } else if (m_context.reportLineSink) {
        m_context.reportLineSink(nullptr, 0);
    } else {
        const std::string name(m_context.mappingName, strnlen(m_context.mappingName, sizeof m_context.mappingName));
        return PublishSharedMemory('/' + name, m_sharedText);
    }
    return true;
}

}  // namespace kit
