#include "app/trigger/buses/sflash_trigger.h"

#include <optional>

#include <QLabel>
#include <QSpinBox>
#include <QToolButton>

#include "app/trigger/buses/comparison_icons.h"
#include "app/trigger/trigger_dialog_factory.h"
#include "common/clause/trigger_clock.h"
#include "common/text/value_format.h"

namespace {

using SFlash = SFlash_ClauseStruct;

/// Lines that a mode drives.
int Lines(int mode) {
    return mode <= SFlash::kSingle ? 1 : 1 << (mode - 1);
}

/// The three bands share the editor's height, so their lines lie close. The modes on the left keep their width, so
/// that the titles of the bands stand one above the other.
void Tighten(const BoundForm& band) {
    auto* grid = static_cast<QGridLayout*>(band.Control()->layout());
    grid->setVerticalSpacing(2);
    grid->setContentsMargins(6, 3, 6, 3);
    grid->setColumnStretch(1, 0);
}

QString Ns(double ps) {
    return FormatTime(ps, 3, false);
}

// The backgrounds of the phases' titles
constexpr const char* kCommandColour = "rgb(255, 153, 48)";
constexpr const char* kAddressColour = "rgb(255, 204, 153)";
constexpr const char* kDummyColour = "rgb(153, 204, 255)";
constexpr const char* kOutColour = "rgb(204, 255, 204)";
constexpr const char* kInColour = "rgb(255, 255, 153)";

constexpr int kModeColumnWidth = 135;
constexpr int kTitleHeight = 25;

/// A column of a band, in the band's next cell, with a form of its own.
BoundForm Column(BoundForm& band, std::optional<int> width = {}) {
    auto* host = new QWidget;
    if (width) {
        host->setFixedWidth(*width);
    }
    band.Add("", {}, host);
    BoundForm column(band.Binder(), host);
    host->layout()->setContentsMargins({});
    return column;
}

QString TitleStyle(const char* colour) {
    return QStringLiteral("background-color: %1; border: 1px solid rgb(128, 128, 128);").arg(colour);
}

/// A phase's title: boxed, centred, on the phase's colour.
QLabel* Title(BoundForm& form, const char* name, const QString& text, const char* colour) {
    auto* label = static_cast<QLabel*>(form.Label(name, [text] { return text; }).Control());
    label->setAlignment(Qt::AlignCenter);
    label->setFixedHeight(kTitleHeight);
    label->setStyleSheet(TitleStyle(colour));
    return label;
}

void Centred(const FormRow& row) {
    static_cast<QLabel*>(row.Control())->setAlignment(Qt::AlignCenter);
}

}  // namespace

SFlash_Trigger::SFlash_Trigger(ProtocolTrigBlock* block, int channelCount, QWidget* parent)
    : ClauseBusDialog("SFlash_Trigger", block, channelCount, parent) {
    BoundForm channels = SettingsForm().Group("gbChannel", tr("Channel"));
    const std::pair<int, QString> rows[] = {{1, "CS#"},      {0, "SCLK"},       {2, "SI/SIO0"}, {3, "SO/SIO1"},
                                            {4, "WP#/SIO2"}, {5, "Hold#/SIO3"}, {6, "SIO4"},    {7, "SIO5"},
                                            {8, "SIO6"},     {9, "SIO7"},       {10, "DQS"}};
    for (const auto& [signal, label] : rows) {
        AddChannel(channels, qPrintable(QStringLiteral("spCH%1").arg(signal)), label, signal);
    }
    // The AUX channel (signal 11) is not shown, but stored and sent.
    AddTimes();
    if (!ClauseTrigger<Codec>::IsApplied(*block)) {
        Settings().clqv = Codec::DefaultClqv(SampleRate());
    }
    BuildClauseTabs(BuildEditor, true);
}

void SFlash_Trigger::ResetToDefaults() {
    const int glitchMode = Settings().glitchMode;
    ClauseBusDialog::ResetToDefaults();
    Settings().glitchMode = glitchMode;
    Settings().clqv = Codec::DefaultClqv(SampleRate());
}

