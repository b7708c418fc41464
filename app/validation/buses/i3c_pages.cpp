#include "app/validation/buses/i3c_pages.h"

#include <QHeaderView>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QStandardItemModel>
#include <QTableView>
#include <QToolButton>

#include "app/validation/buses/bus_descriptor.h"
#include "app/validation/buses/i3c_limits.h"
#include "app/validation/buses/i3c_trigger_page.h"
#include "app/validation/pages/speed_box.h"
#include "common/validation/models/ev_i3c_struct.h"
#include "common/widgets/dialog_look.h"
#include "common/widgets/ov_message_box.h"

namespace {

using Model = EVI3C_Struct;
using General = EVI3C_GeneralBlock;

constexpr double kHighestWorkingVolts = 5.0;
constexpr int kAddressColumnWidth = 200;
constexpr int kButtonWidth = 80;
constexpr int kHelpButtonSize = 24;
constexpr int kDialogSpacing = 16;
constexpr const char* kNewDeviceText = "03h";

template <typename Field>
ModelNumber GeneralField(Field General::*field) {
    return BlockField(&Model::general, field);
}

ModelNumber BusOption(uint8_t option) {
    return ModelNumber::Of<Model>([=](const Model& model) { return model.HasOption(option); },
                                  [=](Model& model, int64_t on) { model.SetOption(option, on != 0); });
}

SpeedModes I3cSpeedModes() {
    return {{{"raSDR", EVI3C_General::tr("SDR: Single Data Rate Mode (Max: 12.5 Mbps)")},
             {"raHDRDDR", EVI3C_General::tr("HDR-DDR: HDR Double Data Rate Mode (Max: 25 Mbps)")},
             {"raHDRTSL", EVI3C_General::tr("HDR-TSL: Tenary Symbol Legacy-inclusive-bus Mode (Max: 27.5 Mbps)")},
             {"raHDRTSP", EVI3C_General::tr("HDR-TSP: HDR Tenary Symbol for Pure-bus Mode (Max: 39.5 Mbps)")},
             {"raHDRBT", EVI3C_General::tr("HDR-BT: HDR Bulk Transport Mode")}},
            400,
            40000,
            EVI3C_General::tr(" Kbps"),
            false};
}

}  // namespace

EVI3C_General::EVI3C_General(VirtualEVStruct* model, int channelCount, QWidget* parent)
    : VirtualGeneralSettings_EV(model, channelCount, {{"SCL", tr("SCL:")}, {"SDA", tr("SDA:")}},
                                GeneralField(&General::workingVoltage), parent) {
    setObjectName("EVI3C_General");
    findChild<QDoubleSpinBox*>("spWorkVoltage")->setMaximum(kHighestWorkingVolts);

    // The frame filter is kept in the settings, but not offered.
    auto* filterLabel = Named<QLabel>("lbFrameFilter", tr("Frame Filter:"));
    QComboBox* filter = MakeCombo("cbFrameFilter", {tr("Write & Read"), tr("Write Only"), tr("Read Only")}, 150);
    m_column->addLayout(MakeRow({filterLabel, filter}));
    filterLabel->hide();
    filter->hide();
    m_fields.Add(filter, GeneralField(&General::frameFilter), {.keepOnDefault = true});

    m_speed = new SpeedBox(I3cSpeedModes());
    m_column->addWidget(m_speed);
    m_speed->Bind(m_fields, GeneralField(&General::speedMode),
                  ModelNumber::Of<Model>(std::mem_fn(&Model::ClockHz), [](Model& bus, int64_t customBps) {
                      bus.general.SetSpeedMode(bus.general.speedMode, customBps);
                  }));
    AddBusConfiguration();
    AddHeaderOptimization();
}

