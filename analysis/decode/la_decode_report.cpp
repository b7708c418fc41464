#include "analysis/decode/la_decode_report.h"

#include <algorithm>
#include <type_traits>

#include "analysis/decode/report_line.h"
#include "common/text/value_format.h"

namespace {

constexpr int kTimeDecimals = 9;

// The column that most decoders give their notes in.
[[maybe_unused]] constexpr const char* kNotesTitle = QT_TRANSLATE_NOOP("LaDecodeReport", "Information");

int CountColumns(std::string_view titles) {
    int columns = 1;
    for (size_t i = 0; i + 1 < titles.size(); ++i)
        columns += titles[i] == ',' && (i == 0 || titles[i - 1] != ',');
    return columns;
}

}  // namespace

void LaDecodeReport::LoadReport(std::string_view text, bool colourHeader, int64_t psPerSample, int64_t timeOffsetPs,
                                std::vector<uint32_t>* rowStarts) {
    emit layoutAboutToBeChanged();
    m_text = rowStarts ? text : text.substr(0, text.find('\0'));
    m_psPerSample = psPerSample;
    m_timeOffsetPs = timeOffsetPs;
    // Their room goes with the text: a long report's would otherwise stay beside the next one's.
    m_rowStarts = {};
    m_longRowStarts = {};
    m_titles.clear();
    m_columnCount = 0;
    Index(colourHeader, rowStarts);
    emit layoutChanged();
}

void LaDecodeReport::Index(bool colourHeader, std::vector<uint32_t>* rowStarts) {
    const ReportLine header(m_text);
    for (size_t entry = 0; entry < m_palette.size() / 2; ++entry) {
        const std::optional<CellColours> colours = header.Colours(entry, m_palette);
        if (!colours)
            break;
        m_palette[2 * entry] = colours->text;
        m_palette[2 * entry + 1] = colours->background;
    }

    const std::string_view titles = colourHeader ? header.Fields() : header.Whole();
    if (m_text.size() - (header.Whole().size() - titles.size()) < 2)
        return;
    m_columnCount = CountColumns(titles);
    m_titles = QString::fromUtf8(titles.data(), int(titles.size())).split(',', Qt::SkipEmptyParts).mid(1);
    // The decoders name their columns in English; those named by a bus's fields have no translation and stay.
    for (QString& title : m_titles)
        title = tr(title.toUtf8().constData());
    m_titles.prepend(tr("Timestamp"));

    if (rowStarts && m_text.size() <= UINT32_MAX) {
        m_rowStarts = std::move(*rowStarts);
        return;
    }
    // Counted first, so that the index takes the room it needs and no more.
    const auto rows = size_t(std::count(m_text.begin(), m_text.end() - 1, '\n'));
    const auto index = [&](auto& starts) {
        starts.reserve(rows);
        for (size_t end = m_text.find('\n'); end < m_text.size() - 1; end = m_text.find('\n', end + 1))
            starts.push_back(typename std::decay_t<decltype(starts)>::value_type(end + 1));
    };
    if (m_text.size() <= UINT32_MAX)
        index(m_rowStarts);
    else
        index(m_longRowStarts);
}

int LaDecodeReport::rowCount(const QModelIndex&) const {
    return int(std::max(m_rowStarts.size(), m_longRowStarts.size()));
}

int LaDecodeReport::columnCount(const QModelIndex&) const {
    return m_columnCount;
}

QVariant LaDecodeReport::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= rowCount())
        return {};
    const ReportLine row(m_text.substr(RowStart(size_t(index.row()))));
    const auto column = size_t(index.column());
    // Unsigned, so that a nonsensical position wraps instead of being undefined.
    const auto timePs = [&](int64_t offsetPs) {
        return qint64(uint64_t(row.Position()) * uint64_t(m_psPerSample) - uint64_t(offsetPs));
    };
    const auto colours = [&] { return row.Colours(column, m_palette).value_or(CellColours{Qt::black, Qt::white}); };

    switch (role) {
    case Qt::DisplayRole:
        return column == 0 ? FormatTime(double(timePs(m_timeOffsetPs)), kTimeDecimals, true) : row.Cell(column);
    case Qt::TextAlignmentRole: return int(Qt::AlignLeft | Qt::AlignVCenter);
    case Qt::BackgroundRole: return colours().background;
    case Qt::ForegroundRole: return colours().text;
    case kPositionRole: return column == 0 ? QVariant(qint64(row.Position())) : QVariant(-1);
    case kTimeRole: return timePs(0);
    default: return {};
    }
}

QVariant LaDecodeReport::headerData(int section, Qt::Orientation orientation, int role) const {
    if (role != Qt::DisplayRole)
        return {};
    if (orientation == Qt::Vertical)
        return section + 1;
    if (section < 0 || section >= std::min(m_columnCount, m_titles.size()))
        return {};
    return m_titles[section].simplified().replace("^:", "\n");
}
