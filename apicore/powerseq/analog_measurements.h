#pragma once

#include "apicore/powerseq/analog_input.h"

// The analog runtime measurements. Each serves the ids that `OvAnalogMeas` gives it, writes its results into the record
// and returns whether it found one. Those of one channel get channel A twice, the second time with the rule of side B.

using AnalogMeasurement = bool(const AnalogInput& a, const AnalogInput& b, LA_RUNTIME_MEAS_VAR& record);

// analog_levels.cpp
AnalogMeasurement MeasVoltage;
AnalogMeasurement MeasLevelCode;
AnalogMeasurement MeasRms;

// analog_edges.cpp
AnalogMeasurement MeasEdgeToEdge;
AnalogMeasurement MeasMeanDelay;
AnalogMeasurement MeasPhase;
AnalogMeasurement MeasStrapLevel;
AnalogMeasurement MeasEdgeCount;

// analog_states.cpp
AnalogMeasurement MeasLevelTime;
AnalogMeasurement MeasLevelCount;
AnalogMeasurement MeasPeriod;
AnalogMeasurement MeasDuty;
AnalogMeasurement MeasPulseWidth;

// analog_transitions.cpp
AnalogMeasurement MeasTransitionDuration;
AnalogMeasurement MeasMeanTransitionTime;
AnalogMeasurement MeasSlewRate;
AnalogMeasurement MeasOvershoot;
AnalogMeasurement MeasPreshoot;
