#pragma once

#include "display/render/render_job.h"

/// The numbered marks of the measurements on a row's traces, with their values.
QImage ConvertRefPointToPixmap(const RenderJob& job, int row);

/// The same for the second window, whose settings are `panel`: on all channels, and without the values.
QImage ConvertRefPointToPixmap_2ndWnd(const RenderJob& job, const CtrlPanelParam& panel, QSize size);
