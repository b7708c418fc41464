#include <bit>

#include "app/remote/commands/channel_queries.h"
#include "app/remote/commands/command_families.h"
#include "app/remote/commands/panel_handlers.h"
#include "common/text/unit_scale.h"
#include "common/text/value_parse.h"

namespace {

constexpr RemoteWord<BandwidthLimit> kBandwidths[] = {
    {"FULL", BandwidthLimit::Full}, {"100MHz", BandwidthLimit::Mhz100}, {"20MHz", BandwidthLimit::Mhz20}};
constexpr RemoteWord<InputCoupling> kCouplings[] = {{"DC", InputCoupling::Dc}, {"AC", InputCoupling::Ac}};
constexpr RemoteWord<ProbeKind> kProbeKinds[] = {{"VOLTAGE", ProbeKind::Voltage}, {"CURRENT", ProbeKind::Current}};

using ChannelEdit = EditOutcome (*)(CtrlPanelParam& panel, int channel, const QString& argument);

/// For the setters that take a channel and one value.
template <typename Value>
EditOutcome Apply(CtrlPanelParam& panel, ChangeMask (CtrlPanelParam::*set)(int, Value), int channel,
                  std::optional<Value> value) {
    return value ? EditOutcome((panel.*set)(channel, *value)) : RemoteError::UnknownValue;
}

EditOutcome SetBandwidth(CtrlPanelParam& panel, int channel, const QString& word) {
    return Apply(panel, &CtrlPanelParam::SetBandwidth, channel, RemoteCodeOfName(word, kBandwidths));
}

RemoteReply QueryBandwidth(const CtrlPanelParam& panel, int channel) {
    return RemoteReply::Text(RemoteNameOfCode(panel.Bandwidth(channel), kBandwidths));
}

EditOutcome SetCoupling(CtrlPanelParam& panel, int channel, const QString& word) {
    return Apply(panel, &CtrlPanelParam::SetCoupling, channel, RemoteCodeOfName(word, kCouplings));
}

RemoteReply QueryCoupling(const CtrlPanelParam& panel, int channel) {
    return RemoteReply::Text(RemoteNameOfCode(panel.Coupling(channel), kCouplings));
}

EditOutcome SetDisplayRow(CtrlPanelParam& panel, int channel, const QString& number) {
    const std::optional<int> row = RemoteParseInteger(number);
    if (!row) {
        return RemoteError::BadArgument;
    }
    if (*row < 0 || *row >= kMaxDisplayRows) {
        return RemoteError::NumberOutOfRange;
    }
    panel.channelVisible[channel] = 1 << *row;
    return Change::kChannels;
}

RemoteReply QueryDisplayRow(const CtrlPanelParam& panel, int channel) {
    const int row = std::countr_zero(quint32(panel.channelVisible[channel]));
    return row < kMaxDisplayRows ? RemoteReply::Integer(row) : RemoteReply::Text({});
}

EditOutcome SetName(CtrlPanelParam& panel, int channel, const QString& label) {
    return panel.SetChannelLabel(channel, label) | Change::kChannels;
}

RemoteReply QueryName(const CtrlPanelParam& panel, int channel) {
    return RemoteReply::Text(panel.ChannelLabel(channel));
}

EditOutcome IgnoreOffset(CtrlPanelParam&, int, const QString&) {
    return Change::kNone;
}

EditOutcome SetOn(CtrlPanelParam& panel, int channel, const QString& word) {
    return Apply(panel, &CtrlPanelParam::SetChannelOn, channel, RemoteCodeOfName(word, kSwitchWords));
}

EditOutcome SetProbe(CtrlPanelParam& panel, int channel, const QString& number) {
    const double ratio = RemoteParseReal(number).value_or(0);
    return IsProbeRatio(ratio) ? EditOutcome(panel.SetProbeRatio(channel, panel.probeCode[channel], ratio))
                               : RemoteError::UnknownValue;
}

EditOutcome SetProbeType(CtrlPanelParam& panel, int channel, const QString& word) {
    const std::optional<ProbeKind> kind = RemoteCodeOfName(word, kProbeKinds);
    return kind ? EditOutcome(panel.SetProbeRatio(channel, *kind, panel.probeRatio[channel]))
                : RemoteError::UnknownValue;
}

RemoteReply QueryProbeType(const CtrlPanelParam& panel, int channel) {
    // Clients know a current probe by "UNKNOWN".
    return RemoteReply::Text(panel.probeCode[channel] == ProbeKind::Voltage ? "VOLTAGE" : "UNKNOWN");
}

EditOutcome SetPosition(CtrlPanelParam& panel, int channel, const QString& number) {
    const std::optional<double> divisions = RemoteParseReal(number);
    return divisions ? EditOutcome(panel.SetVoltOffset(*divisions, channel)) : RemoteError::UnknownValue;
}

EditOutcome SetVolts(CtrlPanelParam& panel, int channel, const QString& voltage) {
    const std::optional<double> uv = RemoteParseVoltage(voltage);
    return uv ? EditOutcome(panel.SetVoltDivValue(channel, RoundToInt64(*uv))) : RemoteError::UnknownValue;
}

}  // namespace

