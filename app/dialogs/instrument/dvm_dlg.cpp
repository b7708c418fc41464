#include "app/dialogs/instrument/dvm_dlg.h"

#include <QComboBox>
#include <QLabel>
#include <QToolButton>
#include <QtConcurrent>

#include "app/context/form_builder.h"
#include "app/dialogs/form_parts.h"
#include "app/dialogs/instrument/seven_segment.h"
#include "common/color/color_table.h"
#include "common/text/value_format.h"
#include "common/widgets/dialog_look.h"
#include "hwctrl/osq_hw_ctrl.h"

namespace {

constexpr std::chrono::milliseconds kUpdatePeriod{200};
constexpr char kNoValue[] = "---";

double VoltsOf(const VoltmeterResult& block, DvmType type) {
    return type == DvmType::AcRms ? block.acRmsVolts : type == DvmType::Mean ? block.meanVolts : block.rmsVolts;
}

QString StatisticsText(const DvmStatistics& statistics) {
    const auto line = [&](const QString& caption, double volts) {
        constexpr int kRoundingUv = 1000;
        return caption + '\t' + (statistics.count > 0 ? FormatVoltage(volts * 1e6, kRoundingUv, true) : kNoValue);
    };
    return line(DvmDlg::tr("Max."), statistics.maximum) + '\n' + line(DvmDlg::tr("Min."), statistics.minimum) + '\n' +
           line(DvmDlg::tr("Avg."), statistics.count > 0 ? statistics.Average() : 0);
}

}  // namespace

DvmDlg::DvmDlg(OsqHwCtrl* hardware, DvmStatistics* statistics, QWidget* parent)
    : QDialog(parent),
      m_hardware(hardware),
      m_statistics(statistics),
      m_channel(Named<QComboBox>("cbChannel")),
      m_type(Named<QComboBox>("cbDvmType")),
      m_digits(Named<QLabel>("lbDVM")),
      m_frequency(Named<QLabel>("lbFreqCnter")),
      m_info(Named<QLabel>("lbInfo")) {
    setObjectName("DvmDlg");
    PrepareDialog(this, tr("Digital Voltmeter / Frequency Counter"));
    setWindowIcon(PanelIcon("DVMIcon"));
    setAttribute(Qt::WA_DeleteOnClose);

    for (int channel = 0; channel < hardware->ChannelCount(); ++channel) {
        m_channel->addItem(tr("CH %1").arg(channel + 1));
        m_channel->setItemData(channel, ChannelColor(channel), Qt::ForegroundRole);
    }
    m_type->addItem(tr("DC RMS"), int(DvmType::DcRms));
    m_type->addItem(tr("AC RMS"), int(DvmType::AcRms));
    m_type->addItem(tr("MEAN"), int(DvmType::Mean));
    m_channel->setCurrentIndex(std::min(statistics->channel, m_channel->count() - 1));
    m_type->setCurrentIndex(m_type->findData(int(statistics->type)));
    BuildForm();

    const auto indexChanged = qOverload<int>(&QComboBox::currentIndexChanged);
    connect(m_channel, indexChanged, this, &DvmDlg::on_cbChannel_currentIndexChanged);
    connect(m_type, indexChanged, this, &DvmDlg::RefreshDisplay);
    connect(&m_read, &QFutureWatcherBase::finished, this, &DvmDlg::TakeBlock);
    connect(&m_updateTimer, &QTimer::timeout, this, &DvmDlg::ReadBlock);
    m_updateTimer.start(kUpdatePeriod);
    on_cbChannel_currentIndexChanged();
}

DvmDlg::~DvmDlg() {
    m_read.waitForFinished();
}

void DvmDlg::BuildForm() {
    auto* refresh = Named<QToolButton>("bnRefresh");
    refresh->setIcon(PanelIcon("OV_Refresh"));
    refresh->setIconSize({20, 20});
    refresh->setToolTip(tr("Refresh"));
    connect(refresh, &QToolButton::clicked, this, [this] {
        *m_statistics = {m_statistics->channel, m_statistics->type};
        RefreshDisplay();
    });
    auto* unit = Named<QLabel>("lbUnit", "V");
    unit->setFont(QFont(font().family(), 24));
    m_info->setMinimumWidth(m_info->fontMetrics().size(Qt::TextExpandTabs, tr("Max.") + "\t-888.888 mV").width());

    auto* choices = new QHBoxLayout;
    choices->addWidget(m_channel);
    choices->addWidget(m_type);
    auto* grid = new QGridLayout(this);
    grid->setSizeConstraint(QLayout::SetFixedSize);
    grid->setSpacing(12);
    grid->addLayout(choices, 0, 0);
    grid->addWidget(m_digits, 1, 0);
    grid->addWidget(unit, 1, 1, Qt::AlignBottom);
    grid->addWidget(m_info, 1, 2);
    grid->addWidget(m_frequency, 2, 0, 1, 2, Qt::AlignRight);
    grid->addWidget(refresh, 2, 2, Qt::AlignRight);
}

void DvmDlg::ReadBlock() {
    if (m_read.isRunning()) {
        return;
    }
    m_channelBeingRead = m_channel->currentIndex();
    VoltmeterResult block = m_block;
    block.channel = m_channelBeingRead % kChannelsPerUnit;
    // A refused query leaves the block as it was, and the display repeats it.
    m_read.setFuture(
        QtConcurrent::run([hardware = m_hardware, unit = m_channelBeingRead / kChannelsPerUnit, block]() mutable {
            hardware->GetData(unit, HwData::kVoltmeter, &block);
            return block;
        }));
}

void DvmDlg::TakeBlock() {
    if (m_channelBeingRead == m_channel->currentIndex()) {
        m_block = m_read.result();
        RefreshDisplay();
    }
}

void DvmDlg::on_cbChannel_currentIndexChanged() {
    m_block = {};
    ShowColor(ChannelColor(m_channel->currentIndex()));
    RefreshDisplay();
    ReadBlock();
}

void DvmDlg::RefreshDisplay() {
    const int channel = m_channel->currentIndex();
    const auto type = DvmType(m_type->currentData().toInt());
    const double volts = VoltsOf(m_block, type);
    if (m_statistics->channel != channel || m_statistics->type != type) {
        *m_statistics = {channel, type};
    }
    if (m_block.valid) {
        m_statistics->Add(volts);
    }

    const QString digits = VoltmeterDigits(volts);
    m_digits->setPixmap(RenderDigits(digits, ChannelColor(channel)));
    m_digits->setAccessibleName(digits);
    m_frequency->setText(tr("Frequency") + ":\t" +
                         (m_block.frequencyValid ? FormatFrequency(m_block.frequencyHz, 5, 1) : kNoValue));
    m_info->setText(StatisticsText(*m_statistics));
}

void DvmDlg::ShowColor(const QColor& color) {
    setStyleSheet(QStringLiteral(R"(
QDialog, QLabel, QComboBox, QAbstractItemView, QToolButton { background: black; color: %1; }
QComboBox, QToolButton { border: 1px solid rgb(90, 90, 90); border-radius: 4px; padding: 3px 6px; }
QComboBox:hover, QToolButton:hover { border-color: %1; }
QComboBox::drop-down { border: none; width: 22px; }
QComboBox::down-arrow { image: url(:/Style/ChevronDown.png); width: 12px; height: 12px; }
)")
                      .arg(color.name()));
}
