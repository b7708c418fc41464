#include <algorithm>
#include <cmath>

#include "app/remote/commands/command_families.h"
#include "app/remote/commands/panel_handlers.h"
#include "common/text/unit_scale.h"
#include "common/text/value_format.h"
#include "common/text/value_parse.h"

namespace {

/// The cursor group that commands read and move.
constexpr int kGroup = 0;
constexpr int kCursorsPerPair = 2;
constexpr int kTimeDecimals = 3;
constexpr double kPsPerSecond = 1e12;
// Far beyond any screen, and small enough for differences to stay exact; a cursor goes no further.
constexpr double kMaxDivisions = 1e6;
constexpr qint64 kMaxTimePs = 1'000'000'000'000'000'000;

constexpr RemoteWord<int> kFunctions[] = {
    {"OFF", 0},
    {"VERTICAL", CursorBit::kTime},
    {"HORIZONTAL", CursorBit::kAmplitude},
    {"ALL", CursorBit::kTime | CursorBit::kAmplitude},
    {"VER", CursorBit::kTime},
    {"HOR", CursorBit::kAmplitude},
};
constexpr RemoteWord<int> kTimeReadouts[] = {
    {"Time", CursorBit::kReadTime}, {"Frequency", CursorBit::kReadFrequency}, {"FREQ", CursorBit::kReadFrequency}};
constexpr RemoteWord<int> kAmplitudeReadouts[] = {{"VOLT", CursorBit::kReadAmplitude}};

qint16 WithField(qint16 word, int mask, int bits) {
    return qint16((word & ~mask) | bits);
}

ChangeMask SetFunction(CtrlPanelParam& panel, int function) {
    panel.cursorMode.fill(WithField(panel.cursorMode[kGroup], CursorBit::kTypeMask, function));
    return Change::kCursors;
}

RemoteReply QueryFunction(const CtrlPanelParam& panel) {
    return RemoteReply::Text(RemoteNameOfCode(panel.cursorMode[kGroup] & CursorBit::kTypeMask, kFunctions));
}

/// A text about the amplitude cursors, which means something only while they read voltages.
RemoteReply AmplitudeReply(const CtrlPanelParam& panel, const QString& text) {
    const bool readsVolts = (panel.cursorMode[kGroup] & CursorBit::kAmplitudeReadoutMask) == CursorBit::kReadAmplitude;
    return readsVolts ? RemoteReply::Text(text) : RemoteError::CursorModeNotSupported;
}

RemoteReply VoltageReply(const CtrlPanelParam& panel, double divisions) {
    return AmplitudeReply(panel, FormatVoltageValue(divisions * double(panel.voltDiv[panel.currentChannel])));
}

RemoteReply QueryAmplitudeDelta(const CtrlPanelParam& panel) {
    return VoltageReply(panel, std::abs(double(panel.ampCursor1[kGroup]) - panel.ampCursor2[kGroup]));
}

RemoteReply QueryAmplitudeCursor(const CtrlPanelParam& panel, int which) {
    const double divisions = (which == 0 ? panel.ampCursor1 : panel.ampCursor2)[kGroup];
    return VoltageReply(panel, divisions - panel.vertOffset[panel.currentChannel]);
}

EditOutcome SetAmplitudeCursor(CtrlPanelParam& panel, int which, const QString& voltage) {
    if (!voltage.endsWith('V', Qt::CaseInsensitive)) {
        return RemoteError::BadArgument;
    }
    const int channel = panel.currentChannel;
    const std::optional<double> uv = RemoteParseVoltage(voltage);
    const double divisions = uv.value_or(0) / double(panel.voltDiv[channel]) + panel.vertOffset[channel];
    if (!uv || !(std::abs(divisions) <= kMaxDivisions)) {
        return RemoteError::BadArgument;
    }
    panel.SetAmplitudeCursor(kGroup, which, float(divisions));
    return Change::kCursors;
}

RemoteReply AcceptIndependentMode(const RemoteRequest& request) {
    return request.arguments[0].startsWith(QLatin1String("IND")) ? RemoteReply::Done()
                                                                 : RemoteError::CursorModeNotSupported;
}

ChangeMask SetAmplitudeReadout(CtrlPanelParam& panel, int readout) {
    panel.cursorMode[kGroup] = WithField(panel.cursorMode[kGroup], CursorBit::kAmplitudeReadoutMask, readout);
    return Change::kCursors;
}

RemoteReply QueryTimeDelta(const CtrlPanelParam& panel) {
    const double ps = std::abs(double(panel.timeCursor1[kGroup]) - double(panel.timeCursor2[kGroup]));
    return RemoteReply::Text(FormatTime(ps, kTimeDecimals, true));
}

RemoteReply QueryTimeCursor(const CtrlPanelParam& panel, int which) {
    const qint64 ps = (which == 0 ? panel.timeCursor1 : panel.timeCursor2)[kGroup];
    return RemoteReply::Text(FormatTime(double(ps), kTimeDecimals, true));
}

EditOutcome SetTimeCursor(CtrlPanelParam& panel, int which, const QString& value) {
    const QLatin1String hz("Hz");
    std::optional<double> ps;
    if (value.endsWith(hz, Qt::CaseInsensitive)) {
        const std::optional<double> hertz = RemoteParseSiValue(value, kNoPrefix, hz);
        ps = hertz > 0 ? std::optional(kPsPerSecond / *hertz) : std::nullopt;
    } else {
        ps = RemoteParseSiValue(value, kPico, QLatin1String("s"));
    }
    if (!ps || std::abs(*ps) > double(kMaxTimePs)) {
        return RemoteError::BadArgument;
    }
    panel.SetTimeCursor(kGroup, which, RoundToInt64(*ps));
    return Change::kCursors;
}

ChangeMask SetTimeReadout(CtrlPanelParam& panel, int readout) {
    for (qint16& word : panel.cursorMode) {
        word = WithField(word, CursorBit::kTimeReadoutMask, readout);
    }
    return Change::kCursors;
}

RemoteReply QueryTimeReadout(const CtrlPanelParam& panel) {
    const int readout = panel.cursorMode[kGroup] & CursorBit::kTimeReadoutMask;
    return RemoteReply::Text(RemoteNameOfCode(readout, kTimeReadouts, "Frequency"));
}

}  // namespace

