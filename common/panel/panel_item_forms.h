#pragma once

#include <QByteArray>

#include "common/analysis/fft_settings.h"
#include "common/analysis/math_settings.h"
#include "common/analysis/meas_settings.h"
#include "common/panel/la_ch_setting.h"

// The stored forms of the items in CtrlPanelParam's lists: big-endian streams, in which the members that a short item
// lacks keep their defaults.

/// The form that SaveMeasureItem writes.
constexpr int kMeasureItemForm = 3;

QByteArray SaveMeasureItem(const _OneMeasureSettings& item);
_OneMeasureSettings LoadMeasureItem(const QByteArray& bytes, int form);

QByteArray SaveMathItem(const _OneMathSettings& item);
_OneMathSettings LoadMathItem(const QByteArray& bytes);

QByteArray SaveFftItem(const _OneFFTSettings& item);
_OneFFTSettings LoadFftItem(const QByteArray& bytes);

/// A lane is stored as its memory image.
LA_CH_SETTING LoadLaLane(const QByteArray& bytes);
