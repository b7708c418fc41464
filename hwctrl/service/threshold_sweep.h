#pragma once

class RV7K_HW;

/// A factory check of the unit's logic receivers: steps their threshold code through its whole range and writes, into
/// "RV7K_La_Thres.txt" in the temp folder, how often each of the 16 inputs changed at each code.
///
/// With the normal `codeStep` it takes 81,920 acquisitions and cannot be aborted. It leaves the unit in the settings of
/// `CalDefaults`, at 1 MS/s and with the logic channels on.
void ThresholdSweep(RV7K_HW& unit, int codeStep = 8);
