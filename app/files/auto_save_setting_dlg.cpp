#include "app/files/auto_save_setting_dlg.h"

#include <cmath>

#include <QBoxLayout>
#include <QCheckBox>
#include <QDoubleSpinBox>
#include <QFileDialog>
#include <QGridLayout>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include "app/files/form_parts.h"
#include "app/files/save_as_setting_dlg.h"
#include "app/subwindow/wfm_sub_wnd.h"
#include "common/settings/folders.h"
#include "common/widgets/dialog_look.h"
#include "common/widgets/refusing_spin_box.h"

namespace {

constexpr int kDialogWidth = 580;
constexpr int kIndent = 40;
constexpr double kShortestIntervalS = 0.1;
constexpr double kLongestIntervalS = 100'000;
constexpr quint64 kPsPerMs = 1'000'000'000;
constexpr double kMsPerSecond = 1e3;

QWidget* IndentedRow(const char* name, std::initializer_list<QWidget*> widgets, int stretched) {
    auto* row = MakeNamed<QWidget>(name);
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(kIndent, 0, 0, 0);
    for (QWidget* widget : widgets)
        layout->addWidget(widget);
    layout->setStretch(stretched, 1);
    return row;
}

}  // namespace

AutoSaveSettingDlg::AutoSaveSettingDlg(const AUTO_SAVE_SETTING& setting, WfmSubWnd* tab, bool rollMode, QWidget* parent)
    : QDialog(parent), m_setting(setting), m_tab(tab), m_warning(new WarningLabel(this)) {
    PrepareDialog(this, tr("Auto Save Settings"));
    setWindowIcon(QIcon(":/Pic/res/Save_speed.png"));
    QWidget* settings = BuildSettings();
    QPushButton* start = MakeDialogButton(DialogButton::Ok, this);
    start->setText(tr("Apply && Start Auto Save"));
    auto* apply = MakeNamed<QPushButton>("bnApply", start->icon(), tr("Apply"));
    apply->setMinimumWidth(start->minimumWidth());
    QPushButton* cancel = MakeDialogButton(DialogButton::Cancel, this);
    connect(start, &QPushButton::clicked, this, [this] { Apply(true); });
    connect(apply, &QPushButton::clicked, this, [this] { Apply(false); });
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(start);
    buttons->addStretch();
    buttons->addWidget(apply);
    buttons->addWidget(cancel);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(settings, 1);
    layout->addWidget(m_warning);
    layout->addLayout(buttons);

    ShowSetting();
    UpdateEnables();
    settings->setEnabled(!rollMode);
    start->setEnabled(!rollMode);
    m_warning->Say(rollMode ? tr("Auto Save feature is not supported in Roll mode") + '!' : QString());
    resize(kDialogWidth, sizeHint().height());
}

QWidget* AutoSaveSettingDlg::BuildSettings() {
    m_onTrigger = MakeNamed<QRadioButton>("raSaveOnTrig", tr("On Every Trigger"));
    m_byTime = MakeNamed<QRadioButton>("raSaveByTime", tr("By Time Interval"));
    m_interval = MakeNamed<RefusingDoubleSpinBox>("spTimeIntv");
    // As the range beside it is written: in a German locale "2.5" would otherwise be 25 s.
    m_interval->setLocale(QLocale::c());
    m_interval->setDecimals(1);
    m_interval->setRange(kShortestIntervalS, kLongestIntervalS);
    m_interval->setSuffix(" s");
    m_interval->SetUnit("s");
    m_intervalRow =
        IndentedRow("wdTimeIntvSetting",
                    {new QLabel(tr("Interval:")), m_interval, new QLabel(tr("(Range: 0.1 s to 100000 s)"))}, 2);
    m_excludeTimeout = MakeNamed<QCheckBox>("ckExcludeTimeout", tr("Excluding Timeout (Auto) Waveform"));
    m_folder = MakeNamed<QLineEdit>("edDir");
    QToolButton* browse = MakeIconButton("bnBrowse", ":/Pic/res/FileBrowse32.png", tr("Browse"));
    connect(m_byTime, &QRadioButton::toggled, this, &AutoSaveSettingDlg::UpdateEnables);
    connect(browse, &QToolButton::clicked, this, &AutoSaveSettingDlg::Browse);

    auto* frame = MakeNamed<QFrame>("frAutoSave");
    auto* layout = new QVBoxLayout(frame);
    layout->setMargin(0);
    for (QWidget* widget : std::initializer_list<QWidget*>{
             m_onTrigger, m_byTime, m_intervalRow, m_excludeTimeout, new QLabel(tr("Save Directory")),
             IndentedRow("wdDirectory", {m_folder, browse}, 0), BuildFormatList()})
        layout->addWidget(widget);
    layout->addStretch();
    return frame;
}

