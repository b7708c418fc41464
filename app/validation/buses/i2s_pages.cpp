#include "app/validation/buses/i2s_pages.h"

#include <QDoubleSpinBox>
#include <QSpinBox>

#include "app/validation/buses/bus_descriptor.h"
#include "app/validation/pages/form_rows.h"
#include "app/validation/pages/pattern_field.h"
#include "common/validation/models/ev_i2s_struct.h"
#include "common/widgets/refusing_spin_box.h"

namespace {

using Model = EVI2S_Struct;
using General = EVI2S_GeneralBlock;
using Trigger = EVI2S_TriggerBlock;

constexpr int kComboWidth = 140;
constexpr int kFieldWidth = 100;
constexpr int kLabelWidth = 80;
constexpr double kHighestRateMhz = 25;
constexpr int kRateDecimals = 2;
constexpr double kHzPerMhz = 1e6;
/// The rate is kept in steps of 10 kHz.
constexpr double kRateStepHz = 10'000;
constexpr int kDurationFrames = 65'536;
/// The entries of the channel choice.
constexpr std::array kChannels = {I2sAudioChannel::Both, I2sAudioChannel::Left, I2sAudioChannel::Right};

QLabel* FixedLabel(const QString& objectName, const QString& text) {
    auto* label = Named<QLabel>(objectName, text);
    label->setMinimumWidth(kLabelWidth);
    return label;
}

/// A rate that is not positive has no clock period.
FieldSet::Editor<int64_t> RateEditor(RefusingDoubleSpinBox* spin) {
    return {
        [spin](int64_t hz) { spin->setValue(static_cast<double>(hz) / kHzPerMhz); },
        [spin] { return static_cast<int64_t>(std::llround(spin->value() * kHzPerMhz / kRateStepHz) * kRateStepHz); },
        [spin] { return spin->value() <= 0 || !spin->Refusal().isEmpty(); }};
}

}  // namespace

EVI2S_General::EVI2S_General(VirtualEVStruct* model, int channelCount, QWidget* parent)
    : VirtualGeneralSettings_EV(model, channelCount, {{"SCK", tr("SCK:")}, {"WS", tr("WS:")}, {"SD", tr("SD:")}},
                                BlockField(&Model::general, &General::workingVoltage), parent) {
    setObjectName("EVI2S_General");
    QComboBox* mode = MakeCombo("cbMode", {tr("I2S"), tr("Left Justified"), tr("PCM"), tr("TDM")}, kComboWidth);
    auto* rate = Named<RefusingDoubleSpinBox>("spDataRate");
    rate->setRange(0, kHighestRateMhz);
    rate->setSingleStep(0.5);
    rate->setDecimals(kRateDecimals);
    rate->setSuffix(tr(" MHz"));
    rate->SetUnit("Hz", kMega);
    m_column->insertLayout(1, MakeRow({Named<QLabel>("lbMode", tr("Mode:")), mode}));
    m_column->addLayout(MakeRow({Named<QLabel>("lbDataRate", tr("Data Rate")), rate}));

    m_fields.Add(mode,
                 ModelNumber::Of<Model>([](const Model& bus) { return bus.general.mode; },
                                        [](Model& bus, int64_t value) { bus.general.SetMode(I2sMode(value)); }),
                 {.affectsLimits = true, .keepOnDefault = true});
    m_fields.Add(RateEditor(rate), BlockField(&Model::general, &General::dataRate),
                 {.affectsLimits = true, .keepOnDefault = true});
    connect(rate, qOverload<double>(&QDoubleSpinBox::valueChanged), &m_fields, &FieldSet::sig_Edited);
    OnSpinText(rate, &m_fields, &FieldSet::sig_Edited);
}

EVI2S_Decode::EVI2S_Decode(VirtualEVStruct* model, QWidget* parent) : VirtualDecodeSettings_EV(model, parent) {
    setObjectName("EVI2S_Decode");
    QComboBox* order = MakeCombo("cbBitOrder", {tr("MSB First"), tr("LSB First")}, kFieldWidth);
    QSpinBox* bits = MakeSpin("spDataBits", 1, General::kMaxDataBits, tr(" bits"));
    bits->setMinimumWidth(kFieldWidth);
    m_column->addWidget(MakeGroup("gbDataFormat", tr("Data Format"),
                                  {MakeForm({{FixedLabel("lbBitOrder", tr("Bit Order")), MakeRow({order})},
                                             {FixedLabel("lbDataBits", tr("Data Bits")), MakeRow({bits})}})}));

    m_fields.Add(order, BlockFlag(&Model::general, &General::formatFlags, General::kLsbFirst));
    m_fields.Add(bits, 1,
                 ModelNumber::Of<Model>([](const Model& bus) { return bus.general.DataBits(); },
                                        [](Model& bus, int64_t count) { bus.general.dataBitsLess1 = count - 1; }));
}

