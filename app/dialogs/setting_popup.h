#pragma once

#include <chrono>

#include <QTimer>
#include <QWidget>

/// A frameless panel without "OK" and "Cancel". It closes and deletes itself soon after the pointer has left it, on
/// Escape and when the focus goes elsewhere, but never under its own menu or input dialog.
class SettingPopup : public QWidget {
    Q_OBJECT

public:
    /// Shows the panel with its top left corner at a global position, or as near as the screen allows.
    void PopUp(QPoint topLeft);
    /// Runs `ask`, which opens a modal dialog, and refuses to close until it has returned.
    template <typename Ask>
    auto StayOpenFor(Ask ask) {
        m_dialogOpen = true;
        const auto answer = ask();
        m_dialogOpen = false;
        return answer;
    }

public slots:
    void on_ForceClose() { close(); }

protected:
    SettingPopup(const QString& name, const QFont& font, QWidget* parent);

    void SetBorderColor(const QColor& color);
    /// Gives the pointer this long to come back.
    void CloseAfter(std::chrono::milliseconds delay) { m_closeTimer.start(delay); }

    void enterEvent(QEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void on_CloseTimer();
    /// Unlike isAncestorOf, this also finds the panel's menus.
    bool Owns(const QWidget* widget) const;

    QTimer m_closeTimer;
    QColor m_borderColor;
    bool m_mouseInside = false;
    bool m_dialogOpen = false;
};

/// The room that a panel's layout leaves for the border.
constexpr QMargins kPanelMargins(14, 14, 14, 14);

/// A band of the colour between two grey lines, along the widget's edge. Call it while the widget is being painted.
void PaintPanelBorder(QWidget* panel, const QColor& color);