RemoteReply QueryChannelOffset(const CtrlPanelParam&, int) {
    return RemoteReply::Text("0 uV");
}

RemoteReply QueryChannelOn(const CtrlPanelParam& panel, int channel) {
    return RemoteReply::Text(RemoteNameOfCode(panel.IsChannelOn(channel), kSwitchWords));
}

RemoteReply QueryChannelPosition(const CtrlPanelParam& panel, int channel) {
    return RemoteReply::Real(panel.vertOffset[channel]);
}

RemoteReply QueryChannelProbe(const CtrlPanelParam& panel, int channel) {
    return RemoteReply::Real(panel.probeRatio[channel]);
}

RemoteReply QueryChannelVolts(const CtrlPanelParam& panel, int channel) {
    return RemoteReply::Text(FormatVoltageValue(double(panel.voltDiv[channel])));
}

void AddChannelCommands(CommandTable& table, RemoteHost& host) {
    const auto set = [&host](ChannelEdit edit, int scope = Refresh::kValues) {
        return PanelHandlers(host).Setting(
            [edit](CtrlPanelParam& panel, const RemoteRequest& request) {
                const std::optional<int> channel = IndexOfNumberedKeyword(request.numbered, panel.channelCount);
                return channel ? edit(panel, *channel, request.arguments.value(0)) : RemoteError::NumberOutOfRange;
            },
            scope);
    };
    const auto query = [&host](ChannelQuery read) -> RemoteHandler {
        return [&host, read](const RemoteRequest& request) {
            const CtrlPanelParam panel = host.context.CurrentCtrlPanelParam();
            const std::optional<int> channel = IndexOfNumberedKeyword(request.numbered, panel.channelCount);
            return channel ? read(panel, *channel) : RemoteError::NumberOutOfRange;
        };
    };
    table.Add(Branch("CH\\d+", nullptr,
                     {
                         {"BWLIMIT", "BWL", 2501, set(SetBandwidth), 1},
                         {"BWLIMIT?", "BWL?", 2502, query(QueryBandwidth)},
                         {"COUPLING", "COUP", 2503, set(SetCoupling), 1},
                         {"COUPLING?", "COUP?", 2504, query(QueryCoupling)},
                         {"DISPLAYPOSITION", "DISPLAYPOS", 2505, set(SetDisplayRow, Refresh::kEverything), 1},
                         {"DISPLAYPOSITION?", "DISPLAYPOS?", 2506, query(QueryDisplayRow)},
                         {"NAME", "NAM", 2507, set(SetName), RemoteArity::Texts(1, 1)},
                         {"NAME?", "NAM?", 2508, query(QueryName)},
                         {"OFFSET", "OFF", 2509, set(IgnoreOffset), RemoteArity::Between(0, 1)},
                         {"OFFSET?", "OFF?", 2510, query(QueryChannelOffset)},
                         {"ON", nullptr, 2511, set(SetOn), 1},
                         {"ON?", nullptr, 2512, query(QueryChannelOn)},
                         {"PROBE", nullptr, 2513, set(SetProbe), 1},
                         {"PROBE?", nullptr, 2514, query(QueryChannelProbe)},
                         {"PROBETYPE", "PROBET", 2515, set(SetProbeType), 1},
                         {"PROBETYPE?", "PROBET?", 2516, query(QueryProbeType)},
                         {"PROBECURRENT", "PROBEC", 2517, set(SetProbe), 1},
                         {"PROBECURRENT?", "PROBEC?", 2518, query(QueryChannelProbe)},
                         {"POSITION", "POS", 2519, set(SetPosition), 1},
                         {"POSITION?", "POS?", 2520, query(QueryChannelPosition)},
                         {"VOLTS?", nullptr, 2522, query(QueryChannelVolts)},
                         {"VOLTS", nullptr, 2521, set(SetVolts), 1},
                     }));
}
