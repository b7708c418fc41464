#include "apicore/core/histogram_picture.h"

#include <numeric>

#include <QCoreApplication>
#include <QPainter>

#include "common/validation/limit_margin.h"

namespace {

constexpr QColor kOrange(255, 128, 0);
constexpr int kMargin = 15;
constexpr int kTickLength = 3;
/// The axis is this much taller than a bar of 100 %.
constexpr double kHeadroom = 1.1;

/// The range that the limit band spans, with the values standing in for a missing limit.
struct LimitRange {
    explicit LimitRange(const ItemHistogram& histogram)
        : lower(histogram.lowerLimit.value_or(histogram.minimum)),
          upper(histogram.upperLimit.value_or(histogram.maximum)) {
        if (!histogram.upperLimit && upper < lower) {
            upper = 2 * lower;
        }
        if (!histogram.lowerLimit && lower > upper) {
            lower = 0;
        }
    }

    double lower;
    double upper;
};

/// How far a value lies inside its limit; empty without a limit or with one of 0.
QString Deviation(double value, std::optional<double> limit, LimitSide side) {
    return limit ? MarginText(value, *limit, side) : QString();
}

QString WithDeviation(const QString& text, const QString& deviation) {
    return deviation.isEmpty() ? text : QStringLiteral("%1 (%2)").arg(text, deviation);
}

class HistogramPainter {
    Q_DECLARE_TR_FUNCTIONS(OsqAPICore)

public:
    HistogramPainter(QImage& image, int pointSize) : m_painter(&image), m_size(image.size()) {
        m_painter.setFont(QFont(QStringLiteral("Arial"), pointSize));
        m_painter.setPen(kOrange);
        m_lineHeight = m_painter.fontMetrics().height();
    }

    void DrawNotice() {
        DrawCentred(m_size.width() / 2, (m_size.height() + m_lineHeight) / 2, tr("No Histogram Image"));
    }

    void DrawBars(const QList<int>& counts, const HistogramTexts& texts) {
        const int bins = counts.size();
        const int axisX = Width("18.8") + 20;
        const int slot = (m_size.width() - Width("18.8") - Width(ValueTitle()) - 58) / bins;
        const int bar = slot * 3 / 7;
        const int gap = slot * 4 / 7;
        const int plotHeight = m_size.height() - 7 * m_lineHeight - 45;
        const int baseline = m_size.height() - 5 * m_lineHeight - 35;
        const int firstBarX = axisX + 18;
        const auto boundaryX = [&](int bin) { return firstBarX + bin * (bar + gap) - gap / 2; };
        const double total = std::accumulate(counts.begin(), counts.end(), 0.0);

        m_painter.setRenderHint(QPainter::Antialiasing);
        m_painter.drawText(axisX, baseline - plotHeight - kTickLength, tr("Occurance (%), Total %1").arg(total));
        for (int percent = 10; percent <= 100; percent += 10) {
            const int y = baseline - static_cast<int>(percent * plotHeight / (100 * kHeadroom));
            const QString label = QString::number(percent);
            m_painter.drawLine(axisX, y, axisX + kTickLength, y);
            m_painter.drawText(axisX - kTickLength - Width(label), y + m_lineHeight / 3, label);
        }
        for (int bin = 0; bin < bins; ++bin) {
            if (counts[bin] == 0) {
                continue;
            }
            const double share = counts[bin] / total;
            const int height = std::max(1, static_cast<int>(share * plotHeight / kHeadroom));
            const int x = firstBarX + bin * (bar + gap);
            m_painter.fillRect(x, baseline - height, bar, height, kOrange);
            DrawCentred(x + bar / 2, baseline - height - kTickLength,
                        share < 0.001 ? "<0.1" : QString::number(share * 100, 'f', 1));
        }

        const int axisEndX = axisX + (bins - 1) * gap + bins * bar + 30;
        m_painter.setPen(Qt::white);
        m_painter.drawLine(axisX, baseline - plotHeight, axisX, baseline);
        m_painter.drawLine(axisX, baseline, axisEndX, baseline);
        m_painter.drawText(axisEndX + kTickLength, baseline, ValueTitle());
        for (int bin = 1; bin < bins; ++bin) {
            m_painter.drawLine(boundaryX(bin), baseline - kTickLength, boundaryX(bin), baseline);
        }
        DrawCentred(boundaryX(0), baseline + m_lineHeight, texts.minimum);
        DrawCentred(boundaryX(bins), baseline + m_lineHeight, texts.maximum);
    }