void SFlash_Trigger::AddTimes() {
    const qint64 rate = SampleRate();
    const double clockPs = 1e12 / double(std::max<qint64>(TriggerClockRate(rate), 1));
    const double samplePs = 1e12 / double(std::max<qint64>(rate, 1));
    const double step = Codec::ClqvStepNs(rate);

    BoundForm glitch = SettingsForm().Group("gbSimpleTrig", tr("CS# Glitch Trigger"));
    glitch.Choice("cbGlitchTrig", {}, {tr("None"), tr("Low"), tr("High"), tr("Either")}, Settings().glitchMode);
    const auto glitchOn = [this] { return Settings().glitchMode != Codec::kNoGlitch; };
    glitch
        .Label("lbGlitchTrigTime",
               [this, samplePs] { return tr("Width < ") + Ns((Settings().glitchWidth + 1) * samplePs); })
        .EnabledIf(glitchOn);
    glitch.Slider("slGlitchTrigTime", Settings().glitchWidth, 0, Codec::kLongestGlitch).EnabledIf(glitchOn);

    BoundForm shsl = SettingsForm().Group("gbtSHSL", {}, 1, &Settings().shslOn);
    shsl.Slider("sltSHSL", Settings().shsl, 0, Codec::kLongestShsl).EnabledIf([this] { return Settings().shslOn; });
    auto* shslBox = static_cast<QGroupBox*>(shsl.Control());
    shsl.Binder().OnRefresh(
        [this, shslBox, clockPs] { shslBox->setTitle(tr("tSHSL >= ") + Ns((Settings().shsl + 1) * clockPs)); });

    BoundForm clqv = SettingsForm().Group("gbtCLQV", {});
    clqv.Slider("sltCLQV", Settings().clqv, 0, Codec::kLongestClqv);
    auto* clqvBox = static_cast<QGroupBox*>(clqv.Control());
    clqv.Binder().OnRefresh(
        [this, clqvBox, step] { clqvBox->setTitle(tr("tCLQV >= ") + Ns((Settings().clqv * step + step) * 1000)); });
    SettingsForm().AddStretch();
}

