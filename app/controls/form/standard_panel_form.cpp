#include "app/controls/form/standard_panel_form.h"

#include <QGridLayout>

namespace {

constexpr int kChannelColumns = 4;
constexpr QSize kRefPictureSize(32, 32);
constexpr QSize kRunIconSize(22, 22);
constexpr QSize kMethodIconSize(72, 40);
constexpr QSize kPatternIconSize(20, 20);
constexpr int kMaxScanLine = 1125;

/// The settings stand in two columns of caption and control.
enum Place { kLeft, kRight, kWholeRow };

void PrepareColumns(QGridLayout* grid) {
    // Wide enough for the longest caption of each column, so that the groups line up.
    for (const auto& [caption, width] : {std::pair(0, 66), {2, 48}}) {
        grid->setColumnMinimumWidth(caption, width);
        grid->setColumnStretch(caption + 1, 1);
    }
}

QWidget* MakePage(const QString& name, QStackedWidget* stack) {
    auto* page = FormBuilder::Named<QWidget>(name);
    auto* grid = new QGridLayout(page);
    grid->setContentsMargins({});
    grid->setHorizontalSpacing(6);
    grid->setVerticalSpacing(5);
    PrepareColumns(grid);
    stack->addWidget(page);
    return page;
}

template <typename Control>
TriggerForm::Row<Control> AddRow(FormBuilder& ui, QWidget* owner, int row, Place place, const char* caption,
                                 Control* control) {
    QLabel* label = ui.Label("lb" + control->objectName().mid(2), caption);
    const int column = place == kRight ? 2 : 0;
    FormBuilder::GridOf(owner)->addWidget(label, row, column);
    FormBuilder::GridOf(owner)->addWidget(control, row, column + 1, 1, place == kWholeRow ? 3 : 1);
    return {label, control};
}

}  // namespace

RunForm::RunForm(FormBuilder& ui) : wdRun(FormBuilder::Named<QWidget>("wdRun")) {
    constexpr int kColumns = 3;
    auto* grid = new QGridLayout(wdRun);
    grid->setContentsMargins({});
    grid->setSpacing(5);
    const auto add = [&](const QString& name, const char* text, const QString& icon, const char* toolTip) {
        QPushButton* button = ui.CommandButton(name, text, icon);
        button->setProperty("role", "action");
        button->setIconSize(kRunIconSize);
        button->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
        ui.SetToolTip(button, toolTip);
        const int place = grid->count();
        grid->addWidget(button, place / kColumns, place % kColumns);
        return button;
    };
    bnRunStop = add("bnRunStop", QT_TR_NOOP("Run/Stop"), "run_G", QT_TR_NOOP("Start or stop acquiring"));
    bnSingle = add("bnSingle", QT_TR_NOOP("Single"), "Single", QT_TR_NOOP("Acquire one frame, then stop"));
    bnForceTrig = add("bnForceTrig", QT_TR_NOOP("Force"), "Force", QT_TR_NOOP("Trigger now"));
    bnAutoset = add("bnAutoset", QT_TR_NOOP("Autoset"), "Autoset", QT_TR_NOOP("Find scales that fit the signals"));
    bnDefault = add("bnDefault", QT_TR_NOOP("Default"), "BtnDefault", QT_TR_NOOP("Restore Default Settings"));
    bnClear = add("bnClear", QT_TR_NOOP("Clear"), "Clear", QT_TR_NOOP("Clear the traces and their persistence"));
}

ChannelForm::ChannelForm(FormBuilder& ui) : gbVertical(ui.Section("gbVertical", QT_TR_NOOP("Vertical"))) {
    QGridLayout* grid = FormBuilder::GridOf(gbVertical);
    grid->setSpacing(1);
    for (int i = 0; i < kButtonCount; ++i) {
        bnCh[i] = FormBuilder::PictureButton(QStringLiteral("bnCh%1").arg(i + 1), kButtonPictureSize);
        bnCh[i]->setCheckable(true);
        bnCh[i]->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
        grid->addWidget(bnCh[i], i / kChannelColumns, i % kChannelColumns);
    }

    auto* references = FormBuilder::Named<QGroupBox>("gbReference");
    auto* referenceRow = new QHBoxLayout(references);
    referenceRow->setContentsMargins(0, 3, 0, 4);
    referenceRow->addWidget(ui.Label("lbRef", QT_TR_NOOP("Reference")), 1);
    auto* hlRefLayout = FormBuilder::Named<QHBoxLayout>("hlRefLayout");
    referenceRow->addLayout(hlRefLayout, 3);
    for (size_t i = 0; i < bnRef.size(); ++i) {
        bnRef[i] = FormBuilder::PictureButton(QStringLiteral("bnRef%1").arg(i + 1), kRefPictureSize);
        hlRefLayout->addWidget(bnRef[i]);
    }
    grid->addWidget(references, grid->rowCount(), 0, 1, kChannelColumns);

    auto* traces = new QHBoxLayout;
    traces->setSpacing(4);
    traces->addWidget(bnDigital = ui.CommandButton("bnDigital", QT_TR_NOOP("Digital"), "Digital"));
    traces->addWidget(bnDecode = ui.CommandButton("bnDecode", QT_TR_NOOP("Decode"), "Decode"));
    traces->addWidget(bnMath = ui.CommandButton("bnMath", QT_TR_NOOP("Math"), "Math"));
    traces->addWidget(bnFFT = ui.CommandButton("bnFFT", QT_TR_NOOP("FFT"), "FFT"));
    grid->addLayout(traces, grid->rowCount(), 0, 1, kChannelColumns);
}

