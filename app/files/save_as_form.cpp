#include "app/files/save_as_form.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QGridLayout>
#include <QPushButton>
#include <QStackedWidget>

#include "app/files/form_parts.h"
#include "app/files/save_as_setting.h"
#include "common/widgets/dialog_look.h"

namespace {

constexpr QSize kDialogSize(545, 696);
constexpr int kButtonsPerRow = 4;
constexpr int kHeadingGap = 10;

/// A bold text with a rule to the right edge.
QWidget* Heading(const QString& text) {
    auto* label = new QLabel("<b>" + text.toHtmlEscaped() + "</b>");
    auto* rule = new QFrame;
    rule->setFrameShape(QFrame::HLine);
    rule->setFrameShadow(QFrame::Sunken);
    auto* heading = new QWidget;
    auto* layout = new QHBoxLayout(heading);
    layout->setContentsMargins(0, kHeadingGap, 0, 0);
    layout->addWidget(label);
    layout->addWidget(rule, 1);
    return heading;
}

/// A null widget is a stretch.
QWidget* Row(std::initializer_list<QWidget*> widgets) {
    auto* row = new QWidget;
    auto* layout = new QHBoxLayout(row);
    layout->setMargin(0);
    for (QWidget* widget : widgets)
        widget ? layout->addWidget(widget) : layout->addStretch();
    return row;
}

QWidget* Page(const char* name, std::initializer_list<QWidget*> widgets) {
    auto* page = MakeNamed<QWidget>(name);
    auto* layout = new QVBoxLayout(page);
    layout->setMargin(0);
    for (QWidget* widget : widgets)
        layout->addWidget(widget);
    layout->addStretch();
    return page;
}

QComboBox* Combo(const char* name, const QStringList& items = {}) {
    auto* box = MakeNamed<QComboBox>(name);
    box->addItems(items);
    box->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    box->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    return box;
}

QPushButton* Button(const QString& name, const QString& text, const QIcon& icon = {}) {
    auto* button = MakeNamed<QPushButton>(name, icon, text);
    button->setAutoDefault(false);
    return button;
}

}  // namespace

SaveAsForm::SaveAsForm(QDialog* dialog) {
    PrepareDialog(dialog, tr("Save As"));
    dialog->setWindowIcon(QIcon(":/Pic/res/OV_Saveas.png"));

    cbFileType = Combo("cbFileType");
    for (int kind = 0; kind < kFileKindCount; ++kind)
        cbFileType->addItem(KindText(kind));
    lbEstSizeTitle = MakeNamed<QLabel>("lbEstSizeTitle", tr("Estimated file size:"));
    lbEstSize = MakeNamed<QLabel>("lbEstSize", "-");
    cbFileDir = Combo("cbFileDir");
    cbFileDir->setEditable(true);
    cbFileDir->setInsertPolicy(QComboBox::NoInsert);
    // Completion would turn a typed name into a longer recent one.
    cbFileDir->setCompleter(nullptr);
    bnBrowse = MakeIconButton("bnBrowse", ":/Pic/res/FileBrowse32.png", tr("Browse"));
    BuildPages();
    lbWarning = new WarningLabel(dialog);
    bnLast = Button("bnLast", tr("Restore Last Settings"), QIcon(":/Pic/res/BtnDefault.png"));
    bnOK = MakeDialogButton(DialogButton::Ok, dialog);
    bnCancel = MakeDialogButton(DialogButton::Cancel, dialog);

    auto* layout = new QVBoxLayout(dialog);
    layout->addWidget(Row({new QLabel(tr("Select a file format")), nullptr, lbEstSizeTitle, lbEstSize}));
    layout->addWidget(cbFileType);
    layout->addWidget(new QLabel(tr("Enter a file name or browse")));
    layout->addWidget(Row({cbFileDir, bnBrowse}));
    layout->addWidget(swSaveOptions, 1);
    layout->addWidget(lbWarning);
    layout->addWidget(Row({bnLast, nullptr, bnOK, bnCancel}));
    dialog->setFixedWidth(kDialogSize.width());
    dialog->setMaximumHeight(kDialogSize.height());
    dialog->resize(kDialogSize);
}

