#pragma once

#include <QtGlobal>

/// The sample rate that a block is given before its dialog opens.
constexpr qint64 kTrigDialogSampleRate = 250'000'000;

/// The clock, in Hz, that the trigger engine counts in at a sample rate.
qint64 TriggerClockRate(qint64 sampleRate);

/// The clock periods in `fraction` of a bit, rounded; 0 for a bit rate of 0.
quint64 BitTime(qint64 clockHz, quint32 bitRate, double fraction = 1);