void EVI3C_General::AddBusConfiguration() {
    auto* bus =
        new RadioBox("groupBox", tr("Bus Configuration"),
                     {{"raPureBus", tr("Pure Bus: Only I3C devices are presented on the I3C Bus")},
                      {"raMixedBus", tr("Mixed Bus: At least one I2C Legacy Device is presented on the I3C Bus")}});
    auto* legacy =
        new RadioBox("gbI2CMode", tr("Communicating with I2C Legacy Device"),
                     {{"raFastMode", tr("Fast Mode (400 Kbps)")}, {"raFastModePlus", tr("Fast Mode+ (1 Mbps)")}});
    m_column->addWidget(bus);
    m_column->addWidget(legacy);
    m_bus = bus->Buttons();
    m_busBox = bus;
    m_legacyMode = legacy;
    m_fields.Add(m_bus, BusOption(I3cBusOptions::kMixedBus), {.affectsLimits = true});
    m_fields.Add(legacy->Buttons(), BusOption(I3cBusOptions::kFastModePlus), {.affectsLimits = true});
}

void EVI3C_General::AddHeaderOptimization() {
    auto* header = new RadioBox("gbOptHeader", tr("Address Header Optimization"),
                                {{"raOptHeaderOff", tr("Off")},
                                 {"raOptHeaderOn", tr("On")},
                                 {"raOptHeaderFirstEach", tr("On, first 7E/W of each capture Open Drain")},
                                 {"raOptHeaderFirstOnce", tr("On, first 7E/W of the first capture Open Drain")}});
    auto* help = Named<QToolButton>("bnOptHeaderHelp");
    help->setText(tr("?"));
    help->setMaximumSize(kHelpButtonSize, kHelpButtonSize);
    header->AddBeside(static_cast<int>(I3cHeaderOptimization::Off), {help});
    connect(help, &QToolButton::clicked, this, &EVI3C_General::on_bnOptHeaderHelp_clicked);
    m_column->addWidget(header);
    m_fields.Add(header->Buttons(),
                 ModelNumber::Of<Model>(std::mem_fn(&Model::HeaderOptimization),
                                        [](Model& bus, int64_t option) {
                                            bus.SetHeaderOptimization(static_cast<I3cHeaderOptimization>(option));
                                        }),
                 {.affectsLimits = true});
}

void EVI3C_General::refresh() {
    // HDR-TSP is a mode of pure buses.
    const bool pureOnly = m_speed->Buttons()->checkedId() == static_cast<int>(I3cSpeedMode::HdrTsp);
    if (pureOnly) {
        m_bus->button(0)->setChecked(true);
    }
    m_busBox->setEnabled(!pureOnly);
    m_legacyMode->setEnabled(m_bus->checkedId() == 1);
}

void EVI3C_General::on_bnOptHeaderHelp_clicked() {
    OvMessageBox(tr("Address Header Optimization"),
                 tr("Off\nThe whole Address Header after a START is Open Drain.\n\n"
                    "On\nA6 is Open Drain, A5..R/W are Push-Pull, ACK is Open Drain.\n"
                    "Only a header with A6 = 1 is optimized. The first 7E/W (R/W = 0) after Bus initialization is "
                    "optimized too.\n\n"
                    "On, first 7E/W of each capture Open Drain\nAs On, but the first 7E/W of every capture stays Open "
                    "Drain.\nUse it when the DUT restarts before every capture.\n\n"
                    "On, first 7E/W of the first capture Open Drain\nAs On, but only the first 7E/W of the first "
                    "capture stays Open Drain.\nUse it when the DUT starts once and keeps running.\n\n"
                    "I3C Basic v1.2 4.3.2.2.2 / v1.1.1 5.1.2.2.2"),
                 OvMessageBox::Information, tr("OK"), {}, this)
        .exec();
}

