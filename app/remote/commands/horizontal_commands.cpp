#include "app/remote/commands/command_families.h"
#include "app/remote/commands/panel_handlers.h"
#include "app/remote/commands/trigger_position.h"
#include "common/text/unit_scale.h"
#include "common/text/value_parse.h"

namespace {

constexpr qint64 kPsPerSecond = 1'000'000'000'000;

/// A setter answers a value that it cannot take with no change.
EditOutcome Required(ChangeMask mask) {
    return mask != Change::kNone ? EditOutcome(mask) : RemoteError::BadArgument;
}

ChangeMask SetScaleWithinTable(CtrlPanelParam& panel, qint64 ps) {
    const bool covered = !panel.timeDivTable.isEmpty() && ps <= panel.timeDivTable.constLast();
    return covered ? panel.SetTimeDivAtLeast(ps) : Change::kNone;
}

std::optional<qint64> ParseRecordLength(const CtrlPanelParam& panel, const QString& text) {
    const std::optional<qint64> points = RemoteParseCount(text);
    return points && panel.RecordLengthTable().contains(*points) ? points : std::nullopt;
}

/// Rounded, so that "4.1ms" is not a picosecond short.
std::optional<qint64> Whole(std::optional<double> value) {
    return value ? std::optional<qint64>(RoundToInt64(*value)) : std::nullopt;
}

EditOutcome SetRecordLength(CtrlPanelParam& panel, const RemoteRequest& request) {
    const std::optional<qint64> points = ParseRecordLength(panel, request.arguments[0]);
    return points ? EditOutcome(panel.SetRecordLength(*points)) : RemoteError::BadArgument;
}

EditOutcome SetScale(CtrlPanelParam& panel, const RemoteRequest& request) {
    const std::optional<qint64> ps = Whole(RemoteParseTime(request.arguments[0]));
    if (!ps) {
        return RemoteError::BadArgument;
    }
    return *ps == panel.timeDiv ? Change::kNone : Required(SetScaleWithinTable(panel, *ps));
}

EditOutcome SetSampleRate(CtrlPanelParam& panel, const RemoteRequest& request) {
    const qint64 rate = Whole(RemoteParseRate(request.arguments[0])).value_or(-1);
    return rate == panel.sampleRate ? Change::kNone : Required(panel.SetSampleRate(rate));
}

/// The options of "ADJUST"; 0 for one that is not given.
struct Adjustment {
    qint64 rate = 0;
    qint64 timeDivPs = 0;
    qint64 points = 0;
};

std::optional<Adjustment> ParseAdjustment(const CtrlPanelParam& panel, const QStringList& arguments) {
    Adjustment adjustment;
    bool valid = arguments.size() % 2 == 0;
    const auto take = [&](qint64& option, std::optional<qint64> value) {
        option = value.value_or(0);
        valid = option != 0;
    };
    for (int i = 0; valid && i < arguments.size(); i += 2) {
        if (IsWord(arguments[i], "-SAMPLERATE")) {
            take(adjustment.rate, Whole(RemoteParseRate(arguments[i + 1])));
        } else if (IsWord(arguments[i], "-SCALE")) {
            take(adjustment.timeDivPs, Whole(RemoteParseTime(arguments[i + 1])));
        } else if (IsWord(arguments[i], "-RECORDLENGTH")) {
            take(adjustment.points, ParseRecordLength(panel, arguments[i + 1]));
        } else {
            valid = false;
        }
    }
    return valid ? std::optional(adjustment) : std::nullopt;
}

EditOutcome Adjust(CtrlPanelParam& panel, const RemoteRequest& request) {
    const std::optional<Adjustment> adjustment = ParseAdjustment(panel, request.arguments);
    if (!adjustment) {
        return RemoteError::BadArgument;
    }
    const auto [rate, timeDivPs, points] = *adjustment;
    ChangeMask mask = Change::kNone;
    if (points == 0 && rate != 0 && timeDivPs != 0) {
        const qint64 screenPoints =
            RoundToInt64(std::trunc(double(timeDivPs) * kHorzDivisions * double(rate) / kPsPerSecond));
        if (!panel.RecordLengthTable().contains(screenPoints)) {
            return RemoteError::BadArgument;
        }
        mask = panel.SetRecordLength(screenPoints);
        return Required(mask | panel.SetSampleRate(rate));
    }
    if (rate != 0) {
        mask |= panel.SetSampleRate(rate);
    }
    if (timeDivPs != 0) {
        mask |= SetScaleWithinTable(panel, timeDivPs);
    }
    if (points != 0) {
        mask |= panel.SetRecordLength(points);
    }
    return Required(mask);
}

EditOutcome MoveTo(CtrlPanelParam& panel, qint64 ps) {
    return ps == panel.horzPosition ? Change::kNone : Required(panel.SetHorzPosition(ps, true));
}

EditOutcome SetPosition(CtrlPanelParam& panel, const RemoteRequest& request) {
    const QString& text = request.arguments[0];
    if (text.contains('%')) {
        const std::optional<double> fraction = RemoteParsePercent(text);
        return fraction ? MoveTo(panel, PositionOfPercent(panel, *fraction * 100)) : RemoteError::BadArgument;
    }
    const std::optional<qint64> ps = Whole(RemoteParseTime(text));
    return ps ? MoveTo(panel, *ps) : RemoteError::BadArgument;
}

EditOutcome SetTriggerPosition(CtrlPanelParam& panel, const RemoteRequest& request) {
    const QString& text = request.arguments[0];
    if (panel.sampleRate == 0) {
        return RemoteError::CannotExecute;
    }
    if (text.endsWith('%')) {
        const std::optional<double> percent = RemoteParseReal(text.chopped(1));
        return percent ? MoveTo(panel, PositionOfPercent(panel, *percent)) : RemoteError::BadArgument;
    }
    const QLatin1String seconds("s");
    if (text.endsWith(seconds, Qt::CaseInsensitive)) {
        const std::optional<double> ps = RemoteParseSiValue(text, kPico, seconds);
        return ps ? MoveTo(panel, RoundToInt64(*ps)) : RemoteError::BadArgument;
    }
    const QLatin1String points("point");
    if (text.endsWith(points, Qt::CaseInsensitive)) {
        const qint64 intervalPs = kPsPerSecond / panel.sampleRate;
        bool whole = false;
        const qint64 count = text.chopped(points.size()).toLongLong(&whole);
        return whole ? MoveTo(panel, RoundToInt64(double(count) * double(intervalPs))) : RemoteError::BadArgument;
    }
    // Without one of the three units the argument says no position, and taking it as done would hide that.
    return RemoteError::BadArgument;
}

RemoteReply QueryTriggerPosition(const CtrlPanelParam& panel) {
    return RemoteReply::Text(QString::number(PercentOfPosition(panel), 'f', 2) + '%');
}

RemoteReply TimeReply(qint64 ps) {
    return RemoteReply::Text(FormatTimeValue(double(ps)));
}

}  // namespace

