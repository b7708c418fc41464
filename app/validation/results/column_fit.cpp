#include "app/validation/results/column_fit.h"

#include <algorithm>
#include <numeric>

#include <QEvent>
#include <QPainter>
#include <QRegularExpression>
#include <QSet>
#include <QStyleOptionHeader>
#include <QTableView>
#include <QTextLayout>
#include <QTimer>
#include <QtMath>

namespace {

/// As many rows as the header measures for its own fits.
constexpr int kMeasuredRows = 60;
/// Of each column, as many texts as are remembered to fit.
constexpr int kRememberedTexts = 4 * kMeasuredRows;
constexpr char kFitName[] = "columnFit";

QStringList WordsOf(const QString& text) {
    return text.split(QRegularExpression("\\s+"), Qt::SkipEmptyParts);
}

int WidestWord(const QFontMetrics& metrics, const QString& text) {
    int widest = 0;
    for (const QString& word : WordsOf(text)) {
        widest = std::max(widest, metrics.horizontalAdvance(word));
    }
    return widest;
}

/// Beside what the text layout measures, for its rounding, as a text that does not fit ends in dots.
constexpr int kSlackPx = 4;
/// Rows taller than this are not worth columns that are narrower still.
constexpr int kMostLines = 8;

/// A cell's text laid out as the style lays it out: wrapped where its script allows a break.
struct Layout {
    int lines = 0;
    int height = 0;
    /// Some line does not fit, as a word is wider than the width.
    bool overflows = false;
};

Layout LayOut(const QString& text, const QFont& font, int width) {
    QTextLayout layout(text, font);
    QTextOption option;
    option.setWrapMode(QTextOption::WordWrap);
    layout.setTextOption(option);
    Layout laid;
    qreal height = 0;
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(width);
        line.setPosition({0, height});
        height += line.height();
        ++laid.lines;
        laid.overflows = laid.overflows || line.naturalTextWidth() > width;
    }
    layout.endLayout();
    laid.height = qCeil(height);
    return laid;
}

int OneLineWidth(const QString& text, const QFont& font) {
    constexpr int kUnbounded = 1 << 20;
    QTextLayout layout(text, font);
    layout.beginLayout();
    QTextLine line = layout.createLine();
    line.setLineWidth(kUnbounded);
    const int width = qCeil(line.naturalTextWidth());
    layout.endLayout();
    return width;
}

/// What the texts of one column need, measured once for each distinct text.
class ColumnTexts {
public:
    /// The first rows' texts, and `later` ones of rows below them.
    ColumnTexts(const QAbstractItemModel& model, int column, const QFont& font, const QStringList& later)
        : m_font(font) {
        QSet<QString> seen;
        const auto take = [&](const QString& text) {
            if (!text.isEmpty() && !seen.contains(text)) {
                seen.insert(text);
                m_texts.append(text);
            }
        };
        for (int row = 0; row < std::min(model.rowCount(), kMeasuredRows); ++row) {
            take(model.index(row, column).data().toString());
            m_picture = m_picture || model.index(row, column).data(Qt::DecorationRole).isValid();
        }
        std::ranges::for_each(later, take);
    }

    bool HasPicture() const { return m_picture; }

    /// The narrowest width in which each text takes at most `lines` lines, none of them cut.
    int WidthFor(int lines) const {
        int widest = 0;
        for (const QString& text : m_texts) {
            int fits = std::max(OneLine(text), 1);
            if (lines == 1) {
                widest = std::max(widest, fits);
                continue;
            }
            int tooNarrow = 0;
            while (fits - tooNarrow > 1) {
                const int middle = std::midpoint(tooNarrow, fits);
                const Layout laid = LayOut(text, m_font, middle);
                (laid.lines <= lines && !laid.overflows ? fits : tooNarrow) = middle;
            }
            widest = std::max(widest, fits);
        }
        return widest;
    }

    /// The height of the tallest text in `width`.
    int HeightIn(int width) const {
        int tallest = 0;
        for (const QString& text : m_texts) {
            tallest = std::max(tallest, LayOut(text, m_font, width).height);
        }
        return tallest;
    }

private:
    int OneLine(const QString& text) const { return OneLineWidth(text, m_font); }

    QFont m_font;
    QStringList m_texts;
    bool m_picture = false;
};

struct Fitted {
    std::vector<int> widths;
    /// What each column leaves beside its text: margins, and a picture.
    std::vector<int> beside;
    /// Of the tallest text, in pixels.
    int textHeight = 0;
};

