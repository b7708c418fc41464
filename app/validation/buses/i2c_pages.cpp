#include "app/validation/buses/i2c_pages.h"

#include <QLineEdit>
#include <QRegularExpressionValidator>

#include "app/validation/buses/bus_descriptor.h"
#include "app/validation/buses/i2c_limits.h"
#include "app/validation/buses/i2c_trigger_page.h"
#include "app/validation/pages/speed_box.h"
#include "common/validation/models/ev_i2c_struct.h"

namespace {

using Model = EVI2C_Struct;
using General = EVI2C_GeneralBlock;

constexpr int kHighSpeed = static_cast<int>(I2cSpeedMode::HighSpeed);
constexpr int kCustomStart = 1;
constexpr int kStartBits = 8;
constexpr int kHighestAddress = 127;

template <typename Field>
ModelNumber GeneralField(Field General::*field) {
    return BlockField(&Model::general, field);
}

BitPattern StartPattern(const Model& model) {
    BitPattern pattern(kStartBits);
    pattern.SetValueMask(model.general.hsStartValue, model.general.hsStartMask);
    return pattern;
}

void SetStartPattern(Model& model, const BitPattern& pattern) {
    General& general = model.general;
    if (general.hsStartSelect == kCustomStart) {
        pattern.GetValueMask(general.hsStartValue, general.hsStartMask);
    } else {
        general.hsStartValue = General().hsStartValue;
        general.hsStartMask = General().hsStartMask;
    }
}

/// A short text gives the low bits; the others do not matter.
BitPattern ParseStartPattern(const QString& text) {
    BitPattern pattern(kStartBits);
    std::ranges::copy(text.rightJustified(kStartBits, 'X', true).toLatin1(), pattern.characters.begin());
    return pattern;
}

void SetTargets(Model& model, int64_t choice) {
    const auto targets = static_cast<I2cTargets>(choice);
    model.targetsChanged |= std::exchange(model.general.analysisTargets, targets) != targets;
}

/// The trigger's R/W condition follows the filter, except that it is the user's own while both directions pass.
void SetFrameFilter(Model& model, int64_t choice) {
    const auto filter = static_cast<I2cFrameFilter>(choice);
    if (std::exchange(model.general.frameFilter, filter) != filter || filter != I2cFrameFilter::ReadAndWrite) {
        model.trigger.SetReadWrite(ReadWriteCondition(filter));
    }
}

}  // namespace

EVI2C_General::EVI2C_General(VirtualEVStruct* model, int channelCount, QWidget* parent)
    : VirtualGeneralSettings_EV(model, channelCount, {{"SCL", tr("SCL:")}, {"SDA", tr("SDA:")}},
                                GeneralField(&General::workingVoltage), parent) {
    setObjectName("EVI2C_General");
    AddSpeedModes();
    AddHighSpeedStart();
    AddFrameChoices();
}

void EVI2C_General::AddSpeedModes() {
    m_speed = new SpeedBox(static_cast<int>(I2cSpeedMode::Customized));
    m_capacitance = MakeCombo("cbCB", {tr("100pf (Max.)"), tr("400pf")}, 100);
    m_speed->AddBeside(kHighSpeed, {Named<QLabel>("lbCb", tr("Cb Value=")), m_capacitance});
    m_column->addWidget(m_speed);

    m_speed->Bind(m_fields, GeneralField(&General::speedMode),
                  ModelNumber::Of<Model>(std::mem_fn(&Model::ClockHz), [](Model& model, int64_t customHz) {
                      model.general.SetSpeedMode(model.general.speedMode, customHz);
                  }));
    m_fields.Add(m_capacitance, GeneralField(&General::cbSelect), {.affectsLimits = true, .keepOnDefault = true});
}

