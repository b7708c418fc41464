#include <bit>

#include "app/remote/commands/channel_queries.h"
#include "app/remote/commands/command_families.h"
#include "app/remote/commands/panel_handlers.h"
#include "common/wave/wave_factory.h"

namespace {

constexpr qint64 kPsPerSecond = 1'000'000'000'000;
constexpr double kMillivoltsPerVolt = 1000;

/// What "CONVMETHOD?" answers.
enum Interpolation { kLinear = 0, kSinX = 2 };

RemoteReply SampleBlock(const WAVE_DATA& frame, int channel) {
    static_assert(std::endian::native == std::endian::little, "the block holds little-endian codes");
    const std::unique_ptr<WaveBase> wave = CreateWave(frame, channel);
    const qint64 bytes = wave->GetCount() * qint64(sizeof(uint16_t));
    if (!frame.complete || bytes > RemoteReply::kMaxBlockBytes) {
        return RemoteError::NotSupported;
    }
    QByteArray block(int(bytes), Qt::Uninitialized);
    wave->Read(0, std::span(reinterpret_cast<uint16_t*>(block.data()), size_t(wave->GetCount())));
    return RemoteReply::Block(std::move(block));
}

RemoteReply QueryInterpolation(const CtrlPanelParam& panel, int channel) {
    return RemoteReply::Integer(panel.UsesSinX(channel) ? kSinX : kLinear);
}

RemoteReply QuerySampleInterval(const CtrlPanelParam& panel, int) {
    return panel.sampleRate > 0 ? RemoteReply::Integer(kPsPerSecond / panel.sampleRate) : RemoteError::CannotExecute;
}

RemoteReply QueryTimeOffset(const ScopeContext& context) {
    const CtrlPanelParam panel = context.CurrentCtrlPanelParam();
    const WAVE_DATA frame = context.GetCurrentWaveData();
    return RemoteReply::Integer(frame.complete && !panel.IsRollOrStream() ? frame.horzPosition : panel.horzPosition);
}

}  // namespace

void AddWaveformCommands(CommandTable& table, RemoteHost& host) {
    ScopeContext& context = host.context;
    table.Add({"WAVEFORM?", "WAV?", 1012,
               [&](auto&) { return SampleBlock(context.GetCurrentWaveData(), host.remoteSource); }});
    table.Add({"WFMREADY?", nullptr, 1013,
               [&](auto&) { return RemoteReply::Integer(context.GetCurrentWaveData().complete); }});

    const auto chooseSource = [&host](CtrlPanelParam& panel, const RemoteRequest& request) -> EditOutcome {
        const std::optional<int> channel = IndexOfNumberedKeyword(request.numbered, panel.channelCount);
        if (!channel) {
            return RemoteError::NumberOutOfRange;
        }
        panel.currentChannel = host.remoteSource = *channel;
        return Change::kChannels;
    };
    table.Add(
        Branch("DATA", nullptr,
               {Branch("SOURCE", nullptr, {{"CH\\d+", nullptr, 3502, PanelHandlers(host).Setting(chooseSource)}})}));

    const auto setting = [&host](ChannelQuery read) {
        return PanelHandlers(host).Query([&host, read](auto& panel) { return read(panel, host.remoteSource); });
    };
    const auto scale = [&host](double CH_SCALE::*field, double factor) -> RemoteHandler {
        return [&host, field, factor](const RemoteRequest&) -> RemoteReply {
            const WAVE_DATA frame = host.context.GetCurrentWaveData();
            if (!frame.complete || host.remoteSource >= frame.chScale.size()) {
                return RemoteError::NoWaveform;
            }
            return RemoteReply::Text(RemoteFormatFixed3(frame.chScale[host.remoteSource].*field * factor));
        };
    };
    table.Add(Branch("WFMPRE", "WFMP",
                     {
                         {"CONVMETHOD?", "CONVM?", 8001, setting(QueryInterpolation)},
                         {"OFFSET?", "OFF?", 8002, setting(QueryChannelOffset)},
                         {"ON?", nullptr, 8003, setting(QueryChannelOn)},
                         {"POSITION?", "POS?", 8004, setting(QueryChannelPosition)},
                         {"PROBE?", nullptr, 8005, setting(QueryChannelProbe)},
                         {"VOLTS?", nullptr, 8006, setting(QueryChannelVolts)},
                         {"XINCR?", nullptr, 8007, setting(QuerySampleInterval)},
                         {"XOFS?", nullptr, 8008, [&](auto&) { return QueryTimeOffset(context); }},
                         {"YMUL?", nullptr, 8009, scale(&CH_SCALE::gain, kMillivoltsPerVolt)},
                         {"YOFSA?", nullptr, 8010, scale(&CH_SCALE::zero, 1)},
                         {"YOFSB?", nullptr, 8011, scale(&CH_SCALE::offset, kMillivoltsPerVolt)},
                     }));
}
