#pragma once

/// The versions of the waveform file (wave_file.h), each with the addition that came with it; the readers of its
/// parts go by them.
namespace WaveFileVersion {
constexpr int kMeasTable = 15;
constexpr int kLayout = 16;
constexpr int kDisplayState = 17;
constexpr int kResultBlock = 18;  ///< Stored earlier too, but in a form that is of no use now.
constexpr int kMarks = 20;
constexpr int kTestCount = 21;
constexpr int kRowRecords = 22;
constexpr int kCurrent = 22;
}  // namespace WaveFileVersion