/// `later` holds, by column, texts of rows below the first ones that the fit must make room for too.
Fitted FitInto(const QTableView& table, const WrappingHeader& header, const std::vector<QStringList>& later) {
    const QAbstractItemModel& model = *table.model();
    const int room = table.viewport()->width();
    // As the style lays out a cell's text: inside a margin on either side, after a picture, if any.
    const int margin = 2 * (table.style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, &table) + 1);
    std::vector<ColumnTexts> columns;
    std::vector<int> beside;
    for (int column = 0; column < model.columnCount(); ++column) {
        columns.emplace_back(model, column, table.font(), column < std::ssize(later) ? later[column] : QStringList());
        beside.push_back(margin + kSlackPx + (columns.back().HasPicture() ? table.iconSize().width() + margin : 0));
    }
    const auto widthsIn = [&](int lines) {
        std::vector<int> widths;
        for (int column = 0; column < model.columnCount(); ++column) {
            widths.push_back(std::max(header.NarrowestWidth(column), columns[column].WidthFor(lines) + beside[column]));
        }
        return widths;
    };
    const std::vector<int> oneLine = widthsIn(1);
    std::vector<int> whole;
    for (int column = 0; column < model.columnCount(); ++column) {
        whole.push_back(std::max(oneLine[column], header.sectionSizeHint(column)));
    }
    // Rows as low as the room allows: the fewest lines that every cell fits into.
    std::vector<int> widths;
    for (int lines = 1; lines <= kMostLines; ++lines) {
        widths = lines == 1 ? oneLine : widthsIn(lines);
        if (std::accumulate(widths.begin(), widths.end(), 0) <= room) {
            break;
        }
    }
    Fitted fitted{SharedWidths(whole, widths, room), beside};
    for (int column = 0; column < model.columnCount(); ++column) {
        fitted.textHeight =
            std::max(fitted.textHeight, columns[column].HeightIn(fitted.widths[column] - beside[column] + kSlackPx));
    }
    return fitted;
}

/// Fits the table's columns again when its view changes width or the table its font.
class ColumnFit : public QObject {
public:
    explicit ColumnFit(QTableView& table) : QObject(&table), m_table(table), m_viewport(*table.viewport()) {
        setObjectName(kFitName);
        table.installEventFilter(this);
        m_viewport.installEventFilter(this);
    }

    void Refit() {
        m_width = m_table.viewport()->width();
        auto* header = static_cast<WrappingHeader*>(m_table.horizontalHeader());
        if (!m_table.model() || m_table.model()->columnCount() == 0) {
            return;
        }
        const Fitted fitted = FitInto(m_table, *header, m_later);
        m_fitted = fitted;
        m_fitting.clear();
        for (int column = 0; column < std::ssize(fitted.widths); ++column) {
            m_table.setColumnWidth(column, fitted.widths[column]);
        }
        // Rows of one height, so that a long table is not measured row by row. A height other than the one set here
        // last is that of one line, which a new font has brought, and what it leaves beside the text stays.
        QHeaderView& rows = *m_table.verticalHeader();
        if (rows.defaultSectionSize() != m_rowHeight) {
            m_oneLineHeight = rows.defaultSectionSize();
        }
        const int padding = m_oneLineHeight - QFontMetrics(m_table.font()).height();
        m_rowHeight = std::max(m_oneLineHeight, fitted.textHeight + padding);
        {
            // The view would be told of each row's new height one by one: a second for a million rows. It is laid out
            // once below.
            const QSignalBlocker rowByRow(rows);
            rows.setDefaultSectionSize(m_rowHeight);
        }
        rows.viewport()->update();
        // The titles may now take more lines, or fewer.
        header->headerDataChanged(Qt::Horizontal, 0, header->count() - 1);
        m_table.doItemsLayout();
    }

    /// Forgets the texts of rows that the table no longer holds.
    void Restart() { m_later.clear(); }

    /// Fits again if the texts of the rows from `firstRow` on, among as many as a fit measures, do not fit as they are.
    void TakeRows(int firstRow) {
        const QAbstractItemModel* model = m_table.model();
        if (!model || m_fitted.widths.size() != static_cast<size_t>(model->columnCount())) {
            return;
        }
        m_later.resize(m_fitted.widths.size());
        m_fitting.resize(m_fitted.widths.size());
        bool cut = false;
        const QFontMetrics metrics(m_table.font());
        const int lastRow = std::min(model->rowCount(), firstRow + kMeasuredRows);
        for (int column = 0; column < std::ssize(m_fitted.widths); ++column) {
            const int room = m_fitted.widths[column] - m_fitted.beside[column];
            for (int row = std::max(firstRow, 0); row < lastRow; ++row) {
                const QString text = model->index(row, column).data().toString();
                if (text.isEmpty() || m_fitting[column].contains(text)) {
                    continue;
                }
                // Most texts are on one line, which is quickly measured; a pixel more allows for the rounding.
                const bool fits = metrics.horizontalAdvance(text) + 1 <= room || [&] {
                    const Layout laid = LayOut(text, m_table.font(), room);
                    return !laid.overflows && laid.height <= m_fitted.textHeight;
                }();
                if (fits) {
                    // Values are mostly new at each acquisition: a long run would otherwise keep them all.
                    if (m_fitting[column].size() >= kRememberedTexts) {
                        m_fitting[column].clear();
                    }
                    m_fitting[column].insert(text);
                } else if (!m_later[column].contains(text)) {
                    m_later[column].append(text);
                    cut = true;
                }
            }
        }
        if (cut) {
            Refit();
        }
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        // The table's own events go on while its destructor runs, when it may no longer be asked for its viewport.
        if (watched == &m_viewport && event->type() == QEvent::Resize && m_viewport.width() != m_width) {
            Refit();
        } else if (watched == &m_table && event->type() == QEvent::FontChange) {
            // Once the row height of the new font has been set too.
            QTimer::singleShot(0, this, &ColumnFit::Refit);
        }
        return false;
    }

private:
    QTableView& m_table;
    QWidget& m_viewport;
    int m_width = -1;
    int m_oneLineHeight = 0;
    int m_rowHeight = -1;
    Fitted m_fitted;
    /// By column: texts of later rows that the first ones do not show to be as wide.
    std::vector<QStringList> m_later;
    /// By column: texts seen to fit as the columns are now.
    std::vector<QSet<QString>> m_fitting;
};

}  // namespace

