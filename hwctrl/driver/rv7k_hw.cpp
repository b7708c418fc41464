#include "hwctrl/driver/rv7k_hw.h"

#include <QtConcurrent/QtConcurrentRun>

#include "common/device/device_models.h"
#include "common/io/safe_file.h"
#include "hwctrl/driver/device_info_block.h"
#include "hwctrl/driver/frame_timing.h"
#include "hwctrl/driver/run_image.h"
#include "hwctrl/driver/unit_lists.h"
#include "hwctrl/driver/voltmeter.h"

using namespace std::chrono_literals;

namespace {

constexpr char kFeatureResource[] = ":/Feature/FW/RV7K_Feature.bin";

/// A demo unit passes every check of the series level and the probe type, and has 8 bits only.
constexpr int kDemoLevel = 19;
constexpr int kDemoAdcBits = 8;

constexpr auto kEmptyRollPause = 100ms;
constexpr double kCelsiusBeforeFirstStatus = 25;

_DEV_INFO ReadDevInfo(cUSB3* usb, int index) {
    if (!usb) {
        return {_DEV_INFO::kOscilloscope, kDemoModelCode, QString("Demo %1").arg(index + 1), 0};
    }
    return {_DEV_INFO::kOscilloscope, usb->GetModelID(index), usb->GetSN(index), usb->GetUSBType(index)};
}

std::shared_ptr<AbstractOsqHW> OpenIfKnown(cUSB3* usb, int index, const QString& workFolder) {
    const DeviceModel* model = usb->Connect(index) ? FindDeviceModel(usb->GetModelID(index)) : nullptr;
    return model && model->HasDriver() ? std::make_shared<RV7K_HW>(usb, index, workFolder) : nullptr;
}

template <typename Record>
Record* As(const HwRecord& out) {
    Record* const* record = std::get_if<Record*>(&out);
    return record ? *record : nullptr;
}

template <typename Record>
bool Deliver(const HwRecord& out, const Record& value) {
    Record* record = As<Record>(out);
    if (record) {
        *record = value;
    }
    return record != nullptr;
}

bool Answer(qint64& out, std::optional<qint64> value) {
    out = value.value_or(out);
    return value.has_value();
}

qint64 EffectiveSampleRate(const RegisterImage& image) {
    const qint64 adcRate = image.Traits().adcRate;
    if (image.IsSet(Reg::kDecimating)) {
        return std::llround(adcRate / (image.Get(Reg::kDecimation) + 1.0));
    }
    return adcRate * static_cast<qint64>(image.Get(Reg::kLogicRateExponent));
}

}  // namespace

RV7K_HW::UnitList RV7K_HW::ScanDevices(cUSB3& usb, const QString& workFolder) {
    const int count = usb.GetDeviceCnt();
    UnitList units;
    if (count == 1) {
        units.push_back(OpenIfKnown(&usb, 0, workFolder));
    } else {
        units.resize(count);
        QList<QFuture<void>> openings;
        for (int index = 0; index < count; ++index) {
            openings.append(QtConcurrent::run([&, index] { units[index] = OpenIfKnown(&usb, index, workFolder); }));
        }
        std::ranges::for_each(openings, &QFuture<void>::waitForFinished);
    }
    std::erase(units, nullptr);
    return units;
}

RV7K_HW::UnitList RV7K_HW::ScanDemoDevices() {
    return {std::make_shared<RV7K_HW>(nullptr, 0, QString())};
}

RV7K_HW::RV7K_HW(cUSB3* usb, int usbIndex, const QString& workFolder)
    : m_usb(usb),
      m_devInfo(ReadDevInfo(usb, usbIndex)),
      m_demo(usb ? nullptr : std::make_unique<DemoGenerator>()),
      m_port(usb, usbIndex),
      m_calibrationStore(m_port, workFolder, m_devInfo.serial),
      m_probe(m_port, usb ? LogicProbe::kUnknownType : kDemoLevel) {
    if (usb) {
        Open();
    }
}

RV7K_HW::~RV7K_HW() {
    Close();
}

void RV7K_HW::Open() {
    std::ranges::copy(ReadUnitWords(m_port), &m_settings.image.words[Reg::kFirstUnitWord]);
    LoadFpgaImageFor({.interleaved = true});
    m_calibrationStore.Load(m_calibration.tables);
    m_calibrationError = m_calibration.IsPlausible() ? HwError::kNone : HwError::kBadCalibration;
    IdentifyProbeIfPresent();
}

