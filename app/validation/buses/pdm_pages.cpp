#include "app/validation/buses/pdm_pages.h"

#include <QButtonGroup>
#include <QStandardItemModel>

#include "app/validation/buses/bus_descriptor.h"
#include "app/validation/pages/form_rows.h"
#include "app/validation/pages/threshold_box.h"
#include "common/validation/models/ev_pdm_struct.h"

namespace {

using Model = EVPDM_Struct;
using General = EVPDM_GeneralBlock;

constexpr int kShortWidth = 80;
constexpr int kModeWidth = 150;
constexpr int64_t kHzPerKhz = 1000;

/// In kHz. "876" stands before "768", as the files have always had it.
const QStringList kClockSpeeds = {"256",  "384",  "512",  "876",  "768",  "1024", "1152",  "1536",  "2048",  "2304",
                                  "3072", "4096", "4608", "6144", "8192", "9216", "12288", "16384", "18432", "24576"};
/// In kHz. The rates that are no whole number of kHz below 256 cannot be stored, so they are offered but off.
const QStringList kAudioRates = {"8", "16", "24", "32", "44.1", "48", "88.2", "96", "192", "384", "768"};
constexpr int kLargestStoredKhz = 255;

/// The entry whose text is the value; a value without one shows the entry of a new model.
FieldSet::Editor<int64_t> TextEditor(QComboBox* combo, int64_t scale, int64_t newModelValue) {
    const auto entryOf = [=](int64_t value) {
        return value % scale == 0 ? combo->findText(QString::number(value / scale)) : -1;
    };
    return {[=](int64_t value) {
                const int entry = entryOf(value);
                combo->setCurrentIndex(entry >= 0 ? entry : entryOf(newModelValue));
            },
            [=] { return static_cast<int64_t>(combo->currentText().toDouble() * static_cast<double>(scale)); }};
}

/// The entry of the index; an index without one shows the entry of a new model, as the decoder reads it.
FieldSet::Editor<int64_t> IndexEditor(QComboBox* combo, int64_t newModelIndex) {
    return {[=](int64_t index) {
                combo->setCurrentIndex(static_cast<int>(index >= 0 && index < combo->count() ? index : newModelIndex));
            },
            [=] { return static_cast<int64_t>(combo->currentIndex()); }};
}

}  // namespace

EVPDM_General::EVPDM_General(VirtualEVStruct* model, int channelCount, QWidget* parent)
    : VirtualGeneralSettings_EV(model, channelCount, {{"SCL", tr("CLK:")}, {"SDA", tr("DATA:")}},
                                BlockField(&Model::general, &General::workingVoltage), parent) {
    setObjectName("EVPDM_General");
    QComboBox* clock = MakeCombo("cbPDMSampleRate", kClockSpeeds, kShortWidth);
    m_column->addLayout(
        MakeRow({Named<QLabel>("label", tr("PDM Clock Speed: ")), clock, Named<QLabel>("label_4", tr("KHz"))}));
    auto* thresholds = new ThresholdBox({.edgeCaption = tr("Rise/Fall Time Thresholds:"),
                                         .caption = tr("Setup/Hold Reference Thresholds:"),
                                         .edgeCaptionName = "label_6",
                                         .captionName = "label_5",
                                         .highestEdgeHigh = 90,
                                         .highestLow = 45});
    m_column->addWidget(thresholds);

    m_fields.Add(TextEditor(clock, kHzPerKhz, General().clockSpeed), BlockField(&Model::general, &General::clockSpeed),
                 {.affectsLimits = true});
    connect(clock, qOverload<int>(&QComboBox::currentIndexChanged), &m_fields, &FieldSet::sig_Edited);
    thresholds->Bind(m_fields, {BlockField(&Model::general, &General::edgeHighPercent),
                                BlockField(&Model::general, &General::edgeLowPercent),
                                BlockField(&Model::general, &General::referenceHighPercent),
                                BlockField(&Model::general, &General::referenceLowPercent)});
}

EVPDM_Decode::EVPDM_Decode(VirtualEVStruct* model, QWidget* parent)
    : VirtualDecodeSettings_EV(model, parent),
      m_decimation(MakeCombo("cbDecimation", {"x16", "x24", "x32", "x48", "x64", "x96", "x128", "x192", "x256", "x384",
                                              "x512", "x1024", "x2048"})),
      m_audioRate(MakeCombo("cbAudioFreq", kAudioRates)) {
    setObjectName("EVPDM_Decode");
    auto* audio = new RadioBox("groupBox_2", tr("Audio Settings"),
                               {{"raDecimation", tr("Decimation Rate:")}, {"raAudioFreq", tr("Audio Frequency")}});
    audio->AddBeside(0, {m_decimation});
    audio->AddBeside(1, {m_audioRate, Named<QLabel>("label", tr("KHz"))});
    for (int entry = 0; entry < m_audioRate->count(); ++entry) {
        const double khz = kAudioRates[entry].toDouble();
        if (khz != std::trunc(khz) || khz > kLargestStoredKhz) {
            static_cast<QStandardItemModel*>(m_audioRate->model())->item(entry)->setEnabled(false);
        }
    }
    m_source = audio->Buttons();
    QComboBox* mode =
        MakeCombo("cbLRSel", {tr("Latch On Rise Only"), tr("Latch On Fall Only"), tr("Stereo")}, kModeWidth);
    m_column->addWidget(audio);
    m_column->addWidget(
        MakeGroup("groupBox", tr("Mono && Stereo"), {MakeRow({Named<QLabel>("label_2", tr("Mode:")), mode})}));

    m_fields.Add(m_source, BlockField(&Model::general, &General::useAudioFrequency));
    m_fields.Add(IndexEditor(m_decimation, General().decimationIndex),
                 BlockField(&Model::general, &General::decimationIndex));
    connect(m_decimation, qOverload<int>(&QComboBox::currentIndexChanged), &m_fields, &FieldSet::sig_Edited);
    m_fields.Add(TextEditor(m_audioRate, 1, General().audioKhz), BlockField(&Model::general, &General::audioKhz));
    connect(m_audioRate, qOverload<int>(&QComboBox::currentIndexChanged), &m_fields, &FieldSet::sig_Edited);
    m_fields.Add(mode,
                 ModelNumber::Of<Model>([](const Model& bus) { return static_cast<int64_t>(bus.general.mode); },
                                        [](Model& bus, int64_t entry) { bus.general.mode = PdmMode(entry); }),
                 {.affectsLimits = true});
}

void EVPDM_Decode::refresh() {
    const bool byAudioRate = m_source->checkedId() == 1;
    m_decimation->setEnabled(!byAudioRate);
    m_audioRate->setEnabled(byAudioRate);
}

EVPDM_EVParam::EVPDM_EVParam(VirtualEVStruct* model, QWidget* parent)
    : LimitPage(
          model,
          {.sections = UsualSections(), .unlisted = LimitPageTraits::Unlisted::NoLimits, .defaultHidesBar = false},
          parent) {
    setObjectName("EVPDM_EVParam");
}

EvSpecRows EVPDM_EVParam::defaultRows(const VirtualEVStruct& model) const {
    return PdmDefaultRows(static_cast<const Model&>(model).general.BusValues());
}

template <>
BusDescriptor DescribeBus<EvProtocolId::Pdm>() {
    return {.id = EvProtocolId::Pdm,
            .hasKnownMode = AnyMode,
            .general = CreatePage<EVPDM_General>,
            .decode = CreatePage<EVPDM_Decode>,
            .trigger = CreatePage<EVPDM_Trigger>,
            .limits = CreatePage<EVPDM_EVParam>};
}
