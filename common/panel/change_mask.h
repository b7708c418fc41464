#pragma once

#include <limits>

#include <QtGlobal>

/// Which groups of settings an edit has touched: Change bits, or-ed. Every setter of CtrlPanelParam
/// returns one, and the main window refreshes the controls of those groups.
using ChangeMask = qint32;

namespace Change {
constexpr ChangeMask kNone = 0;
constexpr ChangeMask kTimeDiv = 0x1;
constexpr ChangeMask kSampleRate = 0x2;
constexpr ChangeMask kRecordLength = 0x4;
constexpr ChangeMask kHorzPosition = 0x8;
constexpr ChangeMask kVoltDiv = 0x10;  ///< A channel's scale or probe.
constexpr ChangeMask kVertOffset = 0x20;
constexpr ChangeMask kWaveArea = 0x40;     ///< Nothing but the picture.
constexpr ChangeMask kAcquisition = 0x80;  ///< Mode, averaging, high-resolution or ADC bits.
constexpr ChangeMask kChannels = 0x100;    ///< On/off, input settings, display rows.
constexpr ChangeMask kDisplay = 0x200;
constexpr ChangeMask kCursors = 0x400;
constexpr ChangeMask kDemoSignals = 0x800;
constexpr ChangeMask kTrigType = 0x1000;
constexpr ChangeMask kTrigParams = 0x2000;  ///< Levels, times, holdoff or position.
constexpr ChangeMask kMath = 0x4000;
constexpr ChangeMask kFft = 0x8000;
constexpr ChangeMask kMathScale = 0x20000;  ///< The math trace's scale or offset.
/// The sign bit: a pending frame is out of date and the instrument must be armed again.
constexpr ChangeMask kReacquire = std::numeric_limits<ChangeMask>::min();

constexpr ChangeMask kAll = -1;
/// Entering or leaving validation: everything but the bits of the traces' own scales.
constexpr ChangeMask kWorkMode = ~0x70000;
}  // namespace Change

constexpr bool NeedsReacquire(ChangeMask mask) {
    return (mask & Change::kReacquire) != 0;
}