/// The status that it reads also brings the first temperatures.
void RV7K_HW::IdentifyProbeIfPresent() {
    if (const std::optional<StatusBlock> status = m_port.ReadStatus()) {
        NoteStatus(*status);
        if (status->IsProbePresent() && !m_settings.IsFollower()) {
            m_probe.IdentifyProbe();
        }
    }
}

void RV7K_HW::Close() {
    m_started = m_running = false;
    if (m_loader.Current().logic) {
        m_port.Command(FpgaCommand::LogicProbeOff);
    }
    m_port.Command(FpgaCommand::Close);
    m_port.LoadImage(kIdleImageName, false);
    m_port.Release();
}

bool RV7K_HW::Reattach(int usbIndex) {
    const BusyScope busy(*this);
    m_port.MoveTo(usbIndex);
    m_running = false;
    return LoadFpgaImageFor(ImageRequest::For(m_settings));
}

QList<qint64> RV7K_HW::GetList(HwList kind) const {
    return StepList(kind);
}

bool RV7K_HW::GetFixedParam(quint32 id, qint64& out) const {
    const DeviceModel* model = FindDeviceModel(m_devInfo.modelCode);
    switch (id) {
    case HwQuery::kMemoryBits: return Answer(out, kUnitMemoryBits);
    case HwQuery::kCalibrationError: return Answer(out, m_calibrationError.load());
    case HwQuery::kModelCode: return Answer(out, m_devInfo.modelCode);
    case HwQuery::kSeriesLevel: return model && Answer(out, m_demo ? kDemoLevel : model->seriesLevel);
    case HwQuery::kProbeType: return Answer(out, m_probe.Type());
    default: return false;
    }
}

bool RV7K_HW::GetParam(quint32 id, qint64& out) const {
    const StatusBlock status = m_lastStatus.value_or(StatusBlock());
    switch (id) {
    case HwQuery::kEffectiveSampleRate: return Answer(out, EffectiveSampleRate(m_settings.image));
    case HwQuery::kFpgaTemperature:
        return Answer(out, Truncate(100 * (m_lastStatus ? status.FpgaCelsius() : kCelsiusBeforeFirstStatus)));
    case HwQuery::kBoardTemperature: return Answer(out, Truncate(100 * m_calibration.boardCelsius));
    case HwQuery::kExternalClockPresent: return Answer(out, status.HasExternalClock());
    case HwQuery::kPendingCount: return Answer(out, status.PendingCount());
    default: return GetFixedParam(id, out) || Answer(out, QueryFormat(id, m_sent));
    }
}

bool RV7K_HW::GetData(quint32 id, const HwRecord& out) {
    switch (id) {
    case HwData::kAdcModes: {
        const DeviceModel* model = m_demo ? nullptr : FindDeviceModel(m_devInfo.modelCode);
        return Deliver(out, AdcModesUpTo(model ? model->maxAdcBits : kDemoAdcBits));
    }
    case HwData::kChannelScales: {
        UnitScales scales;
        for (int channel = 0; channel < kChannelsPerUnit; ++channel) {
            scales[channel] = m_calibration.Scale(m_settings.channels[channel], channel, m_sent.image);
        }
        return Deliver(out, scales);
    }
    case HwData::kVoltmeter: return As<VoltmeterResult>(out) && QueryVoltmeter(*As<VoltmeterResult>(out));
    case HwData::kDevInfo: Deliver(out, m_devInfo); return false;
    case HwData::kProbeText: Deliver(out, m_probe.Text()); return false;
    case HwData::kFeatureTable: {
        const std::optional<QByteArray> table = ReadWholeFile(kFeatureResource);
        return table && Deliver(out, *table);
    }
    default: return false;
    }
}

bool RV7K_HW::SetParam(quint32 id, const HwValue& value) {
    if (const std::optional<bool> result = RunService(id, value)) {
        return *result;
    }
    const ParamId param(id);
    const qint64* integer = std::get_if<qint64>(&value);
    if (param.parameter == HwParam::kCommit) {
        Commit();
        return false;
    }
    if (integer && (param.parameter == HwParam::kLogicThreshold0 || param.parameter == HwParam::kLogicThreshold1)) {
        m_probe.SetThreshold(param.parameter == HwParam::kLogicThreshold1, *integer);
        return false;
    }
    if (integer && m_demo && m_demo->SetParam(param, *integer)) {
        return true;
    }
    const qint64 previousLength = m_settings.recordLength;
    const bool result = ApplyParam(m_settings, m_calibration, param, value);
    // The image that a unit is opened with knows only the default record length.
    m_settings.reloadImage |= m_settings.recordLength != previousLength && m_loader.IsInterleavedImage();
    return result;
}

