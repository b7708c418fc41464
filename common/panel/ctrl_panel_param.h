#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

#include "common/analysis/fft_settings.h"
#include "common/analysis/math_settings.h"
#include "common/analysis/meas_settings.h"
#include "common/decode/bus_decode_cfg.h"
#include "common/panel/change_mask.h"
#include "common/panel/device_tables.h"
#include "common/panel/la_ch_setting.h"
#include "common/panel/panel_types.h"
#include "common/trigger/trig_param.h"

/// The whole setting of the instrument, as one value that is copied freely between threads and
/// libraries. Copies are independent but for the trigger objects, which they share and do not own.
///
/// Units: times in ps, voltages in µV (currents in µA), rates in S/s, vertical positions in
/// divisions from the centre of the screen.
///
/// A setter limits its value by the device tables, keeps rate, time/div and record length in step
/// and returns what it changed; it answers a value that it cannot take with Change::kNone. Setters
/// take kCurrentChannel for a channel; the one-line getters need an index below kMaxChannels.
/// Of stored bytes that a reader passed over: where they begin, and how many there are.
struct UnreadBytes {
    qint64 offset = 0;
    qint64 size = 0;

    bool operator==(const UnreadBytes&) const = default;
};

class CtrlPanelParam {
public:
    CtrlPanelParam();
    CtrlPanelParam(const QList<qint32>& trigTypes, const QList<TrigParam*>& trigParams);

    /// Resets every setting. The device's description, the stop window, labels, demo signals, cursor
    /// sources and trigger objects stay; measurements are marked for deletion.
    ChangeMask LoadDefaults();

    /// The tagged form that files store. It does not hold the trigger objects.
    QByteArray Save() const;
    /// Keeps the device tables. After a failure the record is consistent but partly overwritten.
    /// `trigTypeList` is replaced, so adopt the trigger objects again afterwards. Parts that no setting takes, which
    /// keep their defaults, are appended to `unread`, from the start of `bytes`.
    bool Load(const QByteArray& bytes, std::vector<UnreadBytes>* unread = nullptr);

    /// Whether a picture drawn with `other` would differ in scale, layout or lanes.
    bool IsChanged(const CtrlPanelParam& other) const;

    /// `mask` plus Change::kReacquire, unless the automation core applies the settings itself.
    ChangeMask WithReacquire(ChangeMask mask) const;

    // ---- The open units: filled by the owner, who then calls SetChannelCount ----

    qint32 channelCount = 0;  ///< Analog channels of all units.
    qint32 unitCount = 0;
    qint64 memoryDepth = 0;  ///< Bits, of one unit.
    QList<AdcModeEntry> adcModeTable;
    QList<qint64> timeDivTable;       ///< Ascending.
    QList<qint64> recordLengthTable;  ///< Ascending; RecordLengthTable() gives those that fit now.
    QList<qint64> voltDivTable;       ///< At probe ratio 1, largest first.
    QList<qint64> offsetMaxTable;     ///< Per volt/div step, at probe ratio 1.
    QList<qint64> offsetMinTable;
    QList<qint64> offsetTable3;     ///< The offset's step width.
    QList<qint64> sampleRateTable;  ///< The rates allowed now, ascending; see UpdateRateTables.
    QList<qint64> laRateTable;
    qint64 maxLaRate = kMaxLaRate;
    bool demoUnit = false;

    void SetChannelCount(int units, int channels);
    void SetDataGenOn(bool demo) { demoUnit = demo; }
    bool DataGenOn() const { return demoUnit; }
    int ChannelsPerUnit() const { return unitCount > 0 ? channelCount / unitCount : 0; }
    /// Rebuilds the two rate tables for the ADC bits, the channel load and the roll mode.
    void UpdateRateTables();

    // ---- Run state and modes ----

    RunState runState = RunState::Running;
    quint32 flags = 0;                              ///< PanelFlag bits.
    ApiMode apiModeSelector = ApiMode::Validation;  ///< Counts only while IsApiMode().

    bool IsStopped() const { return runState == RunState::Stopped; }
    bool IsRollMode() const { return flags & PanelFlag::kRoll; }
    bool IsStreamBit() const { return flags & PanelFlag::kStream; }
    bool IsRollOrStream() const { return IsRollMode() || IsStreamBit(); }
    bool IsHurMode() const { return flags & PanelFlag::kHighUpdateRate; }
    bool IsApiMode() const { return flags & PanelFlag::kApiMode; }
    bool IsApiFreeRun() const { return IsApiMode() && (flags & PanelFlag::kApiFreeRun); }
    bool IsApiSingle() const { return IsApiMode() && (flags & PanelFlag::kApiSingle); }
    bool IsApiStopped() const { return IsApiMode() && IsStopped(); }
    bool IsValidationMode() const { return IsApiMode() && apiModeSelector == ApiMode::Validation; }
    bool IsPowerSequenceMode() const { return IsApiMode() && apiModeSelector == ApiMode::PowerSequence; }
    /// `flags` with the low byte replaced by IsApiSingle().
    quint32 ApiStateWord() const;

