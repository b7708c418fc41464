#pragma once

#include <QWidget>

/// A strip of tab titles on the left, and the current tab's page to its right.
class OvHorTabWidget : public QWidget {
    Q_OBJECT

public:
    explicit OvHorTabWidget(QWidget* parent = nullptr);

    /// Adds a title and, unless null, its page, which becomes a child of this widget.
    void AddTab(const QString& title, QWidget* page);
    void SetStripWidth(int pixels);
    /// Chooses between the blue and the alternative green colours.
    void SetAltColors(bool alternative);
    /// Ignored for a tab without a page.
    void SetCurrentIndex(int index);
    int CurrentIndex() const { return m_currentIndex; }

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    QRect TabRect(int index) const;

    QColor m_pageColor = Qt::white;
    QColor m_stripColor = Qt::lightGray;
    int m_currentIndex = 0;
    int m_stripWidth = 0;
    QStringList m_titles;
    QList<QWidget*> m_pages;
};
