#pragma once

#include <optional>
#include <span>
#include <string_view>

#include <QColor>
#include <QString>

struct CellColours {
    QColor text;
    QColor background;
};

/// Reads one line of a report text, whose format the plug-in interface describes. Any bytes are safe to give it.
class ReportLine {
public:
    /// The line with which `text` starts.
    explicit ReportLine(std::string_view text);

    /// Without the line end.
    std::string_view Whole() const { return m_line; }
    /// What follows the colour list.
    std::string_view Fields() const { return m_line.substr(m_fieldsStart); }

    /// Entry `index` of the colour list, if there is a sound one. Short entries name slots of `palette`.
    std::optional<CellColours> Colours(size_t index, std::span<const QColor> palette) const;
    /// The number with which a row starts.
    int64_t Position() const;
    /// Without its quotes and escapes; empty when the row has no such cell.
    QString Cell(size_t column) const;

private:
    std::string_view m_line;
    std::string_view m_colours;
    size_t m_fieldsStart = 0;
    bool m_shortColours = false;
};