    ChangeMask SetRollMode(bool on);
    ChangeMask SetStreamMode(bool on);
    /// Stores the persistence. High-update-rate mode forces 8 bits, 1000 points, the edge trigger and
    /// no logic channels; leaving it brings the earlier settings back.
    ChangeMask SetHurMode(qint32 persistenceMs, bool on);
    ChangeMask SetApiMode(ApiMode mode);
    /// These three act only while IsApiMode().
    ChangeMask SetApiFreeRun(bool on);
    ChangeMask SetApiRun(bool run);
    ChangeMask SetApiSingle(bool on);

    // ---- Horizontal system ----

    qint64 sampleRate = 0;
    qint64 timeDiv = 0;
    qint64 recordLength = 0;  ///< Points.
    qint64 horzPosition = 0;  ///< Of the trigger, right of the screen's centre.
    HorizontalMode horizontalMode = HorizontalMode::KeepTimeDiv;
    qint32 horizontalWord = 0;  ///< Only stored.
    qint32 rateIndex = 0;       ///< Where StepSampleRate last found the rate.
    /// The positions that the held frame allows while stopped; equal values mean no limit.
    qint64 stopWindowStart = 0;
    qint64 stopWindowEnd = 0;

    /// The record lengths that fit into memory with the present channels, bits and mode.
    QList<qint64> RecordLengthTable() const;
    ChangeMask SetRecordLength(qint64 points);
    /// Takes only an entry of `sampleRateTable`.
    ChangeMask SetSampleRate(qint64 rate);
    /// A negative direction steps to the next higher rate.
    ChangeMask StepSampleRate(int direction);
    /// Takes only an entry of `timeDivTable`.
    ChangeMask SetTimeDiv(qint64 ps);
    ChangeMask SetTimeDivIndex(int index);
    ChangeMask SetTimeDivAtLeast(qint64 ps);
    /// A positive direction steps to the next longer time.
    ChangeMask StepTimeDiv(int direction);
    ChangeMask StepHorzZoom(bool zoomIn);
    /// Only an interactive change of a running, triggered acquisition asks for a new one.
    ChangeMask SetHorzPosition(qint64 ps, bool interactive);
    void SetStopWindow(qint64 start, qint64 end);

    // ---- Acquisition ----

    AcqMode acqMode = AcqMode::Sample;
    qint32 averageCount = 0;
    qint32 hiResBits = 0;  ///< Extra bits: 2 to this power samples are combined.
    qint32 adcBits = 0;

    ChangeMask SetAcqMode(AcqMode mode);
    ChangeMask SetAverageCount(int count);
    ChangeMask SetHiResBits(int bits);
    ChangeMask SetAdcBits(int bits);

    // ---- Trigger ----

    qint32 trigType = TrigType::Edge;  ///< A TrigType, perhaps with kTrigFromLaPod.
    bool laTrigSource = false;
    QList<qint32> trigTypeList;
    QList<TrigParam*> trigParamList;  ///< Parallel to `trigTypeList`; not owned, and may be empty.
    TrigSweep trigSweep = TrigSweep::Auto;
    qint64 trigHoldoff = 0;  ///< Below kMinHoldoffPs: off.
    TrigCoupling trigCoupling = TrigCoupling::Dc;

    /// Null when the record has no object of the selected type.
    TrigParam* CurrentTrigParam() const;
    void AdoptTrigParams(const QList<qint32>& types, const QList<TrigParam*>& params);
    ChangeMask SetTrigType(qint32 code);
    /// Writes into the shared trigger object, so every copy sees it.
    ChangeMask SetTrigLevel(int index, qint64 level);
    ChangeMask StepHoldoff(int direction);

    // ---- Analog channels ----

    qint32 currentChannel = 0;
    PerChannel<std::array<char, kChannelLabelBytes>> channelLabel{};  ///< UTF-8, NUL-terminated.
    PerChannel<qint64> voltDiv{};                                     ///< At the probe tip.
    PerChannel<double> vertOffset{};
    PerChannel<qint64> channelWord{};  ///< ChannelBit fields.
    PerChannel<ProbeKind> probeCode{};
    PerChannel<double> probeRatio{};      ///< Attenuation; for a current probe, A per V.
    PerChannel<qint32> channelVisible{};  ///< Bit r: shown in display row r.

