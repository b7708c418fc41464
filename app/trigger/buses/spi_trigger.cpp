#include "app/trigger/buses/spi_trigger.h"

#include <cmath>

#include <QDoubleSpinBox>
#include <QLabel>

#include "app/trigger/trigger_dialog_factory.h"
#include "common/widgets/refusing_spin_box.h"

SPI_Trigger::SPI_Trigger(ProtocolTrigBlock* block, int channelCount, QWidget* parent)
    : ClauseBusDialog("SPI_Trigger", block, channelCount, parent) {
    AddChannels();
    AddGuardTime();
    AddOptions();
    BuildClauseTabs([this](BoundForm& form, Codec::Condition& condition) { BuildEditor(form, condition); });
}

void SPI_Trigger::AddChannels() {
    BoundForm group = SettingsForm().Group("gbChannel", tr("Channel"), 2);
    const auto addLine = [&](const char* labelName, const QString& label, const char* name, int signal) {
        group.Add(labelName, {}, new QLabel(label));
        AddChannel(group, name, {}, signal);
    };
    group.Check("ckUseCS", tr("CS"), Settings().useChipSelect);
    AddChannel(group, "spCS", {}, Codec::kChipSelect).EnabledIf([this] { return Settings().useChipSelect; });
    addLine("lbCH_2", tr("Clock"), "spClock", Codec::kClock);
    addLine("lbCH_3", tr("MOSI"), "spData0", Codec::kMosi);
    addLine("lbCH_4", tr("MISO"), "spData1", Codec::kMiso);
}

void SPI_Trigger::AddGuardTime() {
    BoundForm group = SettingsForm().Group("gbFrameTime", tr("Frame guard time"));
    group.EnabledIf([this] { return !Settings().useChipSelect; });
    auto* picture = new QLabel;
    picture->setPixmap(QPixmap(":/TrigIcon/res/TrigIconSPI_FrameGuard.png"));
    picture->setAlignment(Qt::AlignCenter);
    group.Add("label_6", {}, picture);

    const auto unitNs = [this] { return Settings().guardShownInNs ? 1.0 : 1000.0; };
    BoundForm line = group.Panel("", 2);
    auto* time = new RefusingDoubleSpinBox;
    time->setMaximum(999.99);
    line.Add("spFrameTime", {}, time);
    line.Label("bnFrameTime", [this] { return Settings().guardShownInNs ? "ns" : "us"; });
    FormBinder& binder = line.Binder();
    binder.Bind(time, [=, this] {
        // "2us" beside "ns" is 2000 ns, not 2 in the unit that stands beside the box.
        time->SetUnit(QStringLiteral("s"), Settings().guardShownInNs ? kNano : kMicro);
        // A time typed beyond the range stays as typed until the user mends it.
        if (time->Refusal().isEmpty()) {
            time->setValue(Settings().guardTimeNs / unitNs());
        }
    });
    connect(time, qOverload<double>(&QDoubleSpinBox::valueChanged), this, [=, this](double value) {
        Settings().guardTimeNs = std::min<int>(std::lround(value * unitNs()), Codec::kMaxGuardTimeNs);
    });
    binder.Refuse(time, [time] { return time->Refusal(); });
    OnSpinText(time, &binder, [&binder, time] { binder.Refresh(time); });
}

void SPI_Trigger::AddOptions() {
    QStringList sizes;
    for (int bits = 1; bits <= Codec::kMaxWordSize; ++bits) {
        sizes.append(QString::number(bits));
    }
    BoundForm group = SettingsForm().Group("groupBox", tr("Option"), 2);
    const auto addLabel = [&](const QString& text) { group.Add("", {}, new QLabel(text)); };
    addLabel(tr("Clock latch data on"));
    group.Choice("cbClockMode", {}, {tr("Rising Edge"), tr("Falling Edge")}, Settings().clockEdge);
    addLabel(tr("Chip select"));
    group.Choice("cbCSMode", {}, {tr("Active Low"), tr("Active High")}, Settings().chipSelectLevel);
    addLabel(tr("Data output delay"));
    group.Label("lbODLY", [this] { return tr("%1 ns").arg(Settings().outputDelay * Codec::kOutputDelayStepNs); });
    group.Panel("").Slider("slODLY", Settings().outputDelay, 0, Codec::kMaxOutputDelay);
    BoundForm size = group.Panel("", 2);
    size.Choice("cbWordSize", tr("Word size"), sizes, Settings().wordSizeIndex);
    size.Add("", {}, new QLabel(tr("bit(s)")));
}

void SPI_Trigger::BuildEditor(BoundForm& form, Codec::Condition& condition) {
    form.Choice("cbDataDir", {},
                {tr("Data In - MOSI"), tr("Data Out - MISO (Ref. Output Delay)"), tr("Dual Data"),
                 tr("Dual Data (Ref. Output Delay)")},
                condition.dataLine);
    BoundForm data = form.Group("gbData", tr("Data"), 2);
    data.Either({"raAnyOfs", tr("Any Offset")}, {"raFixOfs", tr("Fixed Offset")}, condition.fixedOffset);
    BoundForm offset = data.Panel("", 2);
    offset.Add("", {}, new QWidget);
    offset
        .Spin(
            "spOffset", {}, condition.offset, [this, &condition] { return condition.OffsetLimit(Settings()); },
            tr("Byte(s)"))
        .EnabledIf([&condition] { return condition.fixedOffset; });
    for (const int word : {0, 4, 1, 5, 2, 6, 3, 7}) {
        data.Pattern(qPrintable(QStringLiteral("edData_Value%1").arg(word + 1)), tr("Data %1").arg(word + 1),
                     condition.words[word], [this] { return Settings().WordSize(); })
            .EnabledIf([this, word] { return word < Settings().WordLimit(); });
    }
}

template struct TriggerDialogFactory<SPI_Trigger>;
