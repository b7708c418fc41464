#include "app/theme/theme.h"

#include <QApplication>
#include <QFile>
#include <QPainter>
#include <QToolTip>

#include "common/settings/user_fonts.h"

namespace {

struct RoleColors {
    QPalette::ColorRole role;
    QRgb enabled;
    QRgb disabled;
};

constexpr RoleColors kPalette[] = {
    {QPalette::Window, 0xf1f3f6, 0xf1f3f6},      {QPalette::WindowText, 0x1b222c, 0x939ba7},
    {QPalette::Base, 0xffffff, 0xeceef2},        {QPalette::AlternateBase, 0xf3f6fa, 0xeceef2},
    {QPalette::Text, 0x1b222c, 0x939ba7},        {QPalette::PlaceholderText, 0x7d8795, 0xaab1bb},
    {QPalette::Button, 0xf1f3f6, 0xe9ebef},      {QPalette::ButtonText, 0x1b222c, 0x939ba7},
    {QPalette::Highlight, 0x2f7fe0, 0xaab1bb},   {QPalette::HighlightedText, 0xffffff, 0xffffff},
    {QPalette::ToolTipBase, 0x2a313c, 0x2a313c}, {QPalette::ToolTipText, 0xe6ebf2, 0xe6ebf2},
    {QPalette::Link, 0x1f6fd0, 0x939ba7},
};

QPalette LightPalette() {
    QPalette palette{QColor(kPalette[0].enabled)};
    for (const RoleColors& colors : kPalette) {
        palette.setColor(colors.role, colors.enabled);
        palette.setColor(QPalette::Disabled, colors.role, colors.disabled);
    }
    return palette;
}

}  // namespace

myStyle::myStyle() : QProxyStyle(QStringLiteral("Fusion")) {}

int myStyle::styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                       QStyleHintReturn* returnData) const {
    return hint == SH_ComboBox_Popup ? 0 : QProxyStyle::styleHint(hint, option, widget, returnData);
}

QIcon myStyle::standardIcon(StandardPixmap icon, const QStyleOption* option, const QWidget* widget) const {
    switch (icon) {
    case SP_MessageBoxInformation: return QIcon(":/Pic/res/MsgInformation.png");
    case SP_MessageBoxWarning: return QIcon(":/Pic/res/MsgWarning.png");
    case SP_MessageBoxCritical: return QIcon(":/Pic/res/MsgCritical.png");
    case SP_MessageBoxQuestion: return QIcon(":/Pic/res/MsgQuestion.png");
    case SP_DialogOkButton:
    case SP_DialogYesButton: return QIcon(":/Pic/res/BtnOK.png");
    case SP_DialogCancelButton:
    case SP_DialogNoButton: return QIcon(":/Pic/res/BtnCancel.png");
    default: return QProxyStyle::standardIcon(icon, option, widget);
    }
}

QPixmap myStyle::generatedIconPixmap(QIcon::Mode mode, const QPixmap& pixmap, const QStyleOption* option) const {
    constexpr int kDisabledAlpha = 90;
    if (mode != QIcon::Disabled || pixmap.isNull()) {
        return QProxyStyle::generatedIconPixmap(mode, pixmap, option);
    }
    QImage faint = pixmap.toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
    QPainter painter(&faint);
    painter.setCompositionMode(QPainter::CompositionMode_DestinationIn);
    painter.fillRect(faint.rect(), QColor(0, 0, 0, kDisabledAlpha));
    painter.end();
    return QPixmap::fromImage(faint);
}

void ApplyTheme() {
    QApplication::setAttribute(Qt::AA_UseHighDpiPixmaps);
    QApplication::setStyle(new myStyle);
    QApplication::setPalette(LightPalette());
    QToolTip::setPalette(QApplication::palette());
    QApplication::setFont(GetUserFont(kFontAreaNone));
    QApplication::setWindowIcon(QPixmap(QStringLiteral(":/Pic/res/PX7K_APP.ico")));
    QApplication::setWheelScrollLines(1);
}

QString InstrumentStyleSheet() {
    QFile sheet(QStringLiteral(":/instrument.qss"));
    return sheet.open(QIODevice::ReadOnly) ? QString::fromUtf8(sheet.readAll()) : QString();
}
