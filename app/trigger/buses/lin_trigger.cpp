#include "app/trigger/buses/lin_trigger.h"

#include <QLineEdit>
#include <QSpinBox>

#include "app/trigger/buses/rate_row.h"
#include "app/trigger/trigger_dialog_factory.h"

LIN_Trigger::LIN_Trigger(ProtocolTrigBlock* block, int channelCount, QWidget* parent)
    : ClauseBusDialog("LIN_Trigger", block, channelCount, parent) {
    BoundForm channel = SettingsForm().Group("gbChannel", tr("Channel"));
    AddChannel(channel, "spCH", tr("CH"), 0);
    BoundForm rate = SettingsForm().Group("groupBox", tr("Data Rate"));
    AddRate(rate, "cbDataRate", {"300", "600", "1200", "2400", "4800", "9600", "10400", "19200", "20000"},
            Settings().bitRate, tr("bps"));
    SettingsForm().Choice("cbLinVersion", {}, {tr("LIN 1.3"), tr("LIN 2.2")}, Settings().version);

    BoundForm simple = SettingsForm().Group("gbSimpleTrig", tr("Simple Trigger"));
    simple.Check("ckStartFrame", tr("Start of frame"), Settings().startOfFrame);
    simple.Check("ckEndFrame", tr("End of frame"), Settings().endOfFrame);
    simple.Check("ckDataFrame", tr("Data frame"), Settings().dataFrame);
    simple.Check("ckWakeUpFrame", tr("Wake up frame"), Settings().wakeUpFrame);
    simple.Check("ckSyncFrame", tr("Sync frame"), Settings().syncFrame);

    BoundForm errors = SettingsForm().Group("groupBox_4", tr("Error Trigger"));
    errors.Check("ckSyncError", tr("Sync error"), Settings().syncError);
    errors.Check("ckParityError", tr("Parity error"), Settings().parityError);
    errors.Check("ckStopError", tr("Stop bit error"), Settings().stopBitError);
    errors.Check("ckChkSumError", tr("Checksum error"), Settings().checksumError);
    errors.Group("groupBox_2", tr("Checksum mode"))
        .Either({"raClassic", tr("Classic")}, {"raEnhanced", tr("Enhanced")}, Settings().enhancedChecksum);
    BuildClauseTabs([this](BoundForm& form, Codec::Condition& condition) { BuildEditor(form, condition); });
}

void LIN_Trigger::ResetToDefaults() {
    const int version = Settings().version;
    ClauseBusDialog::ResetToDefaults();
    Settings().version = version;
}

void LIN_Trigger::BuildEditor(BoundForm& form, Codec::Condition& condition) {
    BoundForm id = form.Panel("", 2);
    // Room for the six identifier bits in binary with their suffix.
    constexpr int kLongestText = 8;
    static_cast<QLineEdit*>(id.Pattern("edID_Value", tr("ID"), condition.id, [] { return 6; }).Control())
        ->setMaxLength(kLongestText);
    static_cast<QLineEdit*>(id.Pattern("edParity", tr("Parity"), condition.parity, [] { return 2; }).Control())
        ->setMaxLength(kLongestText);
    // LIN 1.3 frames take their length from the identifier.
    const auto lin22 = [this] { return Settings().Lin22(); };
    FormRow length = form.Spin("spDataSize", tr("Data Length"), condition.dataLength, [] { return Codec::kDataBytes; });
    length.EnabledIf(lin22);
    static_cast<QSpinBox*>(length.Control())->setMinimum(1);
    BoundForm data = form.Group("gbData", tr("Data"), 2);
    for (int byte = 0; byte < Codec::kDataBytes; ++byte) {
        data.Pattern(qPrintable(QStringLiteral("edData_Value%1").arg(byte + 1)), tr("Byte %1").arg(byte + 1),
                     condition.data[byte], [] { return 8; })
            .EnabledIf([this, &condition, byte] { return !Settings().Lin22() || byte < condition.dataLength; });
    }
}

template struct TriggerDialogFactory<LIN_Trigger>;