EVI3C_Decode::EVI3C_Decode(VirtualEVStruct* model, QWidget* parent)
    : VirtualDecodeSettings_EV(model, parent),
      m_devices(new QStandardItemModel(0, 1, this)),
      m_list(Named<QTableView>("tbList")),
      m_add(Named<QPushButton>("btnAddDevice", tr("Add"))),
      m_edit(Named<QPushButton>("btnEditDevice", tr("Edit"))),
      m_delete(Named<QPushButton>("btnDeleteDevice", tr("Delete"))) {
    setObjectName("EVI3C_Decode");
    m_devices->setHorizontalHeaderLabels({tr("I2C Static Address")});
    m_list->setModel(m_devices);
    m_list->setColumnWidth(0, kAddressColumnWidth);
    m_list->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_list->setSelectionMode(QAbstractItemView::SingleSelection);
    m_list->setSelectionBehavior(QAbstractItemView::SelectRows);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    for (QPushButton* button : {m_add, m_edit, m_delete}) {
        button->setMinimumWidth(kButtonWidth);
        button->setAutoDefault(false);
        buttons->addWidget(button);
    }
    auto* box = Named<QGroupBox>("groupBox", tr("I2C Devices"));
    auto* column = new QVBoxLayout(box);
    column->addLayout(buttons);
    column->addWidget(m_list);
    m_column->addWidget(box);

    connect(m_add, &QPushButton::clicked, this, &EVI3C_Decode::on_btnAddDevice_clicked);
    connect(m_edit, &QPushButton::clicked, this, &EVI3C_Decode::on_btnEditDevice_clicked);
    connect(m_delete, &QPushButton::clicked, this, &EVI3C_Decode::on_btnDeleteDevice_clicked);
    connect(m_list->selectionModel(), &QItemSelectionModel::selectionChanged, this, &EVI3C_Decode::UpdateDeviceButtons);
    UpdateDeviceButtons();

    m_fields.Add<QList<int>>(
        {[this](const QList<int>& addresses) { ShowDevices(addresses); }, [this] { return CollectAddresses(); }},
        ModelValue<QList<int>>::Of<Model>(std::mem_fn(&Model::GetLegacyDeviceAddresses),
                                          [](Model& bus, const QList<int>& addresses) {
                                              bus.general.decodeOptions = General::kDevicesStored;
                                              bus.SetLegacyDeviceAddresses(addresses);
                                          }));
}

void EVI3C_Decode::ShowDevices(const QList<int>& addresses) {
    m_devices->removeRows(0, m_devices->rowCount());
    for (const int address : addresses) {
        SetDeviceRow(m_devices->rowCount(), address);
    }
    UpdateDeviceButtons();
}

QList<int> EVI3C_Decode::CollectAddresses(int leftOut) const {
    QList<int> addresses;
    for (int row = 0; row < m_devices->rowCount(); ++row) {
        if (row != leftOut) {
            addresses.append(m_devices->item(row)->data(Qt::UserRole).toInt());
        }
    }
    return addresses;
}

void EVI3C_Decode::SetDeviceRow(int row, int address) {
    auto* item = new QStandardItem(FormatHexByte(static_cast<unsigned>(address)));
    item->setData(address, Qt::UserRole);
    if (row == m_devices->rowCount()) {
        m_devices->appendRow(item);
    } else {
        m_devices->setItem(row, 0, item);
    }
}

void EVI3C_Decode::UpdateDeviceButtons() {
    m_add->setEnabled(m_devices->rowCount() < kMaxLegacyDevices);
    const bool selected = m_list->selectionModel()->hasSelection();
    m_edit->setEnabled(selected);
    m_delete->setEnabled(selected);
}

int EVI3C_Decode::SelectedRow() const {
    const QModelIndexList rows = m_list->selectionModel()->selectedRows();
    return rows.isEmpty() ? -1 : rows.constFirst().row();
}

void EVI3C_Decode::on_btnAddDevice_clicked() {
    DeviceDialogValue value;
    if (EVI3C_Device(&value, CollectAddresses(), this).exec() == QDialog::Accepted) {
        SetDeviceRow(m_devices->rowCount(), value.staticAddress);
        UpdateDeviceButtons();
    }
}

void EVI3C_Decode::on_btnEditDevice_clicked() {
    const int row = SelectedRow();
    if (row < 0) {
        return;
    }
    DeviceDialogValue value{true, m_devices->item(row)->data(Qt::UserRole).toInt()};
    if (EVI3C_Device(&value, CollectAddresses(row), this).exec() == QDialog::Accepted) {
        SetDeviceRow(row, value.staticAddress);
    }
}

