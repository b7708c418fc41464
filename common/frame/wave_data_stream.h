#pragma once

#include <atomic>
#include <optional>

#include "common/frame/wave_data.h"
#include "common/io/compressed_data_stream.h"

// The form in which waveform, project and capture files hold a frame: a header part with every field and list, then
// the valid bytes of each unit. `progress` is in percent: 20 after the header part, 80 after the samples. `cancel` is
// looked at before each MiB. Either may be null.

/// Writes the header part, the sample part or both. False when it was cancelled or a write failed.
bool WriteWaveData(const WAVE_DATA& frame, CompressedDataStream& stream, std::atomic<double>* progress = nullptr,
                   const std::atomic<bool>* cancel = nullptr, bool writeHeader = true, bool writeSamples = true);

/// The stream form of the frame compressed into the block that a project file keeps of it, at zlib's `level`, made on
/// several threads from the frame's own buffers; empty when it cannot be made.
QByteArray CompressWaveData(const WAVE_DATA& frame, int level);

/// Reads a header part and its samples, and replaces rates and a time scale that cannot be by usable ones.
/// A short, damaged or cancelled read returns false and clears `complete`; the buffers read whole until then stay.
bool ReadWaveData(WAVE_DATA& frame, CompressedDataStream& stream, std::atomic<double>* progress = nullptr,
                  const std::atomic<bool>* cancel = nullptr);

/// Reads a header part only and releases the frame's buffers. A damaged one returns false and clears `complete`.
bool ReadWaveDataHeader(WAVE_DATA& frame, CompressedDataStream& stream);

/// The size of the whole stored frame whose first bytes these are, read from its header part alone; nothing when the
/// header part is damaged or not all in `head`.
std::optional<qint64> StoredWaveDataSize(const QByteArray& head);
