#pragma once

#include <QProxyStyle>
#include <QString>

/// Fusion, but a combo box drops a plain list in place of a menu over its current item, and message boxes show pictures
/// of our own set.
class myStyle : public QProxyStyle {
public:
    myStyle();

    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* returnData) const override;
    QIcon standardIcon(StandardPixmap icon, const QStyleOption* option, const QWidget* widget) const override;
    /// A disabled icon is faint, which shows on the dark panel too; greying would not change a grey one.
    QPixmap generatedIconPixmap(QIcon::Mode mode, const QPixmap& pixmap, const QStyleOption* option) const override;
};

/// Gives the application its style, palette, font and icon. Dialogs get their whole look from this; it does not follow
/// the desktop's theme, since many of them colour their texts for a light ground.
void ApplyTheme();

/// The dark look of the main window's ribbon, tabs and control panel.
QString InstrumentStyleSheet();
