#include "app/trigger/buses/mii_trigger.h"

#include <QToolButton>

#include "app/trigger/buses/ethernet_rows.h"
#include "app/trigger/framework/side_dialog.h"
#include "app/trigger/trigger_dialog_factory.h"

namespace {

using Mii = MII_ClauseStruct;

/// RGMII runs at 125 MHz a line, which only the fast rates and a wide probe follow.
constexpr qint64 kRgmiiSampleRate = 1'000'000'000;
constexpr int kRgmiiChannels = 12;

struct DataLines {
    std::array<int, 2 * Mii::kLinesPerSide> lines{};
};

constexpr DataLines kDefaultLines{{1, 2, 3, 4, 8, 9, 10, 11, 13, 14, 15, 16, 19, 20, 21, 22}};

}  // namespace

MII_Trigger::MII_Trigger(ProtocolTrigBlock* block, int channelCount, QWidget* parent)
    : ClauseBusDialog("MII_Trigger", block, channelCount, parent) {
    const bool rgmiiOffered = SampleRate() >= kRgmiiSampleRate && channelCount >= kRgmiiChannels;
    BoundForm standard = SettingsForm().Group("gbTypeTrig", tr("Standard Settings"));
    standard.Choice(
        "cbMIIType", tr("Type"),
        [this, rgmiiOffered] {
            // A block made where RGMII was offered shows it still.
            QStringList types{"MII", "RMII"};
            if (rgmiiOffered || Settings().type >= Codec::kRgmii) {
                types.append("RGMII");
            }
            return types;
        },
        Settings().type, [this] { Settings().TakeType(); });
    standard.Choice("cbClkActive", tr("Clk Latch"), {tr("Rising"), tr("Falling")}, Settings().fallingEdge)
        .EnabledIf([this] { return Settings().type != Codec::kRgmii; });
    AddChannels();
    AddSimpleTrigger();
    BuildClauseTabs(BuildEditor);
}

void MII_Trigger::AddChannels() {
    BoundForm channels = SettingsForm().Group("gbChannel", tr("Channel"), 2);
    BoundForm tx = channels.Panel("", 1);
    BoundForm rx = channels.Panel("", 1);
    struct Line {
        BoundForm* side;
        const char* name;
        QString mii;
        QString rgmii;
        int word;
        bool always;
    };
    const Line lines[] = {
        {&tx, "spTX_CLK", tr("CLK"), tr("C"), Codec::kTxClock, true},
        {&tx, "spTX_EN", tr("EN"), tr("CTL"), Codec::kTxEnable, true},
        {&tx, "spTX_ER", tr("ER"), tr("ER"), Codec::kTxError, false},
        {&tx, "spTX_COL", tr("COL"), tr("COL"), Codec::kCollision, false},
        {&rx, "spRX_CLK", tr("CLK"), tr("C"), Codec::kRxClock, true},
        {&rx, "spRX_DV", tr("DV"), tr("CTL"), Codec::kRxValid, true},
        {&rx, "spRX_ER", tr("ER"), tr("ER"), Codec::kRxError, false},
    };
    tx.Label("label_4", [] { return tr("TX"); });
    rx.Label("label_2", [] { return tr("RX"); });
    for (const Line& line : lines) {
        BoundForm pair = line.side->Panel("", 2);
        pair.Label(qPrintable(QString(line.name).replace("sp", "label_")),
                   [this, line] { return Codec::Row(Settings().type).rgmiiNames ? line.rgmii : line.mii; });
        AddChannel(pair, line.name, {}, line.word).EnabledIf([this, line] {
            return line.always || Codec::Row(Settings().type).errorAndCollisionLines;
        });
    }
    auto* button = new QToolButton;
    button->setText("...");
    connect(button, &QToolButton::clicked, this, [this] { EditDataLines(); });
    channels.Add("bnDataPin", tr("Data Settings:"), button);
}

void MII_Trigger::AddSimpleTrigger() {
    BoundForm simple = SettingsForm().Group("gbSimpleTrig", tr("Simple Trigger"));
    Codec::Settings& settings = Settings();
    simple.Check("ckStart", tr("Start of frame"), settings.startOfFrame);
    simple.Check("ckEnd", tr("End of frame"), settings.endOfFrame);
    simple.Check("ckFormatError", tr("Format Error"), settings.formatError);
    simple.Check("ckFrameError", tr("Frame Error"), settings.frameError);
    simple.Check("ckCRCError", tr("CRC Error"), settings.crcError);
    const auto row = [this] { return Codec::Row(Settings().type); };
    simple.Check("ckErrorPin", tr("Rising Error Pin"), settings.errorLine).EnabledIf([row] {
        return row().errorLineEvent;
    });
    simple.Check("ckCollision", tr("Collision"), settings.collision).EnabledIf([row] { return row().collisionEvent; });
    simple.Check("ckCarrierExtendError", tr("Carrier Extend Error"), settings.carrierExtendError).EnabledIf([row] {
        return row().carrierEvents;
    });
    simple.Check("ckCarrierExtend", tr("Carrier Extend"), settings.carrierExtend).EnabledIf([row] {
        return row().carrierEvents;
    });
    simple.Check("ckFalseIndication", tr("False indication"), settings.falseIndication).EnabledIf([row] {
        return row().carrierEvents;
    });
}

void MII_Trigger::EditDataLines() {
    DataLines lines;
    for (int line = 0; line < 2 * Codec::kLinesPerSide; ++line) {
        lines.lines[line] = Settings().DataLine(line);
    }
    const int width = Codec::Row(Settings().type).dataLines;
    const int channelCount = ChannelCount();
    DataLines defaults = kDefaultLines;
    for (int& channel : defaults.lines) {
        channel = std::min(channel, channelCount - 1);
    }
    const auto build = [width, channelCount](BoundForm& form, DataLines& record) {
        BoundForm sides = form.Panel("", 2);
        for (int line = 0; line < Codec::kLinesPerSide; ++line) {
            for (const int side : {0, 1}) {
                const int index = side * Codec::kLinesPerSide + line;
                const QString name = QStringLiteral("%1_D%2").arg(side == 0 ? "TX" : "RX").arg(line);
                sides.Channel(qPrintable("sp" + name), name, record.lines[index], channelCount)
                    .VisibleIf([line, width] { return line < width; });
            }
        }
    };
    RecordDialog<DataLines> dialog("MII_ChSetting", tr("I/O Channel Settings"), lines, build, this, defaults);
    if (dialog.exec() == QDialog::Accepted) {
        for (int line = 0; line < 2 * Codec::kLinesPerSide; ++line) {
            Settings().DataLine(line) = lines.lines[line];
        }
        Refresh();
    }
}

void MII_Trigger::BuildEditor(BoundForm& form, Codec::Condition& condition) {
    AddAddressRows(form, condition.frame);
    AddSection(form, "label_TXRX", tr("TX/RX"), "rgb(255, 243, 102)");
    form.Either({"raTX", tr("TX")}, {"raRX", tr("RX")}, condition.rx);
    AddSection(form, "label_D", tr("Data"), "rgb(204, 255, 204)");
    AddOffsetRow(form, condition.frame);
    AddDataRows(form, condition.frame, condition.frame.data);
}

template struct TriggerDialogFactory<MII_Trigger>;
