#pragma once

#include <QtGlobal>

/// The engine's status word: one of these phases, plus the last HwStatus in the low byte.
namespace AcqStatus {
constexpr quint32 kArmed = 0x100;      ///< Waiting for a frame.
constexpr quint32 kFetching = 0x200;   ///< Reading it from the instrument.
constexpr quint32 kDelivered = 0x300;  ///< Analysed and handed to the GUI.
constexpr quint32 kIdle = 0x400;       ///< Stopped, suspended or not yet started.
constexpr quint32 kStreaming = 0x500;
constexpr quint32 kProcessing = 0x600;  ///< A validation or power-sequence cycle is being judged.

constexpr quint32 kPhaseMask = 0xFF00;
constexpr quint32 kHardwareMask = 0x00FF;
/// The low byte of a frame for which the instrument triggered by itself.
constexpr quint32 kAutoTriggered = 5;

constexpr bool IsIdle(quint32 status) {
    return (status & kPhaseMask) == kIdle;
}
}  // namespace AcqStatus
