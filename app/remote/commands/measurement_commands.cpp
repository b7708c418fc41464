#include "analysis/dialogs/ov_meas_settings.h"
#include "analysis/measure/ov_measurement.h"
#include "app/remote/commands/command_families.h"
#include "app/remote/commands/meas_arguments.h"
#include "app/remote/commands/panel_handlers.h"

namespace {

constexpr char kNoValue[] = "---";

/// Measures the frame on the screen with an engine of its own, which leaves the user's list and statistics alone.
RemoteReply MeasureSingle(const RemoteHost& host, MeasType type, bool rising) {
    const ScopeContext& context = host.context;
    const MEAS_SETTINGS settings =
        OvMeasSettings::GetSingleMeasSettings(host.remoteSource, type, context.Hardware().ChannelCount(), rising);
    OvMeasurement engine({.panel = [&] { return context.CurrentCtrlPanelParam(); },
                          .frame = [&] { return context.GetCurrentWaveData(); },
                          .settings = [&] { return settings; }});
    engine.SetSingleRun(true);
    engine.run();
    QString text = kNoValue;
    engine.GetResultData(host.remoteSource, type, &text);
    return RemoteReply::Text(text);
}

/// Where the numbered measurements lie in the list, which keeps deleted items until the engine has seen them.
QList<int> LivingItems(const MEAS_SETTINGS& settings) {
    QList<int> indexes;
    for (int i = 0; i < settings.items.size(); ++i) {
        if (settings.itemState[i] != MeasItemState::Deleted) {
            indexes.append(i);
        }
    }
    return indexes;
}

EditOutcome WriteItem(CtrlPanelParam& panel, const RemoteRequest& request, int defaultSource) {
    const std::optional<MeasType> type = RemoteMeasTypeCode(request.arguments[0]);
    if (!type) {
        return RemoteError::BadArgument;
    }
    const QList<int> places = LivingItems(panel.measSettings) << panel.measSettings.items.size();
    const std::optional<int> slot = IndexOfNumberedKeyword(request.numbered, places.size());
    if (!slot) {
        return RemoteError::NumberOutOfRange;
    }
    const auto item = RemoteParseMeasOptions(*type, request.arguments.mid(1), defaultSource, panel.channelCount);
    if (!item) {
        return RemoteError::BadArgument;
    }
    OvMeasurement::BuildMeasSettings(&panel.measSettings, places[*slot], *item);
    return Change::kNone;
}

/// Makes the handler of a query about one numbered measurement; `read` takes its settings and its zero-based number.
template <typename Read>
RemoteHandler ItemQuery(ScopeContext& context, Read read) {
    return [&context, read](const RemoteRequest& request) -> RemoteReply {
        const MEAS_SETTINGS settings = context.GetMeasSettings();
        const QList<int> places = LivingItems(settings);
        if (places.isEmpty()) {
            return RemoteError::NoMeasurement;
        }
        const std::optional<int> slot = IndexOfNumberedKeyword(request.numbered, places.size());
        if (!slot) {
            return RemoteError::NumberOutOfRange;
        }
        const int place = places[*slot];
        // Until the engine has taken a change over, what it holds under this number is another measurement.
        const bool measured = place == *slot && settings.itemState[place] == MeasItemState::Unchanged;
        return RemoteReply::Text(read(request, settings.items[place].type, measured ? slot : std::nullopt));
    };
}

QString ReadValues(const OsqAnalysis& analysis, std::optional<int> slot, const StatisticsRequest& wanted) {
    QStringList values;
    for (const MeasColumn column : wanted.columns) {
        values.append(slot ? analysis.VISA_GetMeasData(*slot, int(column), wanted.valueOnly) : kNoValue);
    }
    return values.join(',');
}

RemoteCommand NumberedCommands(RemoteHost& host) {
    ScopeContext& context = host.context;
    const RemoteHandler write =
        PanelHandlers(host).Setting([&host](CtrlPanelParam& panel, const RemoteRequest& request) {
            return WriteItem(panel, request, host.remoteSource);
        });
    const auto setType = [&context, write](const RemoteRequest& request) {
        RemoteReply reply = write(request);
        if (reply.kind == ReplyKind::Done && context.CurrentCtrlPanelParam().IsStopped()) {
            // At rest the library is never busy, so the value is there for the very next command.
            const ScopeContext::SuspendGuard atRest(context);
            context.Analysis().UpdateEditMeasSettings(context.GetMeasSettings());
        }
        return reply;
    };
    const auto typeName = [](auto&, MeasType type, auto) { return RemoteMeasTypeName(type); };
    // The words are checked before the item is looked at.
    const auto values = [&context](const RemoteRequest& request, MeasType, std::optional<int> slot) {
        return ReadValues(context.Analysis(), slot, *ParseStatisticWords(request.arguments));
    };
    const auto checkedValues = [read = ItemQuery(context, values)](const RemoteRequest& request) {
        return ParseStatisticWords(request.arguments) ? read(request) : RemoteReply(RemoteError::BadArgument);
    };
    return Branch("MEAS\\d+", nullptr,
                  {
                      {"TYPE", nullptr, 7001, setType, RemoteArity::Texts(1, RemoteArity::kAny)},
                      {"TYPE?", nullptr, 7002, ItemQuery(context, typeName)},
                      {"VALUE?", nullptr, 7003, checkedValues, RemoteArity::Any()},
                  });
}

}  // namespace

