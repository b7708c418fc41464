#include "app/dialogs/channel/open_ref_ch_dlg.h"

#include <QComboBox>
#include <QFileDialog>
#include <QFormLayout>
#include <QLabel>
#include <QStandardItemModel>
#include <QToolButton>

#include "app/context/form_builder.h"
#include "app/dialogs/form_parts.h"
#include "common/text/path_text.h"
#include "common/text/value_format.h"
#include "common/widgets/dialog_look.h"
#include "display/ref_ch_info.h"

namespace {

constexpr std::chrono::seconds kReadDelay{1};
constexpr QMargins kIndent(40, 0, 0, 0);

QLayout* MakeHeading(const QString& text) {
    auto* row = new QHBoxLayout;
    row->addWidget(new QLabel(text));
    row->addWidget(MakeRule(), 1);
    return row;
}

}  // namespace

OpenRefChDlg::OpenRefChDlg(InfoReader readInfo, QWidget* parent)
    : QDialog(parent),
      m_readInfo(std::move(readInfo)),
      m_file(Named<QComboBox>("cbFile")),
      m_fileInfo(Named<QLabel>("lbFileInfo", "---")),
      m_source(Named<QComboBox>("cbSrcCh")),
      m_destination(Named<QComboBox>("cbRefCh")) {
    PrepareDialog(this, tr("Open File for REF"));
    resize(518, 371);
    m_file->setEditable(true);
    m_file->setInsertPolicy(QComboBox::NoInsert);
    m_fileInfo->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    for (int slot = 0; slot < kRefChannelCount; ++slot) {
        m_destination->addItem(tr("REF %1").arg(slot + 1));
    }
    auto* browse = Named<QToolButton>("bnBrowse");
    browse->setIcon(PanelIcon("OV_Open"));

    auto* fileRow = new QHBoxLayout;
    fileRow->setContentsMargins(kIndent);
    fileRow->addWidget(m_file, 1);
    fileRow->addWidget(browse);
    auto* choices = new QFormLayout;
    choices->setContentsMargins(kIndent);
    choices->addRow(tr("Source Channel"), m_source);
    choices->addRow(tr("Destination REF"), m_destination);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(MakeHeading(tr("File")));
    layout->addLayout(fileRow);
    layout->addWidget(m_fileInfo);
    layout->addStretch();
    layout->addLayout(MakeHeading(tr("Load Settings")));
    layout->addLayout(choices);
    layout->addStretch();
    layout->addLayout(MakeOkCancelRow(this));
    m_load = findChild<QPushButton*>("bnOK");
    m_load->setText(tr("Load File"));
    EnableChoices(false);
    m_file->setFocus();

    m_readTimer.setSingleShot(true);
    m_readTimer.setInterval(kReadDelay);
    connect(&m_readTimer, &QTimer::timeout, this, &OpenRefChDlg::UpdateFileInfo);
    connect(browse, &QToolButton::clicked, this, &OpenRefChDlg::on_bnBrowse_clicked);
    connect(m_file, &QComboBox::currentTextChanged, this, [this] {
        EnableChoices(false);
        m_readTimer.start();
    });
}

QString OpenRefChDlg::GetFilePath() const {
    return m_file->currentText();
}

int OpenRefChDlg::GetSrcChannel() const {
    return m_source->currentIndex();
}

int OpenRefChDlg::GetDstRef() const {
    return m_destination->currentIndex();
}

void OpenRefChDlg::on_bnBrowse_clicked() {
    const QString path = QFileDialog::getOpenFileName(this, tr("Open"), GetFilePath(), "*.lyv *.LYV");
    if (!path.isEmpty()) {
        m_file->setCurrentText(NormalizePath(path));
        m_readTimer.start();
    }
}

void OpenRefChDlg::UpdateFileInfo() {
    const REF_CH_INFO info = m_readInfo(GetFilePath());
    ListChannels(info);
    EnableChoices(m_source->currentIndex() >= 0);
    m_fileInfo->setText(Describe(GetFilePath(), info));
    if (!info.IsLoaded() && !(info.flags & REF_CH_INFO::kProjectFile)) {
        m_readTimer.start();
    }
}

void OpenRefChDlg::ListChannels(const REF_CH_INFO& info) {
    const QList<int> available = info.AvailableChannelList();
    const int count = info.IsLoaded() ? std::min(info.fileParam.channelCount, kMaxChannels) : 0;
    m_source->clear();
    for (int channel = 0; channel < count; ++channel) {
        m_source->addItem(tr("CH %1").arg(channel + 1));
        static_cast<QStandardItemModel*>(m_source->model())->item(channel)->setEnabled(available.contains(channel));
    }
    m_source->setCurrentIndex(available.value(0, -1));
}

void OpenRefChDlg::EnableChoices(bool enabled) {
    SetEnabled({m_fileInfo, m_source, m_destination, m_load}, enabled);
}

QString OpenRefChDlg::Describe(const QString& path, const REF_CH_INFO& info) {
    const QFileInfo file(path);
    if (!file.exists()) {
        return tr("File not exist") + '!';
    }
    QStringList lines;
    if (info.flags & REF_CH_INFO::kProjectFile) {
        lines.append(tr("Unable to open EV file as REF") + '!');
    }
    const QString none = "N/A";
    const bool hasFrame = !info.frame.chDataType.isEmpty();
    lines.append(tr("File Size") + ":\t" + FormatByteSize(double(file.size()), 1));
    lines.append(tr("Record Length") + ":\t" + (hasFrame ? FormatSamples(double(info.frame.recordLength)) : none));
    lines.append(tr("Channel Available") + ':');
    for (const int channel : info.AvailableChannelList()) {
        lines.append(tr("CH %1").arg(channel + 1));
    }
    if (info.availableChannels == 0) {
        lines.append(none);
    }
    return lines.join('\n');
}