void EVI3C_Decode::on_btnDeleteDevice_clicked() {
    if (const int row = SelectedRow(); row >= 0) {
        m_devices->removeRow(row);
        UpdateDeviceButtons();
    }
}

QString DeviceAddressProblem(const QString& text, const QList<int>& inUse, unsigned& address) {
    if (!ParseI3CAddressText(text, address)) {
        return EVI3C_Device::tr("Enter a 7-bit hex address, for example 50h.");
    }
    if (IsReservedI3CAddress(static_cast<int>(address))) {
        return EVI3C_Device::tr("%1 is reserved by the I3C specification and cannot be an I2C static address.")
            .arg(FormatHexByte(address));
    }
    if (inUse.contains(static_cast<int>(address))) {
        return EVI3C_Device::tr("%1 is already in the list.").arg(FormatHexByte(address));
    }
    return {};
}

EVI3C_Device::EVI3C_Device(DeviceDialogValue* value, QList<int> inUse, QWidget* parent)
    : QDialog(parent), m_value(value), m_inUse(std::move(inUse)), m_address(Named<QLineEdit>("leStaticAddr")) {
    setObjectName("EVI3C_Device");
    setWindowTitle(tr("I2C Static Address"));
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    setStyleSheet(GreyDialogStyleSheet());
    m_address->setMinimumSize(150, 20);
    m_address->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    m_address->setText(value->hasAddress ? FormatHexByte(static_cast<unsigned>(value->staticAddress)) : kNewDeviceText);

    auto* box = Named<QGroupBox>("groupBox_2", tr("Address"));
    auto* boxColumn = new QVBoxLayout(box);
    boxColumn->addWidget(Named<QLabel>("label_2", tr("I2C Static Address (h)")));
    boxColumn->addWidget(m_address);

    const auto button = [this](const char* name, const QString& text, const char* icon) {
        auto* made = Named<QPushButton>(name, QIcon(icon), text);
        made->setMinimumWidth(kButtonWidth);
        return made;
    };
    QPushButton* defaults = button("btnDefault", tr("Default"), ":/Pic/res/BtnDefault.png");
    QPushButton* ok = button("btnOK", tr("OK"), ":/Pic/res/BtnOK.png");
    QPushButton* cancel = button("btnCancel", tr("Cancel"), ":/Pic/res/BtnCancel.png");
    // Enter takes the address typed; the dialog would otherwise press the first button, Default.
    defaults->setAutoDefault(false);
    cancel->setAutoDefault(false);
    ok->setDefault(true);
    auto* buttons = new QHBoxLayout;
    buttons->setSpacing(8);
    buttons->addWidget(defaults);
    buttons->addStretch(1);
    buttons->addWidget(ok);
    buttons->addWidget(cancel);

    auto* column = new QVBoxLayout(this);
    column->setSpacing(kDialogSpacing);
    column->setContentsMargins(kDialogSpacing, kDialogSpacing, kDialogSpacing, kDialogSpacing);
    column->addWidget(box);
    column->addStretch(1);
    column->addLayout(buttons);

    connect(defaults, &QPushButton::clicked, this, [this] { m_address->setText(kNewDeviceText); });
    connect(ok, &QPushButton::clicked, this, &EVI3C_Device::on_btnOK_clicked);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
}

void EVI3C_Device::on_btnOK_clicked() {
    unsigned address = 0;
    if (const QString problem = DeviceAddressProblem(m_address->text(), m_inUse, address); !problem.isEmpty()) {
        QMessageBox::warning(this, windowTitle(), problem);
        return;
    }
    *m_value = {true, static_cast<int>(address)};
    accept();
}

template <>
BusDescriptor DescribeBus<EvProtocolId::I3c>() {
    return {.id = EvProtocolId::I3c,
            .hasKnownMode = HasModeUpTo<EVI3C_GeneralBlock, I3cSpeedMode::Customized>,
            .general = CreatePage<EVI3C_General>,
            .decode = CreatePage<EVI3C_Decode>,
            .trigger = CreatePage<EVI3C_Trigger>,
            .limits = CreatePage<EVI3C_EVParam>};
}