EVI2S_Trigger::EVI2S_Trigger(VirtualEVStruct* model, QWidget* parent)
    : VirtualTriggerSettings_EV(model, parent),
      m_compare(
          MakeCombo("cbMatch", {tr("="), tr("!="), tr(">="), tr("<="), tr("In Range"), tr("Out Range")}, kComboWidth)),
      m_upper(Named<PatternField>("lePtnHigh")),
      m_belowLower(Named<QLabel>("lbOutRangeLow", tr("Value <"))),
      m_betweenBounds(Named<QLabel>("lbInRange", tr("< Value <"))),
      m_aboveUpper(Named<QLabel>("lbOutRangeHigh", tr(" OR  Value >"))) {
    setObjectName("EVI2S_Trigger");
    QComboBox* channel = MakeCombo("cbCh", {tr("Both"), tr("Left"), tr("Right")}, kComboWidth);
    auto* lower = Named<PatternField>("lePtnLow");
    QSpinBox* duration = MakeSpin("spDuration", 1, kDurationFrames, tr(" frame(s)"));
    duration->setMinimumWidth(kComboWidth);

    QHBoxLayout* values = MakeRow({m_belowLower, lower, m_betweenBounds, m_aboveUpper, m_upper});
    values->insertSpacing(0, kLabelWidth + 6);
    AddPacketTrigger({MakeRow({FixedLabel("lbCh", tr("Channel")), channel}),
                      MakeRow({FixedLabel("lbPattern", tr("Pattern")), m_compare}), values,
                      MakeRow({FixedLabel("lbDuration", tr("Duration")), duration})});

    const auto bits = [](const Model& bus) { return bus.general.DataBits(); };
    m_fields.Add(channel, ModelNumber::Of<Model>(
                              [](const Model& bus) {
                                  return std::ranges::find(kChannels, bus.trigger.Channel()) - kChannels.begin();
                              },
                              [](Model& bus, int64_t entry) { bus.trigger.SetChannel(kChannels[entry]); }));
    m_fields.Add(m_compare,
                 ModelNumber::Of<Model>([](const Model& bus) { return bus.trigger.Compare(); },
                                        [](Model& bus, int64_t entry) { bus.trigger.SetCompare(I2sCompare(entry)); }));
    lower->Bind(m_fields, ModelValue<BitPattern>::Of<Model>(
                              [=](const Model& bus) { return bus.trigger.Lower(bits(bus)); },
                              [](Model& bus, const BitPattern& pattern) { bus.trigger.SetLower(pattern); }));
    // Only a range has a bound of its own; otherwise the engine compares the value twice.
    m_upper->Bind(m_fields,
                  ModelValue<BitPattern>::Of<Model>(
                      [=](const Model& bus) { return bus.trigger.Upper(bits(bus)); },
                      [=](Model& bus, const BitPattern& pattern) {
                          bus.trigger.SetUpper(bus.trigger.IsRange() ? pattern : bus.trigger.Lower(bits(bus)));
                      }));
    m_fields.Add(duration, 1,
                 ModelNumber::Of<Model>([](const Model& bus) { return bus.trigger.durationLess1 + 1; },
                                        [](Model& bus, int64_t frames) { bus.trigger.durationLess1 = frames - 1; }));
}

void EVI2S_Trigger::loadFromModel(VirtualEVStruct* model) {
    static_cast<Model*>(model)->trigger.SetMethod(I2sTriggerMethod::DataMatch);
    VirtualTriggerSettings_EV::loadFromModel(model);
}

void EVI2S_Trigger::saveToModel(VirtualEVStruct* model) {
    static_cast<Model*>(model)->trigger.SetMethod(I2sTriggerMethod::DataMatch);
    VirtualTriggerSettings_EV::saveToModel(model);
}

void EVI2S_Trigger::refresh() {
    const auto compare = static_cast<I2sCompare>(m_compare->currentIndex());
    const bool range = compare == I2sCompare::InRange || compare == I2sCompare::OutRange;
    m_belowLower->setVisible(compare == I2sCompare::OutRange);
    m_betweenBounds->setVisible(compare == I2sCompare::InRange);
    m_aboveUpper->setVisible(compare == I2sCompare::OutRange);
    // A hidden bound counts for nothing, so its text cannot hold the wizard up either.
    m_upper->setVisible(range);
    m_upper->setEnabled(range);
}

void EVI2S_Trigger::CarryIntoDefaults(VirtualEVStruct& defaults) const {
    static_cast<Model&>(defaults).general = static_cast<const Model&>(*m_model).general;
}

EVI2S_EVParam::EVI2S_EVParam(VirtualEVStruct* model, QWidget* parent)
    : LimitPage(model, {.sections = UsualSections(), .unlisted = LimitPageTraits::Unlisted::KeepValues}, parent) {
    setObjectName("EVI2S_EVParam");
}

EvSpecRows EVI2S_EVParam::defaultRows(const VirtualEVStruct& model) const {
    return I2sDefaultRows(static_cast<const Model&>(model).general.dataRate);
}

template <>
BusDescriptor DescribeBus<EvProtocolId::I2s>() {
    return {.id = EvProtocolId::I2s,
            .hasKnownMode = AnyMode,
            .general = CreatePage<EVI2S_General>,
            .decode = CreatePage<EVI2S_Decode>,
            .trigger = CreatePage<EVI2S_Trigger>,
            .limits = CreatePage<EVI2S_EVParam>};
}
