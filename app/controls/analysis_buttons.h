#pragma once

#include <QObject>

class ControlPanel;
class ScopeContext;
struct Ui_MainWindow;

/// Opens the analysis library's measurement, math and FFT dialogs from their controls.
class AnalysisButtons : public QObject {
public:
    AnalysisButtons(ScopeContext& context, Ui_MainWindow& form, ControlPanel& controls);
};
