// Defaults, modes, trigger, display, cursors and spectra. The channel, horizontal and stream members have own files.

#include "common/panel/ctrl_panel_param.h"

#include <algorithm>

namespace {

constexpr std::array<double, 8> kDefaultOffsets = {1, -2, 2, -1, 3, -3, 0, -4};
constexpr int kDefaultLaLanes = 8;
constexpr qint64 kDefaultLaThresholdUv = 1'600'000;
constexpr qint64 kDefaultTimeCursorPs = 50'000'000;
constexpr float kDefaultAmplitudeCursor = 0.5F;

constexpr int kHurAdcBits = 8;
constexpr qint64 kHurRecordLength = 1000;
constexpr ChangeMask kHurChange =
    Change::kReacquire | Change::kTrigType | Change::kDisplay | Change::kAcquisition | Change::kRecordLength;

constexpr qint64 kMinHoldoffStepPs = 8000;

constexpr qint64 kMaxFftMillihertz = 1'000'000'000'000;
constexpr qint64 kMaxFftLevel = 1'000'000'000'000;
constexpr qint64 kMinPhaseLevel = -90;
constexpr qint64 kMaxPhaseLevel = 270;

template <typename T>
bool Store(T& field, T value) {
    return std::exchange(field, value) != value;
}

template <typename T>
void SetBits(T& word, T bits, bool on) {
    word = on ? word | bits : word & ~bits;
}

template <typename T>
ChangeMask MoveCursor(T& first, T& second, int which, T value, bool track) {
    if (which != 0) {
        second = value;
    } else {
        second += track ? value - first : 0;
        first = value;
    }
    return Change::kCursors;
}

bool IsCursorGroup(int group) {
    return group >= 0 && group < kCursorGroups;
}

_OneFFTSettings* FftItem(_FFT_SETTINGS& settings, int index) {
    return index >= 0 && index < settings.items.size() ? &settings.items[index] : nullptr;
}

}  // namespace

CtrlPanelParam::CtrlPanelParam() {
    cursorSource.fill(kCurrentChannel);
    LoadDefaults();
}

CtrlPanelParam::CtrlPanelParam(const QList<qint32>& trigTypes, const QList<TrigParam*>& trigParams) : CtrlPanelParam() {
    if (!trigTypes.isEmpty() && !trigParams.isEmpty()) {
        AdoptTrigParams(trigTypes, trigParams);
    }
}

ChangeMask CtrlPanelParam::LoadDefaults() {
    runState = RunState::Running;
    flags = 0;
    apiModeSelector = ApiMode::Validation;

    sampleRate = 10'000'000;
    timeDiv = 100'000'000;
    recordLength = 10'000;
    horzPosition = 0;
    horizontalMode = HorizontalMode::KeepTimeDiv;

    acqMode = AcqMode::Sample;
    averageCount = 2;
    hiResBits = 1;
    adcBits = 8;

    trigType = TrigType::Edge;
    laTrigSource = false;
    trigSweep = TrigSweep::Auto;
    trigHoldoff = 0;
    trigCoupling = TrigCoupling::Dc;

    currentChannel = 0;
    voltDiv.fill(1'000'000);
    channelWord.fill(ChannelBit::kSinX);
    probeCode.fill(ProbeKind::Voltage);
    probeRatio.fill(10.0);
    channelVisible.fill(kAllRows);
    for (size_t i = 0; i < vertOffset.size(); ++i) {
        vertOffset[i] = kDefaultOffsets[i % kDefaultOffsets.size()] + (i < kDefaultOffsets.size() ? 0.0 : 0.5);
    }

    displayWordA = DisplayLayout::Grid1x1;
    displayWordB = 1;
    displayWordC = 0;
    zoomViewMode = ZoomView::Top;
    hurWord = kPersistenceOff;
    for (int group = 0; group < kCursorGroups; ++group) {
        ResetCursorGroup(group);
    }

    laOn = false;
    laPodOption = false;
    laRate = sampleRate;
    maxLaRate = kMaxLaRate;
    laThreshold.fill(kDefaultLaThresholdUv);
    laZone = 0;
    laRowHeight = 0.25;
    laBlockPos = 2.0;
    laChannelList.clear();
    for (int input = 0; input < kDefaultLaLanes; ++input) {
        laChannelList.append(LA_CH_SETTING::ForInput(input));
    }
    decodeZone = 0;
    decodeRowHeight = 0.25;
    decodeBlockPos = -2.0;
    decodeList.clear();

    currentMathIndex = 0;
    mathVisible = 1;
    mathSettings.items = {_OneMathSettings()};
    fftSettings.items = {_OneFFTSettings()};
    std::ranges::fill(measSettings.itemState, MeasItemState::Deleted);

    reservedWords = {};
    m_hurSaved = {recordLength, trigType, adcBits, laOn, m_hurSaved.horzPosition, Change::kNone};
    UpdateRateTables();
    return Change::kAll;
}