std::optional<bool> RV7K_HW::RunService(quint32 id, const HwValue& value) {
    const qint64* integer = std::get_if<qint64>(&value);
    switch (id) {
    case HwParam::kRestoreFactoryCalibration: return RestoreFactoryCalibration();
    case HwParam::kStackPosition: return integer && SetStackPosition(*integer);
    case HwParam::kLogicClockDebug: {
        if (!integer) {
            return false;
        }
        m_settings.laClockDebug = *integer != 0;
        const ImageRequest& current = m_loader.Current();
        return LoadFpgaImageFor({current.resolution, current.logic, m_settings.protocolCode});
    }
    case HwParam::kStoredBlockTiming: {
        WAVE_DATA* const* frame = std::get_if<WAVE_DATA*>(&value);
        return frame && *frame && StoredBlockTiming(**frame, m_sent);
    }
    default: return RunProcedure(id, value);
    }
}

bool RV7K_HW::NoteCalibration(bool changed) {
    m_calibrationError = m_calibration.IsPlausible() ? HwError::kNone : HwError::kBadCalibration;
    return changed;
}

bool RV7K_HW::SetStackPosition(qint64 position) {
    if (position < 0 || position >= kMaxFrameUnits) {
        return false;
    }
    m_settings.stackPosition = static_cast<int>(position);
    ImageRequest request = ImageRequest::For(m_settings);
    request.interleaved = request.resolution == Resolution::Bits8 && !request.logic;
    const bool loaded = LoadFpgaImageFor(request);
    IdentifyProbeIfPresent();
    return loaded;
}

bool RV7K_HW::RestoreFactoryCalibration() {
    const BusyScope busy(*this);
    return NoteCalibration(m_port.HasUsb() && m_calibrationStore.RestoreFactoryTables(m_calibration.tables));
}

void RV7K_HW::Commit() {
    const bool loadImage = m_settings.reloadImage || NeedsImageLoad();
    if (loadImage || (m_sent.image.IsSet(Reg::kRoll) && m_settings.image.IsSet(Reg::kRoll))) {
        Reconfigure(loadImage);
    }
}

bool RV7K_HW::NeedsImageLoad() const {
    if (m_demo) {
        return m_settings.imageChoiceChanged;
    }
    const ImageRequest wanted = ImageRequest::For(m_settings);
    const ImageRequest& current = m_loader.Current();
    return m_settings.imageChoiceChanged || !m_loader.IsLoaded() || wanted.resolution != current.resolution ||
           wanted.logic != current.logic || wanted.roll != current.roll;
}

bool RV7K_HW::LoadFpgaImageFor(const ImageRequest& request) {
    m_settings.imageChoiceChanged = false;
    m_running = false;
    m_sent = RunSettings();
    if (m_demo) {
        return true;
    }
    m_probe.NotePresence(false);
    if (!m_loader.Load(request, m_settings, m_sent.image)) {
        return false;
    }
    if (request.logic) {
        GetStatus();
    }
    return true;
}

bool RV7K_HW::Reconfigure(bool loadImage) {
    const BusyScope busy(*this);
    Halt();
    const bool done = (!loadImage || LoadFpgaImageFor(ImageRequest::For(m_settings))) && SendSettings();
    m_settings.reloadImage = !done;
    return done;
}

bool RV7K_HW::SendSettings() {
    UnitSettings run = RunSettings();
    if (!m_demo && !m_port.SendRegisterImage(run.image)) {
        return false;
    }
    m_sent = std::move(run);
    return true;
}

UnitSettings RV7K_HW::RunSettings() const {
    UnitSettings run = m_settings;
    run.image = BuildRunImage(m_settings, m_calibration);
    return run;
}

bool RV7K_HW::IsSettingChanged() const {
    return m_settings.reloadImage || NeedsImageLoad() || BuildRunImage(m_settings, m_calibration) != m_sent.image;
}

