#include "app/controls/form/main_window_form.h"

#include <QScrollArea>
#include <QTabBar>

#include "app/theme/theme.h"

namespace {

/// The standard panel scrolls on a low screen.
QWidget* MakeStandardPanel(std::initializer_list<QWidget*> groups) {
    auto* content = new QWidget;
    auto* column = new QVBoxLayout(content);
    column->setContentsMargins(2, 6, 6, 6);
    column->setSpacing(6);
    for (QWidget* group : groups) {
        column->addWidget(group);
    }
    column->addStretch();

    auto* scroller = FormBuilder::Named<QScrollArea>("wdSidePanelStd");
    scroller->setWidget(content);
    scroller->setWidgetResizable(true);
    scroller->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroller->setFocusPolicy(Qt::NoFocus);
    return scroller;
}

/// The pane at `mainPane` takes all spare room and cannot be collapsed.
QSplitter* MakeSplitter(const QString& name, Qt::Orientation orientation, QWidget* first, QWidget* second,
                        int mainPane) {
    auto* splitter = FormBuilder::Named<QSplitter>(name);
    splitter->setOrientation(orientation);
    splitter->setHandleWidth(4);
    splitter->addWidget(first);
    splitter->addWidget(second);
    splitter->setStretchFactor(mainPane, 1);
    splitter->setCollapsible(mainPane, false);
    return splitter;
}

/// Controls that this version does not offer. They stay hidden.
void AddReservedWidgets(QWidget* parent) {
    const auto add = [parent]<typename Widget>(std::initializer_list<const char*> names) {
        for (const char* name : names) {
            auto* widget = FormBuilder::Named<Widget>(name);
            widget->setParent(parent);
            widget->hide();
        }
    };
    add.operator()<QWidget>({"wdDebugCtrl", "horizontalWidget", "layoutWidget", "verticalLayoutWidget", "widget1"});
    add.operator()<QGroupBox>({"gbRGB"});
    add.operator()<QLabel>(
        {"lbDebugInfo", "lbClockSource", "lbLogger", "lbTrigLaunch", "lbPassFail", "label_3", "label_10", "label_21"});
    add.operator()<QPushButton>({"bnOnlineUpdate", "bnSelfTest", "bnPtcTrigSrcDsAutoThres", "btnApplyColor"});
    add.operator()<QCheckBox>({"cbPass", "cbEven"});
    add.operator()<QSpinBox>({"spColor_R", "spColor_G", "spColor_B"});
}

}  // namespace

Ui_MainWindow::Ui_MainWindow(QMainWindow* window)
    : centralWidget(FormBuilder::Named<QWidget>("centralWidget")),
      tbWaveWnd(FormBuilder::Named<QTabWidget>("tbWaveWnd")),
      wdCtrlPanel(FormBuilder::Named<QStackedWidget>("wdCtrlPanel")),
      wdSidePanelStd(MakeStandardPanel({run.wdRun, channels.gbVertical, horizontal.gbHorizontal, trigger.gbTrigger})) {
    tbWaveWnd->setFocusPolicy(Qt::NoFocus);
    tbWaveWnd->tabBar()->setFocusPolicy(Qt::NoFocus);
    wdCtrlPanel->insertWidget(kStandardPage, wdSidePanelStd);
    wdCtrlPanel->insertWidget(kValidationPage, validation.wdSidePanelEV);
    splitterVert = MakeSplitter("splitterVert", Qt::Vertical, ribbon.tabWidget, tbWaveWnd, 1);
    splitterHorz = MakeSplitter("splitterHorz", Qt::Horizontal, splitterVert, wdCtrlPanel, 0);

    auto* layout = new QVBoxLayout(centralWidget);
    layout->setContentsMargins({});
    layout->addWidget(splitterHorz);
    AddReservedWidgets(centralWidget);
    centralWidget->setStyleSheet(InstrumentStyleSheet());
    window->setObjectName("MainWindow");
    window->setCentralWidget(centralWidget);
}
