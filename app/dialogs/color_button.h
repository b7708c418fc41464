#pragma once

#include <QPushButton>

/// Shows a colour and drops a menu of swatches.
class ColorButton : public QPushButton {
    Q_OBJECT

public:
    explicit ColorButton(const QList<QColor>& choices);

    /// Also takes a colour that is none of the choices.
    void ShowColor(const QColor& color);

signals:
    /// `index` is a position in the choices; the button shows that colour already.
    void colorChosen(int index);
};

/// The colours of the channels, in their order.
QList<QColor> ChannelColors();

QPixmap MakeSwatch(const QColor& color, QSize size);
