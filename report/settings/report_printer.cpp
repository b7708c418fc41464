#include "report/settings/report_printer.h"

#include <algorithm>
#include <utility>

#include <QBuffer>
#include <QPageLayout>
#include <QPainter>
#include <QPdfWriter>

#include "common/io/safe_file.h"

namespace {

// Lengths are in dots of this resolution, whatever screen the program runs on.
constexpr int kDotsPerInch = 96;
constexpr int kSideMargin = 32;
constexpr int kTopMargin = 16;
constexpr int kBottomMargin = 16;
constexpr int kFrontMatterHeight = 122;
constexpr QSize kLogoSize(120, 64);
constexpr int kHeaderLeading = 10;
constexpr int kBlockTitleHeight = 38;
constexpr int kBlockGap = 32;
constexpr int kBandGap = 16;
constexpr int kCellPadding = 4;
constexpr int kMaxColumns = 10;
constexpr int kTitlePoints = 16;
constexpr int kTextPoints = 12;
constexpr int kListingPoints = 10;

QPageLayout PageLayout() {
    constexpr qreal kMarginPoints = 10;
    return {QPageSize(QPageSize::A4), QPageLayout::Landscape, QMarginsF() + kMarginPoints};
}

QSize PrintableSize() {
    return PageLayout().paintRectPixels(kDotsPerInch).size();
}

/// Cuts a table with more columns than fit a page into bands, which are printed one below the other.
class Bands {
public:
    /// With `repeatFirst` every band begins with the table's first column.
    Bands(const ReportBlock& block, bool repeatFirst)
        : m_block(block), m_columns(std::min(block.columns, kMaxColumns)), m_repeat(repeatFirst && m_columns > 1) {}

    int Columns() const { return m_columns; }
    int Count() const {
        return m_repeat ? std::max(1, GroupsFor(Names() - 1, m_columns - 1)) : GroupsFor(Names(), m_columns);
    }
    /// With the header, which is row 0.
    int Rows() const { return GroupsFor(m_block.values.size(), RecordLength()) + 1; }
    bool IsNamed(int band, int column) const { return Field(band, column) < Names(); }

    QString Text(int band, int row, int column) const {
        const int field = Field(band, column);
        if (row == 0)
            return m_block.names.value(field);
        return field < RecordLength() ? m_block.values.value((row - 1) * RecordLength() + field) : QString();
    }

private:
    int Names() const { return m_block.names.size(); }
    int RecordLength() const { return std::max(Names(), m_columns); }
    int Field(int band, int column) const {
        return m_repeat && column == 0 ? 0 : (m_columns - (m_repeat ? 1 : 0)) * band + column;
    }

    const ReportBlock& m_block;
    const int m_columns;
    const bool m_repeat;
};

/// Draws from the top of the page downwards.
class PdfComposer {
public:
    PdfComposer(QPdfWriter& writer, const REPORT_PAGE& page) : m_writer(writer), m_page(page), m_painter(&writer) {}

    bool Print(const REPORT_SECTION& section) {
        if (!m_painter.isActive())
            return false;
        m_painter.setPen(Qt::black);
        m_painter.drawImage(QRect(QPoint(kSideMargin, m_y), kLogoSize), QImage(":/Pic/res/OrvekLogo@2x.png"));
        HeaderLine(section.title, kTitlePoints, QFont::Bold, Qt::AlignHCenter);
        HeaderLine(section.DateLine(), kTextPoints, QFont::Normal, Qt::AlignRight);
        HeaderLine(section.VersionLine(), kTextPoints, QFont::Normal, Qt::AlignRight);
        m_painter.drawImage(kSideMargin, m_y, section.picture);

        const QList<int> shown = section.ShownBlocks();
        for (const int index : shown) {
            const bool listing = index >= REPORT_SECTION::kFirstListing;
            // A title is not left behind at the foot of a page without a row below it.
            if (listing || index == shown.first() || !Fits(kBlockTitleHeight + 2 * RowHeight(kTextPoints)))
                NewPage();
            PdfBlockTitle(section.blocks[index].title);
            PdfNameValueTable(section.blocks[index], listing);
            m_y += kBlockGap;
        }
        return m_painter.end();
    }

private:
    void SetFont(int points, QFont::Weight weight) { m_painter.setFont(QFont("Arial", points, weight)); }

