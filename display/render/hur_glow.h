#pragma once

#include "display/render/render_job.h"

/// The hit histograms of high-update-rate mode as glowing pixels in the colours of a row's channels.
QImage ConvertHurHistoryToPixmap(const RenderJob& job, int row);
