#include "analysis/decode/report_line.h"

#include <charconv>

namespace {

constexpr size_t kMarkSize = 2;
constexpr size_t kHexColourSize = 6;
constexpr int kSlotRadix = 32;

std::optional<uint32_t> ParseWhole(std::string_view digits, int radix) {
    uint32_t value = 0;
    const auto [end, error] = std::from_chars(digits.begin(), digits.end(), value, radix);
    return error == std::errc() && end == digits.end() ? std::optional(value) : std::nullopt;
}

QColor HexColour(std::string_view digits) {
    const std::optional<uint32_t> bgr = ParseWhole(digits, 16);
    return bgr ? QColor(qBlue(*bgr), qGreen(*bgr), qRed(*bgr)) : QColor();
}

QColor SlotColour(std::string_view digit, std::span<const QColor> palette) {
    const std::optional<uint32_t> slot = ParseWhole(digit, kSlotRadix);
    return slot && *slot < palette.size() ? palette[*slot] : QColor();
}

/// Takes the first field off `rest` and returns it without its quotes.
std::string_view TakeField(std::string_view& rest) {
    const bool quoted = rest.starts_with('"');
    rest.remove_prefix(quoted);
    size_t end = 0;
    while (end < rest.size() && rest[end] != (quoted ? '"' : ','))
        end += quoted && rest[end] == '\\' ? 2 : 1;
    const std::string_view field = rest.substr(0, end);
    rest.remove_prefix(std::min(end + 1, rest.size()));
    rest.remove_prefix(quoted && rest.starts_with(','));
    return field;
}

}  // namespace

ReportLine::ReportLine(std::string_view text) : m_line(text.substr(0, text.find('\n'))) {
    m_line = m_line.substr(0, m_line.find('\r'));
    m_shortColours = m_line.starts_with("|@");
    if (!m_shortColours && !m_line.starts_with("||"))
        return;
    for (size_t i = kMarkSize; i + kMarkSize <= m_line.size(); i += kMarkSize) {
        if (m_line[i] == '|' || m_line[i + 1] == '|' || m_line[i + 1] == '@') {
            m_colours = m_line.substr(kMarkSize, i - kMarkSize);
            m_fieldsStart = i + kMarkSize;
            return;
        }
    }
}

std::optional<CellColours> ReportLine::Colours(size_t index, std::span<const QColor> palette) const {
    const size_t size = m_shortColours ? 1 : kHexColourSize;
    if ((index + 1) * 2 * size > m_colours.size())
        return std::nullopt;
    const auto colour = [&](size_t number) {
        const std::string_view digits = m_colours.substr(number * size, size);
        return m_shortColours ? SlotColour(digits, palette) : HexColour(digits);
    };
    const CellColours colours{colour(2 * index), colour(2 * index + 1)};
    return colours.text.isValid() && colours.background.isValid() ? std::optional(colours) : std::nullopt;
}

int64_t ReportLine::Position() const {
    int64_t position = 0;
    std::from_chars(Fields().begin(), Fields().end(), position);
    return position;
}

QString ReportLine::Cell(size_t column) const {
    std::string_view rest = Fields();
    for (size_t skipped = 0; skipped < column; ++skipped)
        TakeField(rest);
    const std::string_view field = TakeField(rest);

    QString text;
    for (size_t i = 0; i < field.size(); ++i) {
        i += field[i] == '\\' && i + 1 < field.size();
        text += QLatin1Char(field[i]);
    }
    return text;
}
