#include <algorithm>

#include "app/remote/commands/command_families.h"
#include "app/remote/commands/panel_handlers.h"

namespace {

constexpr RemoteWord<AcqMode> kModes[] = {{"SAMPLE", AcqMode::Sample},
                                          {"AVERAGE", AcqMode::Average},
                                          {"ENVELOPE", AcqMode::Envelope},
                                          {"PEAKDETECT", AcqMode::PeakDetect},
                                          {"HIRES", AcqMode::HighResolution}};

constexpr int kMaxAdcBitsWithLogic = 12;

bool IsOneOf(qint64 value, std::initializer_list<int> allowed) {
    return std::ranges::find(allowed, value) != allowed.end();
}

EditOutcome SetAverage(CtrlPanelParam& panel, const RemoteRequest& request) {
    const int count = RemoteParseInteger(request.arguments[0]).value_or(0);
    if (!IsOneOf(count, {2, 4, 8, 16, 32, 64})) {
        return RemoteError::BadArgument;
    }
    const ChangeMask mask = panel.SetAcqMode(AcqMode::Average);
    return mask | panel.SetAverageCount(count);
}

EditOutcome SetHiRes(CtrlPanelParam& panel, const RemoteRequest& request) {
    const int bits = RemoteParseInteger(request.arguments[0]).value_or(0);
    if (!IsOneOf(bits, {1, 2, 3, 4})) {
        return RemoteError::BadArgument;
    }
    const ChangeMask mask = panel.SetAcqMode(AcqMode::HighResolution);
    return mask | panel.SetHiResBits(bits);
}

EditOutcome SetMode(CtrlPanelParam& panel, const RemoteRequest& request) {
    const std::optional<AcqMode> mode = RemoteCodeOfName(request.arguments[0], kModes, Qt::CaseSensitive);
    return mode ? EditOutcome(panel.SetAcqMode(*mode)) : RemoteError::BadArgument;
}

EditOutcome SetResolution(CtrlPanelParam& panel, const RemoteRequest& request) {
    const std::optional<qint64> bits = RemoteParseCount(request.arguments[0], "bits");
    return bits && IsOneOf(*bits, {8, 12, 14, 15, 16}) ? EditOutcome(panel.SetAdcBits(int(*bits)))
                                                       : RemoteError::BadArgument;
}

bool CanUseLogic(const CtrlPanelParam& panel, OsqHwCtrl& hardware) {
    qint64 probeType = 0;
    return panel.adcBits <= kMaxAdcBitsWithLogic && !panel.IsHurMode() &&
           hardware.GetParam(0, HwQuery::kProbeType, &probeType) && probeType > 0;
}

}  // namespace

void AddAcquireCommands(CommandTable& table, RemoteHost& host) {
    const PanelHandlers panel(host);
    table.Add(Branch(
        "ACQUIRE", nullptr,
        {
            {"AVERAGE", "AVER", 1501, panel.Setting(SetAverage), 1},
            {"AVERAGE?", "AVER?", 1502, panel.Query([](auto& p) { return RemoteReply::Integer(p.averageCount); })},
            {"HIRES", nullptr, 1503, panel.Setting(SetHiRes), 1},
            {"HIRES?", nullptr, 1504, panel.Query([](auto& p) { return RemoteReply::Integer(p.hiResBits); })},
            {"MODE", nullptr, 1505, panel.Setting(SetMode), 1},
            {"MODE?", nullptr, 1506,
             panel.Query([](auto& p) { return RemoteReply::Text(RemoteNameOfCode(p.acqMode, kModes)); })},
            {"RESOLUTION", nullptr, 1507, panel.Setting(SetResolution), 1},
            {"RESOLUTION?", nullptr, 1508,
             panel.Query([](auto& p) { return RemoteReply::Text(QStringLiteral("%1bits").arg(p.adcBits)); })},
        }));

    const auto switchLogic = [&host](CtrlPanelParam& p, bool on) -> EditOutcome {
        return on && !CanUseLogic(p, host.context.Hardware()) ? RemoteError::BadArgument
                                                              : EditOutcome(p.SetLaChannelsOn(on));
    };
    table.Add(
        Branch("DIGITAL", "DIG",
               {
                   {"ON", nullptr, 4201, panel.WordSetting(kSwitchWords, RemoteError::BadArgument, switchLogic), 1},
                   {"ON?", nullptr, 4202, panel.Query([](auto& p) { return RemoteReply::Integer(p.laOn); })},
               }));
}
