#include "app/controls/form/ribbon_form.h"

#include <QBoxLayout>
#include <QTabBar>

namespace {

// Widths of the drop-down fields, in pixels at the default font; they grow for a longer text.
constexpr int kNarrowField = 84;
constexpr int kWideField = 132;
constexpr QSize kLayoutIconSize(28, 28);
constexpr QSize kLanguageIconSize(85, 22);

}  // namespace

/// Fills one tab from left to right.
class RibbonForm::Page {
public:
    Page(FormBuilder& ui, QTabWidget* tabs, const QString& name, const char* title)
        : m_ui(ui), m_widget(FormBuilder::Named<QWidget>(name)), m_row(new QHBoxLayout(m_widget)) {
        m_row->setContentsMargins(8, 4, 8, 4);
        m_row->setSpacing(8);
        m_row->addStretch();
        tabs->addTab(m_widget, {});
        ui.Bind(title, [tabs, page = m_widget](const QString& text) { tabs->setTabText(tabs->indexOf(page), text); });
    }

    QWidget* Widget() const { return m_widget; }

    QToolButton* Button(const QString& name, const char* text, const QString& icon) {
        QToolButton* button = m_ui.RibbonButton(name, text, icon);
        m_row->insertWidget(m_row->count() - 1, button);
        return button;
    }

    /// A control below its caption.
    QLabel* Captioned(const QString& labelName, const char* caption, QLayout* control) {
        QLabel* label = m_ui.Label(labelName, caption);
        auto* column = new QVBoxLayout;
        column->setSpacing(3);
        column->addStretch();
        column->addWidget(label);
        column->addLayout(control);
        column->addStretch();
        m_row->insertLayout(m_row->count() - 1, column);
        return label;
    }

    QLabel* Field(const QString& labelName, const char* caption, QPushButton* button, int width) {
        button->setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Fixed);
        auto* holder = new QVBoxLayout;
        holder->addStrut(width);
        holder->addWidget(button);
        return Captioned(labelName, caption, holder);
    }

    void Divider() {
        auto* line = new QFrame;
        line->setProperty("role", "divider");
        line->setFixedWidth(1);
        m_row->insertSpacing(m_row->count() - 1, 3);
        m_row->insertWidget(m_row->count() - 1, line);
        m_row->insertSpacing(m_row->count() - 1, 3);
    }

private:
    FormBuilder& m_ui;
    QWidget* m_widget;
    QHBoxLayout* m_row;
};

RibbonForm::RibbonForm(FormBuilder& ui) : tabWidget(FormBuilder::Named<QTabWidget>("tabWidget")) {
    tabWidget->setFocusPolicy(Qt::NoFocus);
    tabWidget->tabBar()->setFocusPolicy(Qt::NoFocus);
    auto* brand = new QLabel;
    brand->setPixmap(QIcon(":/Style/Brand.png").pixmap(104, 24));
    brand->setContentsMargins(8, 0, 8, 0);
    tabWidget->setCornerWidget(brand, Qt::TopLeftCorner);

    BuildFilePage(ui);
    BuildDisplayPage(ui);
    BuildCursorPage(ui);
    BuildAcquirePage(ui);
    BuildMeasurePage(ui);
    BuildValidationPage(ui);
    BuildDemoPage(ui);
}

void RibbonForm::BuildFilePage(FormBuilder& ui) {
    Page page(ui, tabWidget, "tabFile", QT_TR_NOOP("File"));
    tabFile = page.Widget();
    bnOpenFile = page.Button("bnOpenFile", QT_TR_NOOP("Open"), "OV_Open");
    bnSaveAs = page.Button("bnSaveAs", QT_TR_NOOP("Save As"), "OV_Saveas");
    bnAutoSave = page.Button("bnAutoSave", QT_TR_NOOP("Auto Save"), "Save_speed");
    bnOpenREF = page.Button("bnOpenREF", QT_TR_NOOP("Open REF"), "OpenRef");
    page.Divider();
    bnOptions = page.Button("bnOptions", QT_TR_NOOP("Options"), "EnvSetting");
    bnFontSetting = page.Button("bnFontSetting", QT_TR_NOOP("Fonts"), "FontSetting");
    btnVISAMonitor = page.Button("btnVISAMonitor", QT_TR_NOOP("Remote Control"), "Remote");
    page.Divider();
    bnLang = FormBuilder::MenuButton("bnLang", "method");
    bnLang->setIconSize(kLanguageIconSize);
    page.Field("lbLang", QT_TR_NOOP("Language"), bnLang, kNarrowField);
    bnHelp = page.Button("bnHelp", QT_TR_NOOP("Help"), "Help");
    FormBuilder::AddMenu(bnHelp);
}

