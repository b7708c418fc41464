#include "common/widgets/channel_combo.h"

#include <QPainter>
#include <QStandardItemModel>

#include "common/color/color_table.h"
#include "common/panel/ctrl_panel_param.h"

namespace {

constexpr QSize kIconSize(16, 16);

}  // namespace

QPixmap MakeChannelIcon(bool filled, const QColor& color) {
    QPixmap icon(kIconSize);
    icon.fill(Qt::transparent);
    QPainter painter(&icon);
    painter.setBrush(filled ? QBrush(color) : QBrush());
    painter.drawRect(2, 2, 11, 11);
    return icon;
}

ChannelCombo::ChannelCombo(const CtrlPanelParam& panel, OffChannels offChannels, QWidget* parent) : QComboBox(parent) {
    auto* entries = new QStandardItemModel(this);
    for (int channel = 0; channel < std::min(panel.channelCount, kMaxChannels); ++channel) {
        const bool on = panel.IsChannelOn(channel);
        auto* entry = new QStandardItem(MakeChannelIcon(on, ChannelColor(channel)), tr("Channel %1").arg(channel + 1));
        entry->setEnabled(on || offChannels == OffChannels::Selectable);
        entries->appendRow(entry);
    }
    setModel(entries);
    setIconSize(kIconSize);
    setEnabled(count() > 0);
}

void ChannelCombo::SelectChannel(int channel, int fallback) {
    setCurrentIndex(channel >= 0 && channel < count() ? channel : std::min(fallback, count() - 1));
}
