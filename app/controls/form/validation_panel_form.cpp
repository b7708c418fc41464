#include "app/controls/form/validation_panel_form.h"

namespace {

constexpr int kMaxCount = 10'000'000;
constexpr int kDefaultAcquisitions = 1000;
constexpr QSize kBrowseIconSize(20, 20);

QSpinBox* CountBox(const QString& name, int value) {
    auto* box = FormBuilder::Named<QSpinBox>(name);
    box->setRange(1, kMaxCount);
    box->setValue(value);
    box->setFocusPolicy(Qt::ClickFocus);
    return box;
}

}  // namespace

ValidationPanelForm::ValidationPanelForm(FormBuilder& ui)
    : wdSidePanelEV(FormBuilder::Named<QWidget>("wdSidePanelEV")) {
    auto* column = new QVBoxLayout(wdSidePanelEV);
    column->setContentsMargins(2, 6, 6, 6);
    column->setSpacing(6);
    BuildRunButtons(ui);
    column->addLayout(gridLayout_3);
    column->addWidget(BuildResults(ui));
    BuildStopConditions(ui);
    column->addWidget(gbEVStopCond);
    column->addWidget(BuildBrowser(ui));
    column->addStretch();
    BuildFooter(ui);
    column->addLayout(horizontalLayout_8);
}

void ValidationPanelForm::BuildRunButtons(FormBuilder& ui) {
    gridLayout_3 = FormBuilder::Named<QGridLayout>("gridLayout_3");
    gridLayout_3->setSpacing(5);
    const auto add = [&](int column, const QString& name, const char* text, const QString& icon) {
        QToolButton* button = ui.ActionButton(name, text, icon);
        button->setCheckable(true);
        gridLayout_3->addWidget(button, 0, column);
        gridLayout_3->setColumnStretch(column, 1);
        return button;
    };
    const auto addBusy = [&](int column, const QString& name, const char* text) {
        QLabel* label = ui.Label(name, text);
        label->setProperty("role", "busy");
        label->setAlignment(Qt::AlignCenter);
        label->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
        gridLayout_3->addWidget(label, 0, column);
        return label;
    };
    bnFreeRunEV = add(0, "bnFreeRunEV", QT_TR_NOOP("Free Run"), "run_Gray");
    lbFreeRunEV = addBusy(0, "lbFreeRunEV", QT_TR_NOOP("Free running"));
    bnRunStopEV = add(1, "bnRunStopEV", QT_TR_NOOP("Start Test"), "run_G");
    lbRunStopEV = addBusy(1, "lbRunStopEV", QT_TR_NOOP("Testing..."));
    bnSingleEV = add(1, "bnSingleEV", QT_TR_NOOP("Single"), "Single");
    bnStopEV = add(2, "bnStopEV", QT_TR_NOOP("Stop"), "STOP");

    auto* settings = new QHBoxLayout;
    settings->addWidget(btnEV_2 = ui.CommandButton("btnEV_2", QT_TR_NOOP("Settings"), "EV"));
    settings->addWidget(bnImportPS = ui.CommandButton("bnImportPS", QT_TR_NOOP("Import Test Settings"), "Import"));
    settings->addWidget(bnReAnalysisEV = ui.CommandButton("bnReAnalysisEV", QT_TR_NOOP("Re-Analysis"), "OV_Refresh"));
    gridLayout_3->addLayout(settings, 1, 0, 1, 3);
}

QWidget* ValidationPanelForm::BuildResults(FormBuilder& ui) {
    QGroupBox* results = ui.Section("gbEVResult", QT_TR_NOOP("Results"));
    lbEVInfo = FormBuilder::Named<QLabel>("lbEVInfo");
    lbEVInfo->setWordWrap(true);
    FormBuilder::GridOf(results)->addWidget(lbEVInfo);
    FormBuilder::GridOf(results)->addWidget(bnEVClear = ui.CommandButton("bnEVClear", QT_TR_NOOP("Clear"), "Clear"));
    return results;
}

void ValidationPanelForm::BuildStopConditions(FormBuilder& ui) {
    gbEVStopCond = ui.Section("gbEVStopCond", QT_TR_NOOP("Stop Condition"));
    const auto add = [&](int row, const QString& name, const char* text, QSpinBox* count) {
        auto* check = FormBuilder::Named<QCheckBox>(name);
        check->setFocusPolicy(Qt::NoFocus);
        ui.Bind(text, [check](const QString& shown) { check->setText(shown); });
        FormBuilder::GridOf(gbEVStopCond)->addWidget(check, row, 0);
        FormBuilder::GridOf(gbEVStopCond)->addWidget(count, row, 1);
        return check;
    };
    spEVAcqStop = CountBox("spEVAcqStop", kDefaultAcquisitions);
    ckEVAcqStop = add(0, "ckEVAcqStop", QT_TR_NOOP("After acquisitions"), spEVAcqStop);
    spEVFailStopCount = CountBox("spEVFailStopCount", 1);
    ckEVFailStop = add(1, "ckEVFailStop", QT_TR_NOOP("After failures"), spEVFailStopCount);
}

QWidget* ValidationPanelForm::BuildBrowser(FormBuilder& ui) {
    QGroupBox* browser = ui.Section("gbEVBrowse", QT_TR_NOOP("Captured Waveforms"));
    QGridLayout* row = FormBuilder::GridOf(browser);
    const auto add = [&](const QString& name, const QString& icon, const char* toolTip) {
        QToolButton* button = FormBuilder::PictureButton(name, kBrowseIconSize, PanelIcon(icon));
        button->setProperty("role", "command");
        ui.SetToolTip(button, toolTip);
        row->addWidget(button, 0, row->count());
        return button;
    };
    bnEVBrowseFirst = add("bnEVBrowseFirst", "BrowseFirst", QT_TR_NOOP("First"));
    bnEVBrowsePrev = add("bnEVBrowsePrev", "BrowsePrevious", QT_TR_NOOP("Previous"));
    spEVBrowse = CountBox("spEVBrowse", 1);
    spEVBrowse->setAlignment(Qt::AlignCenter);
    row->addWidget(spEVBrowse, 0, row->count());
    bnEVBrowseNext = add("bnEVBrowseNext", "BrowseNext", QT_TR_NOOP("Next"));
    bnEVBrowseLast = add("bnEVBrowseLast", "BrowseLast", QT_TR_NOOP("Last"));
    return browser;
}

void ValidationPanelForm::BuildFooter(FormBuilder& ui) {
    horizontalLayout_8 = FormBuilder::Named<QHBoxLayout>("horizontalLayout_8");
    horizontalLayout_8->setSpacing(5);
    const auto add = [&](const QString& name, const char* text, const QString& icon) {
        QToolButton* button = ui.ActionButton(name, text, icon);
        horizontalLayout_8->addWidget(button);
        return button;
    };
    btnEVMarkList = add("btnEVMarkList", QT_TR_NOOP("Exclusions"), "MarkList");
    btnEVMarkList->setCheckable(true);
    btnSaveEVPrj = add("btnSaveEVPrj", QT_TR_NOOP("Save"), "OV_Saveas");
    btnSaveHtml = add("btnSaveHtml", QT_TR_NOOP("Report"), "Report");
    btnSaveHtml_Detail = add("btnSaveHtml_Detail", QT_TR_NOOP("Details"), "Report");
    btnSaveHtml_Detail->hide();
    bnExitEV = add("bnExitEV", QT_TR_NOOP("Exit"), "Exit");
}