WrappingHeader::WrappingHeader(QWidget* parent) : QHeaderView(Qt::Horizontal, parent) {}

int WrappingHeader::NarrowestWidth(int section) const {
    return WidestWord(fontMetrics(), TitleOf(section)) + 2 * Padding();
}

void WrappingHeader::paintSection(QPainter* painter, const QRect& rect, int section) const {
    // The style draws the lines as the style sheet colours a title.
    QStyleOptionHeader option;
    initStyleOption(&option);
    option.rect = rect;
    option.section = section;
    option.text = WrappedTitle(section, rect.width()).join('\n');
    option.textAlignment = Qt::AlignLeft | Qt::AlignVCenter;
    style()->drawControl(QStyle::CE_Header, &option, painter, this);
}

QSize WrappingHeader::sectionSizeFromContents(int section) const {
    const QSize oneLine = QHeaderView::sectionSizeFromContents(section);
    const auto lines = static_cast<int>(WrappedTitle(section, sectionSize(section)).size());
    return {oneLine.width(), oneLine.height() + (std::max(lines, 1) - 1) * fontMetrics().lineSpacing()};
}

QString WrappingHeader::TitleOf(int section) const {
    return model() ? model()->headerData(section, orientation()).toString() : QString();
}

int WrappingHeader::Padding() const {
    // What the style leaves of a section for its title, as a style sheet's padding and border take their share.
    constexpr int kProbeWidth = 1000;
    QStyleOptionHeader option;
    initStyleOption(&option);
    option.rect = QRect(0, 0, kProbeWidth, fontMetrics().height());
    const int label = style()->subElementRect(QStyle::SE_HeaderLabel, &option, this).width();
    return (kProbeWidth - label + 1) / 2 + 1;
}

QStringList WrappingHeader::WrappedTitle(int section, int width) const {
    const int room = width - 2 * Padding();
    QStringList lines;
    for (const QString& word : WordsOf(TitleOf(section))) {
        if (!lines.isEmpty() && fontMetrics().horizontalAdvance(lines.last() + ' ' + word) <= room) {
            lines.last() += ' ' + word;
        } else {
            lines.append(word);
        }
    }
    return lines;
}

void FitColumnsToView(QTableView& table) {
    if (!dynamic_cast<WrappingHeader*>(table.horizontalHeader())) {
        const QHeaderView& before = *table.horizontalHeader();
        auto* header = new WrappingHeader(&table);
        header->setHighlightSections(before.highlightSections());
        header->setDefaultAlignment(before.defaultAlignment());
        header->setStretchLastSection(before.stretchLastSection());
        header->setResizeContentsPrecision(before.resizeContentsPrecision());
        header->setFont(before.font());
        table.setHorizontalHeader(header);
    }
    table.setWordWrap(true);
    auto* fit = table.findChild<ColumnFit*>(kFitName, Qt::FindDirectChildrenOnly);
    fit = fit ? fit : new ColumnFit(table);
    fit->Restart();
    fit->Refit();
}

void FitColumnsToRows(QTableView& table, int firstRow) {
    if (auto* fit = table.findChild<ColumnFit*>(kFitName, Qt::FindDirectChildrenOnly)) {
        fit->TakeRows(firstRow);
    }
}

std::vector<int> SharedWidths(const std::vector<int>& whole, const std::vector<int>& narrowest, int room) {
    const auto widthsAt = [&](int shared) {
        std::vector<int> widths;
        for (size_t column = 0; column < whole.size(); ++column) {
            widths.push_back(std::max(narrowest[column], std::min(whole[column], shared)));
        }
        return widths;
    };
    const auto sum = [](const std::vector<int>& widths) { return std::accumulate(widths.begin(), widths.end(), 0); };
    if (whole.empty() || sum(whole) <= room) {
        return whole;
    }
    // The widest width that all may share; the sum grows with it.
    int fits = 0;
    int tooWide = *std::ranges::max_element(whole);
    while (tooWide - fits > 1) {
        const int middle = std::midpoint(fits, tooWide);
        (sum(widthsAt(middle)) <= room ? fits : tooWide) = middle;
    }
    return widthsAt(fits);
}
