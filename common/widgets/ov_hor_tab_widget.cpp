#include "common/widgets/ov_hor_tab_widget.h"

#include <QMouseEvent>
#include <QPainter>

#include "common/settings/user_fonts.h"

namespace {

constexpr int kTabHeight = 30;
constexpr QColor kSeparatorColor(185, 185, 185);
constexpr QColor kFrameColor(128, 128, 128);

}  // namespace

OvHorTabWidget::OvHorTabWidget(QWidget* parent) : QWidget(parent) {
    setFont(GetUserFont(kFontAreaControlPanel));
}

void OvHorTabWidget::AddTab(const QString& title, QWidget* page) {
    m_titles.append(title);
    m_pages.append(page);
    if (page) {
        page->setParent(this);
        page->hide();
    }
    SetCurrentIndex(m_currentIndex);
}

void OvHorTabWidget::SetStripWidth(int pixels) {
    m_stripWidth = pixels;
    SetCurrentIndex(m_currentIndex);
}

void OvHorTabWidget::SetAltColors(bool alternative) {
    m_pageColor = alternative ? QColor(220, 242, 242) : QColor(227, 242, 255);
    m_stripColor = alternative ? QColor(201, 229, 229) : QColor(200, 229, 255);
    update();
}

void OvHorTabWidget::SetCurrentIndex(int index) {
    QWidget* current = m_pages.value(index);
    if (!current)
        return;
    current->setGeometry(m_stripWidth + 1, 0, width() - m_stripWidth - 3, height() - 2);
    for (QWidget* page : std::as_const(m_pages)) {
        if (page)
            page->setVisible(page == current);
    }
    m_currentIndex = index;
    update();
}

QRect OvHorTabWidget::TabRect(int index) const {
    return {0, index * kTabHeight, m_stripWidth, kTabHeight};
}

void OvHorTabWidget::mousePressEvent(QMouseEvent* event) {
    if (event->x() < m_stripWidth)
        SetCurrentIndex(event->y() / kTabHeight);
}

void OvHorTabWidget::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const QRect current = TabRect(m_currentIndex);
    painter.fillRect(rect(), m_pageColor);
    painter.fillRect(0, 0, m_stripWidth, height(), m_stripColor);
    painter.fillRect(current, m_pageColor);

    for (int i = 0; i < m_titles.size(); ++i) {
        const QRect tab = TabRect(i);
        QFont titleFont = font();
        if (i == m_currentIndex)
            titleFont.setBold(true);
        painter.setFont(titleFont);
        painter.setPen(Qt::black);
        painter.drawText(tab, Qt::AlignCenter, m_titles[i]);
        painter.setPen(kSeparatorColor);
        painter.drawLine(0, tab.bottom() + 1, m_stripWidth, tab.bottom() + 1);
    }

    painter.setPen(kSeparatorColor);
    painter.drawLine(m_stripWidth, 0, m_stripWidth, height());
    // The current tab opens into its page.
    painter.setPen(m_pageColor);
    painter.drawLine(m_stripWidth, current.top() + 1, m_stripWidth, current.bottom());
    painter.setPen(kFrameColor);
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
}

void OvHorTabWidget::resizeEvent(QResizeEvent*) {
    SetCurrentIndex(m_currentIndex);
}
