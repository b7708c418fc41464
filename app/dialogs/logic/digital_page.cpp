#include "app/dialogs/logic/digital_page.h"

#include <cmath>

#include <QCheckBox>
#include <QDoubleSpinBox>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QSlider>

#include "app/context/form_builder.h"
#include "app/dialogs/form_parts.h"
#include "app/dialogs/logic/la_ch_setting_dlg.h"
#include "app/dialogs/logic/lane_look.h"
#include "app/dialogs/logic/lane_table.h"
#include "common/panel/ctrl_panel_param.h"
#include "common/widgets/refusing_spin_box.h"

namespace {

constexpr int kMaxAdcBitsWithLogic = 12;
constexpr double kUvPerVolt = 1e6;
constexpr qint64 kUvPerSliderStep = 10'000;
constexpr qint64 kMaxThresholdUv = 30'000'000;
constexpr qint64 kUsualThresholdUv = 1'600'000;
constexpr qint64 kSchmittHighUv = 2'000'000;

}  // namespace

bool AreLogicInputsAvailable(const CtrlPanelParam& param) {
    return param.adcBits <= kMaxAdcBitsWithLogic && !param.IsHurMode();
}

DigitalPage::DigitalPage(CtrlPanelParam& param)
    : m_param(param), m_table(new LaneTable({{tr("Signal"), 160}, {tr("Color"), 107}, {tr("Type"), 107}}, 1)) {
    auto* group = Named<QGroupBox>("gbLaCh", tr("Enable Digital Channels"));
    auto* inside = new QVBoxLayout(group);
    inside->addWidget(BuildThresholds());
    inside->addWidget(m_table);
    inside->addLayout(BuildButtons());
    (new QVBoxLayout(this))->addWidget(group);
    group->setCheckable(true);
    group->setChecked(param.laOn);
    if (!AreLogicInputsAvailable(param)) {
        group->setEnabled(false);
        group->setTitle(tr("Digital Channels(Disabled in 14~16bit mode)"));
        group->setToolTip(tr("Digital Channels are disabled when ADC resolution set to 8 or 12") + '!');
    }
    connect(group, &QGroupBox::toggled, this, [this](bool on) { m_param.SetLaChannelsOn(on); });

    m_table->setObjectName("tvLaChSetup");
    connect(m_table, &LaneTable::editRequested, this, &DigitalPage::EditLaChRow);
    connect(m_table, &LaneTable::deleteRequested, this, [this](int row) {
        m_param.laChannelList.removeAt(row);
        RefreshLaTable();
    });
    ShowThresholds();
    RefreshLaTable();
}

QWidget* DigitalPage::BuildThresholds() {
    auto* box = new QGroupBox(tr("Threshold Level"));
    auto* grid = new QGridLayout(box);
    for (const int i : {0, 1}) {
        const QString inputs = i == 0 ? "ThresD0D7" : "ThresD8D15";
        ThresholdRow& row = m_thresholds[i];
        row = {Named<QLabel>("lb" + inputs), Named<QSlider>("sl" + inputs, Qt::Horizontal),
               Named<RefusingDoubleSpinBox>("sp" + inputs)};
        row.slider->setRange(-kMaxThresholdUv / kUvPerSliderStep, kMaxThresholdUv / kUvPerSliderStep);
        row.volts->setLocale(QLocale::c());
        row.volts->setRange(-kMaxThresholdUv / kUvPerVolt, kMaxThresholdUv / kUvPerVolt);
        row.volts->setSingleStep(kUvPerSliderStep / kUvPerVolt);
        row.volts->setSuffix(" V");
        row.volts->SetUnit("V");
        grid->addWidget(row.caption, i, 0);
        grid->addWidget(row.slider, i, 1);
        grid->addWidget(row.volts, i, 2);

        connect(row.slider, &QSlider::valueChanged, this,
                [row](int steps) { row.volts->setValue(double(steps * kUvPerSliderStep) / kUvPerVolt); });
        connect(row.volts, qOverload<double>(&QDoubleSpinBox::valueChanged), this, [this, i, row](double volts) {
            m_param.laThreshold[i] = std::llround(volts * kUvPerVolt);
            const QSignalBlocker quiet(row.slider);
            row.slider->setValue(int(m_param.laThreshold[i] / kUvPerSliderStep));
        });
    }
    auto* schmitt = Named<QCheckBox>("ckSchmitt", tr("Enable Schmitt Circuit"));
    schmitt->setChecked(m_param.laPodOption);
    connect(schmitt, &QCheckBox::clicked, this, &DigitalPage::on_ckSchmitt_clicked);
    grid->addWidget(schmitt, 2, 0, 1, 3);
    return box;
}

