#include "app/dialogs/logic/decode_setting.h"

#include <QComboBox>
#include <QFormLayout>
#include <QLabel>
#include <QToolButton>
#include <QWheelEvent>

#include "analysis/decode/la_decode_info_loader.h"
#include "analysis/osq_analysis.h"
#include "app/context/form_builder.h"
#include "app/dialogs/form_parts.h"
#include "app/dialogs/logic/lane_edits.h"
#include "app/dialogs/logic/lane_look.h"
#include "common/text/value_parse.h"
#include "common/widgets/dialog_look.h"

namespace {

constexpr double kMvPerNotch = 100;

/// The entry as another decoder starts with it: only what is not the decoder's own stays.
_BUS_DECODE_CFG WithProtocol(const _BUS_DECODE_CFG& cfg, const QString& protocol) {
    _BUS_DECODE_CFG fresh;
    fresh.SetDecoderName(protocol);
    fresh.SetReportName(cfg.ReportName());
    fresh.hostFlags = cfg.hostFlags;
    fresh.analogSource = cfg.analogSource;
    fresh.SetAllThresholds(kDefaultDecodeThresholdMv);
    return fresh;
}

}  // namespace

DecodeSetting::DecodeSetting(CtrlPanelParam* param, const _BUS_DECODE_CFG& cfg, OsqAnalysis* analysis, QWidget* parent)
    : QDialog(parent),
      m_param(param),
      m_analysis(analysis),
      m_cfg(cfg),
      m_protocol(Named<QComboBox>("cbProtocol")),
      m_threshold(WithWheelIcon(MakeValueButton("bnThreshold"))) {
    PrepareDialog(this, tr("Decode Settings"));
    setWindowIcon(PanelIcon("OV_BN_ADV"));
    setMinimumWidth(400);

    const LaDecodeInfoLoader* catalogue = analysis->GetLaDecodeInfoLoader();
    m_protocol->addItem("---");
    m_protocol->addItems(*catalogue->GetDecodeDisplayNameLists());
    // An entry may name its decoder by either of the catalogue's names.
    const int listed = std::max(catalogue->GetDecodeDisplayNameLists()->indexOf(cfg.DecoderName()),
                                catalogue->GetDecodeNameList()->indexOf(cfg.DecoderName()));
    m_protocol->setCurrentIndex(listed + 1);
    m_cfg.SetDecoderName(m_protocol->currentText());

    auto* settings = Named<QToolButton>("bnProtocolSetting");
    settings->setIcon(PanelIcon("OV_BN_ADV"));
    settings->setText("...");
    auto* protocolRow = new QHBoxLayout;
    protocolRow->addWidget(m_protocol, 1);
    protocolRow->addWidget(settings);
    auto* thresholdCaption = Named<QLabel>("lbThreshold", tr("Threshold"));

    auto* form = new QFormLayout;
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addStretch();
    layout->addLayout(MakeOkCancelRow(this));
    m_look = new LaneLookRows({cfg.ReportName(), cfg.colourIndex, LaBusFormat(cfg.displayFormat)}, form);
    form->addRow(tr("Bus Decode"), protocolRow);
    form->addRow(thresholdCaption, m_threshold);
    thresholdCaption->setVisible(cfg.analogSource);
    m_threshold->setVisible(cfg.analogSource);
    ShowThreshold();

    connect(m_protocol, qOverload<int>(&QComboBox::currentIndexChanged), this,
            &DecodeSetting::on_bnProtocolSetting_clicked);
    connect(settings, &QToolButton::clicked, this, &DecodeSetting::on_bnProtocolSetting_clicked);
    m_threshold->installEventFilter(this);
    // A text that is not one voltage is refused with its reason, not taken as 0 V or as its front.
    EditInPlace(
        m_threshold, [](const QString& text) { return ReadTypedValue(text, "V", kMicro, kMicro); },
        [this](double microvolts) { SetThreshold(std::round(microvolts) / 1000); });
}

_BUS_DECODE_CFG DecodeSetting::GetDecodeCfg() const {
    _BUS_DECODE_CFG cfg = m_cfg;
    cfg.SetReportName(m_look->Look().name);
    cfg.colourIndex = m_look->Look().colorIndex;
    cfg.displayFormat = uint8_t(m_look->Look().format);
    return cfg;
}

bool DecodeSetting::eventFilter(QObject* watched, QEvent* event) {
    if (watched != m_threshold || event->type() != QEvent::Wheel) {
        return QDialog::eventFilter(watched, event);
    }
    const int angle = static_cast<QWheelEvent*>(event)->angleDelta().y();
    SetThreshold(m_cfg.thresholdMv[0] + angle * kMvPerNotch / int(QWheelEvent::DefaultDeltasPerStep));
    return true;
}

void DecodeSetting::on_bnProtocolSetting_clicked() {
    if (m_protocol->currentText() != m_cfg.DecoderName()) {
        m_cfg = WithProtocol(m_cfg, m_protocol->currentText());
    }
    m_analysis->OpenDecodeSettingDlg(m_param, &m_cfg);
    ShowThreshold();
}

void DecodeSetting::SetThreshold(double millivolts) {
    constexpr double kLimit = std::numeric_limits<int32_t>::max();
    m_cfg.SetAllThresholds(int32_t(std::clamp(millivolts, -kLimit, kLimit)));
    ShowThreshold();
}

void DecodeSetting::ShowThreshold() {
    m_threshold->setText(ThresholdText(m_cfg.thresholdMv[0]));
}
