#pragma once

#include <QImage>

#include "apicore/base/virtual_ev.h"

/// The bars of a validation item's histogram above a band that shows its values between its limits. Without a histogram
/// the picture says so, and for one that is not drawable it is plain grey; only otherwise is `info`, if given, filled.
QImage DrawItemHistogram(const std::optional<ItemHistogram>& histogram, QSize size, const HistogramTexts& texts,
                         HistogramInfo* info);
