#include "hwctrl/driver/fpga_loader.h"

#include <utility>

#include "common/trigger/trig_types.h"

using namespace std::chrono_literals;

namespace {

constexpr int kTries = 3;
constexpr auto kStartUpTime = 1000ms;
constexpr auto kPollPause = 50ms;
constexpr auto kRepeatCommandAfter = 3000ms;
constexpr auto kReadyTimeout = 6000ms;
constexpr auto kRelaySettleTime = 300ms;

/// An FPGA that missed its registers answers with zeros; after a few such answers it gets them again each time.
constexpr int kMaxZeroReads = 1000;
constexpr int kZeroReadsBeforeResending = 4;

/// Only the first unit of a stack looks at the bus.
const ProtocolTrigger* ProtocolOf(const ImageRequest& request, const UnitSettings& settings) {
    return settings.IsFollower() ? nullptr : FindProtocolTrigger(TrigTypeOf(request.protocolCode));
}

bool TakesInterleavedImage(const ImageRequest& request, const UnitSettings& settings) {
    return request.interleaved && !request.roll && !ProtocolOf(request, settings);
}

}  // namespace

ImageRequest ImageRequest::For(const UnitSettings& settings) {
    return {.resolution = settings.image.GetResolution(),
            .logic = settings.image.IsSet(Reg::kLogicOn),
            .protocolCode = settings.protocolCode,
            .roll = settings.image.IsSet(Reg::kRoll)};
}

QString FpgaImageName(const ImageRequest& request, const UnitSettings& settings) {
    const QString bits = request.resolution == Resolution::Bits8 ? "8" : "12";
    if (settings.laClockDebug) {
        return "LYR7K8_LaClkDbg.bin";
    }
    if (settings.hurMode) {
        return "PX7K8_HUR4.bin";
    }
    if (request.roll) {
        return "LYR7K" + bits + "R.bin";
    }
    if (TakesInterleavedImage(request, settings)) {
        return "PX7K8I_Std.bin";
    }
    const ProtocolTrigger* protocol = ProtocolOf(request, settings);
    return (request.logic ? "LYR7K" : "PX7K") + bits + "_" + (protocol ? protocol->imageWord : "Std") + ".bin";
}

bool FpgaLoader::Load(const ImageRequest& request, const UnitSettings& settings, const RegisterImage& registers) {
    m_current = request;
    m_interleavedImage = TakesInterleavedImage(request, settings);
    const QString name = FpgaImageName(request, settings);
    const bool powersProbe = request.logic && !settings.IsFollower();

    m_loaded = false;
    for (int attempt = 0; attempt < kTries && !m_loaded; ++attempt) {
        const ImageLoad load = m_port.LoadImage(name, attempt > 0);
        m_loaded = load != ImageLoad::Failed && Initialise(registers) &&
                   m_port.Command(powersProbe ? FpgaCommand::LogicProbeOn : FpgaCommand::LogicProbeOff);
        if (m_loaded && load == ImageLoad::Downloaded && m_interleavedImage) {
            m_loaded = SettleAttenuators(registers);
        }
    }
    return m_loaded;
}

bool FpgaLoader::Initialise(const RegisterImage& registers) {
    if (!m_port.SendRegisterImage(registers) || !m_port.Command(FpgaCommand::Initialise)) {
        return false;
    }
    m_port.Rest(kStartUpTime);

    hwclock::Stopwatch stopwatch;
    bool repeated = false;
    while (!PollReady(registers)) {
        stopwatch.Sleep(kPollPause);
        if (stopwatch.Elapsed() >= kReadyTimeout) {
            return false;
        }
        if (stopwatch.Elapsed() >= kRepeatCommandAfter && !std::exchange(repeated, true)) {
            m_port.Command(FpgaCommand::Initialise);
        }
    }
    return true;
}

bool FpgaLoader::PollReady(const RegisterImage& registers) {
    for (int read = 0; read < kMaxZeroReads; ++read) {
        const std::optional<StatusBlock> status = m_port.ReadStatus();
        if (!status || !status->IsAllZero()) {
            return status && status->IsFpgaReady();
        }
        if (read >= kZeroReadsBeforeResending) {
            m_port.SendRegisterImage(registers);
        }
    }
    return false;
}

/// After power-up the attenuator relays may stand either way. Pulling the first one in for a while makes them known.
bool FpgaLoader::SettleAttenuators(const RegisterImage& registers) {
    RegisterImage switched = registers;
    for (int channel = 0; channel < kChannelsPerUnit; ++channel) {
        const quint64 code = registers.Get(Reg::Attenuator(channel));
        switched.Set(Reg::Attenuator(channel), code == 0 ? 1 : code & 1);
    }
    if (!m_port.SendRegisterImage(switched)) {
        return false;
    }
    m_port.Rest(kRelaySettleTime);
    return m_port.SendRegisterImage(registers);
}
