#include <algorithm>
#include <cmath>

#include "app/remote/commands/command_families.h"
#include "app/remote/commands/trigger_method.h"
#include "app/remote/commands/trigger_position.h"
#include "common/panel/trigger_levels.h"
#include "common/text/value_format.h"

namespace {

constexpr int kLevelStepUv = 1000;

constexpr RemoteWord<TrigCoupling> kCouplings[] = {
    {"DC", TrigCoupling::Dc},
    {"HFREJ", TrigCoupling::HfReject},
    {"LFREJ", TrigCoupling::LfReject},
    {"NOISEREJ", TrigCoupling::NoiseReject},
    {"HFR", TrigCoupling::HfReject},
    {"LFR", TrigCoupling::LfReject},
    {"NOISE", TrigCoupling::NoiseReject},
};
constexpr RemoteWord<TrigSweep> kSweeps[] = {
    {"AUTO", TrigSweep::Auto}, {"NORMAL", TrigSweep::Normal}, {"SINGLE", TrigSweep::Single}};

ChangeMask SetCoupling(CtrlPanelParam& panel, TrigCoupling coupling) {
    panel.trigCoupling = coupling;
    return Change::kAll;
}

/// Every level must be a number that the trigger can take, for one of its inputs, or none is set.
EditOutcome SetThresholds(CtrlPanelParam& panel, const RemoteRequest& request) {
    const TrigParam& trigger = *panel.CurrentTrigParam();
    if (request.arguments.size() > trigger.SourceCount()) {
        return RemoteError::BadArgument;
    }
    std::vector<qint64> levelsUv;
    for (int i = 0; i < request.arguments.size(); ++i) {
        const std::optional<double> levelUv = RemoteParseSiValue(request.arguments[i], kMicro, QLatin1String("V"));
        const double limitUv = double(TrigLevelLimit(panel, trigger.GetSource(i)));
        if (!levelUv || std::abs(*levelUv) > limitUv) {
            return RemoteError::BadArgument;
        }
        levelsUv.push_back(RoundToInt64(*levelUv));
    }
    ChangeMask mask = Change::kNone;
    for (int i = 0; i < int(levelsUv.size()); ++i) {
        mask |= panel.SetTrigLevel(i, levelsUv[i]);
    }
    return mask;
}

RemoteReply QueryThresholds(const CtrlPanelParam& panel) {
    const TrigParam* trigger = panel.CurrentTrigParam();
    QStringList levels;
    for (int i = 0; i < trigger->SourceCount(); ++i) {
        levels.append(FormatVoltage(double(trigger->GetLevel(i)), kLevelStepUv, true));
    }
    return RemoteReply::Text(levels.join(' '));
}

ChangeMask SetSweep(CtrlPanelParam& panel, TrigSweep sweep) {
    panel.trigSweep = sweep;
    if (sweep != TrigSweep::Normal) {
        panel.runState = sweep == TrigSweep::Single ? RunState::Single : RunState::Running;
    }
    return Change::kAll;
}

/// "EXT", or a channel as "CH3" or "3".
EditOutcome SetSource(CtrlPanelParam& panel, const RemoteRequest& request) {
    const QString& text = request.arguments[0];
    qint32 source = kTrigSourceExternal;
    if (!IsWord(text, "EXT")) {
        const std::optional<int> channel = RemoteParseChannel(text);
        if (!channel) {
            return RemoteError::BadArgument;
        }
        if (*channel < 1 || *channel > panel.channelCount) {
            return RemoteError::NumberOutOfRange;
        }
        source = *channel - 1;
    }
    panel.CurrentTrigParam()->SetSource(0, source);
    // An instrument that waits for the old source would never hear of the new one.
    return panel.WithReacquire(Change::kTrigParams);
}

RemoteReply QuerySource(const CtrlPanelParam& panel) {
    const qint32 source = panel.CurrentTrigParam()->GetSource(0);
    return RemoteReply::Text(source < panel.ChannelsPerUnit() ? QStringLiteral("CH%1").arg(source + 1) : "EXT");
}

EditOutcome SetPosition(CtrlPanelParam& panel, const RemoteRequest& request) {
    const QString& text = request.arguments[0];
    const bool percent = text.endsWith('%');
    const std::optional<double> value =
        percent ? RemoteParseReal(text.chopped(1)) : RemoteParseSiValue(text, kPico, QLatin1String("s"));
    if (!value) {
        return RemoteError::BadArgument;
    }
    return panel.SetHorzPosition(percent ? PositionOfPercent(panel, *value) : RoundToInt64(*value), true);
}

}  // namespace

void AddTriggerCommands(CommandTable& table, RemoteHost& host) {
    const PanelHandlers panel(host);
    // Loaded settings can name a trigger type that has no object.
    const RemoteGate hasTrigger = [&host] {
        return host.context.CurrentCtrlPanelParam().CurrentTrigParam() ? std::nullopt
                                                                       : std::optional(RemoteError::NotAvailable);
    };
    std::vector<RemoteCommand> commands = {
        {"COUPLING", "COUP", 7501, panel.WordSetting(kCouplings, RemoteError::UnknownValue, SetCoupling), 1},
        {"COUPLING?", "COUP?", 7502,
         panel.Query([](auto& p) { return RemoteReply::Text(RemoteNameOfCode(p.trigCoupling, kCouplings)); })},
        {"THRESHOLD", "THRES", 7503, panel.Setting(SetThresholds), RemoteArity::AtLeast(1), hasTrigger},
        {"THRESHOLD?", "THRES?", 7504, panel.Query(QueryThresholds), 0, hasTrigger},
        {"MODE", nullptr, 7505, panel.WordSetting(kSweeps, RemoteError::UnknownValue, SetSweep), 1},
        {"MODE?", nullptr, 7506, panel.Query([](auto& p) { return RemoteReply::Integer(qint64(p.trigSweep)); })},
        {"SOURCE", nullptr, 7507, panel.Setting(SetSource), 1, hasTrigger},
        {"SOURCE?", nullptr, 7508, panel.Query(QuerySource), 0, hasTrigger},
        {"POSITION", "POS", 7509, panel.Setting(SetPosition, Refresh::kEverything), 1},
        {"POSITION?", "POS?", 7510, Always(RemoteError::NotSupported), RemoteArity::Any()},
        {"METHOD", "MET", 7511,
         panel.Setting([](auto& p, auto& request) { return SetTriggerMethod(p, request.arguments); }),
         RemoteArity::AtLeast(1)},
        {"METHOD?", "MET?", 7512, panel.Query([](auto& p) { return RemoteReply::Text(DescribeTriggerMethod(p)); })},
    };
    table.Add(Branch("TRIGGER", "TRIG", {Branch("A", nullptr, std::move(commands))}));
}
