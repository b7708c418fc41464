#include "app/trigger/buses/bissc_trigger.h"

#include <QGroupBox>

#include "app/trigger/trigger_dialog_factory.h"

namespace {

QStringList CodeItems(int last) {
    QStringList items{BissC_Trigger::tr("Don't care(Xh)")};
    for (int code = 0; code <= last; ++code) {
        items.append(QStringLiteral("%1h").arg(code, 2, 10, QChar('0')));
    }
    return items;
}

}  // namespace

BissC_Trigger::BissC_Trigger(ProtocolTrigBlock* block, int channelCount, QWidget* parent)
    : ClauseBusDialog("BissC_Trigger", block, channelCount, parent) {
    BoundForm channel = SettingsForm().Group("gbChannel", tr("Channel"));
    AddChannel(channel, "spMA", tr("MA"), Codec::kMa);
    AddChannel(channel, "spSLO", tr("SLO"), Codec::kSlo);

    BoundForm option = SettingsForm().Group("gbOption", tr("Option"));
    option.Spin("leBitLength", tr("Serial data length"), Settings().bitLength, [] { return Codec::kLongestBitLength; });
    option.Choice("cbType", tr("Type of data"), {"CDM", "CDS"}, Settings().type, [this] {
        for (Codec::Condition& condition : Conditions()) {
            condition.TakeType(Settings().type);
        }
    });

    BoundForm simple = SettingsForm().Group("gbSimpleTrig", tr("Simple Trigger"));
    simple.Check("ckStartFrame", tr("Start of frame"), Settings().startOfFrame);
    simple.Check("ckEndFrame", tr("Stop of frame"), Settings().stopOfFrame);
    BoundForm errors = SettingsForm().Group("groupBox_4", tr("Error Trigger"));
    errors.Check("ckCRC6Err", tr("CRC6 Error"), Settings().crc6Error);
    errors.Check("ckCRC4Err", tr("CRC4 Error"), Settings().crc4Error);
    BuildClauseTabs([this](BoundForm& form, Codec::Condition& condition) { BuildEditor(form, condition); });
}

void BissC_Trigger::BuildEditor(BoundForm& form, Codec::Condition& condition) {
    const auto cdm = [this] { return Settings().type == Codec::kCdm; };
    BoundForm top = form.Panel("", 2);
    top.Choice("cbCTS", tr("CTS"), {tr("Don't care(Xh)"), tr("Commands(0h)"), tr("Register Communication(1h)")},
               condition.cts, [&condition] { condition.TakeCts(); })
        .EnabledIf(cdm);
    top.Pattern("leIDL", tr("IDL"), condition.idl, [] { return 8; }).EnabledIf([cdm] { return !cdm(); });

    BoundForm commands = form.Group("gbCommands", tr("Commands"), 4);
    commands.EnabledIf(cdm);
    form.Binder().OnRefresh([&condition, group = static_cast<QGroupBox*>(commands.Control())] {
        group->setTitle(condition.IsRegister() ? tr("Register Communication") : tr("Commands"));
    });
    commands.Label("lbIDS", [&condition] { return condition.IsRegister() ? tr("ADR") : tr("IDS"); });
    commands.Pattern("leIDS", {}, condition.address, [&condition] { return condition.AddressBits(); });
    commands.Label("lbCMD", [&condition] { return condition.IsRegister() ? tr("ID") : tr("CMD"); });
    commands.Choice(
        "cbCMD", {}, [&condition] { return CodeItems(condition.IsRegister() ? 6 : 3); }, condition.command);

    const auto hasData = [this, &condition] { return condition.HasData(Settings().type); };
    BoundForm data = form.Group("gbDataHex", tr("Data"), 4);
    data.EnabledIf(hasData);
    data.Check("cbByPass", tr("Bypass"), condition.bypass);
    data.Spin(
            "spBypass", {}, condition.bypassBytes, [] { return Codec::kLongestBypass; }, tr("byte(s)"))
        .EnabledIf([&condition] { return condition.bypass; });
    data.Choice("cbDataSize", tr("Data Size"), {"0", "1", "2", "3", "4", "5", "6", "7", "8"}, condition.dataSize);
    BoundForm bytes = data.Panel("", 4);
    const char* names[] = {"edData",   "edData_2", "edData_3", "edData_4",
                           "edData_5", "edData_6", "edData_7", "edData_8"};
    for (int byte = 0; byte < Codec::kDataBytes; ++byte) {
        const QString label = byte % 4 == 0 ? (byte == 0 ? QStringLiteral("1-4 ") : QStringLiteral("5-8 ")) : QString();
        bytes.Pattern(names[byte], label, condition.data[byte], [] { return 8; })
            .EnabledIf([&condition, byte] { return byte < condition.dataSize; })
            .VisibleIf([&condition, byte] { return condition.dataSize > (byte < 4 ? 0 : 4); });
    }
    form.AddStretch();
}

template struct TriggerDialogFactory<BissC_Trigger>;
