#include "app/validation/buses/mipi_pages.h"

#include <QCheckBox>
#include <QComboBox>

#include "app/validation/buses/bus_descriptor.h"
#include "app/validation/buses/command_trigger_page.h"
#include "app/validation/buses/mipi_limits.h"
#include "app/validation/pages/form_rows.h"
#include "common/validation/limits/rffe_limits.h"
#include "common/validation/models/ev_spmi_struct.h"

namespace {

constexpr int kComboWidth = 140;
constexpr int kFilterWidth = 100;
constexpr int kHexadecimal = 16;
constexpr int64_t kRffeClockPeriodPs = 40'000;  ///< 25 MHz
constexpr int kHighestSlave = 15;
/// The buttons of the test point.
constexpr int kBomId = 0;
constexpr int kSlaveId = 1;

using Rffe = EVRFFE_Struct;
using Spmi = EVSPMI_Struct;
using SpmiGeneral = EVSPMI_GeneralBlock;

}  // namespace

EVRFFE_General::EVRFFE_General(VirtualEVStruct* model, int channelCount, QWidget* parent)
    : VirtualGeneralSettings_EV(model, channelCount, {{"SCL", tr("SCLK:")}, {"SDA", tr("SDATA:")}},
                                BlockField(&Rffe::general, &EVRFFE_GeneralBlock::workingVoltage), parent) {
    setObjectName("EVRFFE_General");
    auto* ranges = new RadioBox("groupBox_3", tr("Frequency Range"),
                                {{"raSFR", tr("Standard Frequency Range (32 kHz - 26 MHz)")},
                                 {"raSFRSub", tr("Standard Frequency Range - 1/2 Sub-Rate  (32 kHz - 13 MHz)")},
                                 {"raEFR", tr("Extended Frequency Range (26 MHz - 52 MHz)")},
                                 {"raEFRSub", tr("Extended Frequency Range - 1/2 Sub-Rate (26 MHz - 39 MHz)")}});
    auto* testPoint = new RadioBox("groupBox_4", tr("Test Point"),
                                   {{"raBOM", tr("BOM (Bus Owner Master)")}, {"raSlave", tr("Slave or non-BOM")}});
    auto* read = new RadioBox("groupBox", tr("Read Operation"),
                              {{"raRead", tr("Read")}, {"raSRead", tr("sRead - Synchronous Read")}});
    for (QWidget* box : std::initializer_list<QWidget*>{ranges, testPoint, read}) {
        m_column->addWidget(box);
    }
    m_fields.Add(ranges->Buttons(),
                 ModelNumber::Of<Rffe>([](const Rffe& bus) { return bus.Range(); },
                                       [](Rffe& bus, int64_t range) { bus.SetRange(RffeFrequencyRange(range)); }),
                 {.affectsLimits = true});
    m_fields.Add(testPoint->Buttons(),
                 ModelNumber::Of<Rffe>([](const Rffe& bus) { return bus.IsBom() ? kBomId : kSlaveId; },
                                       [](Rffe& bus, int64_t id) { bus.SetBom(id == kBomId); }),
                 {.affectsLimits = true});
    m_fields.Add(read->Buttons(),
                 BlockFlag(&Rffe::general, &EVRFFE_GeneralBlock::readOperation, EVRFFE_GeneralBlock::kSRead),
                 {.affectsLimits = true});
}

void EVRFFE_General::saveToModel(VirtualEVStruct* model) {
    VirtualGeneralSettings_EV::saveToModel(model);
    model->common.clockPeriod = kRffeClockPeriodPs;
}

