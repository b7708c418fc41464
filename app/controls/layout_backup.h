#pragma once

#include <QList>
#include <QSize>

/// The arrangement of the window that a waveform file stores.
struct LAYOUT_BACKUP {
    QSize windowSize;
    QList<int> splitterVertSizes;
    QList<int> splitterHorzSizes;
    int measAreaState = 0;  ///< As WfmSubWnd::ShowMeasArea takes it.
    QList<int> subWindowSizes;
};
