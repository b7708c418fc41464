#include "app/validation/buses/i2c_trigger_page.h"

#include <QRadioButton>
#include <QToolButton>

#include "app/validation/pages/form_rows.h"
#include "app/validation/pages/pattern_field.h"
#include "common/validation/models/ev_i2c_struct.h"

namespace {

using Model = EVI2C_Struct;
using Trigger = EVI2C_TriggerBlock;

constexpr int kComboWidth = 90;
constexpr int kFixedOffsetId = 1;
/// The entries of the Write/Read choice.
constexpr std::array kDirections = {BitCondition::Any, BitCondition::High, BitCondition::Low};

ModelNumber TriggerFlag(uint8_t flag) {
    return BlockFlag(&Model::trigger, &Trigger::triggerFlags, flag);
}

BitPattern ShownAddress(const Model& model) {
    const EVI2C_GeneralBlock& general = model.general;
    const I2cAddressMode mode = general.addressMode;
    const I2cAddressMode withoutDirection = mode == I2cAddressMode::Bits10 ? mode : I2cAddressMode::Bits7;
    Trigger shown = model.trigger;
    if (general.analysisTargets == I2cTargets::SingleTarget) {
        BitPattern target(AddressBits(withoutDirection));
        target.SetValueMask32(general.targetAddress, UINT32_MAX);
        shown.SetAddress(withoutDirection, target);
        shown.SetReadWrite(ReadWriteCondition(general.frameFilter));
    } else if ((shown.addressKind == Trigger::kLongAddress) != (mode == I2cAddressMode::Bits10)) {
        // The bytes of a long address mean nothing as a short one, nor the other way round.
        shown.SetAddress(withoutDirection, BitPattern(AddressBits(withoutDirection)));
    }
    return shown.Address(mode);
}

void SetAddress(Model& model, const BitPattern& address) {
    model.trigger.SetAddress(model.general.addressMode, address);
}

int64_t DirectionEntry(const Model& model) {
    const BitCondition filtered = ReadWriteCondition(model.general.frameFilter);
    const BitCondition direction = filtered != BitCondition::Any ? filtered : model.trigger.ReadWrite();
    return std::ranges::find(kDirections, direction) - kDirections.begin();
}

void SetDirection(Model& model, int64_t entry) {
    if (model.general.addressMode != I2cAddressMode::Bits8) {
        model.trigger.SetReadWrite(kDirections[entry]);
    }
}

}  // namespace

EVI2C_Trigger::EVI2C_Trigger(VirtualEVStruct* model, QWidget* parent) : VirtualTriggerSettings_EV(model, parent) {
    setObjectName("EVI2C_Trigger");
    QLayout* address = MakeAddressRows();
    auto* data = new QVBoxLayout;
    data->addWidget(MakeGroup("gbData", tr("Data"), {MakeOffsetRow(), MakeDataRows()}));
    AddPacketTrigger({address, data});
}

QLayout* EVI2C_Trigger::MakeAddressRows() {
    QToolButton* equal = MakeEqualButton("bnAddrEqual");
    auto* address = Named<PatternField>("edAddress");
    m_directionLabel = Named<QLabel>("lbRW", tr("Write/Read:"));
    m_direction = MakeCombo("cbWR", {tr("---"), tr("Read"), tr("Write")}, kComboWidth);
    QComboBox* ack = MakeAckCombo("cbAddrACK");

    m_fields.Add(equal, TriggerFlag(Trigger::kAddressEqual));
    address->Bind(m_fields, ModelValue<BitPattern>::Of<Model>(ShownAddress, SetAddress));
    m_fields.Add(m_direction, ModelNumber::Of<Model>(DirectionEntry, SetDirection));
    m_fields.Add(ack, ModelNumber::Of<Model>(
                          [](const Model& model) { return model.trigger.AddressAck(); },
                          [](Model& model, int64_t entry) { model.trigger.SetAddressAck(BitCondition(entry)); }));

    return MakeForm({{Named<QLabel>("lbAddress", tr("Address:")), MakeRow({equal, address})},
                     {m_directionLabel, MakeRow({m_direction})},
                     {new QLabel(tr("ACK/NACK")), MakeRow({ack})}});
}

