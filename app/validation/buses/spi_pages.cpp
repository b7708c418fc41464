#include "app/validation/buses/spi_pages.h"

#include <algorithm>
#include <optional>
#include <vector>

#include <QCheckBox>
#include <QCoreApplication>
#include <QGridLayout>
#include <QPushButton>
#include <QSpinBox>

#include "app/validation/buses/bus_descriptor.h"
#include "app/validation/pages/form_rows.h"
#include "app/validation/pages/pattern_field.h"
#include "app/validation/pages/threshold_box.h"
#include "common/text/value_format.h"
#include "common/text/value_parse.h"
#include "common/validation/models/ev_spi_struct.h"
#include "common/widgets/ov_click_line_editor.h"

namespace {

using Model = EVSPI_Struct;
using General = EVSPI_GeneralBlock;
using Trigger = EVSPI_TriggerBlock;

constexpr int kComboWidth = 140;
constexpr int kLabelWidth = 120;
constexpr int kWordFieldWidth = 80;
constexpr int kHzPerKhz = 1000;
constexpr int kHighestClockKhz = 50'000;
constexpr int kPatternBits = 128;
constexpr int kHighestDelayNs = 75;

const Model& Bus(const VirtualEVStruct* model) {
    return *static_cast<const Model*>(model);
}

QLabel* FixedLabel(const QString& objectName, const QString& text) {
    auto* label = Named<QLabel>(objectName, text);
    label->setMinimumWidth(kLabelWidth);
    return label;
}

/// A row that can be hidden whole.
QWidget* RowWidget(const QString& objectName, std::initializer_list<QWidget*> widgets) {
    auto* row = Named<QWidget>(objectName);
    QHBoxLayout* layout = MakeRow(widgets);
    layout->setContentsMargins(0, 0, 0, 0);
    row->setLayout(layout);
    return row;
}

/// A whole number of its unit without decimals, any other value with three: "10 ns", "12.345 ns".
QString GuardTimeText(int64_t picoseconds) {
    QString text = FormatTime(static_cast<double>(picoseconds), 3, false);
    return text.replace(".000 ", " ");
}

/// The time typed into the guard time's editor, in picoseconds, or why the text is none: it is no time, or one below 0.
TypedValue TypedGuardTime(const QString& text) {
    TypedValue typed = ReadTypedValue(text, QStringLiteral("s"), kPico, kPico);
    if (typed.value && *typed.value < 0) {
        return {{}, QCoreApplication::translate("EVSPI_Decode", "A guard time cannot be negative.")};
    }
    return typed;
}

ModelNumber Flag(uint8_t flag) {
    return BlockFlag(&Model::general, &General::decodeFlags, flag);
}

}  // namespace

EVSPI_General::EVSPI_General(VirtualEVStruct* model, int channelCount, QWidget* parent)
    : VirtualGeneralSettings_EV(model, channelCount,
                                {{"SCL", tr("SCLK:")}, {"CS", tr("CS:")}, {"SDI", tr("SDI:")}, {"SDO", tr("SDO:")}},
                                BlockField(&Model::general, &General::workingVoltage), parent),
      m_type(MakeCombo("cbType", {tr("4-wire SPI"), tr("3-wire SPI")}, kComboWidth)) {
    setObjectName("EVSPI_General");
    m_column->insertLayout(0, MakeRow({Named<QLabel>("lbType", tr("Type:")), m_type}));
    RefusingSpinBox* speed = MakeSpin("spSpeed", 1, kHighestClockKhz, tr(" kHz"));
    speed->SetUnit("Hz", kKilo);
    m_column->addLayout(MakeRow({Named<QLabel>("label", tr("Clock Speed:")), speed}));
    auto* thresholds = new ThresholdBox;
    m_column->addWidget(thresholds);

    m_fields.Add(m_type,
                 ModelNumber::Of<Model>([](const Model& bus) { return static_cast<int64_t>(bus.general.spiType); },
                                        [](Model& bus, int64_t type) { bus.general.spiType = SpiType(type); }),
                 {.affectsLimits = true});
    m_fields.Add(speed, kHzPerKhz, BlockField(&Model::general, &General::clockSpeed),
                 {.affectsLimits = true, .keepOnDefault = true});
    thresholds->Bind(
        m_fields,
        {BlockField(&Model::general, &General::edgeHighPercent), BlockField(&Model::general, &General::edgeLowPercent),
         BlockField(&Model::general, &General::highPercent), BlockField(&Model::general, &General::lowPercent)});
}

