#include "app/validation/buses/uart_pages.h"

#include <cmath>

#include <QCheckBox>
#include <QCoreApplication>
#include <QDoubleSpinBox>
#include <QLineEdit>

#include "app/validation/buses/bus_descriptor.h"
#include "app/validation/buses/uart_limits.h"
#include "app/validation/pages/form_rows.h"
#include "common/text/value_parse.h"
#include "common/validation/models/ev_uart_struct.h"
#include "common/widgets/dialog_look.h"
#include "common/widgets/refusing_spin_box.h"

namespace {

using Model = EVUART_Struct;
using General = EVUART_GeneralBlock;

constexpr int64_t kUvPerVolt = 1'000'000;
constexpr double kHighestLevelVolts = 24;
constexpr double kLevelGapVolts = 0.01;
constexpr int kLevelWidth = 80;
constexpr double kBaudRateLimit = 1e12;  ///< bps, far above any UART
constexpr int kSampleRateWidth = 200;
constexpr int kShownSampleRate = 2;  ///< for a rate that is not on offer
constexpr QSize kGeneralFormSize(730, 340);
constexpr QSize kDecodeFormSize(643, 262);

struct SampleRate {
    const char* text;
    int64_t samplesPerSecond;
};
constexpr SampleRate kSampleRates[] = {{"1GHz", 1'000'000'000}, {"500MHz", 500'000'000}, {"250MHz", 250'000'000},
                                       {"125MHz", 125'000'000}, {"50MHz", 50'000'000},   {"25MHz", 25'000'000},
                                       {"10MHz", 10'000'000},   {"5MHz", 5'000'000}};
const QStringList kBaudRates = {"110",   "300",   "600",   "1200",   "2400",   "4800",   "9600",
                                "19200", "38400", "57600", "115200", "230400", "460800", "921600"};

template <typename Field>
ModelNumber GeneralField(Field General::*field) {
    return BlockField(&Model::general, field);
}

QDoubleSpinBox* MakeLevel(const QString& objectName) {
    auto* level = Named<RefusingDoubleSpinBox>(objectName);
    level->setRange(-kHighestLevelVolts, kHighestLevelVolts);
    level->setSingleStep(0.1);
    level->setDecimals(2);
    level->setSuffix(VirtualGeneralSettings_EV::tr(" V"));
    level->SetUnit("V");
    level->setMinimumWidth(kLevelWidth);
    return level;
}

}  // namespace

EVUART_General::EVUART_General(VirtualEVStruct* model, int channelCount, QWidget* parent)
    : VirtualGeneralSettings_EV(model, channelCount, {{"Data", tr("Data:")}}, std::nullopt, parent),
      m_high(MakeLevel("spWorkVoltage_High")),
      m_low(MakeLevel("spWorkVoltage_Low")),
      m_sampleRate(MakeCombo("cbSampleRate", {}, kSampleRateWidth)),
      m_baudRate(MakeCombo("cbBaudRate", kBaudRates)),
      m_auto(Named<QCheckBox>("ckAuto", tr("Auto Detect"))) {
    setObjectName("EVUART_General");
    resize(kGeneralFormSize);
    m_column->addLayout(MakeRow({Named<QLabel>("lbVoltage", tr("Voltage High(V<sub>High</sub>):")), m_high,
                                 Named<QLabel>("lbVoltage__Low", tr("Voltage Low(V<sub>Low</sub>):")), m_low}));
    for (const SampleRate& rate : kSampleRates) {
        m_sampleRate->addItem(rate.text, QVariant::fromValue<qulonglong>(rate.samplesPerSecond));
    }
    m_column->addLayout(MakeRow({Named<QLabel>("lbSampleRate", tr("Sample Rate: ")), m_sampleRate}));
    m_auto->hide();
    m_column->addLayout(MakeRow({m_auto}));
    m_baudRate->setEditable(true);
    QHBoxLayout* baudRow = MakeRow({m_baudRate, Named<QLabel>("label", tr("bps"))});
    baudRow->setStretch(0, 1);
    baudRow->setStretch(baudRow->count() - 1, 5);
    m_column->addWidget(MakeGroup("groupBox_3", tr("Baud Rate"), {baudRow}));

    // Ahead of the fields, whose edits call `refresh`.
    for (QDoubleSpinBox* level : {m_high, m_low}) {
        connect(level, qOverload<double>(&QDoubleSpinBox::valueChanged), this, [this, level] { m_lastMoved = level; });
    }
    m_fields.Add(m_high, kUvPerVolt, GeneralField(&General::voltageHigh), {.affectsLimits = true});
    m_fields.Add(m_low, kUvPerVolt, GeneralField(&General::voltageLow), {.affectsLimits = true});
    m_fields.Add<int64_t>({[this](int64_t rate) {
                               const int index = m_sampleRate->findData(QVariant::fromValue<qulonglong>(rate));
                               m_sampleRate->setCurrentIndex(index >= 0 ? index : kShownSampleRate);
                           },
                           [this] { return m_sampleRate->currentData().toLongLong(); }},
                          GeneralField(&General::sampleRate));
    // Any positive whole number of bps is a rate, "115.2k" too; anything else keeps Next and Apply off, red and with
    // the reason.
    const auto typedRate = [this] {
        const TypedValue typed = ReadTypedValue(m_baudRate->currentText(), QStringLiteral("bps"), kNoPrefix, kNoPrefix);
        QString reason = typed.refusal;
        if (typed.value && *typed.value != std::round(*typed.value)) {
            reason = tr("A baud rate is a whole number of bps.");
        } else if (typed.value && *typed.value < 1) {
            reason = tr("A baud rate is at least 1 bps.");
        } else if (typed.value && *typed.value >= kBaudRateLimit) {
            reason = QCoreApplication::translate("TypedValue", "This number is too large.");
        }
        ShowValueRefusal(m_baudRate, reason);
        return reason.isEmpty() ? int64_t(*typed.value) : int64_t(0);
    };
    m_fields.Add<int64_t>({[this](int64_t rate) { m_baudRate->setEditText(QString::number(rate)); }, typedRate,
                           [typedRate] { return typedRate() <= 0; }},
                          GeneralField(&General::baudRate), {.affectsLimits = true});

    connect(m_baudRate, &QComboBox::currentTextChanged, &m_fields, &FieldSet::sig_Edited);
    connect(m_auto, &QCheckBox::toggled, m_baudRate, [this](bool detect) { m_baudRate->setEnabled(!detect); });
}

void EVUART_General::refresh() {
    // Both levels have their values by now, so a load never pushes one against the other's old value.
    if (m_low->value() < m_high->value()) {
        return;
    }
    const QSignalBlocker highBlocker(m_high);
    const QSignalBlocker lowBlocker(m_low);
    if (m_lastMoved == m_low) {
        m_low->setValue(m_high->value() - kLevelGapVolts);
    } else {
        m_high->setValue(m_low->value() + kLevelGapVolts);
    }
}

void EVUART_General::saveToModel(VirtualEVStruct* model) {
    VirtualGeneralSettings_EV::saveToModel(model);
    General& general = static_cast<Model*>(model)->general;
    general.highVoltageCopy = general.voltageHigh;
    general.SetFlag(General::kAutoBaud, false);
}

void EVUART_General::loadFromModel(VirtualEVStruct* model) {
    static_cast<Model*>(model)->general.SetFlag(General::kAutoBaud, false);
    m_auto->setChecked(false);
    VirtualGeneralSettings_EV::loadFromModel(model);
    m_lastMoved = nullptr;
}

GeneralCapture EVUART_General::Capture() const {
    return {.sampleRate = m_sampleRate->currentData().toLongLong(),
            .vScaleMinDivs = 1,
            .vScaleMaxDivs = Model::kVScaleMaxDivs,
            .auxValueB = Model::kAuxValueB,
            .verticalPosition = 0,
            .triggerPosition = FindEvProtocol(EvProtocolId::Uart)->capture.triggerPosition};
}

int64_t EVUART_General::LineVoltageUv(const VirtualEVStruct& model) const {
    const General& general = static_cast<const Model&>(model).general;
    return general.voltageHigh + general.voltageLow;
}

EVUART_Decode::EVUART_Decode(VirtualEVStruct* model, QWidget* parent) : VirtualDecodeSettings_EV(model, parent) {
    setObjectName("EVUART_Decode");
    resize(kDecodeFormSize);
    QComboBox* dataBits =
        MakeCombo("cbDataBits", {"4", "5", "6", "7", "8", "9", "10", "11", "12", "13", "14", "15", "16"});
    QComboBox* polarity = MakeCombo("cbPolarity", {tr("Idle High"), tr("Idle Low")});
    QComboBox* parity = MakeCombo("cbParity", {tr("None"), tr("Odd"), tr("Even"), tr("Mark"), tr("Space")});
    QComboBox* stopBits = MakeCombo("cbStopBits", {"1", "1.5", "2", "2.5", "3", "3.5", "4", "4.5"});
    m_format = {dataBits, polarity, parity, stopBits};
    const auto labelled = [](const QString& name, const QString& text, QComboBox* box) {
        auto* cell = new QWidget;
        auto* column = new QVBoxLayout(cell);
        column->setContentsMargins({});
        column->addWidget(Named<QLabel>(name, text));
        column->addWidget(box);
        return cell;
    };
    QHBoxLayout* first =
        MakeRow({labelled("lbDataBits", tr("Data Bits"), dataBits), labelled("lbPolarity", tr("Polarity"), polarity)});
    QHBoxLayout* second =
        MakeRow({labelled("lbParity", tr("Parity"), parity), labelled("lbStopBits", tr("Stop Bits"), stopBits)});
    m_column->addWidget(MakeGroup("gbFormat", tr("Format"), {first, second}));
    m_column->addWidget(Named<QLabel>("lbImage"));
    auto* msbFirst = Named<QCheckBox>("ckMSBFirst", tr("MSB First"));
    auto* invert = Named<QCheckBox>("ckInvertBits", tr("Invert Bits"));
    m_column->addLayout(MakeRow({msbFirst, invert}));
    QComboBox* reportSize = MakeCombo("cbRptSize", {"16", "32"});
    m_column->addLayout(MakeRow({Named<QLabel>("label", tr("Report Size:")), reportSize}));

    m_fields.Add(dataBits, GeneralField(&General::dataBitsCode));
    m_fields.Add(polarity, GeneralField(&General::polarity));
    m_fields.Add(parity, GeneralField(&General::parity));
    m_fields.Add(stopBits, GeneralField(&General::stopBits));
    m_fields.Add(msbFirst, BlockFlag(&Model::general, &General::decodeFlags, General::kMsbFirst));
    m_fields.Add(invert, BlockFlag(&Model::general, &General::decodeFlags, General::kInvertBits));
    m_fields.Add(reportSize, GeneralField(&General::report32));
}

void EVUART_Decode::loadFromModel(VirtualEVStruct* model) {
    VirtualDecodeSettings_EV::loadFromModel(model);
    const bool detected = static_cast<const Model*>(model)->general.HasFlag(General::kAutoBaud);
    for (QComboBox* box : std::as_const(m_format)) {
        box->setEnabled(!detected);
    }
}

template <>
BusDescriptor DescribeBus<EvProtocolId::Uart>() {
    return {.id = EvProtocolId::Uart,
            .hasKnownMode = AnyMode,
            .general = CreatePage<EVUART_General>,
            .decode = CreatePage<EVUART_Decode>,
            .trigger = CreatePage<EVUART_Trigger>,
            .limits = CreatePage<EVUART_EVParam>};
}
