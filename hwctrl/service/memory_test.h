#pragma once

#include <QString>

class RV7K_HW;

/// A factory test of the unit's sample memory. It runs two memory-test images in turn, each of which calibrates the
/// memory interface, measures the memory and tests its quality, then tests once more at a 1000 MHz memory clock, and
/// finally loads the unit's normal image again, whatever came of it. Every step is logged to "DramTest2026Log.txt"
/// beside the images, "DdrQc_M_LYR7K_NoOverFreq.bin" and "DdrQc_M_LYR7K_OverFreq.bin" in the firmware folder.
///
/// It runs on the caller's thread and cannot be aborted; each wait for the unit gives up after a minute.
bool RunMemoryTest(RV7K_HW& unit);