    int RowHeight(int points) const {
        return QFontMetrics(QFont("Arial", points), &m_writer).height() + 2 * kCellPadding;
    }

    bool Fits(int height) const { return m_y + height <= m_pageSize.height() - kBottomMargin; }

    void NewPage() {
        m_writer.newPage();
        m_y = kTopMargin;
    }

    void HeaderLine(const QString& text, int points, QFont::Weight weight, Qt::Alignment alignment) {
        SetFont(points, weight);
        const int height = m_painter.fontMetrics().height() + kHeaderLeading;
        m_painter.drawText(QRect(kSideMargin, m_y, m_width, height), alignment | Qt::AlignVCenter, text);
        m_y += height;
    }

    void PdfBlockTitle(const QString& text) {
        SetFont(kTextPoints, QFont::Bold);
        m_painter.drawText(QRect(kSideMargin, m_y + kCellPadding, m_width, kBlockTitleHeight - 2 * kCellPadding),
                           Qt::AlignLeft | Qt::TextWordWrap, text);
        m_y += kBlockTitleHeight;
    }

    /// A `listing` repeats its first column in every band and stretches its last one to the right edge.
    void PdfNameValueTable(const ReportBlock& block, bool listing) {
        if (block.columns < 1 || block.names.isEmpty() || block.names.size() > block.values.size())
            return;
        const Bands bands(block, listing);
        for (int band = 0; band < bands.Count(); ++band) {
            m_y += band > 0 ? kBandGap : 0;
            for (int row = 0; row < bands.Rows() && !m_page.Cancelled(); ++row)
                TableRow(bands, band, row, listing);
        }
    }

    /// A row is one line high, unless a text has to wrap.
    void TableRow(const Bands& bands, int band, int row, bool listing) {
        const int points = listing ? kListingPoints : kTextPoints;
        SetFont(points, row == 0 ? QFont::Bold : QFont::Normal);
        QTextOption wrapping;
        wrapping.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
        const QMarginsF padding = QMarginsF() + kCellPadding;
        const qreal columnWidth = qreal(m_width) / bands.Columns();
        const int tallest = m_pageSize.height() / 2;

        QList<std::pair<QRectF, QString>> cells;
        int height = RowHeight(points);
        for (int column = 0; column < bands.Columns() && (!listing || bands.IsNamed(band, column)); ++column) {
            QRectF area(kSideMargin + column * columnWidth, 0, columnWidth, tallest);
            if (listing && !bands.IsNamed(band, column + 1))
                area.setRight(kSideMargin + m_width);
            const QString text = bands.Text(band, row, column);
            const qreal needed = (m_painter.boundingRect(area - padding, text, wrapping) + padding).height();
            height = std::clamp(static_cast<int>(needed), height, tallest);
            cells.append({area, text});
        }
        if (!Fits(row == 0 ? 2 * height : height))
            NewPage();
        for (const auto& [area, text] : qAsConst(cells)) {
            const QRectF cell(area.left(), m_y, area.width(), height);
            m_painter.drawRect(cell);
            m_painter.drawText(cell - padding, text, wrapping);
        }
        m_y += height;
    }

    QPdfWriter& m_writer;
    const REPORT_PAGE& m_page;
    QPainter m_painter;
    const QSize m_pageSize = PrintableSize();
    const int m_width = m_pageSize.width() - 2 * kSideMargin;
    int m_y = kTopMargin;
};

}  // namespace

bool SizePdfReportPicture(REPORT_PAGE& page, REPORT_SECTION& section) {
    return page.Prepare(section, PrintableSize() - QSize(2 * kSideMargin, kFrontMatterHeight));
}

bool ReportPrinter(REPORT_PAGE& page, const QString& path, const REPORT_SECTION& section) {
    if (!std::exchange(page.ready, false))
        return false;
    QBuffer pdf;
    pdf.open(QIODevice::WriteOnly);
    QPdfWriter writer(&pdf);
    writer.setResolution(kDotsPerInch);
    writer.setPageLayout(PageLayout());
    writer.setTitle(section.title);
    return PdfComposer(writer, page).Print(section) && !page.Cancelled() && WriteFileSafely(path, pdf.data());
}