void SFlash_Trigger::BuildEditor(BoundForm& form, Codec::Condition& c) {
    const QStringList modes = Codec::LineModes();
    const auto cycles = [](int bits, int mode) {
        return mode == SFlash::kAbsent ? QString() : tr("%1 cycles").arg(bits / Lines(mode));
    };
    const auto modeName = [modes](const int& mode) {
        return [&mode, modes] { return mode == SFlash::kAbsent ? QString() : modes.value(mode); };
    };

    BoundForm command = form.Group("gbCommand", {}, 2);
    Tighten(command);
    BoundForm commandModes = Column(command, kModeColumnWidth);
    commandModes.Choice("cbCmdMode", {}, modes, c.commandMode);
    Centred(commandModes.Label("lbCmdMode", modeName(c.commandMode)));
    Centred(commandModes.Label("lbCmdCycle", [&c, cycles] { return cycles(8, c.commandMode); }));
    const auto octal = [&c] { return c.commandMode == SFlash::kOctal; };
    commandModes.Choice("cbDDRMode", {}, {tr("STR Mode"), tr("DTR Mode")}, c.dtr).VisibleIf(octal);
    commandModes.Check("ckCompCmd", tr("+1 Mirror Byte"), c.mirror).VisibleIf(octal);
    commandModes.AddStretch();
    BoundForm commandSide = Column(command);
    Title(commandSide, "lbCommand", tr("Command"), kCommandColour);
    BoundForm commandValues = commandSide.Panel("", 4);
    commandValues.EnabledIf([&c] { return c.commandMode != SFlash::kAbsent; });
    commandValues.Toggle("tbCmdEqual", c.commandNotEqual, kNegationIcons);
    commandValues.Pattern("edCmdA", {}, c.commandA, [] { return 8; });
    commandValues.Add("lbCmdAnd", {}, new QLabel(tr("AND"))).EnabledIf([&c] { return c.commandNotEqual; });
    commandValues.Pattern("edCmdB", {}, c.commandB, [] { return 8; }).EnabledIf([&c] { return c.commandNotEqual; });
    commandSide.AddStretch();

    BoundForm address = form.Group("gbAddress", {}, 2);
    Tighten(address);
    BoundForm addressModes = Column(address, kModeColumnWidth);
    addressModes.Choice("cbAddrMode", {}, modes, c.addressMode);
    Centred(addressModes.Label("lbAddrMode", modeName(c.addressMode)));
    Centred(addressModes.Label("lbAddrCycle",
                               [&c, cycles] { return cycles(SFlash::AddressBits(c.addressWidth), c.addressMode); }));
    addressModes.AddStretch();
    BoundForm addressSide = Column(address);
    Title(addressSide, "lbAddress", tr("Address"), kAddressColour);
    const auto addressOn = [&c] { return c.addressMode != SFlash::kAbsent; };
    BoundForm widths = addressSide.Panel("", 4);
    widths.EnabledIf(addressOn);
    for (int width = 0; width < 4; ++width) {
        auto* button = new QToolButton;
        button->setCheckable(true);
        button->setText(QStringLiteral("%1b").arg(SFlash::AddressBits(width)));
        button->setStyleSheet(QStringLiteral("QToolButton:checked { background-color: %1; }").arg(kAddressColour));
        widths.Add(qPrintable(QStringLiteral("tbAddr%1").arg(SFlash::AddressBits(width))), {}, button);
        widths.Binder().Bind(button, [button, width, &c] { button->setChecked(c.addressWidth == width); });
        QObject::connect(button, &QToolButton::clicked, &widths.Binder(), [&c, width, binder = &widths.Binder()] {
            c.addressWidth = width;
            binder->Refresh();
        });
    }
    BoundForm addressValue = addressSide.Panel("", 2);
    addressValue.EnabledIf(addressOn);
    addressValue.Toggle("tbAddrEqual", c.addressNotEqual, kNegationIcons);
    addressValue.Pattern("edAddr", {}, c.address, [&c] { return SFlash::AddressBits(c.addressWidth); });
    Title(addressSide, "lbDummyCycle", tr("Dummy cycles"), kDummyColour);
    auto* dummy = static_cast<QSpinBox*>(
        addressSide
            .Spin(
                "spDummyCycle", {}, c.dummyCycles, [] { return SFlash::kLongestDummy; }, tr("Dummy cycle(s)"))
            .Control());
    dummy->setSingleStep(2);
    addressSide.AddStretch();

    BoundForm data = form.Group("gbData", {}, 2);
    Tighten(data);
    BoundForm dataModes = Column(data, kModeColumnWidth);
    dataModes.Choice("cbDataMode", {}, modes, c.dataMode);
    Centred(dataModes.Label("lbDataMode", modeName(c.dataMode)));
    Centred(dataModes.Label("lbDataCycle", [&c] {
        return c.dataMode == SFlash::kAbsent ? QString() : tr("%1 I/O Data").arg(Lines(c.dataMode));
    }));
    const auto dataOn = [&c] { return c.dataMode != SFlash::kAbsent; };
    QWidget* directions =
        dataModes.Either({"raDataIn", tr("In")}, {"raDataOut", tr("Out")}, c.dataOut).EnabledIf(dataOn).Control();
    for (const auto& [name, colour] : {std::pair("raDataIn", kInColour), {"raDataOut", kOutColour}}) {
        directions->findChild<QWidget*>(name)->setStyleSheet(QStringLiteral("background-color: %1;").arg(colour));
    }
    dataModes.AddStretch();
    BoundForm dataSide = Column(data);
    QLabel* dataTitle = Title(dataSide, "lbData", tr("Data"), kOutColour);
    dataSide.Binder().OnRefresh(
        [dataTitle, &c] { dataTitle->setStyleSheet(TitleStyle(c.dataOut ? kOutColour : kInColour)); }, dataTitle);
    BoundForm offset = dataSide.Panel("", 2);
    offset.EnabledIf(dataOn);
    auto* fixed = static_cast<QAbstractButton*>(offset.Check("ckDataOfs", tr("Fix Offset"), c.fixedOffset).Control());
    offset.Binder().OnRefresh([fixed, &c] {
        fixed->setChecked(c.FixedOffset());
        fixed->setEnabled(c.dataMode != SFlash::kOctal && c.dataMode != SFlash::kAbsent);
    });
    offset.Spin(
        "spDataOfs", {}, c.dataOffset, [] { return SFlash::kLongestDataOffset; }, tr("byte(s)"));
    BoundForm bytes = dataSide.Panel("", 5);
    bytes.EnabledIf(dataOn);
    bytes.Toggle("tbDataEqual", c.dataNotEqual, kNegationIcons);
    for (int j = 0; j < SFlash::kDataBytes; ++j) {
        bytes.Pattern(qPrintable(QStringLiteral("edData%1").arg(j)), {}, c.data[j], [] { return 8; });
    }
    // The offsets of the bytes, under them, while the offset is fixed.
    const auto fixedOffset = [&c] { return c.FixedOffset(); };
    bytes.Add("", {}, new QWidget).VisibleIf(fixedOffset);
    for (int j = 0; j < SFlash::kDataBytes; ++j) {
        Centred(bytes
                    .Label(qPrintable(QStringLiteral("lbData%1").arg(j)),
                           [&c, j] { return QString::number(c.dataOffset + j); })
                    .VisibleIf(fixedOffset));
    }
    dataSide.AddStretch();
    form.AddStretch();
}

template struct TriggerDialogFactory<SFlash_Trigger>;
