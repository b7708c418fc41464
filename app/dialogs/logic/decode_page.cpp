#include "app/dialogs/logic/decode_page.h"

#include <QGroupBox>
#include <QLabel>
#include <QMenu>

#include "analysis/decode/la_decode_info_loader.h"
#include "analysis/osq_analysis.h"
#include "app/context/form_builder.h"
#include "app/dialogs/form_parts.h"
#include "app/dialogs/logic/decode_setting.h"
#include "app/dialogs/logic/digital_page.h"
#include "app/dialogs/logic/lane_edits.h"
#include "app/dialogs/logic/lane_look.h"
#include "app/dialogs/logic/lane_table.h"
#include "common/widgets/menu_actions.h"

DecodePage::DecodePage(CtrlPanelParam& param, OsqAnalysis* analysis, bool digitalAllowed, bool analogAllowed)
    : m_param(param),
      m_analysis(analysis),
      m_table(new LaneTable({{tr("Name"), 142},
                             {tr("Protocol"), 110},
                             {tr("Source"), 60},
                             {tr("Threshold"), 82},
                             {tr("Color"), 52},
                             {tr("Type"), 76}},
                            4)) {
    const LaDecodeInfoLoader* catalogue = analysis->GetLaDecodeInfoLoader();
    const QStringList& analogProtocols = *catalogue->GetOsqDecodeDisplayNameLists();
    QPushButton* addAnalog = MakeAddButton("bnAddDsDecode", tr("Add Analog Decode"), analogProtocols, true);
    addAnalog->setEnabled(analogAllowed && !analogProtocols.isEmpty());
    QPushButton* addDigital =
        MakeAddButton("bnAddLaDecode", tr("Add Digital Decode"), *catalogue->GetDecodeDisplayNameLists(), false);
    addDigital->setEnabled(digitalAllowed);
    auto* hint =
        Named<QLabel>("lbDigiChDisable", tr("Digital Channels are disabled when ADC resolution set to 8 or 12"));

    auto* group = new QGroupBox(tr("Protocol Decode"));
    auto* grid = new QGridLayout(group);
    grid->addWidget(m_table, 0, 0, 1, 2);
    grid->addWidget(addAnalog, 1, 0);
    grid->addWidget(addDigital, 2, 0);
    grid->addWidget(hint, 3, 0, 1, 2, Qt::AlignRight);
    grid->setColumnStretch(1, 1);
    (new QVBoxLayout(this))->addWidget(group);
    hint->setVisible(!AreLogicInputsAvailable(param));

    m_table->setObjectName("tvDecodeSetup");
    m_table->setShowGrid(false);
    connect(m_table, &LaneTable::editRequested, this, &DecodePage::EditDecode);
    connect(m_table, &LaneTable::deleteRequested, this, [this](int row) {
        m_param.decodeList.removeAt(row);
        RefreshDecodeTable();
    });
    RefreshDecodeTable();
}

QPushButton* DecodePage::MakeAddButton(const QString& name, const QString& text, const QStringList& protocols,
                                       bool analog) {
    QPushButton* button = MakeMenuButton(name);
    button->setText(text);
    button->setIcon(PanelIcon("BtnAdd"));
    button->setMinimumWidth(0);
    QMenu* menu = button->menu();

    // Names that begin with a digit get no header, nor does the first letter of the short analog list.
    QString header = analog ? protocols.value(0).left(1) : QString(QChar('A' - 1));
    for (const QString& protocol : protocols) {
        if (const QString initial = protocol.left(1).toUpper(); initial > header) {
            header = initial;
            menu->addAction(new MySeparateAction(header, menu));
        }
        menu->addAction(protocol, this, [=, this] { AddDecode(protocol, analog); });
    }
    return button;
}

void DecodePage::AddDecode(const QString& protocol, bool analog) {
    _BUS_DECODE_CFG decode;
    decode.SetDecoderName(protocol);
    decode.SetReportName(MakeDecodeName(m_param.decodeList, protocol));
    decode.SetAllThresholds(kDefaultDecodeThresholdMv);
    decode.colourIndex = _BUS_DECODE_CFG::kDefaultColour;
    decode.analogSource = analog;
    if (m_analysis->OpenDecodeSettingDlg(&m_param, &decode)) {
        m_param.decodeList.append(decode);
        RefreshDecodeTable();
    }
}

void DecodePage::EditDecode(int row) {
    DecodeSetting dialog(&m_param, m_param.decodeList.at(row), m_analysis, this);
    if (dialog.exec() == QDialog::Accepted) {
        m_param.decodeList[row] = dialog.GetDecodeCfg();
        RefreshDecodeTable();
    }
}

void DecodePage::RefreshDecodeTable() {
    QList<LaneTable::Row> rows;
    for (const _BUS_DECODE_CFG& decode : std::as_const(m_param.decodeList)) {
        rows.append({{decode.ReportName(), decode.DecoderName(), decode.analogSource ? tr("OSQ") : tr("LA"),
                      ThresholdsText(decode), QString(), DisplayFormatName(LaBusFormat(decode.displayFormat))},
                     decode.colourIndex});
    }
    m_table->ShowRows(rows);
}