void CtrlPanelParam::ResetCursorGroup(int group) {
    cursorMode[group] = 0;
    cursorOptA[group] = 0;
    cursorOptB[group] = 0;
    ampCursor1[group] = -kDefaultAmplitudeCursor;
    ampCursor2[group] = kDefaultAmplitudeCursor;
    timeCursor1[group] = -kDefaultTimeCursorPs;
    timeCursor2[group] = kDefaultTimeCursorPs;
}

bool CtrlPanelParam::IsChanged(const CtrlPanelParam& other) const {
    const auto drawn = [](const CtrlPanelParam& p) {
        return std::tie(p.timeDiv, p.horzPosition, p.currentChannel, p.displayWordA, p.displayWordB, p.displayWordC,
                        p.hurWord, p.laOn, p.laPodOption, p.voltDiv, p.vertOffset, p.channelVisible, p.laChannelList);
    };
    return drawn(*this) != drawn(other);
}

ChangeMask CtrlPanelParam::WithReacquire(ChangeMask mask) const {
    return flags & (PanelFlag::kApiMode | PanelFlag::kApiFreeRun) ? mask : mask | Change::kReacquire;
}

quint32 CtrlPanelParam::ApiStateWord() const {
    return (flags & ~0xFFU) | (IsApiSingle() ? 1 : 0);
}

ChangeMask CtrlPanelParam::SetApiMode(ApiMode mode) {
    if (mode == ApiMode::Off) {
        flags &= ~(PanelFlag::kApiMode | PanelFlag::kApiFreeRun | PanelFlag::kApiSingle);
    } else {
        flags |= PanelFlag::kApiMode | PanelFlag::kApiFreeRun;
        apiModeSelector = mode;
    }
    return Change::kWorkMode;
}

ChangeMask CtrlPanelParam::SetApiFreeRun(bool on) {
    if (!IsApiMode()) {
        return Change::kNone;
    }
    SetBits(flags, PanelFlag::kApiFreeRun, on);
    flags &= ~PanelFlag::kApiSingle;
    return Change::kReacquire;
}

ChangeMask CtrlPanelParam::SetApiRun(bool run) {
    if (!IsApiMode()) {
        return Change::kNone;
    }
    runState = run ? RunState::Running : RunState::Stopped;
    if (run) {
        flags &= ~PanelFlag::kApiSingle;
    }
    return Change::kReacquire;
}

ChangeMask CtrlPanelParam::SetApiSingle(bool on) {
    if (IsApiMode()) {
        SetBits(flags, PanelFlag::kApiSingle, on);
    }
    return Change::kNone;
}

ChangeMask CtrlPanelParam::SetHurMode(qint32 persistenceMs, bool on) {
    hurWord = persistenceMs;
    ChangeMask mask = kHurChange;
    if (on != IsHurMode()) {
        mask |= on ? EnterHurMode() : LeaveHurMode();
    }
    SetBits(flags, PanelFlag::kHighUpdateRate, on);
    return mask;
}