QLayout* DigitalPage::BuildButtons() {
    QPushButton* add = MakeMenuButton("bnAddLaCh");
    add->setText(tr("Add"));
    add->setIcon(PanelIcon("BtnAdd"));
    const auto offer = [&](const QString& text, int count, LaLaneKind kind) {
        add->menu()->addAction(text, this, [=, this] {
            for (int i = 0; i < count; ++i) {
                m_param.laChannelList.append(MakeNextLane(m_param.laChannelList, kind));
            }
            RefreshLaTable();
            m_table->scrollToBottom();
        });
    };
    for (const int count : {1, 2, 4, 8, 16}) {
        offer(tr("Add Channel") + QStringLiteral(" x%1").arg(count), count, LaLaneKind::Channel);
    }
    offer(tr("Add Group Bus"), 1, LaLaneKind::Bus);

    QPushButton* colors = MakeMenuButton("bnAdjColor");
    colors->setText(tr("Adjust Color"));
    for (const bool different : {false, true}) {
        const QString text =
            different ? tr("Adjust All Labels to Different Colors") : tr("Adjust All Labels to the Same Color");
        colors->menu()->addAction(text, this, [=, this] {
            AdjustLaneColors(m_param.laChannelList, different);
            RefreshLaTable();
        });
    }

    auto* row = new QHBoxLayout;
    row->addWidget(add);
    row->addStretch();
    row->addWidget(colors);
    return row;
}

void DigitalPage::on_ckSchmitt_clicked(bool on) {
    m_param.laPodOption = on;
    if (on && m_param.laThreshold == std::array{kUsualThresholdUv, kUsualThresholdUv}) {
        m_param.laThreshold[0] = kSchmittHighUv;
    }
    ShowThresholds();
}

void DigitalPage::EditLaChRow(int row) {
    LaChSetting dialog(m_param.laChannelList.at(row), this);
    if (dialog.exec() == QDialog::Accepted) {
        m_param.laChannelList[row] = dialog.GetLaChSetting();
        RefreshLaTable();
    }
}

void DigitalPage::ShowThresholds() {
    const QStringList captions = m_param.laPodOption ? QStringList{tr("D0 - D7 (High)"), tr("D0 - D7 (Low)")}
                                                     : QStringList{"D0 - D7", "D8 - D15"};
    for (const int i : {0, 1}) {
        const ThresholdRow& row = m_thresholds[i];
        const QSignalBlocker quietSlider(row.slider);
        const QSignalBlocker quietVolts(row.volts);
        row.caption->setText(captions[i]);
        row.slider->setValue(int(m_param.laThreshold[i] / kUvPerSliderStep));
        row.volts->setValue(double(m_param.laThreshold[i]) / kUvPerVolt);
    }
}

void DigitalPage::RefreshLaTable() {
    QList<LaneTable::Row> rows;
    for (const LA_CH_SETTING& lane : std::as_const(m_param.laChannelList)) {
        rows.append({{lane.Name(), {}, DisplayFormatName(lane.format)}, lane.colorIndex});
    }
    m_table->ShowRows(rows);
}
