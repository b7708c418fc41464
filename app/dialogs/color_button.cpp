#include "app/dialogs/color_button.h"

#include <QMenu>
#include <QPainter>

#include "common/color/color_table.h"
#include "common/widgets/menu_actions.h"

namespace {

constexpr QSize kSwatchSize(80, 20);

}  // namespace

ColorButton::ColorButton(const QList<QColor>& choices) {
    setIconSize(kSwatchSize);
    setFocusPolicy(Qt::NoFocus);
    setAutoDefault(false);
    setCursor(Qt::PointingHandCursor);
    setMenu(new QMenu(this));
    for (int index = 0; index < choices.size(); ++index) {
        auto* entry = new MyWidgetAction(MakeSwatch(choices[index], kSwatchSize), kSwatchSize.width(),
                                         kSwatchSize.height(), menu());
        connect(entry, &QAction::triggered, this, [this, index, color = choices[index]] {
            ShowColor(color);
            emit colorChosen(index);
        });
        menu()->addAction(entry);
    }
}

void ColorButton::ShowColor(const QColor& color) {
    setIcon(MakeSwatch(color, kSwatchSize));
}

QList<QColor> ChannelColors() {
    QList<QColor> colors;
    for (int i = 0; i < ChannelColorCount(); ++i) {
        colors.append(ChannelColor(i));
    }
    return colors;
}

QPixmap MakeSwatch(const QColor& color, QSize size) {
    QPixmap swatch(size);
    swatch.fill(color);
    QPainter painter(&swatch);
    painter.setPen(Qt::darkGray);
    painter.drawRect(swatch.rect().adjusted(0, 0, -1, -1));
    return swatch;
}