ChangeMask CtrlPanelParam::EnterHurMode() {
    m_hurSaved = {recordLength, trigType, adcBits, laOn, horzPosition, Change::kNone};
    ChangeMask mask = SetLaChannelsOn(false);
    mask |= SetAdcBits(kHurAdcBits);
    mask |= SetRecordLength(kHurRecordLength);
    mask |= SetTrigType(TrigType::Edge);
    const qint64 leftEdge = -timeDiv * (kHorzDivisions / 2);
    if (m_hurSaved.horzPosition < leftEdge) {
        mask |= SetHorzPosition(leftEdge, false);
    }
    m_hurSaved.enterMask = mask;
    return mask;
}

ChangeMask CtrlPanelParam::LeaveHurMode() {
    ChangeMask mask = m_hurSaved.enterMask;
    mask |= SetRecordLength(m_hurSaved.recordLength);
    mask |= SetTrigType(m_hurSaved.trigType);
    mask |= SetAdcBits(m_hurSaved.adcBits);
    std::swap(laOn, m_hurSaved.laOn);
    return mask | SetHorzPosition(m_hurSaved.horzPosition, false);
}

ChangeMask CtrlPanelParam::SetAcqMode(AcqMode mode) {
    return Store(acqMode, mode) ? WithReacquire(Change::kAcquisition) : Change::kNone;
}

ChangeMask CtrlPanelParam::SetAverageCount(int count) {
    return Store(averageCount, count) ? WithReacquire(Change::kAcquisition) : Change::kNone;
}

ChangeMask CtrlPanelParam::SetHiResBits(int bits) {
    return Store(hiResBits, bits) ? WithReacquire(Change::kAcquisition) : Change::kNone;
}

ChangeMask CtrlPanelParam::SetAdcBits(int bits) {
    return Store(adcBits, bits) ? WithReacquire(Change::kAcquisition) | RefitHorizontal() : Change::kNone;
}

ChangeMask CtrlPanelParam::SetLaChannelsOn(bool on) {
    if (!Store(laOn, on)) {
        return Change::kNone;
    }
    SetRecordLength(recordLength);
    return Change::kAcquisition | Change::kRecordLength;
}

TrigParam* CtrlPanelParam::CurrentTrigParam() const {
    return trigParamList.value(trigTypeList.indexOf(TrigTypeOf(trigType)));
}

void CtrlPanelParam::AdoptTrigParams(const QList<qint32>& types, const QList<TrigParam*>& params) {
    trigTypeList = types;
    trigParamList = params;
}

ChangeMask CtrlPanelParam::SetTrigType(qint32 code) {
    trigType = code;
    laTrigSource = IsLaPodTrig(code);
    if (TrigParam* trigger = CurrentTrigParam()) {
        trigger->SetLaFlag(laTrigSource);
    }
    return WithReacquire(Change::kTrigType);
}

ChangeMask CtrlPanelParam::SetTrigLevel(int index, qint64 level) {
    TrigParam* trigger = CurrentTrigParam();
    if (!trigger) {
        return Change::kNone;
    }
    trigger->SetLevel(index, level);
    return WithReacquire(Change::kTrigParams);
}

ChangeMask CtrlPanelParam::StepHoldoff(int direction) {
    const qint64 step = std::max(timeDiv / 10, kMinHoldoffStepPs);
    qint64 holdoff = 0;
    if (direction >= 0) {
        const qint64 smallest = std::max(step, kMinHoldoffPs);
        holdoff = trigHoldoff < smallest ? smallest : std::min(trigHoldoff, kMaxHoldoffPs - step) + step;
    } else if (trigHoldoff > step && trigHoldoff >= kMinHoldoffPs) {
        holdoff = trigHoldoff > step + kMinHoldoffPs ? trigHoldoff - step : step;
    }
    return Store(trigHoldoff, holdoff) ? WithReacquire(Change::kTrigParams) : Change::kNone;
}

ChangeMask CtrlPanelParam::SetLayout(DisplayLayout layout) {
    displayWordA = layout;
    displayWordB = GridOf(layout).Cells();
    return Change::kDisplay | Change::kChannels | Change::kWaveArea;
}

