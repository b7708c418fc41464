#pragma once

#include <optional>

#include "app/subwindow/screen_widget.h"
#include "app/subwindow/wave_drag.h"

/// The oscilloscope screen of a tab, and the mouse on it. Boxes are clicked; markers, cursors and the zoom strip are
/// dragged. On the traces a press selects a channel, a drag pans, the wheel zooms and a drag with Shift marks a zone.
class WaveView : public ScreenWidget {
    Q_OBJECT

public:
    WaveView(const ViewContext& context, QWidget* parent);

signals:
    /// `hit.rect` is in global coordinates.
    void boxClicked(const WaveHit& hit);
    void zoneMarked(const SecondWindowSetting& zone);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;

private:
    /// From a press of the left button to its release.
    struct Gesture {
        WaveHit hit;
        QPoint pressed;
        WaveDrag drag;
        bool marking;
        double referenceOffset;  ///< At the press, of a reference whose marker is dragged.
        bool moved = false;
    };

    void SelectChannel(int channel);
    int TraceAt(const CtrlPanelParam& panel, const WaveHit& hit, QPoint point) const;
    void Drag(QPoint point);
    QRect MarkedRect(QPoint point) const;
    void ShowMarkedRect(const QRect& rect);

    std::optional<Gesture> m_gesture;
};
