#include "app/validation/pages/general_page.h"

#include <QGridLayout>
#include <QStandardItemModel>

#include "app/validation/pages/form_rows.h"
#include "common/color/color_table.h"
#include "common/widgets/channel_combo.h"
#include "common/widgets/refusing_spin_box.h"

namespace {

constexpr int kProbePictureHeight = 30;
constexpr int kChannelComboWidth = 140;
constexpr int kShortFieldWidth = 80;
constexpr int64_t kUvPerVolt = 1'000'000;

QIcon ChannelIcon(int channel) {
    return MakeChannelIcon(true, ChannelColor(channel));
}

template <typename Field>
ModelNumber LineField(int line, Field EvPatternEntry::*field) {
    return {[=](const VirtualEVStruct& model) { return static_cast<int64_t>(model.lines[line].*field); },
            [=](VirtualEVStruct& model, int64_t value) { model.lines[line].*field = static_cast<Field>(value); }};
}

}  // namespace

void ShowProbeHint(QLabel* label, int probeType) {
    if (probeType == static_cast<int>(EvProbeType::Times10)) {
        label->setPixmap(QPixmap(":/Pic/res/Probe_x10.png").scaledToHeight(kProbePictureHeight));
    } else if (probeType == static_cast<int>(EvProbeType::Direct)) {
        label->setText(VirtualGeneralSettings_EV::tr("Caution: 50ohm resistance is required"));
    }
}

VirtualGeneralSettings_EV::VirtualGeneralSettings_EV(VirtualEVStruct* model, int channelCount, const QList<Line>& lines,
                                                     std::optional<ModelNumber> workingVoltageUv, QWidget* parent)
    : FieldPage(model, parent), m_channelCount(channelCount), m_workingVoltageUv(std::move(workingVoltageUv)) {
    auto* grid = new QGridLayout;
    m_column->addWidget(MakeGroup("groupBox_2", tr("Channel Settings"), {grid}));
    for (int index = 0; index < lines.size(); ++index) {
        AddLine(grid, index, lines[index]);
    }
    grid->setColumnStretch(grid->columnCount() - 1, 1);
    if (m_workingVoltageUv) {
        AddWorkingVoltage();
    }
}

void VirtualGeneralSettings_EV::saveToModel(VirtualEVStruct* model) {
    FieldPage::saveToModel(model);
    for (int index = 0; index < std::ssize(model->lines); ++index) {
        const EvPatternEntry& line = model->lines[index];
        model->SetLine(index, line.sourceIndex, line.probeType, LineVoltageUv(*model));
    }
    model->SetCapture(model->ClockHz());

    const GeneralCapture capture = Capture();
    model->common.sampleRate = capture.sampleRate;
    model->common.vScaleMinDivs = capture.vScaleMinDivs;
    model->common.vScaleMaxDivs = capture.vScaleMaxDivs;
    model->common.auxValueB = capture.auxValueB;
    model->common.verticalPosition = capture.verticalPosition;
    model->common.triggerPosition = capture.triggerPosition;
}

bool VirtualGeneralSettings_EV::ValidateChannelIndex(int index, QComboBox* combo) const {
    if (index < m_channelCount) {
        return true;
    }
    auto* entry = new QStandardItem(ChannelIcon(index), tr("(Invalid) OSQ Channel %1").arg(index + 1));
    entry->setEnabled(false);
    entry->setForeground(QColor(Qt::red));
    static_cast<QStandardItemModel*>(combo->model())->appendRow(entry);
    return false;
}

void VirtualGeneralSettings_EV::AddLine(QGridLayout* grid, int index, const Line& line) {
    const QString name = line.name;
    QComboBox* channel = MakeCombo("cb" + name, {}, kChannelComboWidth);
    channel->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    for (int input = 0; input < m_channelCount; ++input) {
        channel->addItem(ChannelIcon(input), tr("OSQ Channel %1").arg(input + 1));
    }
    QComboBox* probe = MakeCombo("cbProbe_" + name, {tr("x10"), tr("Direct-in")}, kShortFieldWidth);
    auto* hint = Named<QLabel>("lb" + name + "Pic");
    hint->setMinimumHeight(kProbePictureHeight);
    ShowProbeHint(hint, probe->currentIndex());

    int column = 0;
    for (QWidget* widget :
         std::initializer_list<QWidget*>{Named<QLabel>("lb" + name, line.label), channel,
                                         Named<QLabel>("lbProbe_" + name, tr("Probe Settings:")), probe, hint}) {
        grid->addWidget(widget, index, column++);
    }

    const auto showChannel = [this, channel](int64_t stored) {
        const int input = static_cast<int>(stored);
        channel->setCurrentIndex(ValidateChannelIndex(input, channel) ? input : channel->count() - 1);
    };
    // A line that the bus does not use at present holds nobody up.
    const auto isInvalid = [this, channel] {
        return channel->isVisibleTo(this) && channel->isEnabledTo(this) && channel->currentIndex() >= m_channelCount;
    };
    m_fields.Add<int64_t>({showChannel, [channel] { return channel->currentIndex(); }, isInvalid},
                          LineField(index, &EvPatternEntry::sourceIndex));
    m_fields.Add(probe, LineField(index, &EvPatternEntry::probeType));

    connect(channel, qOverload<int>(&QComboBox::currentIndexChanged), this, [this, channel, isInvalid] {
        // A closed combo box ignores the colour of its entry.
        QPalette colors = palette();
        if (isInvalid()) {
            colors.setColor(QPalette::ButtonText, Qt::red);
        }
        channel->setPalette(colors);
        emit m_fields.sig_Edited();
    });
    connect(probe, qOverload<int>(&QComboBox::currentIndexChanged), hint,
            [hint](int type) { ShowProbeHint(hint, type); });
}

void VirtualGeneralSettings_EV::AddWorkingVoltage() {
    auto* voltage = Named<RefusingDoubleSpinBox>("spWorkVoltage");
    voltage->setRange(0.5, 24);
    voltage->setSingleStep(0.1);
    voltage->setSuffix(tr(" V"));
    voltage->SetUnit("V");
    voltage->setMinimumWidth(kShortFieldWidth);
    m_column->addLayout(MakeRow({Named<QLabel>("lbVoltage", tr("Working Voltage(V<sub>DD</sub>):")), voltage}));
    m_fields.Add(voltage, kUvPerVolt, *m_workingVoltageUv, {.affectsLimits = true});
}
