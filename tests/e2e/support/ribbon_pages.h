#pragma once

#include <utility>

/// The ribbon's pages, each by the title of its tab and the object name of its widget.
inline constexpr std::pair<const char*, const char*> kRibbonPages[] = {
    {"File", "tabFile"},    {"Display", "tabDisplay"}, {"Cursor", "tabCursor"}, {"Acquire", "tabAcquire"},
    {"Measure", "tabMeas"}, {"Validation", "tabEV"},   {"Demo", "tabDemo"},
};