void SaveAsForm::BuildPages() {
    ckSaveSettingOnly = MakeNamed<QCheckBox>("ckSaveSettingOnly", tr("Save settings only (without waveform data)"));
    ckWaveformOnly = MakeNamed<QCheckBox>("ckWaveformOnly", tr("Waveforms only"));
    ckInvertBackground = MakeNamed<QCheckBox>("ckInvertBackground", tr("Inverted background color"));
    lbIncludeOptionHeader = Heading(tr("Include options"));
    lbIncludeOptionHeader->setObjectName("lbIncludeOptionHeader");
    ckIncludeMath = MakeNamed<QCheckBox>("ckIncludeMath", tr("Math Channel"));
    ckIncludeDecode = MakeNamed<QCheckBox>("ckIncludeDecode", tr("Decode report"));
    cbReportIdx = Combo("cbReportIdx");

    swSaveOptions = MakeNamed<QStackedWidget>("swSaveOptions");
    swSaveOptions->addWidget(Page("wdSaveLYV", {Heading(tr("Save options")), ckSaveSettingOnly}));
    BuildDataPage();
    swSaveOptions->addWidget(Page("wdSaveImage", {Heading(tr("Save options")), ckWaveformOnly, ckInvertBackground}));
    swSaveOptions->addWidget(Page("wdSaveReport", {lbIncludeOptionHeader, ckIncludeMath, ckIncludeDecode}));
    swSaveOptions->addWidget(
        Page("wdSaveReportCsv", {Heading(tr("Save options")), Row({new QLabel(tr("Select Report:")), cbReportIdx})}));
    ckInvertBackground->hide();
}

void SaveAsForm::BuildDataPage() {
    bnDeselectAll = Button("bnDeselectAll", tr("Deselect All"), QIcon(":/Pic/res/DeselectAll.png"));
    bnSelectAll = Button("bnSelectAll", tr("Select All"), QIcon(":/Pic/res/SelectAll.png"));
    auto* channels = new QWidget;
    auto* grid = new QGridLayout(channels);
    grid->setMargin(0);
    for (int i = 0; i < kChannelButtons; ++i) {
        bnCh[i] = Button(QString("bnCh%1").arg(i + 1), tr("CH %1").arg(i + 1, 2, 10, QChar('0')));
        bnCh[i]->setCheckable(true);
        grid->addWidget(bnCh[i], i / kButtonsPerRow, i % kButtonsPerRow);
    }
    cbRange = Combo("cbRange", {tr("Entire Waveform"), tr("Screen Range"), tr("Cursor Range")});
    ckIncludeTime = MakeNamed<QCheckBox>("ckIncludeTime", tr("Include timestamp"));
    ckIncludeHeader = MakeNamed<QCheckBox>("ckIncludeHeader", tr("Include information header"));
    ckIncludeUnit = MakeNamed<QCheckBox>("ckIncludeUnit", tr("Include unit text"));
    cbTimeUnit = Combo("cbTimeUnit", {"ps", "ns", "\u03BCs", "ms", "s"});
    cbVoltageUnit = Combo("cbVoltageUnit", {"\u03BCV", "mV", "V"});

    swSaveOptions->addWidget(Page(
        "wdSaveData",
        {Heading(tr("Waveform source")), Row({nullptr, bnDeselectAll, bnSelectAll}), channels,
         Heading(tr("Save range")), cbRange, Heading(tr("Save options")), ckIncludeTime, ckIncludeHeader, ckIncludeUnit,
         Heading(tr("Units")), Row({new QLabel(tr("Time")), cbTimeUnit, new QLabel(tr("Voltage")), cbVoltageUnit})}));
}
