#include "plugins/svi3/decoder/decode_capture.h"

#include <utility>

#include "plugins/svi3/decoder/svd_decoder.h"
#include "plugins/svi3/decoder/svt_decoder.h"
#include "plugins/svi3/vrtable/vr_table_file.h"

namespace svi3 {
namespace {

constexpr double kMaxClockPeriodNs = 360;
/// A clock phase of one sample that is shorter than this is a glitch.
constexpr double kMinClockPhaseNs = 5.6;

/// Follows SVC, and gives the two line decoders their bits.
class BusPass {
public:
    BusPass(const _PLUGINCFG& context, const BusState& bus, int64_t start, uint32_t levels)
        : m_bus(bus), m_svd(m_bus, start), m_svt(m_bus, start), m_levels(levels) {
        const SVI3SettingsView settings(context);
        const auto rate = double(context.sampleRate);
        m_trustClock = settings.IsOn(setting::kIgnoreInvalidClock);
        m_maxPeriod = int64_t(kMaxClockPeriodNs * rate / 1e9);
        m_minPhase = 1e9 / rate < kMinClockPhaseNs ? 2 : 1;
        if (settings.IsOn(setting::kCheckSvcInit))
            m_timeout = settings.TimeoutSamples();
        m_edges.fill({start, 0});
    }

    SvdDecoder& Svd() { return m_svd; }
    SvtDecoder& Svt() { return m_svt; }

    void OnSample(int64_t position, uint32_t levels) {
        const uint32_t changed = std::exchange(m_levels, levels) ^ levels;
        if (Level(changed, kSvd))
            m_svd.OnLineEdge(position);
        if (Level(changed, kSvt))
            m_svt.OnLineEdge(position);
        if (Level(changed, kSvc))
            OnClockEdge({position, levels});
    }

    void Finish() {
        m_svd.EndCapture();
        m_svt.Finish(m_edges[0].position);
    }

private:
    struct ClockEdge {
        int64_t position;
        uint32_t levels;  ///< of all inputs after the edge
    };

    static bool Level(uint32_t levels, Input input) { return (levels >> input & 1) != 0; }

    void OnClockEdge(ClockEdge edge) {
        m_edges = {m_edges[1], m_edges[2], edge};
        m_bus.newestEdge = edge.position;
        const auto& [oldest, previous, newest] = m_edges;
        if (!m_trustClock && !IsClockValid()) {
            m_svd.OnClockLost(previous.position, newest.position);
            m_svt.OnClockLost(previous.position, newest.position);
            if (!Level(newest.levels, kSvc) && newest.position - previous.position >= m_timeout)
                m_bus.svcInit.running = true;
        } else if (Level(oldest.levels, kSvc)) {
            // A bit counts only once its whole cycle has proved valid.
            for (CycleCounter* counter : {&m_bus.ackWait, &m_bus.tlmWait, &m_bus.responseEnd, &m_bus.svcInit})
                counter->Tick(oldest.position);
            m_svd.DecodeSvdBit(oldest.position, Level(oldest.levels, kSvd), Level(newest.levels, kSvd));
            m_svt.DecodeSvtBit(oldest.position, Level(oldest.levels, kSvt));
        }
    }

    bool IsClockValid() const {
        const int64_t firstPhase = m_edges[1].position - m_edges[0].position;
        const int64_t secondPhase = m_edges[2].position - m_edges[1].position;
        return std::min(firstPhase, secondPhase) >= m_minPhase && firstPhase + secondPhase <= m_maxPeriod;
    }

    BusState m_bus;
    SvdDecoder m_svd;
    SvtDecoder m_svt;
    uint32_t m_levels;
    std::array<ClockEdge, 3> m_edges;  ///< oldest first

    bool m_trustClock;
    // In samples.
    int64_t m_maxPeriod;
    int64_t m_minPhase;
    int64_t m_timeout = INT64_MAX;
};

/// Moves the events of the two lines to the output in time order.
class EventMerger {
public:
    EventMerger(BusPass& pass, bool displaySvd, kit::DecodeOutput& output)
        : m_svd(pass.Svd()), m_svt(pass.Svt()), m_displaySvd(displaySvd), m_output(output) {}

    /// Moves at most one event; false when none can move yet.
    bool MergeEvents() {
        // An event may be the head for several calls; it reaches the lane once because repeats are dropped.
        const Svi3Event* svd = Head(m_svd);
        const Svi3Event* svt = Head(m_svt);
        if (const Svi3Event* shown = m_displaySvd ? svd : svt; shown && shown->code != m_lastInLane.code)
            AppendToLane(*shown);

        if ((!svd && !svt) || !m_svd.AtBoundary() || !m_svt.AtBoundary())
            return false;
        auto& events = (svd && (!svt || svd->position <= svt->position) ? m_svd : m_svt).Events();
        const Svi3Event event = events.front();
        events.pop_front();
        if (std::exchange(m_lastDetailCode, event.code) != event.code)
            m_output.detail.Append(event.position, event.code);
        return true;
    }