void EVSPI_General::refresh() {
    const bool threeWire = m_type->currentIndex() == static_cast<int>(SpiType::ThreeWire);
    findChild<QLabel*>("lbSDI")->setText(threeWire ? tr("SDA:") : tr("SDI:"));
    // The line stays stored as it is, but a hidden row holds nobody up.
    for (const char* name : {"lbSDO", "cbSDO", "cbProbe_SDO", "lbSDOPic", "lbProbe_SDO"}) {
        if (auto* widget = findChild<QWidget*>(name)) {
            widget->setVisible(!threeWire);
        }
    }
}

SpiDecodeForm::SpiDecodeForm(QVBoxLayout* column, bool withItems)
    : guardTime(Named<QPushButton>("btnFrameGuardTime", "10 ns")) {
    const auto tr = [](const char* text) { return QCoreApplication::translate("SpiDecodeForm", text); };
    const auto items = [withItems](const QStringList& entries) { return withItems ? entries : QStringList(); };
    std::vector<QLabel*> labels;
    const auto label = [&labels](const QString& objectName, const QString& text) {
        return labels.emplace_back(FixedLabel(objectName, text));
    };
    inLabel = label("lbSDIEdge", tr("SDI Edge"));
    chipSelect = MakeCombo("cbCSEdge", items({tr("Active High"), tr("Active Low")}), kComboWidth);
    dataIn = MakeCombo("cbSDIEdge", items({tr("Rising"), tr("Falling")}), kComboWidth);
    dataOut = MakeCombo("cbSDOEdge", items({tr("Rising"), tr("Falling")}), kComboWidth);
    bitOrder = MakeCombo("cbBitOrder", items({tr("MSB First"), tr("LSB First")}), kComboWidth);
    wordSize = MakeSpin("spWordSize", 4, 32, tr(" bits"));
    wordSize->setValue(8);
    validClocks = MakeCombo("cbDataValidClks", items({"0", "1", "2", "3"}));
    guardTime->setMinimumWidth(kComboWidth);

    overwriteRow = EvWizardPage::MakeOverwriteBar();
    column->addWidget(overwriteRow);
    csRow = RowWidget("wdCS", {label("lbCSEdge", tr("Chip Select Edge")), chipSelect});
    outRow = RowWidget("wdSDO", {label("lbSDOEdge", tr("SDO Edge")), dataOut});
    guardRow = RowWidget("wdFrameGuardTime", {label("lbFrameGuardTime", tr("Frame Guard Time")), guardTime});
    auto* rows = new QVBoxLayout;
    for (QWidget* row : {csRow, RowWidget("wdSDI", {inLabel, dataIn}), outRow, guardRow}) {
        rows->addWidget(row);
    }
    edges = Named<QGroupBox>("gbEdgeType", tr("4-wire SPI"));
    edges->setLayout(rows);
    column->addWidget(edges);
    column->addWidget(MakeGroup("gbDataFormat", tr("Data Format"),
                                {MakeRow({label("lbBitOrder", tr("Bit Order")), bitOrder}),
                                 MakeRow({label("lbWordSize", tr("Word Size")), wordSize})}));
    validDelayRow = RowWidget("wdDataValidDelay", {Named<QLabel>("label_6", tr("Data Valid From SCLK")), validClocks,
                                                   Named<QLabel>("label_7", tr("S/R Clock"))});
    column->addWidget(validDelayRow);
    // The fields of both groups line up behind the widest label.
    int labelWidth = kLabelWidth;
    for (const QLabel* each : labels) {
        labelWidth = std::max(labelWidth, each->sizeHint().width());
    }
    for (QLabel* each : labels) {
        each->setMinimumWidth(labelWidth);
    }
}

