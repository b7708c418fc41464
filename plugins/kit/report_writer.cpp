#include "plugins/kit/report_writer.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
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

void AppendCell(std::string& line, std::string_view text) {
    line += ",\"";
    for (const char c : text.empty() ? " " : text) {
        if (c == '"' || c == '\\')
            line += '\\';
        line += uint8_t(c) < ' ' || uint8_t(c) > 0x7F ? '.' : c;
    }
    line += '"';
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
    Deliver(kHeaderPosition);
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

    const auto columns = std::span(m_columns).first(size_t(m_columnCount));
    m_line = "|@01";
    for (const Column& column : columns)
        m_line += {ColourDigit(column.pair, false), ColourDigit(column.pair, true)};
    m_line += "|@";
    m_line += std::to_string(m_position);
    for (Column& column : columns) {
        AppendCell(m_line, column.cell);
        column.cell.clear();
    }
    Deliver(m_position);
}

void ReportWriter::Deliver(int64_t position) {
    m_line += "\r\n";
    if (HasRowSink())
        m_context.liveRowSink(m_context.liveUserData, position, m_line.data(), int(m_line.size()));
    else if (m_context.reportLineSink)
        m_context.reportLineSink(m_line.data(), int(m_line.size()));
    else
        m_sharedText += m_line;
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