void AddHorizontalCommands(CommandTable& table, RemoteHost& host) {
    const PanelHandlers panel(host);
    table.Add(Branch(
        "HORIZONTAL", "HOR",
        {
            {"RECORDLENGTH", "REC", 6001, panel.Setting(SetRecordLength), 1},
            {"RECORDLENGTH?", "REC?", 6002, panel.Query([](auto& p) { return RemoteReply::Integer(p.recordLength); })},
            {"SCALE", "SCA", 6003, panel.Setting(SetScale), 1},
            {"SCALE?", "SCA?", 6004, panel.Query([](auto& p) { return TimeReply(p.timeDiv); })},
            {"SAMPLERATE", nullptr, 6005, panel.Setting(SetSampleRate), 1},
            {"SAMPLERATE?", nullptr, 6006,
             panel.Query([](auto& p) { return RemoteReply::Text(FormatFrequencyValue(double(p.sampleRate))); })},
            {"ADJUST", nullptr, 6007, panel.Setting(Adjust), RemoteArity::AtLeast(2)},
            {"POSITION", nullptr, 6008, panel.Setting(SetPosition), 1},
            {"POSITION?", nullptr, 6009, panel.Query([](auto& p) { return TimeReply(p.horzPosition); })},
            Branch("TRIGGER", "TRIG",
                   {
                       {"POSITION", "POS", 6010, panel.Setting(SetTriggerPosition), 1},
                       {"POSITION?", "POS?", 6011, panel.Query(QueryTriggerPosition)},
                   }),
        }));
}
