#pragma once

#include <QColor>

constexpr int kColorTableSize = 56;

/// An entry of the program's colour table; black for an index outside it.
QColor ColorFromTable(int index);

/// The colours of channels, logic lanes and bus decodes repeat after this many.
constexpr int ChannelColorCount() {
    return 16;
}

QColor ChannelColor(int channel);
