#include "app/trigger/buses/svi3_trigger.h"

#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QSlider>
#include <QSpinBox>

#include "app/trigger/framework/side_dialog.h"
#include "app/trigger/trigger_dialog_factory.h"
#include "common/widgets/refusing_spin_box.h"

namespace {

using Svi3 = SVI3_ClauseStruct;

/// Checking the box clears the others.
void AddExclusive(FormRow row, bool& member, std::initializer_list<bool*> others,
                  const std::function<void()>& refresh) {
    QObject::connect(static_cast<QAbstractButton*>(row.Control()), &QAbstractButton::clicked, row.Control(),
                     [&member, others = std::vector(others), refresh] {
                         if (member) {
                             for (bool* other : others) {
                                 *other = false;
                             }
                             refresh();
                         }
                     });
}

void BuildClockChecks(BoundForm& form, CHK_CLK_CYCLES_SETTING& checks) {
    BoundForm ack = form.Group("ckAckClk", SVI3_Trigger::tr("ACK wait CLK cycles"), 2, &checks.ackCheck);
    auto* count = new RefusingSpinBox;
    count->setRange(1, Svi3::kMaxSlaveCount);
    ack.Add("spSlaveCnt", SVI3_Trigger::tr("Startup Slave Count"), count);
    FormBinder& binder = ack.Binder();
    binder.Bind(count, [count, &checks] {
        if (count->Refusal().isEmpty()) {
            count->setValue(checks.slaveCount);
        }
    });
    QObject::connect(count, qOverload<int>(&QSpinBox::valueChanged), count,
                     [&checks](int value) { checks.slaveCount = value; });
    binder.Refuse(count, [count] { return count->Refusal(); });
    OnSpinText(count, &binder, [&binder, count] { binder.Refresh(count); });
    ack.Add("", {},
            new QLabel(SVI3_Trigger::tr("It will check the number of clock cycles \nbetween SVD END and ACK is equal "
                                        "to\n2 x Slave Count if checked.")));

    form.Group("ckTLMClk", SVI3_Trigger::tr("TLM wait CLK cycles"), 1, &checks.tlmCheck)
        .Add("", {},
             new QLabel(SVI3_Trigger::tr(
                 "It will check the number of clock cycles \nbetween ACK and Telemetry is less than \n8 if checked.")));

    BoundForm init = form.Group("ckInitClk", SVI3_Trigger::tr("N SVC_INIT CLK cycles"), 2, &checks.initCheck);
    init.Add("", {}, new QLabel(SVI3_Trigger::tr("The Interface disable timeout (t SVC_timeout)")));
    init.Add("", {},
             new QLabel(SVI3_Trigger::tr("It will check the N SVC_INIT clock cycles \nis less than 8 when "
                                         "timeout if checked.")));
    BoundForm timeout = init.Panel("", 1);
    auto* slider =
        static_cast<QSlider*>(timeout.Slider("SlidTimeout", checks.timeoutIndex, 0, Svi3::kTimeouts - 1).Control());
    slider->setTickPosition(QSlider::TicksBelow);
    slider->setTickInterval(1);
    BoundForm marks = init.Panel("", 4);
    for (const auto& [name, text] : {std::pair{"lb400", "400"}, {"lb500", "500"}, {"lb600", "600"}, {"lbUnit", "ns"}}) {
        marks.Add(name, {}, new QLabel(text));
    }
}

}  // namespace

SVI3_Trigger::SVI3_Trigger(ProtocolTrigBlock* block, int channelCount, QWidget* parent)
    : ClauseBusDialog("SVI3_Trigger", block, channelCount, parent) {
    BoundForm channels = SettingsForm().Group("gbChannel", tr("Channel"));
    AddChannel(channels, "spSVC", tr("SVC"), Codec::kSvc);
    AddChannel(channels, "spSVD", tr("SVD"), Codec::kSvd);
    AddChannel(channels, "spSVT", tr("SVT"), Codec::kSvt);
    AddStartup();
    AddSimpleTrigger();
    AddErrors();
    BuildClauseTabs([this](BoundForm& form, Codec::Condition& condition) { BuildEditor(form, condition); });
}

bool SVI3_Trigger::ExecClockCycleDialog(CHK_CLK_CYCLES_SETTING& checks, QWidget* parent) {
    RecordDialog<CHK_CLK_CYCLES_SETTING> dialog("cChkClkCyclesDlg", tr("Check Clock Cycles Settings"), checks,
                                                BuildClockChecks, parent);
    return dialog.exec() == QDialog::Accepted;
}

void SVI3_Trigger::ResetToDefaults() {
    const Codec::Settings kept = Settings();
    ClauseBusDialog::ResetToDefaults();
    Settings().svdStart = kept.svdStart;
    Settings().svdEnd = kept.svdEnd;
    Settings().svtStart = kept.svtStart;
    Settings().svtEnd = kept.svtEnd;
}

void SVI3_Trigger::AddStartup() {
    BoundForm startup = SettingsForm().Group("gbStartup", tr("Startup Settings"));
    startup.Check("ckEnableCRC", tr("Enable CRC Ver."), Settings().crcEnabled);
    startup.Add("", {}, new QLabel(tr("Voltage Type")));
    const FormRow type = startup.Either({"raVoltType1", tr("Type 1")}, {"raVoltType2", tr("Type 2")}, Settings().type2);
    // A new voltage type may forbid an offset that a condition holds.
    for (QAbstractButton* button : type.Control()->findChildren<QAbstractButton*>()) {
        connect(button, &QAbstractButton::clicked, this, [this] {
            for (Codec::Condition& condition : Conditions()) {
                for (const int line : {Codec::kSvdLine, Codec::kSvtLine}) {
                    CheckRegOffset(condition.packets[line], line, this);
                }
            }
            Refresh();
        });
    }
}