HorizontalForm::HorizontalForm(FormBuilder& ui) : gbHorizontal(ui.Section("gbHorizontal", QT_TR_NOOP("Horizontal"))) {
    PrepareColumns(FormBuilder::GridOf(gbHorizontal));
    const auto add = [&](int row, Place place, const char* caption, const QString& name) {
        return AddRow(ui, gbHorizontal, row, place, caption, FormBuilder::MenuButton(name)).control;
    };
    bnTimeDiv = add(0, kLeft, QT_TR_NOOP("Time/Div"), "bnTimeDiv");
    bnTimeOfs = add(0, kRight, QT_TR_NOOP("Position"), "bnTimeOfs");
    bnSampleRate = add(1, kLeft, QT_TR_NOOP("Rate"), "bnSampleRate");
    bnRecordLength = add(1, kRight, QT_TR_NOOP("Length"), "bnRecordLength");
    lbHorzInfo = FormBuilder::Named<QLabel>("lbHorzInfo");
    FormBuilder::GridOf(gbHorizontal)->addWidget(lbHorzInfo, 2, 0, 1, 4, Qt::AlignRight);
}

TriggerForm::TriggerForm(FormBuilder& ui)
    : gbTrigger(ui.Section("gbTrigger", QT_TR_NOOP("Trigger"))),
      swTrigger(FormBuilder::Named<QStackedWidget>("swTrigger")) {
    QGridLayout* grid = FormBuilder::GridOf(gbTrigger);
    PrepareColumns(grid);
    bnTrigType = AddRow(ui, gbTrigger, 0, kWholeRow, QT_TR_NOOP("Type"), FormBuilder::MenuButton("bnTrigType")).control;
    bnTrigWaitMode =
        AddRow(ui, gbTrigger, 1, kLeft, QT_TR_NOOP("Mode"), FormBuilder::MenuButton("bnTrigWaitMode")).control;
    bnTrigAdvanced = ui.CommandButton("bnTrigAdvanced", QT_TR_NOOP("Advanced"), "OV_BN_ADV");
    ui.SetToolTip(bnTrigAdvanced, QT_TR_NOOP("Trigger coupling and hold-off"));
    grid->addWidget(bnTrigAdvanced, 1, 2, 1, 2);
    grid->addWidget(swTrigger, 2, 0, 1, 4);
    bnTrigSetDlg = ui.CommandButton("bnTrigSetDlg", QT_TR_NOOP("Protocol Settings..."), "Edit_Btn");
    grid->addWidget(bnTrigSetDlg, 3, 0, 1, 4);

    BuildStandardPage(ui);
    BuildProtocolPages(ui);
    BuildPatternPage(ui);
}

