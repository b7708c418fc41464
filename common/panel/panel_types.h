#pragma once

#include <array>

#include <QtGlobal>

// The codes that CtrlPanelParam holds. Their values are stored in files and sent to the driver.

constexpr int kMaxChannels = 256;
constexpr int kCursorGroups = 4;
constexpr int kMaxDisplayRows = 4;
constexpr int kHorzDivisions = 10;
constexpr int kVertDivisions = 8;
constexpr int kChannelLabelBytes = 64;

/// In place of a channel or math index: the one that is selected.
constexpr int kCurrentChannel = -1;

template <typename T>
using PerChannel = std::array<T, kMaxChannels>;
template <typename T>
using PerCursorGroup = std::array<T, kCursorGroups>;

enum class RunState : qint32 { Running = -1, Stopped = 0, Single = 1 };
enum class TrigSweep : qint32 { Auto, Normal, Single };
enum class TrigCoupling : qint32 { Dc, HfReject, LfReject, NoiseReject };
enum class ApiMode : qint32 { Off = -1, Validation = 0, PowerSequence = 1 };
enum class ZoomView : qint32 { Off, Top, Bottom };
enum class ProbeKind : quint32 { Voltage, Current };
enum class InputCoupling : qint32 { Dc, Ac };
enum class BandwidthLimit : qint32 { Full, Mhz100, Mhz20 };
enum class GenFunction : qint32 { Sine, Square, Triangle, RampUp, RampDown, Dc };

enum class AcqMode : qint32 {
    Sample = 0x100,
    Average = 0x200,
    Envelope = 0x300,
    PeakDetect = 0x400,
    HighResolution = 0x500,
};

/// What stays when the record length changes. Any value but KeepTimeDiv keeps the sample rate.
enum class HorizontalMode : qint32 { KeepTimeDiv = 1, KeepSampleRate = 2 };

/// The arrangement of the display rows, named columns by rows.
enum class DisplayLayout : qint32 { Grid1x1, Grid2x1, Grid1x2, Grid2x2, Grid3x1, Grid1x3, Grid4x1, Grid1x4 };
constexpr int kDisplayLayoutCount = 8;

struct DisplayGrid {
    int columns;
    int rows;

    constexpr int Cells() const { return columns * rows; }
};

/// An unknown layout is a single cell.
constexpr DisplayGrid GridOf(DisplayLayout layout) {
    constexpr std::array<DisplayGrid, kDisplayLayoutCount> kGrids = {
        {{1, 1}, {2, 1}, {1, 2}, {2, 2}, {3, 1}, {1, 3}, {4, 1}, {1, 4}}};
    return size_t(layout) < kGrids.size() ? kGrids[size_t(layout)] : kGrids[0];
}

/// Bits of CtrlPanelParam::flags.
namespace PanelFlag {
constexpr quint32 kExternalStart = 0x1;  ///< The unit starts as a follower in a stack does.
constexpr quint32 kRoll = 0x2;
constexpr quint32 kStream = 0x4;       ///< Set together with kRoll.
constexpr quint32 kApiMode = 0x10;     ///< Validation or power sequence.
constexpr quint32 kApiFreeRun = 0x20;  ///< Acquire without judging.
constexpr quint32 kApiSingle = 0x80;   ///< Stop after the current cycle.
constexpr quint32 kRollVariant = 0x100;
constexpr quint32 kHighUpdateRate = 0x400;
}  // namespace PanelFlag

/// Fields of a CtrlPanelParam::channelWord entry.
namespace ChannelBit {
constexpr qint64 kBandwidthMask = 0x0F;  ///< A BandwidthLimit.
constexpr qint64 kCouplingMask = 0xF0;   ///< An InputCoupling, shifted.
constexpr int kCouplingShift = 4;
constexpr qint64 kOff = 0x100;
constexpr qint64 kSinX = 0x1000;  ///< sin(x)/x interpolation in place of linear.
constexpr qint64 kDots = 0x2000;  ///< Dots in place of vectors.
}  // namespace ChannelBit

/// Fields of a CtrlPanelParam::cursorMode entry.
namespace CursorBit {
constexpr qint16 kTypeMask = 0x000F;
constexpr qint16 kTime = 0x0001;       ///< The vertical pair is shown.
constexpr qint16 kAmplitude = 0x0002;  ///< The horizontal pair is shown.
constexpr qint16 kTimeReadoutMask = 0x00F0;
constexpr qint16 kReadTime = 0x0000;
constexpr qint16 kReadFrequency = 0x0010;
constexpr qint16 kNoTimeReadout = 0x00F0;
constexpr qint16 kAmplitudeReadoutMask = 0x0F00;
constexpr qint16 kReadAmplitude = 0x0000;
constexpr qint16 kNoAmplitudeReadout = 0x0F00;
constexpr qint16 kTrack = 0x1000;  ///< Moving the first cursor takes the second along.
}  // namespace CursorBit

/// Values of CtrlPanelParam::hurWord that are no time.
constexpr qint32 kPersistenceOff = 0;
constexpr qint32 kPersistenceInfinite = -1;

/// A row mask that shows a trace in every display row.
constexpr qint32 kAllRows = -1;

constexpr qint64 kMinHoldoffPs = 60'000;
constexpr qint64 kMaxHoldoffPs = 10'000'000'000'000;
constexpr qint64 kMinHorzPositionPs = -50'000'000'000'000;
constexpr qint64 kMaxRollRate = 1'000'000;
constexpr qint64 kMaxRollRecordLength = 10'000'000;
constexpr qint64 kMaxLaRate = 2'000'000'000;

/// False for a ratio that no probe has and that would break the scale arithmetic.
constexpr bool IsProbeRatio(double ratio) {
    return ratio >= 1e-3 && ratio <= 1e6;
}

/// The signal that a demo unit generates on one channel.
struct DemoGenEntry {
    qint32 on = 1;
    GenFunction function = GenFunction::Sine;
    qint64 frequency = 1000;       ///< Hz
    qint64 amplitude = 1'000'000;  ///< µV
    qint64 offset = 0;             ///< µV

    bool operator==(const DemoGenEntry&) const = default;
};
