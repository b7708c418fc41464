#pragma once

#include <QMainWindow>
#include <QSplitter>

#include "app/controls/form/ribbon_form.h"
#include "app/controls/form/standard_panel_form.h"
#include "app/controls/form/validation_panel_form.h"

/// All widgets of the main window, without any behaviour. They belong to the window.
///
///     splitterHorz = [ splitterVert = [ ribbon, tbWaveWnd ], wdCtrlPanel ]
struct Ui_MainWindow {
    /// The pages of `wdCtrlPanel`.
    enum PanelPage { kStandardPage, kValidationPage };

    explicit Ui_MainWindow(QMainWindow* window);

    FormBuilder builder;
    RibbonForm ribbon{builder};
    RunForm run{builder};
    ChannelForm channels{builder};
    HorizontalForm horizontal{builder};
    TriggerForm trigger{builder};
    ValidationPanelForm validation{builder};

    QWidget* centralWidget;
    QSplitter* splitterHorz;
    QSplitter* splitterVert;
    QTabWidget* tbWaveWnd;
    QStackedWidget* wdCtrlPanel;
    QWidget* wdSidePanelStd;
};