    /// `texts` has the deviations behind the extremes.
    void DrawLimitBand(const ItemHistogram& histogram, const HistogramTexts& texts) {
        const int inset = Width(ValueTitle()) * 3 / 2;
        const int left = inset + kMargin;
        const int right = m_size.width() - left;
        const int outermost = kMargin + Width(ValueTitle()) + kTickLength;
        const LimitRange range(histogram);
        const auto xOf = [&](double value) {
            const double share = range.upper != range.lower ? (value - range.lower) / (range.upper - range.lower) : 0.5;
            return static_cast<int>(
                qBound<double>(outermost, left + share * (right - left), m_size.width() - outermost));
        };
        int from = xOf(histogram.minimum);
        int to = xOf(histogram.maximum);
        if (to - from < 2) {
            from = (from + to) / 2 - 1;
            to = from + 2;
        }
        const int limitY = m_size.height() - m_lineHeight - kMargin;
        const int valueY = limitY - m_lineHeight - kTickLength;
        const int half = m_lineHeight / 3;

        m_painter.setRenderHint(QPainter::Antialiasing, false);
        m_painter.setPen(kOrange);
        m_painter.drawText(kMargin, valueY + half, ValueTitle());
        m_painter.fillRect(from, valueY - half, to - from, 2 * half, kOrange);
        for (const int x : {from, to}) {
            m_painter.drawLine(x, valueY - 2 * half, x, limitY);
        }
        DrawBeside(from, to, valueY - 2 * half - kTickLength, texts.minimum, texts.maximum);

        m_painter.setPen(Qt::white);
        m_painter.drawText(kMargin, limitY + half, tr("Limit"));
        m_painter.drawLine(left, limitY, right, limitY);
        if (histogram.lowerLimit) {
            DrawLimit(left, limitY, texts.lowerLimit);
        }
        if (histogram.upperLimit) {
            DrawLimit(right, limitY, texts.upperLimit);
        }
    }

private:
    static QString ValueTitle() { return tr("Test Value"); }
    int Width(const QString& text) const { return m_painter.fontMetrics().horizontalAdvance(text); }

    void DrawCentred(int x, int baseline, const QString& text) {
        m_painter.drawText(qBound(0, x - Width(text) / 2, m_size.width() - Width(text)), baseline, text);
    }

    /// One text left of `from` and one right of `to`, pushed inwards as far as the picture demands.
    void DrawBeside(int from, int to, int baseline, const QString& leftText, const QString& rightText) {
        const int space = Width("  ");
        int rightX = std::min(to + space / 2, m_size.width() - kMargin - Width(rightText));
        const int leftX = std::max(kMargin, std::min(from - space / 2, rightX - space) - Width(leftText));
        rightX = std::max(rightX, leftX + Width(leftText) + space);
        m_painter.drawText(leftX, baseline, leftText);
        m_painter.drawText(rightX, baseline, rightText);
    }

    void DrawLimit(int x, int y, const QString& text) {
        m_painter.setPen(Qt::white);
        DrawCentred(x, y + m_lineHeight + kTickLength, text);
        m_painter.setPen(Qt::red);
        m_painter.drawLine(x, y - m_lineHeight / 2, x, y + m_lineHeight / 3);
    }

    QPainter m_painter;
    const QSize m_size;
    int m_lineHeight = 0;
};

}  // namespace

QImage DrawItemHistogram(const std::optional<ItemHistogram>& histogram, QSize size, const HistogramTexts& texts,
                         HistogramInfo* info) {
    QImage image(size, QImage::Format_RGB32);
    if (image.isNull()) {
        return image;
    }
    if (histogram && (!histogram->drawable || histogram->counts.isEmpty())) {
        image.fill(Qt::lightGray);
        return image;
    }
    image.fill(Qt::black);
    if (!histogram) {
        HistogramPainter(image, 16).DrawNotice();
        return image;
    }

    const QString upper = Deviation(histogram->maximum, histogram->upperLimit, LimitSide::Upper);
    const QString lower = Deviation(histogram->minimum, histogram->lowerLimit, LimitSide::Lower);
    {
        HistogramPainter painter(image, 9);
        painter.DrawBars(histogram->counts, texts);
        painter.DrawLimitBand(*histogram, {WithDeviation(texts.maximum, upper), WithDeviation(texts.minimum, lower),
                                           texts.upperLimit, texts.lowerLimit});
    }
    if (info != nullptr) {
        const auto orDashes = [](const QString& text) { return text.isEmpty() ? QStringLiteral("---") : text; };
        *info = {histogram->counts, orDashes(upper), orDashes(lower), histogram->maximum, histogram->minimum};
    }
    return image;
}
