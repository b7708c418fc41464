#pragma once

#include <QTimer>

#include "app/context/scope_context.h"
#include "app/controls/form/main_window_form.h"

/// Autoset and the calibration menu: one-shot tasks of the acquisition engine that the GUI starts, watches and ends.
class InstrumentTasks : public QObject {
    Q_DECLARE_TR_FUNCTIONS(MainWindow)

public:
    InstrumentTasks(ScopeContext& context, Ui_MainWindow& form);

private:
    void on_bnAutoset_clicked();
    void OnAutosetTick();
    void on_CalibrationMenu(int entry);
    void OnCalibrationTick();
    void ShowStatus(const QString& text);

    ScopeContext& m_context;
    QTimer m_autosetTimer;
    QTimer m_calibrationTimer;
    QString m_calibrationText;
    int m_dots = 0;
};