    bool IsChannelOn(int channel) const { return !(channelWord[channel] & ChannelBit::kOff); }
    bool IsShownInRow(int channel, int row) const { return (channelVisible[channel] >> row) & 1; }
    bool IsCurrentProbe(int channel) const { return probeCode[channel] == ProbeKind::Current; }
    /// The display menu sets these two for all channels alike.
    bool UsesSinX(int channel = 0) const { return channelWord[channel] & ChannelBit::kSinX; }
    bool DrawsDots(int channel = 0) const { return channelWord[channel] & ChannelBit::kDots; }
    InputCoupling Coupling(int channel) const;
    BandwidthLimit Bandwidth(int channel) const;
    QString ChannelLabel(int channel) const;
    /// The volt/div at the instrument's input.
    qint64 ChannelVoltDivBase(int channel) const;
    /// The channel's step in `voltDivTable`; -1 when its scale is none of them.
    int VoltDivIndex(int channel) const;
    /// The current channel if it is on, else the first one that is.
    int FirstOnChannel() const;
    /// The channels that are on and shown in some row.
    QList<int> OnChannelList() const;
    /// The largest number of channels that are on in any one unit.
    int MaxChannelsPerAdc() const;

    ChangeMask SetChannelOn(int channel, bool on);
    /// Cuts a label that does not fit, between characters.
    ChangeMask SetChannelLabel(int channel, const QString& label);
    ChangeMask SetCoupling(int channel, InputCoupling coupling);
    ChangeMask SetBandwidth(int channel, BandwidthLimit limit);
    /// Keeps the input's range, so the scale at the tip follows the ratio.
    ChangeMask SetProbeRatio(int channel, ProbeKind kind, double ratio);
    /// SetProbeRatio for the current channel.
    ChangeMask SetCurrentProbeRatio(ProbeKind kind, double ratio);
    ChangeMask SetVoltDivIndex(int index, int channel = kCurrentChannel);
    /// Takes only a table step times the probe ratio.
    ChangeMask SetVoltDivValue(int channel, qint64 uv);
    /// A positive direction steps to the next finer scale.
    ChangeMask StepVoltDiv(int direction, int channel = kCurrentChannel);
    ChangeMask SetVoltOffset(double divisions, int channel = kCurrentChannel);
    /// Steps by a tenth of a division.
    ChangeMask StepVoltOffset(int direction, int channel = kCurrentChannel);

    // ---- Demo signals: each setter also makes its channel the current one ----

    PerChannel<DemoGenEntry> demoGenList{};

    ChangeMask SetGenOn(bool on, int channel = kCurrentChannel);
    ChangeMask SetGenFunction(GenFunction function, int channel = kCurrentChannel);
    ChangeMask SetGenFrequency(qint64 hz, int channel = kCurrentChannel);
    ChangeMask SetGenAmplitude(qint64 uv, int channel = kCurrentChannel);
    ChangeMask SetGenOffset(qint64 uv, int channel = kCurrentChannel);
    /// These step the value's second digit.
    ChangeMask StepGenFrequency(int direction, int channel = kCurrentChannel);
    ChangeMask StepGenAmplitude(int direction, int channel = kCurrentChannel);
    ChangeMask StepGenOffset(int direction, int channel = kCurrentChannel);

    // ---- Display ----

    DisplayLayout displayWordA = DisplayLayout::Grid1x1;  ///< See Layout().
    qint32 displayWordB = 1;                              ///< See RowCount().
    qint32 displayWordC = 0;                              ///< Only stored and compared.
    ZoomView zoomViewMode = ZoomView::Top;
    qint32 hurWord = kPersistenceOff;  ///< See PersistenceMs().

    DisplayLayout Layout() const { return displayWordA; }
    /// The number of display rows (cells of the layout) in use.
    int RowCount() const { return displayWordB; }
    /// A time, kPersistenceOff or kPersistenceInfinite; set by SetHurMode.
    qint32 PersistenceMs() const { return hurWord; }

    ChangeMask SetLayout(DisplayLayout layout);
    ChangeMask SetZoomView(ZoomView mode);
    ChangeMask SetSinX(bool on);
    ChangeMask SetDots(bool on);

    // ---- Cursors ----

    quint8 cursorLayout = 0;              ///< See CurrentCursorGroup().
    PerCursorGroup<qint16> cursorMode{};  ///< CursorBit fields.
    PerCursorGroup<quint8> cursorOptA{};  ///< The selected amplitude cursor: 0 or 1.
    PerCursorGroup<quint8> cursorOptB{};  ///< The selected time cursor: 0 or 1.
    PerCursorGroup<float> ampCursor1{};
    PerCursorGroup<float> ampCursor2{};
    PerCursorGroup<qint64> timeCursor1{};
    PerCursorGroup<qint64> timeCursor2{};
    PerCursorGroup<qint8> cursorSource{};  ///< A channel or kCurrentChannel.