bool RV7K_HW::Start() {
    m_started = true;
    if ((IsSettingChanged() || m_settings.image.IsSet(Reg::kRoll)) && !Reconfigure(NeedsImageLoad())) {
        return false;
    }
    // Settings that no register holds, such as the time/div, may have changed all the same.
    const RegisterImage registers = m_sent.image;
    m_sent = m_settings;
    m_sent.image = registers;
    m_pending = {};
    // The unit re-arms itself after each block, so the arm command is sent only once.
    m_running = m_running || m_demo || m_port.Command(FpgaCommand::Arm);
    return m_running;
}

bool RV7K_HW::Stop() {
    m_started = false;
    Halt();
    return true;
}

void RV7K_HW::Halt() {
    if (std::exchange(m_running, false) && m_port.Command(FpgaCommand::Stop) &&
        KindOf(m_sent) != AcquisitionKind::Roll && GetStatus() == HwStatus::kFrameReady) {
        ReadData(nullptr, 0, nullptr);
    }
}

int RV7K_HW::GetStatus() {
    const AcquisitionKind kind = KindOf(m_sent);
    if (m_demo) {
        constexpr int kOneSlice = 1;
        return kind == AcquisitionKind::Roll ? kOneSlice : HwStatus::kFrameReady;
    }
    const std::optional<StatusBlock> status = m_port.ReadStatus();
    if (!status) {
        return HwStatus::kLost;
    }
    NoteStatus(*status);
    m_probe.NotePresence(status->IsProbePresent() && m_loader.Current().logic);
    if (kind == AcquisitionKind::Roll && status->PendingCount() == 0) {
        hwclock::Sleep(kEmptyRollPause);
    }
    return m_pending.Announce(*status, kind);
}

void RV7K_HW::NoteStatus(const StatusBlock& status) {
    m_lastStatus = status;
    m_calibration.boardCelsius = status.BoardCelsius();
    // Until a start has sent a new choice of channel, the sums are still those of the previous one.
    if (const int channel = m_voltmeter.channel;
        m_sent.image.IsSet(Reg::kVoltmeterOn) &&
        channel == static_cast<int>(m_sent.image.Get(Reg::kVoltmeterChannel))) {
        const CH_SCALE scale = m_calibration.Scale(m_sent.channels[channel], channel, m_sent.image);
        UpdateVoltmeter(m_voltmeter, status, scale, m_sent.image.CodeCount());
    }
}

bool RV7K_HW::QueryVoltmeter(VoltmeterResult& query) {
    const int channel = query.channel >= 0 && query.channel < kChannelsPerUnit ? query.channel : VoltmeterResult::kOff;
    if (m_demo) {
        query = m_demo->Voltmeter(channel, m_sent);
        return true;
    }
    // A channel is selected with the voltmeter off, so that no sums of the previous one are taken for its own.
    const bool selected = channel == m_voltmeter.channel;
    const bool enable = selected && channel != VoltmeterResult::kOff;
    if (!selected || enable != m_settings.image.IsSet(Reg::kVoltmeterOn)) {
        m_voltmeter = {.channel = channel};
        m_settings.image.Set(Reg::kVoltmeterChannel, channel);
        m_settings.image.Set(Reg::kVoltmeterOn, enable);
        if (!m_running) {
            SendSettings();
        }
    }
    if (!m_running) {
        GetStatus();
    }
    m_voltmeter.stackPosition = m_settings.stackPosition;
    query = m_voltmeter;
    return true;
}

bool RV7K_HW::ReadData(WAVE_DATA* frame, int index, FetchProgress* progress) {
    if (!frame) {
        m_port.DropSamples(m_pending.Take(m_sent));
        return false;
    }
    if (!HasRoomForUnit(*frame, index)) {
        return false;
    }
    if (m_demo) {
        return m_demo->Fetch(*frame, index, m_sent);
    }
    const FetchResult result = m_fetcher.Fetch(*frame, index, m_pending.Take(m_sent), m_sent, progress);
    if (result == FetchResult::ChannelMismatch) {
        SetErrorCode(HwError::kChannelMismatch);
        m_settings.reloadImage |= m_fetcher.TakeRewriteRequest();
    }
    return result == FetchResult::Done;
}

bool RV7K_HW::DeliversWholeRecords() const {
    const AcquisitionKind kind = KindOf(m_sent);
    return kind == AcquisitionKind::Block || kind == AcquisitionKind::HighUpdateRate;
}