EVSPMI_General::EVSPMI_General(VirtualEVStruct* model, int channelCount, QWidget* parent)
    : VirtualGeneralSettings_EV(model, channelCount, {{"SCL", tr("SCLK:")}, {"SDA", tr("SDATA:")}},
                                BlockField(&Spmi::general, &SpmiGeneral::workingVoltage), parent),
      m_testClock(Named<QCheckBox>("ckTestSCLK", tr("SCLK"))),
      m_testData(Named<QCheckBox>("ckTestSDATA", tr("SDATA"))),
      m_filter(Named<QCheckBox>("ckAddressFilter", tr("Show only Slave Address:"))),
      m_filterValue(MakeSpin("spAddressFilter", 0, kHighestSlave)) {
    setObjectName("EVSPMI_General");
    auto* device = new RadioBox("groupBox_4", tr("Device"),
                                {{"raHS", tr("High Speed (HS) Device")}, {"raLS", tr("Low Speed (LS) Device")}});
    QComboBox* version = MakeCombo("cbVersion", {tr("v1.0"), tr("v2.0")}, kComboWidth);
    m_column->addWidget(device);
    m_column->addLayout(MakeRow({Named<QLabel>("lbVersion", tr("Version:")), version}));

    m_filterValue->setDisplayIntegerBase(kHexadecimal);
    m_filterValue->setPrefix("0x");
    m_filterValue->setMinimumWidth(kFilterWidth);
    m_filterValue->setToolTip(
        tr("Only transactions for this target Slave Address are shown in Detail and HTML reports. "
           "Clear the check box to show all addresses."));
    QGroupBox* scope = MakeGroup("groupBoxAddressFilter", tr("Analysis Scope"),
                                 {MakeRow({Named<QLabel>("lbTestSignals", tr("Test Signals:")), m_testClock, m_testData,
                                           m_filter, m_filterValue})});
    scope->setToolTip(tr("The address filter uses the command target SA, not the arbitration SA."));
    m_column->addWidget(scope);

    m_fields.Add(device->Buttons(),
                 ModelNumber::Of<Spmi>([](const Spmi& bus) { return bus.DeviceType(); },
                                       [](Spmi& bus, int64_t type) { bus.SetDeviceType(SpmiDeviceType(type)); }),
                 {.affectsLimits = true});
    m_fields.Add(version, BlockField(&Spmi::general, &SpmiGeneral::version), {.affectsLimits = true});
    const auto testFlag = [](uint8_t line) {
        return ModelNumber::Of<Spmi>([line](const Spmi& bus) { return (bus.general.TestedLines() & line) != 0; },
                                     [line](Spmi& bus, int64_t on) {
                                         const uint8_t lines = bus.general.HasMarker() ? bus.general.testSignals : 0;
                                         bus.general.testSignals =
                                             static_cast<uint8_t>(on != 0 ? lines | line : lines & ~line);
                                     });
    };
    m_fields.Add(m_testClock, testFlag(SpmiGeneral::kTestsClock), {.affectsLimits = true});
    m_fields.Add(m_testData, testFlag(SpmiGeneral::kTestsData), {.affectsLimits = true});
    m_fields.Add(m_filter,
                 ModelNumber::Of<Spmi>([](const Spmi& bus) { return bus.general.FilterOn(); },
                                       [](Spmi& bus, int64_t on) { bus.general.filterEnabled = on != 0 ? 1 : 0; }),
                 {.affectsLimits = true});
    m_fields.Add(m_filterValue, 1,
                 ModelNumber::Of<Spmi>(
                     [](const Spmi& bus) { return bus.general.HasMarker() ? bus.general.filterValue & 0xF : 0; },
                     [](Spmi& bus, int64_t value) { bus.general.filterValue = static_cast<uint16_t>(value & 0xF); }),
                 {.affectsLimits = true});
}

void EVSPMI_General::saveToModel(VirtualEVStruct* model) {
    auto& bus = static_cast<Spmi&>(*model);
    // A record of before the filter's fields had neither a filter nor a choice of lines.
    if (!bus.general.HasMarker()) {
        bus.general.testSignals = SpmiGeneral::kTestsBoth;
    }
    VirtualGeneralSettings_EV::saveToModel(model);
    bus.general.marker = SpmiGeneral::kFilterMarker;
    bus.general.filterType = SpmiFilterType::SlaveAddress;
    if ((bus.general.testSignals & SpmiGeneral::kTestsBoth) == 0) {
        bus.general.testSignals = SpmiGeneral::kTestsBoth;
        m_testClock->setChecked(true);
        m_testData->setChecked(true);
    }
    if (!bus.Limits().IsCustom()) {
        WriteSpmiVoltageLimits(bus.Limits(), bus.general.workingVoltage);
    }
}

int EVSPMI_General::ErrorCount() const {
    const auto* clock = findChild<QComboBox*>("cbSCL");
    const auto* data = findChild<QComboBox*>("cbSDA");
    const bool shared = clock->currentIndex() == data->currentIndex() && clock->isEnabled() &&
                        clock->model()->index(clock->currentIndex(), 0).flags().testFlag(Qt::ItemIsEnabled);
    return VirtualGeneralSettings_EV::ErrorCount() + (shared ? 1 : 0);
}

void EVSPMI_General::refresh() {
    m_filterValue->setEnabled(m_filter->isChecked());
}

EVRFFE_Decode::EVRFFE_Decode(VirtualEVStruct* model, QWidget* parent)
    : VirtualDecodeSettings_EV(model, parent), m_form(m_column, false) {
    setObjectName("EVRFFE_Decode");
}

EVSPMI_Decode::EVSPMI_Decode(VirtualEVStruct* model, QWidget* parent)
    : VirtualDecodeSettings_EV(model, parent), m_form(m_column, false) {
    setObjectName("EVSPMI_Decode");
}

template <>
BusDescriptor DescribeBus<EvProtocolId::Rffe>() {
    return {.id = EvProtocolId::Rffe,
            .hasKnownMode =
                [](const EV_SETTINGS& record) { return record.limitArea[kRffeRangeOffset] < kRffeFrequencyRanges; },
            .general = CreatePage<EVRFFE_General>,
            .decode = CreatePage<EVRFFE_Decode>,
            .trigger = CreatePage<EVRFFE_Trigger>,
            .limits = CreatePage<EVRFFE_EVParam>};
}

template <>
BusDescriptor DescribeBus<EvProtocolId::Spmi>() {
    return {.id = EvProtocolId::Spmi,
            .hasKnownMode = AnyMode,
            .general = CreatePage<EVSPMI_General>,
            .decode = CreatePage<EVSPMI_Decode>,
            .trigger = CreatePage<EVSPMI_Trigger>,
            .limits = CreatePage<EVSPMI_EVParam>};
}
