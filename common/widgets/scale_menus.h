#pragma once

#include <functional>

#include <QList>
#include <QString>

class QMenu;

/// @file
/// The menus and texts of a trace's vertical scale and position.

/// Gives the text of a value in millionths of the trace's unit.
using ScaleValueText = std::function<QString(double)>;

/// "500 mV" or "500 mA"; zero is "0 V" or "0 A".
QString VerticalValueText(double millionths, bool amperes);
/// The word that follows a number of divisions.
QString DivisionUnit();

/// One entry for each step, with its index as data.
void FillScaleMenu(QMenu* menu, const QList<qint64>& steps, const ScaleValueText& text);

/// "+4 Div (+2 V)" down to "-4 Div (-2 V)", with the divisions as data, then "Customize..." without data.
void FillPositionMenu(QMenu* menu, qint64 perDivision, const ScaleValueText& text);

/// "+1.00 Div" above "+500 mV".
QString PositionButtonText(double divisions, qint64 perDivision, const ScaleValueText& text);