void RibbonForm::BuildDisplayPage(FormBuilder& ui) {
    Page page(ui, tabWidget, "tabDisplay", QT_TR_NOOP("Display"));
    tabDisplay = page.Widget();
    bnInterpolation = FormBuilder::MenuButton("bnInterpolation");
    page.Field("lbInterpolation", QT_TR_NOOP("Interpolation"), bnInterpolation, kNarrowField);
    bnDrawType = FormBuilder::MenuButton("bnDrawType");
    page.Field("lbDrawType", QT_TR_NOOP("Draw Type"), bnDrawType, kNarrowField);
    bnZoomView = FormBuilder::MenuButton("bnZoomView");
    page.Field("lbZoomView", QT_TR_NOOP("Zoom View"), bnZoomView, kWideField);
    page.Divider();
    bnPersistence = FormBuilder::MenuButton("bnPersistence");
    lbPersist = page.Field("lbPersist", QT_TR_NOOP("Persistence"), bnPersistence, kWideField);
    bnPersistenceClear = page.Button("bnPersistenceClear", QT_TR_NOOP("Clear"), "Clear");
    page.Divider();

    auto* layouts = new QHBoxLayout;
    layouts->setSpacing(1);
    for (int layout = 0; layout < kDisplayLayoutCount; ++layout) {
        const DisplayGrid grid = GridOf(DisplayLayout(layout));
        const QString shape = QStringLiteral("%1x%2").arg(grid.columns).arg(grid.rows);
        QToolButton* button =
            FormBuilder::PictureButton("bnScrnType" + shape, kLayoutIconSize, PanelIcon("Screen_" + shape));
        button->setToolTip(shape);
        button->setCheckable(true);
        button->setAutoExclusive(true);
        layouts->addWidget(bnScrnType[layout] = button);
    }
    page.Captioned("lbScrnType", QT_TR_NOOP("Screen Layout"), layouts);
}

void RibbonForm::BuildCursorPage(FormBuilder& ui) {
    Page page(ui, tabWidget, "tabCursor", QT_TR_NOOP("Cursor"));
    tabCursor = page.Widget();
    bnCursorGrpIdx = FormBuilder::MenuButton("bnCursorGrpIdx");
    page.Field("lbCursorGrpIdx", QT_TR_NOOP("Group"), bnCursorGrpIdx, kNarrowField);
    bnCursor = FormBuilder::MenuButton("bnCursor");
    page.Field("lbCursor", QT_TR_NOOP("Cursors"), bnCursor, kWideField);
    page.Divider();
    bnVCursorInfo = FormBuilder::MenuButton("bnVCursorInfo");
    label_20 = page.Field("label_20", QT_TR_NOOP("Vertical Readout"), bnVCursorInfo, kWideField);
    bnHCursorInfo = FormBuilder::MenuButton("bnHCursorInfo");
    label_19 = page.Field("label_19", QT_TR_NOOP("Horizontal Readout"), bnHCursorInfo, kWideField);
    page.Divider();
    bnCursorTrack = FormBuilder::MenuButton("bnCursorTrack");
    lbCursorTrack = page.Field("lbCursorTrack", QT_TR_NOOP("Tracking"), bnCursorTrack, kNarrowField);
    bnCursorTargetCh = FormBuilder::MenuButton("bnCursorTargetCh");
    lbCursorTargetCh = page.Field("lbCursorTargetCh", QT_TR_NOOP("Channel"), bnCursorTargetCh, kNarrowField);
}

void RibbonForm::BuildAcquirePage(FormBuilder& ui) {
    Page page(ui, tabWidget, "tabAcquire", QT_TR_NOOP("Acquire"));
    tabAcquire = page.Widget();
    bnAcquireMode = FormBuilder::MenuButton("bnAcquireMode");
    lbAcquireMode = page.Field("lbAcquireMode", QT_TR_NOOP("Acquire Mode"), bnAcquireMode, kWideField);
    bnADCBit = FormBuilder::MenuButton("bnADCBit");
    page.Field("lbADCBit", QT_TR_NOOP("ADC Resolution"), bnADCBit, kNarrowField);
    bnRollMode = FormBuilder::ValueButton("bnRollMode");
    bnRollMode->setCheckable(true);
    page.Field("lbRollMode", QT_TR_NOOP("Roll Mode"), bnRollMode, kNarrowField);
    page.Divider();
    bnCalibration = page.Button("bnCalibration", QT_TR_NOOP("Calibration"), "RV7K_SPC");
    FormBuilder::AddMenu(bnCalibration);
}

void RibbonForm::BuildMeasurePage(FormBuilder& ui) {
    Page page(ui, tabWidget, "tabMeas", QT_TR_NOOP("Measure"));
    tabMeas = page.Widget();
    btnMeasure = page.Button("btnMeasure", QT_TR_NOOP("Measurement"), "Measurement");
    btnMeasList = page.Button("btnMeasList", QT_TR_NOOP("Quick List"), "MeasureList");
    page.Divider();
    btnMath = page.Button("btnMath", QT_TR_NOOP("Math"), "Math");
    btnFFT = page.Button("btnFFT", QT_TR_NOOP("FFT"), "FFT");
    btnDecode = page.Button("btnDecode", QT_TR_NOOP("Decode"), "Decode");
    page.Divider();
    btnDVM = page.Button("btnDVM", QT_TR_NOOP("Voltmeter"), "DVMIcon");
}

void RibbonForm::BuildValidationPage(FormBuilder& ui) {
    Page page(ui, tabWidget, "tabEV", QT_TR_NOOP("Validation"));
    tabEV = page.Widget();
    btnEV = page.Button("btnEV", QT_TR_NOOP("Electrical Validation"), "EV");
    bnOpenOEVFile = page.Button("bnOpenOEVFile", QT_TR_NOOP("Select EV File"), "OpenEvFile");
    btnReplayEVCaptureLog = page.Button("btnReplayEVCaptureLog", QT_TR_NOOP("Replay Capture Log"), "Replay");
    page.Divider();
    bnTimingSeq = page.Button("bnTimingSeq", QT_TR_NOOP("Power Sequence"), "TimingSeq");
}

void RibbonForm::BuildDemoPage(FormBuilder& ui) {
    Page page(ui, tabWidget, "tabDemo", QT_TR_NOOP("Demo"));
    tabDemo = page.Widget();
    bnDemoSignals = page.Button("bnDemoSignals", QT_TR_NOOP("Demo Signals"), "DemoSignal");
    FormBuilder::AddMenu(bnDemoSignals);
}