ChangeMask CtrlPanelParam::SetZoomView(ZoomView mode) {
    zoomViewMode = mode;
    return Change::kDisplay | Change::kChannels;
}

ChangeMask CtrlPanelParam::SetSinX(bool on) {
    for (qint64& word : channelWord) {
        SetBits(word, ChannelBit::kSinX, on);
    }
    return Change::kDisplay;
}

ChangeMask CtrlPanelParam::SetDots(bool on) {
    for (qint64& word : channelWord) {
        SetBits(word, ChannelBit::kDots, on);
    }
    return Change::kDisplay;
}

bool CtrlPanelParam::IsTraceFlagSet(int row, int group) const {
    const int channel = IsCursorGroup(group) ? ResolveChannel(CursorChannel(group)) : -1;
    return channel >= 0 && IsShownInRow(channel, row & 31);
}

ChangeMask CtrlPanelParam::SetTimeCursor(int group, int which, qint64 ps) {
    if (!IsCursorGroup(group)) {
        return Change::kNone;
    }
    return MoveCursor(timeCursor1[group], timeCursor2[group], which, ps, cursorMode[group] & CursorBit::kTrack);
}

ChangeMask CtrlPanelParam::SetAmplitudeCursor(int group, int which, float divisions) {
    if (!IsCursorGroup(group)) {
        return Change::kNone;
    }
    return MoveCursor(ampCursor1[group], ampCursor2[group], which, divisions, cursorMode[group] & CursorBit::kTrack);
}

// The spectrum setters report the time/div bit: it is the one that asks for nothing but a new picture.

ChangeMask CtrlPanelParam::ZoomFftRange(double stopFraction, double startFraction, bool zoomIn, int fftIndex) {
    _OneFFTSettings* fft = FftItem(fftSettings, fftIndex);
    if (!fft || (zoomIn && fft->endFreq - fft->startFreq <= 1)) {
        return Change::kNone;
    }
    const auto outwards = [&](double fraction) {
        const auto shift = qint64(double(fft->endFreq - fft->startFreq) * fraction);
        return zoomIn ? -(shift / 2) : shift;
    };
    const qint64 stop = std::clamp<qint64>(fft->endFreq + outwards(stopFraction), 0, kMaxFftMillihertz);
    const qint64 start = std::clamp<qint64>(fft->startFreq - outwards(startFraction), 0, kMaxFftMillihertz);
    if (stop > start || (stop == start && stopFraction >= startFraction)) {
        fft->startFreq = start;
    }
    if (stop > start || (stop == start && stopFraction < startFraction)) {
        fft->endFreq = stop;
    }
    fft->freqPerDiv = (fft->endFreq - fft->startFreq) / kHorzDivisions;
    return Change::kTimeDiv;
}

ChangeMask CtrlPanelParam::PanFftRange(qint64 millihertz, int fftIndex) {
    _OneFFTSettings* fft = FftItem(fftSettings, fftIndex);
    if (!fft) {
        return Change::kNone;
    }
    if (millihertz >= -fft->startFreq && millihertz <= kMaxFftMillihertz - fft->endFreq) {
        fft->startFreq += millihertz;
        fft->endFreq += millihertz;
    }
    return Change::kTimeDiv;
}

ChangeMask CtrlPanelParam::MoveFftLevel(qint64 offset, int fftIndex) {
    _OneFFTSettings* fft = FftItem(fftSettings, fftIndex);
    if (!fft || size_t(fft->scale) >= std::size(fft->refLevel)) {
        return Change::kNone;
    }
    auto& level = fft->refLevel[size_t(fft->scale)];
    if (fft->scale == FftScale::DegreePhase) {
        level = std::clamp<qint64>(level - offset / 10, kMinPhaseLevel, kMaxPhaseLevel);
        return Change::kTimeDiv;
    }
    const qint64 top = level - offset;
    const qint64 bottom = top - kVertDivisions * fft->scalePerDiv[size_t(fft->scale)];
    if (std::abs(top) <= kMaxFftLevel && std::abs(bottom) <= kMaxFftLevel) {
        level = top;
    }
    return Change::kTimeDiv;
}