    /// The group that the cursor menus edit.
    int CurrentCursorGroup() const { return cursorLayout % kCursorGroups; }
    bool HasTimeCursors(int group) const { return cursorMode[group] & CursorBit::kTime; }
    bool HasAmplitudeCursors(int group) const { return cursorMode[group] & CursorBit::kAmplitude; }
    /// The channel that a group measures.
    int CursorChannel(int group) const { return cursorSource[group] < 0 ? currentChannel : cursorSource[group]; }
    /// Whether the channel that a group measures is shown in a display row.
    bool IsTraceFlagSet(int row, int group) const;

    /// `which` is 0 for the first cursor of the pair.
    ChangeMask SetTimeCursor(int group, int which, qint64 ps);
    ChangeMask SetAmplitudeCursor(int group, int which, float divisions);

    // ---- Logic channels and bus decoding ----

    bool laOn = false;
    bool laPodOption = false;  ///< Schmitt inputs: the thresholds are the high and the low one of all.
    qint64 laRate = 0;
    std::array<qint64, 2> laThreshold{};  ///< D0-D7 and D8-D15.
    quint8 laZone = 0;                    ///< The display row that holds the lanes.
    double laRowHeight = 0.0;
    double laBlockPos = 0.0;
    QList<LA_CH_SETTING> laChannelList;  ///< In display order.
    quint8 decodeZone = 0;               ///< The display row that holds the decode rows.
    double decodeRowHeight = 0.0;
    double decodeBlockPos = 0.0;
    QList<_BUS_DECODE_CFG> decodeList;

    ChangeMask SetLaChannelsOn(bool on);
    void LimitRateForLaTrigger();

    // ---- Math, spectra and measurements ----

    qint32 currentMathIndex = 0;
    qint32 mathVisible = 1;  ///< Bit r: the math traces are shown in display row r.
    _MATH_SETTINGS mathSettings;
    _FFT_SETTINGS fftSettings;
    MEAS_SETTINGS measSettings;

    /// Gives math item 0 the scale `voltDivTable[index]`; other items are refused.
    ChangeMask StepMathVoltDiv(int index, int mathIndex = kCurrentChannel);
    ChangeMask SetMathOffset(double divisions);
    /// Moves the two ends of a spectrum's range by these fractions of its width (half as far when
    /// zooming in).
    ChangeMask ZoomFftRange(double stopFraction, double startFraction, bool zoomIn, int fftIndex);
    ChangeMask PanFftRange(qint64 millihertz, int fftIndex);
    /// Lowers the reference level by `offset`, in its own unit (tenths of a degree for phase).
    ChangeMask MoveFftLevel(qint64 offset, int fftIndex);

    // ---- Carried for files ----

    std::array<quint8, 12> reservedWords{};
    /// The item forms of the last loaded stream.
    qint32 measFormVersion = 0;
    qint32 mathFormVersion = 0;
    qint32 fftFormVersion = 0;
    QByteArray auxData;  ///< The holder's own; copied, never stored.

    /// Gives one cursor group its default mode and positions.
    void ResetCursorGroup(int group);

private:
    /// What high-update-rate mode has overridden.
    struct HurSaved {
        qint64 recordLength = 0;
        qint32 trigType = TrigType::Edge;
        qint32 adcBits = 0;
        bool laOn = false;
        qint64 horzPosition = 0;
        ChangeMask enterMask = Change::kNone;
    };

    /// -1 for an index that names no channel.
    int ResolveChannel(int channel) const;
    ChangeMask SetInputField(int channel, qint64 fieldMask, qint64 bits);
    template <typename Edit>
    ChangeMask EditGenerator(int channel, Edit edit);
    ChangeMask EnterHurMode();
    ChangeMask LeaveHurMode();
    ChangeMask SetRollFlags(quint32 bits, bool on);
    /// After the channel load or the ADC bits have changed.
    ChangeMask RefitHorizontal();
    ChangeMask StoreTimeDiv(qint64 ps);
    qint64 LimitedPosition(qint64 ps) const;
    int FindRateIndex() const;
    void UpdateLaRate();
    double LimitedOffset(double divisions, int step) const;

    HurSaved m_hurSaved;
};

/// Kilohertz of a period in microseconds, or hertz of one in milliseconds.
constexpr double InvPeriodToFreq(double period) {
    return 1000.0 / period;
}