EVSPI_Decode::EVSPI_Decode(VirtualEVStruct* model, QWidget* parent)
    : VirtualDecodeSettings_EV(model, parent), m_form(m_column, true), m_guardTime(m_form.guardTime) {
    setObjectName("EVSPI_Decode");
    m_form.validDelayRow->hide();

    m_fields.Add(m_form.chipSelect, Flag(General::kCsActiveLow));
    m_fields.Add(m_form.dataIn, Flag(General::kInFalling));
    m_fields.Add(m_form.dataOut, Flag(General::kOutFalling));
    m_fields.Add<int64_t>({[this](int64_t ps) { m_guardTime->setText(GuardTimeText(ps)); },
                           [this] { return ParsePicoValue(m_guardTime->text()); }},
                          BlockField(&Model::general, &General::frameGuardTime));
    m_fields.Add(m_form.bitOrder, Flag(General::kLsbFirst));
    m_fields.Add(m_form.wordSize, 1, BlockField(&Model::general, &General::wordSize));
    m_fields.Add(m_form.validClocks, BlockField(&Model::general, &General::dataValidFromSclk));

    connect(m_guardTime, &QPushButton::clicked, this, [this] {
        auto* editor = new OvClickLineEditor(m_guardTime->text(), 0, m_guardTime);
        editor->setGeometry(m_guardTime->rect());
        // A text that is no time, as "abc" or "5 mV", is refused with its reason: the time stays as it was, not 0 or
        // 5 ms.
        editor->SetCheck([](const QString& text) { return TypedGuardTime(text).refusal; });
        connect(editor, &OvClickLineEditor::sig_TextEditFinished, this, [this](int, const QString& text) {
            if (const std::optional<double> ps = TypedGuardTime(text).value) {
                m_guardTime->setText(GuardTimeText(RoundToInt64(*ps)));
                emit m_fields.sig_Edited();
            }
        });
        editor->show();
    });
}

void EVSPI_Decode::refresh() {
    const SpiType type = Bus(m_model).general.spiType;
    static const QStringList kTitles = {tr("4-wire SPI"), tr("3-wire SPI"), tr("3-wire SPI w/o CS"),
                                        tr("2-wire SPI w/o CS")};
    const int known = static_cast<int>(type) < kSpiTypeCount ? static_cast<int>(type) : 0;
    m_form.overwriteRow->hide();
    m_form.edges->setTitle(kTitles[known]);
    const bool singleLine =
        known == static_cast<int>(SpiType::ThreeWire) || known == static_cast<int>(SpiType::TwoWireNoCs);
    m_form.inLabel->setText(singleLine ? tr("SDA Edge") : tr("SDI Edge"));
    m_form.csRow->setVisible(HasChipSelect(SpiType(known)));
    m_form.outRow->setVisible(HasDataOut(SpiType(known)));
    m_form.guardRow->setVisible(!HasChipSelect(SpiType(known)));
}

EVSPI_Trigger::EVSPI_Trigger(VirtualEVStruct* model, QWidget* parent)
    : VirtualTriggerSettings_EV(model, parent),
      m_pin(MakeCombo("cbTrigType", {}, kComboWidth)),
      m_delay(MakeSpin("spOutputDelay", 0, kHighestDelayNs, tr(" ns"))),
      m_delayLabel(Named<QLabel>("lbOutputDelay", tr("Data Output Delay:"))),
      m_fixedOffset(Named<QCheckBox>("ckOffset", tr("Fixed Offset"))),
      m_offset(MakeSpin("spOffset", 0, Trigger::kOffsetBits)),
      m_offsetUnit(Named<QLabel>("lbOffsetUnit", tr("Byte(s)"))) {
    setObjectName("EVSPI_Trigger");
    m_delay->SetUnit("s", kNano);
    QWidget* delayRow = RowWidget("wdDataOutDelay", {m_delayLabel, m_delay});
    delayRow->hide();
    auto* words = new QGridLayout;
    words->setHorizontalSpacing(16);
    for (int index = 0; index < Trigger::kDataWords; ++index) {
        auto* label = Named<QLabel>(QString("lbData%1").arg(index + 1), tr("Data %1").arg(index + 1));
        auto* field = Named<PatternField>(QString("leData%1").arg(index + 1));
        field->setFixedWidth(kWordFieldWidth);
        words->addWidget(label, index % 4, index / 4 * 2);
        words->addWidget(field, index % 4, index / 4 * 2 + 1);
        m_wordLabels.append(label);
        m_words.append(field);
    }
    AddPacketTrigger({MakeRow({Named<QLabel>("label_10", tr("Data Pin:")), m_pin}),
                      MakeRow({m_fixedOffset, m_offset, m_offsetUnit}), words},
                     "groupBox", tr("Trigger on"));
    m_column->insertWidget(m_column->count() - 1, delayRow);

    // An index of 1 stands for data out and 2 for both lines.
    m_fields.Add(
        m_pin,
        ModelNumber::Of<Model>(
            [](const Model& bus) {
                return int64_t{(bus.trigger.flags & Trigger::kDataOut) != 0} +
                       2 * int64_t{(bus.trigger.flags & Trigger::kDualData) != 0};
            },
            [](Model& bus, int64_t index) {
                bus.trigger.SetDataPin(index == 1 ? SpiDataPin::Out : index == 2 ? SpiDataPin::Dual : SpiDataPin::In);
            }));
    m_fields.Add(m_delay, 1, BlockField(&Model::trigger, &Trigger::dataOutputDelay));
    m_fields.Add(m_fixedOffset, ModelNumber::Of<Model>([](const Model& bus) { return bus.trigger.HasFixedOffset(); },
                                                       [](Model& bus, int64_t on) { bus.trigger.SetFixedOffset(on); }));
    m_fields.Add(m_offset, 1,
                 ModelNumber::Of<Model>([](const Model& bus) { return bus.trigger.Offset(); },
                                        [](Model& bus, int64_t bytes) { bus.trigger.SetOffset(int(bytes)); }));
    for (int index = 0; index < Trigger::kDataWords; ++index) {
        m_words[index]->Bind(m_fields,
                             ModelValue<BitPattern>::Of<Model>(
                                 [index](const Model& bus) { return bus.trigger.Data(index, bus.general.wordSize); },
                                 [index](Model& bus, const BitPattern& word) { bus.trigger.SetData(index, word); }),
                             {.keepOnDefault = true});
    }
}

