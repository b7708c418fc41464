#include "app/trigger/buses/lpc_trigger.h"

#include <QLabel>
#include <QLineEdit>
#include <QPainter>

#include "app/trigger/buses/comparison_icons.h"
#include "app/trigger/trigger_dialog_factory.h"

namespace {

using Lpc = LPC_ClauseStruct;
using Kind = LpcFieldKind;

/// Whether any cycle type has a field of `kind` in `row`: only those rows get its control.
bool AnyCycleHas(int row, Kind kind) {
    return std::ranges::any_of(LpcCycleFrameTable, [=](const LpcCycleFrame& frame) { return frame[row].kind == kind; });
}

/// Rules the frame's rows into a table over the panel that holds them.
class FrameRules : public QObject {
public:
    explicit FrameRules(QWidget* panel) : QObject(panel), m_panel(panel) { panel->installEventFilter(this); }

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == m_panel && event->type() == QEvent::Paint) {
            QPainter painter(m_panel);
            painter.setPen(QColor(Qt::lightGray));
            const QRect area = m_panel->rect().adjusted(0, 0, -1, -1);
            auto* grid = static_cast<QGridLayout*>(m_panel->layout());
            int top = area.bottom();
            for (int line = 1; line < grid->rowCount(); ++line) {
                const QRect cell = grid->cellRect(line, 0);
                QLayoutItem* item = grid->itemAtPosition(line, 0);
                if (item == nullptr || item->widget() == nullptr || !item->widget()->isVisible()) {
                    continue;
                }
                const int y = (grid->cellRect(line - 1, 0).bottom() + cell.top()) / 2;
                top = std::min(top, y);
                painter.drawLine(area.left(), y, area.right(), y);
            }
            painter.drawLine(area.bottomLeft(), area.bottomRight());
            for (const int x : {area.left(), (grid->cellRect(0, 2).right() + grid->cellRect(0, 3).left()) / 2,
                                (grid->cellRect(0, 5).right() + grid->cellRect(0, 6).left()) / 2, area.right()}) {
                painter.drawLine(x, top, x, area.bottom());
            }
        }
        return false;
    }

private:
    QWidget* m_panel;
};

}  // namespace

LPC_Trigger::LPC_Trigger(ProtocolTrigBlock* block, int channelCount, QWidget* parent)
    : ClauseBusDialog("LPC_Trigger", block, channelCount, parent) {
    BoundForm channels = SettingsForm().Group("gbChannel", tr("Channel"), 2);
    const std::pair<const char*, QString> signalNames[] = {{"spLCLK", tr("LCLK")},   {"spLFRAME", tr("LFRAME#")},
                                                           {"spLAD0", tr("LAD[0]")}, {"spLAD1", tr("LAD[1]")},
                                                           {"spLAD2", tr("LAD[2]")}, {"spLAD3", tr("LAD[3]")}};
    for (int signal = 0; signal < Codec::kAux; ++signal) {
        channels.Add("", {}, new QLabel(signalNames[signal].second));
        AddChannel(channels, signalNames[signal].first, {}, signal);
    }
    channels.Check("ckAUX", tr("AUX"), Settings().aux);
    AddChannel(channels, "spAUX", {}, Codec::kAux).EnabledIf([this] { return Settings().aux; });

    SettingsForm()
        .Group("gbClockEdge", tr("Clock Edge"))
        .Choice("cbClockEdge", {}, {tr("Falling Edge"), tr("Rising Edge")}, Settings().clockEdge);

    BoundForm errors = SettingsForm().Group("gbSimpleTrig", tr("Error Trigger"));
    const std::pair<const char*, QString> errorBoxes[] = {{"ckStartError", tr("START Error")},
                                                          {"ckCTDirError", tr("CT/DIR Error")},
                                                          {"ckAddrError", tr("ADDR. Error\n(Bus Master)")},
                                                          {"ckChannelError", tr("Channel Error\n(DMA)")},
                                                          {"ckSizeError", tr("Size Error")},
                                                          {"ckMSizeError", tr("MSize Error")},
                                                          {"ckSyncError", tr("Sync Error")}};
    for (int error = 0; error < Codec::kErrors; ++error) {
        errors.Check(errorBoxes[error].first, errorBoxes[error].second, Settings().errors[error]);
    }
    SettingsForm().AddStretch();
    BuildClauseTabs(BuildEditor);
}