QLayout* EVI2C_Trigger::MakeOffsetRow() {
    auto* any = Named<QRadioButton>("raAnyOfs", tr("Any Offset"));
    auto* fixed = Named<QRadioButton>("raFixedOfs", tr("Fixed Offset"));
    m_offsetKind = new QButtonGroup(this);
    m_offsetKind->addButton(any, 0);
    m_offsetKind->addButton(fixed, kFixedOffsetId);
    m_offset = MakeSpin("spOfs", 0, UINT8_MAX, tr(" Bytes"));

    m_fields.Add(m_offsetKind, TriggerFlag(Trigger::kFixedOffset));
    m_fields.Add(m_offset, 1,
                 ModelNumber::Of<Model>([](const Model& model) { return model.trigger.offsetByte; },
                                        [](Model& model, int64_t offset) {
                                            model.trigger.offsetByte = model.trigger.FixedOffset() ? offset : 0;
                                        }),
                 {.keepOnDefault = true});
    return MakeRow({any, fixed, m_offset});
}

QLayout* EVI2C_Trigger::MakeDataRows() {
    QToolButton* equal = MakeEqualButton("bnDataEqual");
    m_fields.Add(equal, TriggerFlag(Trigger::kDataEqual));
    auto* rows = new QVBoxLayout;
    rows->addLayout(MakeRow({Named<QLabel>("lbValue", tr("Value")), equal}));

    for (int index = 0; index < Trigger::kDataBytes; ++index) {
        auto* value = Named<PatternField>(QStringLiteral("edValue_%1").arg(index + 1));
        QComboBox* ack = MakeAckCombo(QStringLiteral("cbDataACK_%1").arg(index + 1));
        rows->addLayout(MakeRow({value, ack}));

        value->Bind(m_fields, ModelValue<BitPattern>::Of<Model>(
                                  [=](const Model& model) { return model.trigger.Data(index); },
                                  [=](Model& model, const BitPattern& byte) { model.trigger.SetData(index, byte); }));
        m_fields.Add(ack, ModelNumber::Of<Model>([=](const Model& model) { return model.trigger.DataAckCopy(index); },
                                                 [=](Model& model, int64_t entry) {
                                                     model.trigger.SetDataAck(index, BitCondition(entry));
                                                 }));
    }
    return rows;
}

QComboBox* EVI2C_Trigger::MakeAckCombo(const QString& objectName) {
    return MakeCombo(objectName, {tr("---"), tr("ACK"), tr("NACK")}, kComboWidth);
}

void EVI2C_Trigger::refresh() {
    const EVI2C_GeneralBlock& general = static_cast<const Model*>(m_model)->general;
    const bool addressHasDirection = general.addressMode == I2cAddressMode::Bits8;
    m_directionLabel->setVisible(!addressHasDirection);
    m_direction->setVisible(!addressHasDirection);
    m_direction->setEnabled(general.frameFilter == I2cFrameFilter::ReadAndWrite);
    m_offset->setEnabled(m_offsetKind->checkedId() == kFixedOffsetId);
}

void EVI2C_Trigger::CarryIntoDefaults(VirtualEVStruct& defaults) const {
    const auto& current = static_cast<const Model&>(*m_model);
    auto& fresh = static_cast<Model&>(defaults);
    fresh.general = current.general;
    if (current.general.addressMode == I2cAddressMode::Bits8 &&
        current.general.frameFilter != I2cFrameFilter::ReadAndWrite) {
        // Only the stored address byte shows the filter's direction.
        fresh.trigger.addressKind = current.trigger.addressKind;
        fresh.trigger.addressValue = current.trigger.addressValue;
        fresh.trigger.addressMask = current.trigger.addressMask;
    }
}
