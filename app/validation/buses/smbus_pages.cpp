#include "app/validation/buses/smbus_pages.h"

#include <QCheckBox>
#include <QLineEdit>

#include "app/validation/buses/bus_descriptor.h"
#include "app/validation/buses/smbus_limits.h"
#include "app/validation/pages/speed_box.h"
#include "common/validation/models/ev_smbus_struct.h"

namespace {

using Model = EVSMBUS_Struct;
using General = EVSMBUS_GeneralBlock;

constexpr QSize kTriggerFormSize(643, 290);
constexpr int kDirectionRowTopMargin = 10;

template <typename Field>
ModelNumber GeneralField(Field General::*field) {
    return BlockField(&Model::general, field);
}

}  // namespace

EVSMBUS_General::EVSMBUS_General(VirtualEVStruct* model, int channelCount, QWidget* parent)
    : VirtualGeneralSettings_EV(model, channelCount, {{"SCL", tr("SMBUS CLK:")}, {"SDA", tr("SMBUS DAT:")}},
                                GeneralField(&General::workingVoltage), parent),
      m_version(MakeCombo("cbSpecVersion",
                          {tr("SMBus 2.0"), tr("SMBus 3.0"), tr("SMBus 3.1 / 3.2"), tr("SMBus 3.3 / 3.3.1")}, 190)),
      m_speed(new SpeedBox(static_cast<int>(SmbusSpeedMode::Customized))) {
    setObjectName("EVSMBUS_General");
    m_version->setToolTip(tr("Selects the electrical timing and voltage thresholds used for validation."));
    m_column->addLayout(MakeRow({Named<QLabel>("lbSpecVersion", tr("SMBus Specification:")), m_version}));
    m_column->addWidget(m_speed);
    m_speed->Buttons()->button(static_cast<int>(SmbusSpeedMode::HighSpeed))->hide();

    m_fields.Add(m_version, GeneralField(&General::version), {.affectsLimits = true});
    m_speed->Bind(m_fields, GeneralField(&General::speedMode),
                  ModelNumber::Of<Model>(std::mem_fn(&Model::ClockHz), [](Model& model, int64_t customHz) {
                      model.general.SetSpeedMode(model.general.speedMode, customHz);
                  }));
}

void EVSMBUS_General::refresh() {
    const bool hasFastModes = m_version->currentIndex() != static_cast<int>(SmbusVersion::V2_0);
    const auto button = [this](SmbusSpeedMode mode) { return m_speed->Buttons()->button(static_cast<int>(mode)); };
    for (QAbstractButton* fast : {button(SmbusSpeedMode::Fast), button(SmbusSpeedMode::FastPlus)}) {
        fast->setEnabled(hasFastModes);
        if (!hasFastModes && fast->isChecked()) {
            button(SmbusSpeedMode::Standard)->setChecked(true);
        }
    }
}

EVSMBUS_Decode::EVSMBUS_Decode(VirtualEVStruct* model, QWidget* parent) : VirtualDecodeSettings_EV(model, parent) {
    setObjectName("EVSMBUS_Decode");
    auto* modes = new RadioBox(
        "groupBox_2", tr("Address Mode"),
        {{"ra7bitMode", tr("7-bit Addressing")}, {"ra8bitMode", tr("8-bit Addressing (Including R/W in Address)")}});
    QComboBox* memory = MakeCombo("cbSPD", {tr("DDR4"), tr("DDR3"), tr("DDR2"), tr("DDR"), tr("SPD SDRAM")}, 150);

    m_column->addWidget(modes);
    m_column->addWidget(
        MakeGroup("gbStartup", tr("Startup Settings"), {MakeRow({MakeOption("ckPEC", tr("PEC"), General::kPec)})}));
    m_column->addWidget(
        MakeGroup("gbDevice", tr("Device"),
                  {MakeRow({MakeOption("ckMCTP", tr("MCTP"), General::kMctp)}),
                   MakeRow({MakeOption("ckSBS", tr("SBS (Smart Battery System)"), General::kSmartBattery)}),
                   MakeRow({MakeOption("ckSPD", tr("SPD (Serial Presence Detect)"), General::kSpd), memory})}));

    m_fields.Add(modes->Buttons(), GeneralField(&General::addressMode));
    m_fields.Add(memory,
                 ModelNumber::Of<Model>([](const Model& bus) { return bus.general.SpdType(); },
                                        [](Model& bus, int64_t type) { bus.general.SetSpdType(SpdMemoryType(type)); }),
                 {.affectsLimits = true});
}

QWidget* EVSMBUS_Decode::MakeOption(const QString& objectName, const QString& text, uint8_t option) {
    auto* box = Named<QCheckBox>(objectName, text);
    m_fields.Add(box, BlockFlag(&Model::general, &General::options, option), {.affectsLimits = true});
    return box;
}

EVSMBUS_Trigger::EVSMBUS_Trigger(VirtualEVStruct* model, QWidget* parent)
    : VirtualTriggerSettings_EV(model, parent), m_addressLabel(Named<QLabel>("lbAddress", tr("7-bit Address:"))) {
    setObjectName("EVSMBUS_Trigger");
    resize(kTriggerFormSize);
    m_column->addWidget(MakeOverwriteBar());

    QHBoxLayout* address = MakeRow({m_addressLabel, Named<QLineEdit>("edAddress")});
    for (const auto& [index, stretch] : {std::pair{0, 1}, {1, 1}, {2, 5}}) {
        address->setStretch(index, stretch);
    }
    QHBoxLayout* direction =
        MakeRow({Named<QLabel>("label", tr("Write/Read:")), MakeCombo("cbWR", {tr("---"), tr("Rd"), tr("Wr")})});
    direction->setContentsMargins(0, kDirectionRowTopMargin, 0, 0);
    AddPacketTrigger({address, direction});
}

void EVSMBUS_Trigger::loadFromModel(VirtualEVStruct* model) {
    VirtualTriggerSettings_EV::loadFromModel(model);
    setEnabled(AllSourcesTriggerable(model->lines));
    switch (static_cast<const Model*>(model)->general.addressMode) {
    case I2cAddressMode::Bits7: m_addressLabel->setText(tr("7-bit Address")); break;
    case I2cAddressMode::Bits8: m_addressLabel->setText(tr("8-bit Address(Include R/W)")); break;
    default: break;
    }
}

template <>
BusDescriptor DescribeBus<EvProtocolId::Smbus>() {
    return {.id = EvProtocolId::Smbus,
            .hasKnownMode = HasModeUpTo<EVSMBUS_GeneralBlock, SmbusSpeedMode::Customized>,
            .general = CreatePage<EVSMBUS_General>,
            .decode = CreatePage<EVSMBUS_Decode>,
            .trigger = CreatePage<EVSMBUS_Trigger>,
            .limits = CreatePage<EVSMBUS_EVParam>};
}