void TriggerForm::BuildStandardPage(FormBuilder& ui) {
    pgStdTrig = MakePage("pgStdTrig", swTrigger);
    const auto add = [&](int row, Place place, const char* caption, auto* control) {
        return AddRow(ui, pgStdTrig, row, place, caption, control);
    };
    for (const int i : {0, 1}) {
        const QChar letter('A' + i);
        source[i] = add(i, kLeft, QT_TR_NOOP("Source"), FormBuilder::MenuButton(QString("bnStdTrigSrc") + letter));
        level[i] = add(i, kRight, QT_TR_NOOP("Level"), FormBuilder::ValueButton(QString("bnStdTrigThres") + letter));
        method[i] = add(5 + i, kWholeRow, QT_TR_NOOP("Method"),
                        FormBuilder::MenuButton(i == 0 ? "bnTrigWidthType" : "bnTrigWidthType2", "method"));
        method[i].control->setIconSize(kMethodIconSize);
    }
    slope = add(2, kWholeRow, QT_TR_NOOP("Slope"), FormBuilder::MenuButton("bnStdTrigSlope"));
    videoType = add(3, kWholeRow, QT_TR_NOOP("Sync"), FormBuilder::MenuButton("bnStdTrigVideoType"));
    scanLine = add(4, kWholeRow, QT_TR_NOOP("Line"), FormBuilder::Named<QSpinBox>("spStdTrigScanLine"));
    scanLine.control->setRange(0, kMaxScanLine);
    scanLine.control->setSuffix(QStringLiteral(" / %1").arg(kMaxScanLine));
    scanLine.control->setKeyboardTracking(false);
    scanLine.control->setFocusPolicy(Qt::ClickFocus);
    time = add(7, kWholeRow, QT_TR_NOOP("Width Time"), FormBuilder::ValueButton("bnTrigWidthValue"));
    count = add(8, kWholeRow, QT_TR_NOOP("Count"), FormBuilder::ValueButton("bnTrigCount"));
}

void TriggerForm::BuildProtocolPages(FormBuilder& ui) {
    pgPtcTrigSrcDS = MakePage("pgPtcTrigSrcDS", swTrigger);
    for (const int i : {0, 1}) {
        const QChar letter('A' + i);
        protocolLevel[i] = AddRow(ui, pgPtcTrigSrcDS, i, kWholeRow, QT_TR_NOOP("Level"),
                                  FormBuilder::ValueButton(QString("bnPtcTrigSrcDsThres") + letter));
        protocolLevel[i].label->setObjectName(QString("lbPtcSrcDs") + letter);
    }
    // A bus has one threshold for all its lines.
    protocolLevel[1].SetVisible(false);

    pgPtcTrigSrcLA = MakePage("pgPtcTrigSrcLA", swTrigger);
    FormBuilder::GridOf(pgPtcTrigSrcLA)
        ->addWidget(ui.Label("lbPtcSrcLA", QT_TR_NOOP("The thresholds are set under \"Digital\".")), 0, 0, 1, 4);
}

void TriggerForm::BuildPatternPage(FormBuilder& ui) {
    pgPtcTrigPattern = MakePage("pgPtcTrigPattern", swTrigger);
    QGridLayout* grid = FormBuilder::GridOf(pgPtcTrigPattern);
    auto* inputs = new QGridLayout;
    inputs->setSpacing(4);
    for (size_t i = 0; i < patternState.size(); ++i) {
        patternState[i] = FormBuilder::MenuButton(QStringLiteral("bnTrigPattern%1").arg(i + 1), "method");
        patternState[i]->setIconSize(kPatternIconSize);
        patternState[i]->setText(QStringLiteral("CH%1").arg(i + 1));
        bnTrigPatternThres[i] = FormBuilder::ValueButton(QStringLiteral("bnTrigPatternThres%1").arg(i + 1));
        inputs->addWidget(patternState[i], 0, int(i));
        inputs->addWidget(bnTrigPatternThres[i], 1, int(i));
    }
    grid->addLayout(inputs, 0, 0, 1, 4);
    bnTrigPattern =
        AddRow(ui, pgPtcTrigPattern, 1, kWholeRow, QT_TR_NOOP("When"), FormBuilder::MenuButton("bnTrigPattern"))
            .control;

    stackedWidget = FormBuilder::Named<QStackedWidget>("stackedWidget");
    grid->addWidget(stackedWidget, 2, 0, 1, 4);
    const auto addTime = [&](QWidget* page, Place place, const char* caption, const QString& name) {
        return AddRow(ui, page, 0, place, caption, FormBuilder::ValueButton(name)).control;
    };
    MakePage("pgPatternEntered", stackedWidget);
    MakePage("pgPatternExited", stackedWidget);
    bnPatternP1 = addTime(MakePage("pgPatternLonger", stackedWidget), kWholeRow, QT_TR_NOOP("Time"), "bnPatternP1");
    bnPatternP2 = addTime(MakePage("pgPatternShorter", stackedWidget), kWholeRow, QT_TR_NOOP("Time"), "bnPatternP2");
    QWidget* range = MakePage("pgPatternRange", stackedWidget);
    bnPatternR1 = addTime(range, kLeft, QT_TR_NOOP("From"), "bnPatternR1");
    bnPatternR2 = addTime(range, kRight, QT_TR_NOOP("To"), "bnPatternR2");
    MakePage("pgPatternOr", stackedWidget);
}