void AddMeasurementCommands(CommandTable& table, RemoteHost& host) {
    const auto measure = [&host](MeasType type, MeasEdge edge = MeasEdge::Rising) -> RemoteHandler {
        return [&host, type, edge](auto&) { return MeasureSingle(host, type, edge == MeasEdge::Rising); };
    };
    table.Add(Branch("MEASUREMENT", "MEAS",
                     {
                         NumberedCommands(host),
                         {"FREQUENCY?", "FREQ?", 7004, measure(MeasType::Frequency)},
                         {"DUTY?", nullptr, 7005, measure(MeasType::Period)},
                         {"VMAX?", nullptr, 7006, measure(MeasType::VMax)},
                         {"VMIN?", nullptr, 7007, measure(MeasType::VMin)},
                         {"VHIGH?", nullptr, 7008, measure(MeasType::VHigh)},
                         {"VLOW?", nullptr, 7009, measure(MeasType::VLow)},
                         {"VPP?", nullptr, 7010, measure(MeasType::Vpp)},
                         {"VAMPLITUDE?", "VAMP?", 7011, measure(MeasType::VAmplitude)},
                         {"VMEAN?", nullptr, 7012, measure(MeasType::VMean)},
                         {"VRMS?", nullptr, 7013, measure(MeasType::Vrms)},
                         {"POSDUTY?", "POSD?", 7014, measure(MeasType::HighDuty)},
                         {"NEGDUTY?", "NEGD?", 7015, measure(MeasType::LowDuty)},
                         {"POSPULSEWIDTH?", "POSP?", 7016, measure(MeasType::HighPeriod)},
                         {"NEGPULSEWIDTH?", "NEGP?", 7017, measure(MeasType::LowPeriod)},
                         {"POSOVERSHOOT?", "POSO?", 7018, measure(MeasType::PositiveOvershoot)},
                         {"NEGOVERSHOOT?", "NEGO?", 7019, measure(MeasType::NegativeOvershoot)},
                         {"RISINGTIME?", "RIS?", 7020, measure(MeasType::RiseTime)},
                         {"FALLINGTIME?", "FAL?", 7021, measure(MeasType::FallTime)},
                         {"VMIDDLE?", "VMID?", 7022, measure(MeasType::VMid)},
                         {"CYCLEVRMS?", nullptr, 7023, measure(MeasType::CycleVrms)},
                         {"CYCLEVMEAN?", nullptr, 7024, measure(MeasType::CycleVMean)},
                         {"RISEDELAY?", nullptr, 7025, measure(MeasType::Delay)},
                         {"FALLDELAY?", nullptr, 7026, measure(MeasType::Delay, MeasEdge::Falling)},
                         {"RISEPRESHOOT?", nullptr, 7027, measure(MeasType::RisePreshoot)},
                         {"FALLPRESHOOT?", nullptr, 7028, measure(MeasType::FallPreshoot)},
                         {"PHASEDELAY?", nullptr, 7029, measure(MeasType::Phase)},
                         {"FREQAVG?", nullptr, 7030, Always(RemoteReply::Done())},
                     }));
}