    void Finish(int64_t end) {
        while (MergeEvents()) {
        }
        m_output.detail.Append(end, SVI3_SVD_IDLE);
        m_output.detail.Append(end, SVI3_SVT_IDLE);
        AppendToLane({end, m_displaySvd ? SVI3_SVD_IDLE : SVI3_SVT_IDLE});
    }

private:
    static const Svi3Event* Head(LineDecoder& line) {
        return line.AtBoundary() && !line.Events().empty() ? &line.Events().front() : nullptr;
    }

    /// A wrong wait is dated back to its beginning, which other events of the line may have passed.
    void AppendToLane(Svi3Event event) {
        m_lastInLane = {std::max(event.position, m_lastInLane.position), event.code};
        m_output.lane.Append(m_lastInLane.position, m_lastInLane.code);
    }

    LineDecoder& m_svd;
    LineDecoder& m_svt;
    bool m_displaySvd;
    kit::DecodeOutput& m_output;
    Svi3Event m_lastInLane{INT64_MIN, 0};
    uint32_t m_lastDetailCode = 0;
};

/// How well the first packets of a capture fit one assumption about the CRC.
struct CrcTrial {
    static constexpr int kEnoughPackets = 5;

    int goodEnds = 0;
    int64_t score = 0;
    bool afterGoodEnd = false;

    void Count(std::deque<Svi3Event>& events) {
        constexpr int kEndWeight = 3;
        constexpr int kChainWeight = 2;
        for (; !events.empty(); events.pop_front()) {
            switch (KindOf(events.front().code)) {
            case SVI3_SVD_END:
                ++goodEnds;
                score += kEndWeight + (std::exchange(afterGoodEnd, true) ? kChainWeight : 0);
                break;
            case SVI3_SVD_UNKNOWN:
                score -= kEndWeight;
                afterGoodEnd = false;
                break;
            case SVI3_SVD_CRC:
            case SVI3_SVD_CRC_FAIL:
            case SVI3_SVT_CRC:
            case SVI3_SVT_CRC_FAIL: ++score; break;
            default: break;
            }
        }
    }
};

BusState InitialBus(const _PLUGINCFG& context, const VRTable& vrTable) {
    const SVI3SettingsView settings(context);
    const bool crcAlways = settings.GetRevision() == Revision::Three20;
    return {.vrTable = vrTable,
            .sampleRate = context.sampleRate,
            .crcFollowsCommands = !crcAlways,
            .checkAckWait = settings.IsOn(setting::kCheckAckWait),
            .checkTlmWait = settings.IsOn(setting::kCheckTlmWait),
            .crcOn = crcAlways || settings.IsOn(setting::kEnableCrc),
            .regulators = settings.IsOn(setting::kCheckTargetAmount) ? settings.Get(setting::kTargetAmount) : 0};
}

CrcTrial RunDetectPass(_PLUGINCFG& context, BusState bus, bool crcOn) {
    bus.crcOn = crcOn;
    bus.crcFollowsCommands = false;
    const kit::SampleRange range = SVI3SettingsView(context).Range();
    kit::ChangeReader reader(context, kInputCount, range, 0);
    BusPass pass(context, bus, range.start, reader.Levels());
    CrcTrial trial;
    while (trial.goodEnds < CrcTrial::kEnoughPackets && reader.Next()) {
        pass.OnSample(reader.Position(), reader.Levels());
        trial.Count(pass.Svd().Events());
        trial.Count(pass.Svt().Events());
    }
    return trial;
}

/// Whether the packets carry a CRC; nothing when the capture does not tell.
std::optional<bool> DetectCrc(_PLUGINCFG& context, const BusState& bus) {
    const CrcTrial with = RunDetectPass(context, bus, true);
    const CrcTrial without = RunDetectPass(context, bus, false);
    const bool crcOn = with.score > without.score;
    if (with.score == without.score || (crcOn ? with : without).goodEnds == 0)
        return std::nullopt;
    return crcOn;
}

}  // namespace

bool DecodeCapture(_PLUGINCFG& context, kit::DecodeOutput& output) {
    const SVI3SettingsView settings(context);
    const VRTable vrTable = LoadVRTable(settings).table;
    BusState bus = InitialBus(context, vrTable);
    if (settings.GetRevision() != Revision::Three20 && settings.IsOn(setting::kAutoDetectCrc))
        bus.crcOn = DetectCrc(context, bus).value_or(bus.crcOn);

    const kit::SampleRange range = settings.Range();
    kit::ChangeReader reader(context, kInputCount, range);
    BusPass pass(context, bus, range.start, reader.Levels());
    EventMerger merger(pass, settings.IsOn(setting::kDisplaySvd), output);
    while (reader.Next()) {
        pass.OnSample(reader.Position(), reader.Levels());
        merger.MergeEvents();
    }
    if (reader.Stopped())
        return false;
    pass.Finish();
    merger.Finish(range.end);
    return true;
}

}  // namespace svi3
