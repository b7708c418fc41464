#pragma once

#include "display/ref_ch_info.h"
#include "display/render/render_job.h"
#include "display/render/trace_shape.h"

struct ChannelShape {
    int channel;
    TraceShape shape;
};

/// Persistence interpolates up to twice as many samples, also in roll, and never draws dots.
enum class TraceUse { Standard, Persistence };

/// Whether so few samples are on the screen that a trace may be interpolated.
bool IsSparseEnoughToInterpolate(const CtrlPanelParam& panel, int64_t periodPs);

/// The traces that `panel` shows in a row of that size, in drawing order.
std::vector<ChannelShape> TraceRow(RenderJob& job, const CtrlPanelParam& panel, int row, QSize size, TraceUse use);

/// Paints traces over `picture`, which is made when it is null.
void PaintTraces(QImage& picture, const std::vector<ChannelShape>& traces, const Theme& theme);

/// The whole record of every shown channel, shaded where the rows do not show it.
QImage ConvertZoomWaveToPixmap(RenderJob& job);

QImage ConvertRefWaveToPixmap_Std(RenderJob& job, const QList<REF_CH_INFO>& references, int row);