void EVI2C_General::AddHighSpeedStart() {
    m_startSelect = MakeCombo("cbStartSelectMode", {tr("Default (0000 1XXX)"), tr("Custom")}, 200);
    m_startPattern = Named<QLineEdit>("edHSCustom");
    m_startPattern->setInputMask(QString(kStartBits, 'X'));
    // The validator sees the mask's empty places as blanks.
    m_startPattern->setValidator(new QRegularExpressionValidator(QRegularExpression("[01X ]+"), this));
    m_startGroup = MakeGroup("gbHSResv", tr("HS-Mode start reserved address(8-bit addressing) : "),
                             {MakeRow({Named<QLabel>("lbStartSelect", tr("Start value select:")), m_startSelect,
                                       new QLabel(tr("Value(binary):")), m_startPattern})});
    m_speed->AddBelow(kHighSpeed, m_startGroup);

    m_fields.Add(m_startSelect, GeneralField(&General::hsStartSelect));
    const auto show = [this](const BitPattern& pattern) {
        m_startPattern->setText(QString::fromLatin1(pattern.characters.data(), kStartBits));
    };
    m_fields.Add<BitPattern>({show, [this] { return ParseStartPattern(m_startPattern->text()); }},
                             ModelValue<BitPattern>::Of<Model>(StartPattern, SetStartPattern));
}

void EVI2C_General::AddFrameChoices() {
    QComboBox* filter = MakeCombo("cbFrameFilter", {tr("Write & Read"), tr("Write Only"), tr("Read Only")}, 150);
    m_targets = MakeCombo("cbAnalysisMode", {tr("All Nodes(Controller & Targets)"), tr("Controller Only"),
                                             tr("All Targets"), tr("Single Target")});
    m_targetAddress = MakeSpin("spAddr", 0, kHighestAddress);
    m_targetAddress->setDisplayIntegerBase(16);
    m_targetAddress->setPrefix("0x");
    m_column->addLayout(MakeForm({{Named<QLabel>("lbFrameFilter", tr("Frame Filter:")), MakeRow({filter})},
                                  {new QLabel(tr("Analysis Targets: ")), MakeRow({m_targets, m_targetAddress})}}));

    m_fields.Add(filter,
                 ModelNumber::Of<Model>([](const Model& model) { return model.general.frameFilter; }, SetFrameFilter));
    m_fields.Add(m_targets,
                 ModelNumber::Of<Model>([](const Model& model) { return model.general.analysisTargets; }, SetTargets));
    m_fields.Add(m_targetAddress, 1, GeneralField(&General::targetAddress));
}

void EVI2C_General::refresh() {
    const bool highSpeed = m_speed->Buttons()->checkedId() == kHighSpeed;
    m_capacitance->setEnabled(highSpeed);
    m_startGroup->setEnabled(highSpeed);
    m_startPattern->setEnabled(m_startSelect->currentIndex() == kCustomStart);
    m_targetAddress->setVisible(m_targets->currentIndex() == static_cast<int>(I2cTargets::SingleTarget));
}

EVI2C_Decode::EVI2C_Decode(VirtualEVStruct* model, QWidget* parent) : VirtualDecodeSettings_EV(model, parent) {
    setObjectName("EVI2C_Decode");
    auto* modes = new RadioBox("groupBox_2", tr("Address Mode"),
                               {{"ra7bitMode", tr("7-bit Addressing")},
                                {"ra8bitMode", tr("8-bit Addressing (Including R/W in Address)")},
                                {"ra10bitMode", tr("10-bit Addressing")}});
    m_column->addWidget(modes);
    m_fields.Add(modes->Buttons(), GeneralField(&General::addressMode));
}

template <>
BusDescriptor DescribeBus<EvProtocolId::I2c>() {
    return {.id = EvProtocolId::I2c,
            .hasKnownMode = HasModeUpTo<EVI2C_GeneralBlock, I2cSpeedMode::Customized>,
            .general = CreatePage<EVI2C_General>,
            .decode = CreatePage<EVI2C_Decode>,
            .trigger = CreatePage<EVI2C_Trigger>,
            .limits = CreatePage<EVI2C_EVParam>};
}
