#include "app/files/save_as_setting_dlg.h"

#include <algorithm>

#include <QCheckBox>
#include <QComboBox>
#include <QFileDialog>
#include <QPushButton>
#include <QStackedWidget>

#include "app/files/data_export.h"
#include "app/files/form_parts.h"
#include "app/subwindow/wfm_sub_wnd.h"
#include "common/settings/folders.h"
#include "common/settings/recent_files.h"
#include "common/text/path_text.h"
#include "common/text/value_format.h"
#include "common/widgets/ov_message_box.h"

namespace {

struct ImageFilter {
    FileType type;
    const char* text;
};

constexpr ImageFilter kImageFilters[] = {
    {FileType::Bmp, QT_TRANSLATE_NOOP("SaveAsSettingDlg", "Bitmap Images (*.bmp)")},
    {FileType::Png, QT_TRANSLATE_NOOP("SaveAsSettingDlg", "Portable Network Graphics (*.png)")},
    {FileType::Jpg, QT_TRANSLATE_NOOP("SaveAsSettingDlg", "JPG Images (*.jpg)")},
};

constexpr std::pair<QCheckBox * SaveAsForm::*, bool SAVEAS_SETTING::*> kSwitches[] = {
    {&SaveAsForm::ckSaveSettingOnly, &SAVEAS_SETTING::bSettingOnly},
    {&SaveAsForm::ckIncludeTime, &SAVEAS_SETTING::bIncTimeCol},
    {&SaveAsForm::ckIncludeHeader, &SAVEAS_SETTING::bIncHeader},
    {&SaveAsForm::ckIncludeUnit, &SAVEAS_SETTING::bUnitText},
    {&SaveAsForm::ckWaveformOnly, &SAVEAS_SETTING::bImgWfmOnly},
    {&SaveAsForm::ckInvertBackground, &SAVEAS_SETTING::bImgInverted},
};

constexpr std::pair<QCheckBox * SaveAsForm::*, qint32> kReportSwitches[] = {
    {&SaveAsForm::ckIncludeMath, ReportOption::kMath},
    {&SaveAsForm::ckIncludeDecode, ReportOption::kDecode},
};

void SetBits(qint32& word, qint32 bits, bool on) {
    word = on ? word | bits : word & ~bits;
}

/// The channels that have a button.
qint32 AllChannels(const CtrlPanelParam& panel) {
    return (1 << std::min(panel.channelCount, SaveAsForm::kChannelButtons)) - 1;
}

/// The channels that are shown, which an export takes when none of them was chosen: with none it would write nothing.
qint32 ShownChannels(const CtrlPanelParam& panel) {
    qint32 channels = 0;
    for (int channel = 0; channel < std::min(panel.channelCount, SaveAsForm::kChannelButtons); ++channel)
        SetBits(channels, 1 << channel, panel.IsChannelOn(channel));
    return channels;
}

void ChooseShownIfNone(SAVEAS_SETTING& setting, const CtrlPanelParam& panel) {
    if ((setting.nChSel & ShownChannels(panel)) == 0)
        setting.nChSel = ShownChannels(panel);
}

bool HasExtension(const QString& path, FileType type) {
    return path.endsWith(InfoOf(type).extension, Qt::CaseInsensitive);
}

void ShowIndex(QComboBox* box, int index) {
    const QSignalBlocker quiet(box);
    box->setCurrentIndex(index);
}

}  // namespace

SaveAsSettingDlg::SaveAsSettingDlg(WfmSubWnd* tab, QWidget* parent)
    : QDialog(parent), m_panel(tab->GetCtrlParam()), m_reports(ListReportTabs(*tab)) {
    for (const ExportRange range : {ExportRange::Entire, ExportRange::Screen, ExportRange::Cursors})
        m_samplesInRange.append(GetExportRange(tab->GetFrame(), m_panel, range).count);

    const bool hasMath = std::ranges::any_of(m_panel.mathSettings.items, &_OneMathSettings::enabled);
    m_form.ckIncludeMath->setVisible(hasMath);
    m_form.ckIncludeDecode->setVisible(!m_panel.decodeList.isEmpty());
    m_form.lbIncludeOptionHeader->setVisible(hasMath || !m_panel.decodeList.isEmpty());
    for (const ReportTab& report : m_reports)
        m_form.cbReportIdx->addItem(report.title, report.index);
    if (m_reports.isEmpty()) {
        m_form.cbReportIdx->addItem(tr("Report Not Found!"));
        m_form.cbReportIdx->setEnabled(false);
    }

    connect(m_form.cbFileType, qOverload<int>(&QComboBox::currentIndexChanged), this, &SaveAsSettingDlg::ChooseKind);
    connect(m_form.cbFileDir, &QComboBox::currentTextChanged, this, &SaveAsSettingDlg::ChoosePath);
    connect(m_form.bnBrowse, &QToolButton::clicked, this, &SaveAsSettingDlg::Browse);
    connect(m_form.bnLast, &QPushButton::clicked, this, &SaveAsSettingDlg::LoadOptions);
    connect(m_form.bnOK, &QPushButton::clicked, this, &SaveAsSettingDlg::Finish);
    connect(m_form.bnCancel, &QPushButton::clicked, this, &QDialog::reject);
    ConnectOptions();
    LoadOptions();
}