void LPC_Trigger::AddFrameRow(BoundForm& grid, Codec::Condition& condition, int row) {
    const auto field = [&condition, row]() -> const LpcFrameField& { return condition.Row(row); };
    const auto is = [field](Kind kind) { return [field, kind] { return field().kind == kind; }; };
    const auto named = [field] { return field().kind != Kind::None; };
    const QString number = QString::number(row);

    auto* nameCell = new QWidget;
    BoundForm name(grid.Binder(), nameCell, 2);
    name.Label(qPrintable("lbName" + number), [field] { return QString(field().name); });
    name.Cycle("bnCompare", condition.comparison, kComparisonIcons).VisibleIf([field] { return field().compareRow; });
    grid.Add("", {}, nameCell).VisibleIf(named);
    grid.Label(qPrintable("lbClkNum" + number),
               [&condition, field] { return QString::number(condition.Clocks(field())); })
        .VisibleIf(named);

    auto* valueCell = new QWidget;
    BoundForm value(grid.Binder(), valueCell);
    const auto width = [&condition, field] { return std::max(4 * condition.Clocks(field()), 1); };
    if (AnyCycleHas(row, Kind::Editable)) {
        value.Pattern(qPrintable("edField" + number), {}, condition.fields[row], width).VisibleIf(is(Kind::Editable));
    }
    if (AnyCycleHas(row, Kind::Fixed)) {
        auto* fixed = new QLineEdit;
        fixed->setAlignment(Qt::AlignCenter);
        fixed->setEnabled(false);
        value.Add(qPrintable("edFixed" + number), {}, fixed).VisibleIf(is(Kind::Fixed));
        value.Binder().OnRefresh([fixed, field] { fixed->setText(field().defaultText); });
    }
    if (AnyCycleHas(row, Kind::ChannelList)) {
        value.Choice("cbChannel", {}, LpcChannelList(), condition.channel).VisibleIf(is(Kind::ChannelList));
    }
    if (AnyCycleHas(row, Kind::SizeList)) {
        value.Choice("cbSize", {}, LpcSizeList(), condition.size).VisibleIf(is(Kind::SizeList));
    }
    if (AnyCycleHas(row, Kind::MemorySizeList)) {
        value.Choice("cbMSize", {}, LpcMemorySizeList(), condition.memorySize).VisibleIf(is(Kind::MemorySizeList));
    }
    if (AnyCycleHas(row, Kind::Data)) {
        auto* boxes = new QWidget;
        BoundForm data(grid.Binder(), boxes, Lpc::kDataBoxes);
        static_cast<QGridLayout*>(boxes->layout())->setHorizontalSpacing(1);
        boxes->layout()->setContentsMargins({});
        for (int box = 0; box < Lpc::kDataBoxes; ++box) {
            data.Pattern(qPrintable(QStringLiteral("edData%1").arg(box)), {}, condition.data[box], [] { return 8; })
                .EnabledIf([&condition, box] { return box < condition.DataBoxesInUse(); });
        }
        value.Add("", {}, boxes).VisibleIf(is(Kind::Data));
    }
    valueCell->layout()->setContentsMargins({});
    grid.Add("", {}, valueCell).VisibleIf(named);
}

void LPC_Trigger::BuildEditor(BoundForm& form, Codec::Condition& condition) {
    form.Choice("cbCycleType", tr("Cycle Type"), LpcCycleTypes(), condition.cycleType,
                [&condition] { condition.ResetFields(); });

    BoundForm grid = form.Panel("gridWidget", 3);
    auto* layout = static_cast<QGridLayout*>(grid.Control()->layout());
    layout->setContentsMargins(7, 0, 7, 3);
    for (const auto& [column, stretch] : {std::pair(1, 12), {4, 5}, {7, 30}}) {
        layout->setColumnStretch(column, stretch);
    }
    grid.Add("", {}, new QWidget);
    grid.Add("lbClkNum", {}, new QLabel(tr("Clk#")));
    grid.Add("lbValue", {}, new QLabel);
    for (int row = 0; row < kLpcRows; ++row) {
        AddFrameRow(grid, condition, row);
    }
    new FrameRules(grid.Control());

    BoundForm offset = form.Group("gbDataOfs", tr("Data Offset"), 3);
    offset.VisibleIf([&condition] { return condition.HasDataArea(); });
    offset.Check("ckFixOfs", tr("Fix Offset"), condition.fixedOffset);
    offset.Slider("slDataOfs", condition.dataOffset, 0, Codec::kLongestDataOffset);
    offset.Label("lbDataOfs",
                 [&condition] { return QString::number(condition.dataOffset) + (condition.fixedOffset ? "" : "+"); });
    form.AddStretch();
}

template struct TriggerDialogFactory<LPC_Trigger>;
