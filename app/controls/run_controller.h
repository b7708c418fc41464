#pragma once

#include <QElapsedTimer>
#include <QTimer>

#include "app/controls/control_panel.h"

/// Starts a stopped acquisition and stops a running one.
ChangeMask ToggleRunState(CtrlPanelParam& panel);

/// Limits the horizontal position of a stopped acquisition to what `frame` holds.
void SetStopWindowFrom(const WAVE_DATA& frame, CtrlPanelParam& panel);

/// The run buttons, and the road of each frame and its results from the libraries into the current tab.
class RunController : public QObject {
    Q_DECLARE_TR_FUNCTIONS(MainWindow)

public:
    RunController(ScopeContext& context, RunForm& form, ControlPanel& controls);

private:
    void onAcquisitionNotifyFinished();
    void onMeasurementUpdate();
    void onMathUpdate();
    void onFFTUpdate();
    void onDecodeUpdate();
    void TakeResults(bool withDecodes);
    void on_RefreshWaveformArea();
    void on_bnDefault_clicked();
    void on_bnClear_clicked();

    ScopeContext& m_context;
    ControlPanel& m_controls;
    QTimer m_repaintTimer{this};
    QElapsedTimer m_sinceRepaint;
};