void SaveAsSettingDlg::ConnectOptions() {
    for (const auto& [box, field] : kSwitches) {
        connect(m_form.*box, &QCheckBox::clicked, this, [this, field = field](bool on) {
            m_setting.*field = on;
            UpdateOptionsPage();
        });
    }
    for (const auto& [box, bit] : kReportSwitches)
        connect(m_form.*box, &QCheckBox::clicked, this,
                [this, bit = bit](bool on) { SetBits(m_setting.nReportOption, bit, on); });
    const auto bind = [this]<typename T>(QComboBox* box, T& field) {
        connect(box, qOverload<int>(&QComboBox::currentIndexChanged), this, [this, &field](int index) {
            field = static_cast<T>(index);
            UpdateOptionsPage();
        });
    };
    bind(m_form.cbRange, m_setting.nRange);
    bind(m_form.cbTimeUnit, m_setting.nTimeUnit);
    bind(m_form.cbVoltageUnit, m_setting.nVoltUnit);
    for (int channel = 0; channel < SaveAsForm::kChannelButtons; ++channel)
        connect(m_form.bnCh[channel], &QPushButton::clicked, this,
                [this, channel](bool on) { SelectChannels(1 << channel, on); });
    connect(m_form.bnSelectAll, &QPushButton::clicked, this, [this] { SelectChannels(AllChannels(m_panel), true); });
    connect(m_form.bnDeselectAll, &QPushButton::clicked, this, [this] { SelectChannels(AllChannels(m_panel), false); });
}

void SaveAsSettingDlg::SetFixedFile(const SAVEAS_SETTING& setting, bool fixed) {
    m_setting = setting;
    ChooseShownIfNone(m_setting, m_panel);
    m_fixed = fixed;
    m_form.cbFileType->setEnabled(!fixed);
    m_form.cbFileDir->setEnabled(!fixed);
    m_form.bnLast->setVisible(!fixed);
    m_form.cbReportIdx->setCurrentIndex(std::max(m_form.cbReportIdx->findData(setting.nReportIdx), 0));
    RefillRecentPaths();
}

void SaveAsSettingDlg::LoadOptions() {
    m_setting = LoadSaveAsOptions();
    m_setting.nChSel &= AllChannels(m_panel);
    ChooseShownIfNone(m_setting, m_panel);
    // Its box is hidden, so the user could never clear it.
    m_setting.bImgInverted = false;
    RefillRecentPaths();
}

void SaveAsSettingDlg::ChooseKind(int kind) {
    m_setting.nFileSel = FileType(kind);
    RefillRecentPaths();
}

void SaveAsSettingDlg::ChoosePath(const QString& path) {
    m_setting.strFilePath = path;
    const auto image =
        std::ranges::find_if(kImageFilters, [&](const ImageFilter& filter) { return HasExtension(path, filter.type); });
    if (image != std::end(kImageFilters)) {
        if (KindOf(m_setting.nFileSel) == KindOf(image->type))
            m_setting.nFileSel = image->type;
        else if (!m_fixed)
            ChooseKind(KindOf(image->type));
    }
    UpdateOptionsPage();
}

void SaveAsSettingDlg::SelectChannels(qint32 channels, bool on) {
    SetBits(m_setting.nChSel, channels, on);
    UpdateOptionsPage();
}

void SaveAsSettingDlg::RefillRecentPaths() {
    QStringList recent;
    if (!m_fixed)
        ReadRecentFiles(InfoOf(m_setting.nFileSel).recentKey, recent);
    // A new name in the folder of the last file: proposing that file itself would only lead to a question whether to
    // replace it. The list still offers the recent files.
    const QString folder = recent.isEmpty() ? QString() : QFileInfo(recent.first()).absolutePath();
    const QString path = MakeDefaultPath(m_fixed ? m_setting.strFilePath : folder);
    {
        const QSignalBlocker quiet(m_form.cbFileDir);
        m_form.cbFileDir->clear();
        m_form.cbFileDir->addItems(recent);
        m_form.cbFileDir->setEditText(path);
    }
    ChoosePath(path);
}

QString SaveAsSettingDlg::MakeDefaultPath(const QString& folder) const {
    return StampedFilePath(m_setting.nFileSel, folder.isEmpty() ? SettingsFolderPath() : folder,
                           m_fixed ? kFileStampFormat : QDateTime::currentDateTime().toString(kFileStampFormat));
}