void AddCursorCommands(CommandTable& table, RemoteHost& host) {
    const PanelHandlers panel(host);
    const auto move = [&](EditOutcome (*edit)(CtrlPanelParam&, int, const QString&)) {
        return panel.Setting([edit](CtrlPanelParam& p, const RemoteRequest& request) {
            const std::optional<int> which = IndexOfNumberedKeyword(request.numbered, kCursorsPerPair);
            return which ? edit(p, *which, request.arguments[0]) : RemoteError::NumberOutOfRange;
        });
    };
    const auto locate = [&host](RemoteReply (*read)(const CtrlPanelParam&, int)) -> RemoteHandler {
        return [&host, read](const RemoteRequest& request) {
            const std::optional<int> which = IndexOfNumberedKeyword(request.numbered, kCursorsPerPair);
            return which ? read(host.context.CurrentCtrlPanelParam(), *which) : RemoteError::NumberOutOfRange;
        };
    };

    // A numbered query stands before its setting, whose pattern fits the query too.
    std::vector<RemoteCommand> amplitude = {
        {"DELTA?", nullptr, 3003, panel.Query(QueryAmplitudeDelta)},
        {"MODE?", "MOD?", 3004, Always(RemoteReply::Text("Independent"))},
        {"MODE", "MOD", 3005, AcceptIndependentMode, 1},
        {"POSITION\\d+\\?", nullptr, 3007, locate(QueryAmplitudeCursor)},
        {"POSITION\\d+", nullptr, 3006, move(SetAmplitudeCursor), 1},
        {"UNITS", "UNI", 3008,
         panel.WordSetting(kAmplitudeReadouts, RemoteError::CursorModeNotSupported, SetAmplitudeReadout), 1},
        {"UNITS?", "UNI?", 3009, panel.Query([](auto& p) { return AmplitudeReply(p, kAmplitudeReadouts[0].name); })},
    };
    std::vector<RemoteCommand> time = {
        {"DELTA?", nullptr, 3010, panel.Query(QueryTimeDelta)},
        {"POSITION\\d+\\?", nullptr, 3012, locate(QueryTimeCursor)},
        {"POSITION\\d+", nullptr, 3011, move(SetTimeCursor), 1},
        {"UNITS", "UNI", 3013, panel.WordSetting(kTimeReadouts, RemoteError::BadArgument, SetTimeReadout), 1},
        {"UNITS?", "UNI?", 3014, panel.Query(QueryTimeReadout)},
    };
    table.Add(
        Branch("CURSOR", "CURS",
               {
                   {"FUNCTION", "FUNC", 3001, panel.WordSetting(kFunctions, RemoteError::BadArgument, SetFunction), 1},
                   {"FUNCTION?", "FUNC?", 3002, panel.Query(QueryFunction)},
                   Branch("HBARS", "HBA", std::move(amplitude)),
                   Branch("VBARS", "VBA", std::move(time)),
               }));
}