void EVSPI_Trigger::loadFromModel(VirtualEVStruct* model) {
    const SpiType type = Bus(model).general.spiType;
    const bool singleLine = type == SpiType::ThreeWire || type == SpiType::TwoWireNoCs;
    m_pin->clear();
    m_pin->addItems(singleLine ? QStringList{tr("Data - SDA")}
                               : QStringList{tr("Data In - SDI"), tr("Data Out - SDO"), tr("Dual Data")});
    for (PatternField* word : m_words) {
        word->SetBitCount(std::max<int>(Bus(model).general.wordSize, 1));
    }
    VirtualTriggerSettings_EV::loadFromModel(model);
}

void EVSPI_Trigger::refresh() {
    const bool dataOut = m_pin->currentIndex() % 2 == 1;
    m_delayLabel->setEnabled(dataOut);
    m_delay->setEnabled(dataOut);
    m_offset->setEnabled(m_fixedOffset->isChecked());
    m_offsetUnit->setEnabled(m_fixedOffset->isChecked());
    const int bits = std::max<int>(Bus(m_model).general.wordSize, 1);
    const int usable = std::min(Trigger::kDataWords, kPatternBits / bits);
    for (int index = 0; index < Trigger::kDataWords; ++index) {
        m_words[index]->setEnabled(index < usable);
        m_wordLabels[index]->setEnabled(index < usable);
    }
}

void EVSPI_Trigger::CarryIntoDefaults(VirtualEVStruct& defaults) const {
    static_cast<Model&>(defaults).general = Bus(m_model).general;
}

EVSPI_EVParam::EVSPI_EVParam(VirtualEVStruct* model, QWidget* parent)
    : LimitPage(model, {.sections = UsualSections(), .unlisted = LimitPageTraits::Unlisted::KeepValues}, parent) {
    setObjectName("EVSPI_EVParam");
}

EvSpecRows EVSPI_EVParam::defaultRows(const VirtualEVStruct& model) const {
    const General& general = static_cast<const Model&>(model).general;
    return ApplySpiBusOverrides(general.spiType, general.clockSpeed, general.workingVoltage);
}

template <>
BusDescriptor DescribeBus<EvProtocolId::Spi>() {
    return {.id = EvProtocolId::Spi,
            .hasKnownMode =
                [](const EV_SETTINGS& record) {
                    return ReadArea<EVSPI_GeneralBlock>(record.generalArea).spiType <= SpiType::ThreeWire;
                },
            .general = CreatePage<EVSPI_General>,
            .decode = CreatePage<EVSPI_Decode>,
            .trigger = CreatePage<EVSPI_Trigger>,
            .limits = CreatePage<EVSPI_EVParam>};
}
