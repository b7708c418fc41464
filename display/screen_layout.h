#pragma once

#include "display/paint_setting.h"
#include "display/ref_ch_info.h"
#include "platform/export.h"

// Where everything lies on a screen. Pure functions; they measure text, so they need a GUI application. Markers and
// cursors move with the settings: lay out again after every change of settings, size or font.

using ScreenAreas = std::array<AreaRects, kMaxDisplayRows>;

/// The information strip and the areas, without the zoom strip, the reference markers and the status icon.
OSQ_EXPORT ScreenAreas LayOutAreas(const CtrlPanelParam& panel, QSize size, const QFont& font);

/// As LayOutAreas, with those three: the zoom strip above or below the areas, as the settings have it.
OSQ_EXPORT ScreenAreas LayOutLiveScreen(const CtrlPanelParam& panel, const QList<REF_CH_INFO>& references, QSize size,
                                        const QFont& font);

/// For SecondWindowSetting::rects: one area, with the markers where that window's scales put them.
OSQ_EXPORT AreaRects LayOutSecondWindow(const CtrlPanelParam& panel, const SecondWindowSetting& window, QSize size,
                                        const QFont& font);

/// For PAINT_SETTING::spectrumRects.
OSQ_EXPORT QVector<QRect> LayOutSpectrum(QSize size, const QFont& font);

/// The settings as the second window shows them: its scales, and the channels of its row in a single area.
OSQ_EXPORT CtrlPanelParam SecondWindowPanel(const CtrlPanelParam& panel, const SecondWindowSetting& window);
