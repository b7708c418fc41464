#pragma once

#include <QPixmap>

/// The five characters that the voltmeter shows, point and sign included. Further digits are cut, not rounded.
QString VoltmeterDigits(double volts);

/// Five cells of 60 x 100 pixels, on black. A character other than a digit, "." or "-" leaves its cell empty.
QPixmap RenderDigits(const QString& text, const QColor& color);
