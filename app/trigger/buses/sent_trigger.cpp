#include "app/trigger/buses/sent_trigger.h"

#include "app/trigger/buses/comparison_icons.h"
#include "app/trigger/trigger_dialog_factory.h"

SENT_Trigger::SENT_Trigger(ProtocolTrigBlock* block, int channelCount, QWidget* parent)
    : ClauseBusDialog("SENT_Trigger", block, channelCount, parent) {
    BoundForm channel = SettingsForm().Group("gbChannel", tr("Channel"));
    AddChannel(channel, "spChannel", tr("SENT"), 0);

    const auto v2010 = [this] { return Settings().version == Codec::k2010; };
    BoundForm startup = SettingsForm().Group("gbStartup", tr("Startup"));
    startup.Choice("cbTick", tr("Clock Tick"), Codec::TickTexts(), Settings().tick);
    startup.Choice("cbNumOfNubbles", tr("# of Nibbles"), {"1", "2", "3", "4", "5", "6", "7", "8"},
                   Settings().nibblesIndex);
    startup.Choice("cbVerSENT", tr("Version"), {"2008", "2010"}, Settings().version);
    startup.Choice("cbPause", tr("SENT Pause"), {tr("OFF"), tr("ON")}, Settings().pause).EnabledIf(v2010);
    startup.Choice("cbVerCRC", tr("CRC"), {tr("Legacy"), tr("Recom")}, Settings().crc).EnabledIf(v2010);
    startup.Choice("cbMsgFormat", tr("Message"), {tr("Fast"), tr("Short"), tr("Enhanc.")}, Settings().format, [this] {
        for (Codec::Condition& condition : Conditions()) {
            condition.TakeFormat(Settings().format);
        }
    });

    BoundForm simple = SettingsForm().Group("gbSimpleTrig", tr("Simple Trigger"));
    simple.Check("ckTrigFastStart", tr("Start of Fast"), Settings().startOfFast);
    simple.Check("ckTrigShortStart", tr("Start of Short"), Settings().startOfShort);
    simple.Check("ckTrigEnhancedStart", tr("Start of Enhanced"), Settings().startOfEnhanced);
    BoundForm errors = SettingsForm().Group("gbErrorTrig", tr("Error Trigger"));
    errors.Check("ckTrigSyncErr", tr("Sync Pulse Error"), Settings().syncError);
    errors.Check("ckTrigPauseErr", tr("Pulse Period Error"), Settings().pulsePeriodError);
    errors.Check("ckTrigEnhancedCrcErr", tr("Enhanc. CRC Error"), Settings().enhancedCrcError);
    errors.Check("ckTrigShortCrcErr", tr("Short CRC Error"), Settings().shortCrcError);
    errors.Check("ckTrigFastCrcErr", tr("Fast CRC Error"), Settings().fastCrcError);
    BuildClauseTabs([this](BoundForm& form, Codec::Condition& condition) { BuildEditor(form, condition); });
}

void SENT_Trigger::BuildEditor(BoundForm& form, Codec::Condition& condition) {
    const auto fast = [this] { return Settings().format == Codec::kFast; };
    BoundForm fastChannel = form.Group("gbFastCh", tr("Fast Channel"), 2);
    fastChannel.EnabledIf(fast);
    fastChannel.Pattern("edSC", tr("S & C"), condition.statusNibble, [] { return 4; });
    fastChannel.Toggle("bnFastDatOper", condition.notEqual, kNegationIcons);
    fastChannel.Spin(
        "spNumOfNibbles", tr("# of Nibbles to Trigger"), condition.nibbles, [] { return Codec::kDataNibbles; },
        tr("Nibble(s)"));
    BoundForm nibbles = fastChannel.Panel("", Codec::kNibblesPerGroup);
    for (int nibble = 0; nibble < Codec::kDataNibbles; ++nibble) {
        const QString label = nibble % Codec::kNibblesPerGroup == 0
                                  ? (nibble == 0 ? QStringLiteral("#1~4") : QStringLiteral("#5~8"))
                                  : QString();
        nibbles
            .Pattern(qPrintable(QStringLiteral("edNumDat%1").arg(nibble + 1)), label, condition.data[nibble],
                     [] { return 4; })
            .EnabledIf([&condition, nibble] { return nibble < condition.nibbles; });
    }

    BoundForm slowChannel = form.Group("gbSlowCh", tr("Slow Channel"));
    slowChannel.EnabledIf([fast] { return !fast(); });
    slowChannel.Pattern("edMsgID", tr("Message ID"), condition.messageId,
                        [this] { return Codec::IdBits(Settings().format); });
    slowChannel.Pattern("edDat", tr("Data"), condition.slowData,
                        [this] { return Codec::SlowDataBits(Settings().format); });
    form.AddStretch();
}

template struct TriggerDialogFactory<SENT_Trigger>;