void SVI3_Trigger::AddSimpleTrigger() {
    BoundForm simple = SettingsForm().Group("gbStartEndTrig", tr("Simple Trigger"), 2);
    Codec::Settings& settings = Settings();
    const auto refresh = [this] { Refresh(); };
    // The edges of one line may be combined, but not with those of the other.
    AddExclusive(simple.Check("ckSVDStart", tr("SVD Start"), settings.svdStart), settings.svdStart,
                 {&settings.svtStart, &settings.svtEnd}, refresh);
    AddExclusive(simple.Check("ckSVDEnd", tr("SVD End"), settings.svdEnd), settings.svdEnd,
                 {&settings.svtStart, &settings.svtEnd}, refresh);
    AddExclusive(simple.Check("ckSVTStart", tr("SVT Start"), settings.svtStart), settings.svtStart,
                 {&settings.svdStart, &settings.svdEnd}, refresh);
    AddExclusive(simple.Check("ckSVTEnd", tr("SVT End"), settings.svtEnd), settings.svtEnd,
                 {&settings.svdStart, &settings.svdEnd}, refresh);
}

void SVI3_Trigger::AddErrors() {
    BoundForm errors = SettingsForm().Group("gbSimpleTrig", tr("Error Trigger"));
    const auto withCrc = [this] { return Settings().crcEnabled; };
    errors.Check("ckTrigSVDErr", tr("SVD Packet Error"), Settings().svdPacketError);
    errors.Check("ckTrigSVDErrCRC", tr("SVD CRC Error"), Settings().svdCrcError).EnabledIf(withCrc);
    errors.Check("ckTrigSVTErr", tr("SVT Packet Error"), Settings().svtPacketError);
    errors.Check("ckTrigSVTErrCRC", tr("SVT CRC Error"), Settings().svtCrcError).EnabledIf(withCrc);
    auto* button = new QPushButton(tr("Check CLK Cycles"));
    errors.Add("BnClkCycleChk", {}, button);
    connect(button, &QPushButton::clicked, this, [this] {
        if (ExecClockCycleDialog(Settings().clockChecks, this)) {
            Settings().timeoutTicks = -1;
            Refresh();
        }
    });
}

void SVI3_Trigger::BuildEditor(BoundForm& form, Codec::Condition& condition) {
    form.Either({"raTrigSVDpacket", tr("Trigger on SVD Packet")}, {"raTrigSVTPacket", tr("Trigger on SVT Packet")},
                condition.watchesSvt);
    AddPacket(form, condition, Codec::kSvdLine);
    AddPacket(form, condition, Codec::kSvtLine);
}

void SVI3_Trigger::AddPacket(BoundForm& form, Codec::Condition& condition, int line) {
    const Codec::LineTable& table = Codec::Table(line);
    const bool svd = line == Codec::kSvdLine;
    BoundForm group = form.Group(svd ? "gbSVDPacket" : "gbSVTPacket", svd ? tr("SVD Packet") : tr("SVT Packet"));
    group.VisibleIf([&condition, line] { return condition.Line() == line; });
    Codec::Packet& packet = condition.packets[line];
    QStringList types;
    for (const Codec::PacketType& type : table.types) {
        types.append(tr(type.name));
    }
    // A new type starts with every field don't care, in the record as on the screen.
    group.Choice("cbPacketTypes", tr("Packet Types"), types, packet.type, [&packet] { packet.Clear(packet.type); });
    for (int field = 0; field < static_cast<int>(table.fields.size()); ++field) {
        const Codec::PacketField& shown = table.fields[field];
        const FormRow row =
            group.Pattern(shown.editName, tr(shown.label), packet.fields[field],
                          [&packet, line, field] { return Codec::Table(line).Width(packet.type, field); });
        FormRow(row).EnabledIf(
            [&packet, line, field] { return Codec::Table(line).types[packet.type].Find(field) != nullptr; });
        if (field == Codec::RegOffsetField(line)) {
            auto* edit = static_cast<QLineEdit*>(row.Control());
            connect(edit, &QLineEdit::editingFinished, this, [this, &packet, line, edit] {
                if (!CheckRegOffset(packet, line, edit)) {
                    Refresh();
                }
            });
        }
    }
}

bool SVI3_Trigger::CheckRegOffset(Codec::Packet& packet, int line, QWidget* parent) {
    const int field = Codec::RegOffsetField(line);
    if (m_checkingOffset || Codec::Table(line).types[packet.type].Find(field) == nullptr) {
        return true;
    }
    constexpr int kOffsetBits = 8;
    // Don't-care bits count as 0.
    if (Codec::IsRegOffsetValid(!Settings().type2, static_cast<int>(packet.fields[field].Bits(kOffsetBits).value))) {
        return true;
    }
    m_checkingOffset = true;
    QMessageBox::critical(parent, tr("Error Settings"),
                          line == Codec::kSvdLine ? tr("The Invalid Input of Register Offset!!")
                                                  : tr("The InValid Input of Register Offset!!"));
    m_checkingOffset = false;
    packet.fields[field] = {};
    return false;
}

template struct TriggerDialogFactory<SVI3_Trigger>;
