#pragma once

#include "app/subwindow/screen_widget.h"

/// The window that magnifies a marked zone of the waveform view. Closing it, also with Escape, drops the zone.
class ZoneWindow : public ScreenWidget {
    Q_OBJECT

public:
    ZoneWindow(const ViewContext& context, QWidget* parent);

    void ShowZone(const SecondWindowSetting& zone);
    bool HasZone() const { return m_context.screen.state.Get().zone.shown; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void SetZone(const SecondWindowSetting& zone);
};