QWidget* AutoSaveSettingDlg::BuildFormatList() {
    auto* group = new QGroupBox(tr("Save Format"));
    auto* grid = new QGridLayout(group);
    grid->setVerticalSpacing(2);
    grid->setColumnStretch(0, 1);
    for (int kind = 0; kind < kFileKindCount; ++kind) {
        auto* box = MakeNamed<QCheckBox>(QString("ckFormat%1").arg(kind), KindText(kind));
        QToolButton* options =
            MakeIconButton(QString("bnFormat%1").arg(kind), ":/Pic/res/OV_BN_ADV.png", tr("Options"));
        connect(box, &QCheckBox::clicked, this, [this, box, kind](bool checked) {
            box->setChecked(checked && EditFormatOptions(kind));
            UpdateEnables();
        });
        connect(options, &QToolButton::clicked, this, [this, kind] { EditFormatOptions(kind); });
        grid->addWidget(box, kind, 0);
        grid->addWidget(options, kind, 1);
        m_formats.append({box, options});
    }
    return group;
}

void AutoSaveSettingDlg::ShowSetting() {
    m_folder->setText(m_setting.Folder().isEmpty() ? SettingsFolderPath() : m_setting.Folder());
    (m_setting.nSaveMode == AutoSaveMode::ByInterval ? m_byTime : m_onTrigger)->setChecked(true);
    m_interval->setValue(static_cast<double>(m_setting.IntervalMs()) / kMsPerSecond);
    m_excludeTimeout->setChecked(m_setting.wExcludeTimeout != 0);
    for (int kind = 0; kind < kFileKindCount; ++kind)
        m_formats[kind].box->setChecked(m_setting.IsSelected(kind));
}

void AutoSaveSettingDlg::UpdateEnables() {
    m_intervalRow->setEnabled(m_byTime->isChecked());
    for (const FormatRow& row : qAsConst(m_formats))
        row.options->setEnabled(row.box->isChecked());
}

bool AutoSaveSettingDlg::EditFormatOptions(int kind) {
    if (!m_tab)
        return false;
    SAVEAS_SETTING item = m_items[kind];
    item.strFilePath = m_folder->text();
    SaveAsSettingDlg dialog(m_tab, this);
    dialog.SetFixedFile(item, true);
    if (dialog.exec() != Accepted)
        return false;
    m_items[kind] = dialog.GetSetting();
    SaveAutoSaveItem(kind, m_items[kind]);
    return true;
}

void AutoSaveSettingDlg::Browse() {
    const QString folder = QFileDialog::getExistingDirectory(this, tr("Select Auto Save Directory"), m_folder->text());
    if (!folder.isEmpty())
        m_folder->setText(folder);
}

void AutoSaveSettingDlg::Apply(bool start) {
    AUTO_SAVE_SETTING setting{.wEnable = start,
                              .wExcludeTimeout = m_excludeTimeout->isChecked(),
                              .nSaveMode = m_byTime->isChecked() ? AutoSaveMode::ByInterval : AutoSaveMode::OnTrigger,
                              .ullInterval = std::llround(m_interval->value() * kMsPerSecond) * kPsPerMs};
    for (int kind = 0; kind < kFileKindCount; ++kind) {
        if (m_formats[kind].box->isChecked())
            setting.Select(kind);
    }
    const QString folder = m_folder->text();
    // The interval counts only when saving by time, and a refused one would be the interval before.
    if (const QString refusal = m_interval->Refusal(); m_interval->isEnabled() && !refusal.isEmpty()) {
        m_warning->Say(tr("Interval:") + ' ' + refusal);
        m_interval->setFocus();
    } else if (folder.isEmpty()) {
        m_warning->Say(tr("Save directory can't be empty") + '!');
    } else if (!setting.SetFolder(folder)) {
        m_warning->Say(tr("The path of the save directory is too long") + '!');
    } else if (!QDir().mkpath(folder)) {
        m_warning->Say(tr("Save directory is inaccessible") + '!');
    } else {
        m_setting = setting;
        SaveAutoSaveSetting(setting);
        accept();
    }
}