void SaveAsSettingDlg::UpdateOptionsPage() {
    const OptionsPage page = InfoOf(m_setting.nFileSel).page;
    m_form.swSaveOptions->setCurrentIndex(static_cast<int>(page));
    ShowIndex(m_form.cbFileType, KindOf(m_setting.nFileSel));
    ShowIndex(m_form.cbRange, static_cast<int>(m_setting.nRange));
    ShowIndex(m_form.cbTimeUnit, m_setting.nTimeUnit);
    ShowIndex(m_form.cbVoltageUnit, m_setting.nVoltUnit);
    for (const auto& [box, field] : kSwitches)
        (m_form.*box)->setChecked(m_setting.*field);
    for (const auto& [box, bit] : kReportSwitches)
        (m_form.*box)->setChecked(m_setting.nReportOption & bit);
    m_form.ckInvertBackground->setEnabled(m_setting.bImgWfmOnly);
    m_form.ckIncludeHeader->setVisible(m_setting.nFileSel != FileType::Matlab);
    m_form.ckIncludeUnit->setVisible(m_setting.nFileSel != FileType::Matlab);

    const int channels = ApplyChannelButtons();
    const qint64 samples = m_samplesInRange.value(static_cast<int>(m_setting.nRange));
    m_form.lbEstSize->setText(FormatByteSize(static_cast<double>(EstimateExportSize(m_setting, samples, channels)), 2));
    m_form.lbEstSize->setVisible(page == OptionsPage::Data);
    m_form.lbEstSizeTitle->setVisible(page == OptionsPage::Data);

    const bool noSource = page == OptionsPage::Data && channels == 0;
    const bool noReport = page == OptionsPage::ReportCsv && m_reports.isEmpty();
    m_form.lbWarning->Say(noSource ? tr("Select AT LEAST one waveform source.") : QString());
    m_form.bnOK->setEnabled(!m_setting.strFilePath.isEmpty() && !noSource && !noReport);
}

int SaveAsSettingDlg::ApplyChannelButtons() {
    for (int channel = 0; channel < SaveAsForm::kChannelButtons; ++channel) {
        const bool exists = channel < m_panel.channelCount;
        const bool on = exists && m_panel.IsChannelOn(channel);
        m_form.bnCh[channel]->setVisible(exists);
        m_form.bnCh[channel]->setEnabled(on);
        m_form.bnCh[channel]->setChecked(on && (m_setting.nChSel >> channel & 1));
    }
    return static_cast<int>(std::ranges::count_if(m_form.bnCh, &QPushButton::isChecked));
}

void SaveAsSettingDlg::Browse() {
    const QString start = m_form.cbFileDir->count() > 0 ? MakeDefaultPath({}) : m_setting.strFilePath;
    const bool image = InfoOf(m_setting.nFileSel).page == OptionsPage::Image;
    QStringList filters = {m_form.cbFileType->currentText()};
    QString chosenFilter;
    if (image) {
        filters.clear();
        for (const ImageFilter& filter : kImageFilters) {
            filters.append(tr(filter.text));
            if (HasExtension(start, filter.type))
                chosenFilter = filters.last();
        }
    }
    QString path = QFileDialog::getSaveFileName(this, tr("Select Save File Path"), start, filters.join(";;"),
                                                &chosenFilter, QFileDialog::DontConfirmOverwrite);
    if (path.isEmpty())
        return;
    // Not every desktop's file dialog appends the extension of the chosen filter.
    if (image && QFileInfo(path).suffix().isEmpty())
        path += InfoOf(kImageFilters[std::max(filters.indexOf(chosenFilter), 0)].type).extension;
    m_form.cbFileDir->setEditText(NormalizePath(path));
}

bool SaveAsSettingDlg::ConfirmOverwrite(const QString& path) {
    const QString question = path + ' ' + tr("already exists.") + "\r\n" + tr("Do you want to replace it") + '?';
    return !QFileInfo::exists(path) ||
           OvMessageBox(tr("Confirm Save As"), question, OvMessageBox::Warning, tr("Yes"), tr("No"), this).exec() ==
               Accepted;
}

void SaveAsSettingDlg::Finish() {
    QString path = m_setting.strFilePath;
    if (!HasExtension(path, m_setting.nFileSel))
        path += InfoOf(m_setting.nFileSel).extension;
    if (!FolderOfPathExists(path)) {
        OvMessageBox(tr("Save Path Error"), tr("The save path does not exist") + '!', OvMessageBox::Warning, tr("OK"),
                     {}, this)
            .exec();
        return;
    }
    if (!ConfirmOverwrite(path))
        return;
    m_setting.strFilePath = path;
    if (m_setting.nFileSel == FileType::ReportCsv)
        m_setting.nReportIdx = m_form.cbReportIdx->currentData().toInt();
    if (!m_fixed) {
        StoreSaveAsOptions(m_setting);
        AddRecentFile(InfoOf(m_setting.nFileSel).recentKey, path);
    }
    accept();
}
