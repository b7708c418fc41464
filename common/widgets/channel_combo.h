#pragma once

#include <QComboBox>

class CtrlPanelParam;

/// A 16 x 16 square outline, filled with the colour or hollow.
QPixmap MakeChannelIcon(bool filled, const QColor& color);

/// Lists the analog channels in their colours; those that are off are hollow. The index is the channel.
class ChannelCombo : public QComboBox {
    Q_OBJECT

public:
    enum class OffChannels { Selectable, Disabled };

    ChannelCombo(const CtrlPanelParam& panel, OffChannels offChannels, QWidget* parent = nullptr);

    /// Selects `fallback`, or the last entry below it, when the channel is not listed.
    void SelectChannel(int channel, int fallback = 0);
};
