#include "app/remote/commands/trigger_method.h"

#include <algorithm>
#include <limits>

#include "common/text/unit_scale.h"
#include "common/trigger/plain_triggers.h"

namespace {

constexpr double kPsPerNs = 1000;

// clang-format off
constexpr RemoteWord<qint32> kTypes[] = {
    {"EDGE", TrigType::Edge}, {"VIDEO", TrigType::Video}, {"WIDTH", TrigType::Width}, {"RUNT", TrigType::Runt},
    {"PATTERN", TrigType::Pattern}, {"STATE", TrigType::State}, {"TIMEOUT", TrigType::Timeout},
    {"TRANSITION", TrigType::Transition}, {"SETUP/HOLD", TrigType::SetupHold}, {"B-TRIGGER", TrigType::BTrig},
    {"B-EVENT", TrigType::BEvent}, {"WINDOW", TrigType::Window},

#define TRIG_BUS(bus, code, name, imageWord, engine, sources, remoteName, ...) {remoteName, TrigType::bus},
#include "common/trigger/trigger_buses.def"
};
// clang-format on

constexpr RemoteWord<TrigSlope> kSlopes[] = {
    {"RISING", TrigSlope::Rising}, {"FALLING", TrigSlope::Falling}, {"EITHER", TrigSlope::Either}};
constexpr RemoteWord<VideoTrigOn> kVideoModes[] = {{"SCANLINE", VideoTrigOn::ScanLine},
                                                   {"EVEN FIELD", VideoTrigOn::EvenField},
                                                   {"ODD FIELD", VideoTrigOn::OddField},
                                                   {"FIELD", VideoTrigOn::Field}};
constexpr RemoteWord<TrigPolarity> kPolarities[] = {
    {"HIGH", TrigPolarity::Positive}, {"LOW", TrigPolarity::Negative}, {"EITHER", TrigPolarity::Either}};
constexpr RemoteWord<TrigLevelState> kStates[] = {
    {"HIGH", TrigLevelState::High}, {"LOW", TrigLevelState::Low}, {"EITHER", TrigLevelState::Either}};
constexpr RemoteWord<TrigCondition> kConditions[] = {{"L", TrigCondition::Less},
                                                     {"G", TrigCondition::Greater},
                                                     {"E", TrigCondition::Equal},
                                                     {"NE", TrigCondition::NotEqual}};

/// Reads a type's options in turn, and writes them only when all were good and none is left over. Those left out keep
/// their values.
class OptionReader {
public:
    explicit OptionReader(QStringList options) : m_options(std::move(options)) {}

    /// Returns the value that the field will have.
    template <typename Code, size_t N>
    Code Word(Code& field, const RemoteWord<Code> (&words)[N]) {
        return Take(field, [&](const QString& text) { return RemoteCodeOfName(text, words); });
    }

    void Time(TrigTime& field) {
        Take(field, [](const QString& text) {
            const std::optional<double> ps = RemoteParseReal(text);
            const bool takes = ps >= 0 && *ps / kPsPerNs <= TrigTime::kLongestNs;
            return takes ? std::optional(TrigTime::FromNs(*ps / kPsPerNs)) : std::nullopt;
        });
    }

    void Count(qint32& field) {
        Take(field, [](const QString& text) {
            const std::optional<qint64> count = RemoteParseCount(text);
            return count >= 0 && *count <= std::numeric_limits<qint32>::max() ? std::optional(qint32(*count))
                                                                              : std::nullopt;
        });
    }

    bool Commit() const {
        if (m_valid && m_options.isEmpty()) {
            std::ranges::for_each(m_writes, [](const auto& write) { write(); });
        }
        return m_valid && m_options.isEmpty();
    }

private:
    template <typename Value, typename Parse>
    Value Take(Value& field, Parse parse) {
        const std::optional<Value> value = m_options.isEmpty() ? field : parse(m_options.takeFirst());
        m_valid = m_valid && value;
        m_writes.push_back([&field, value] { field = *value; });
        return value.value_or(field);
    }

    QStringList m_options;
    std::vector<std::function<void()>> m_writes;
    bool m_valid = true;
};

template <typename Pulse>
void ReadPulse(OptionReader& options, Pulse& pulse) {
    options.Word(pulse.polarity, kPolarities);
    options.Word(pulse.condition, kConditions);
    options.Time(pulse.time);
}

bool ApplyOptions(TrigParam* trigger, const QStringList& words) {
    OptionReader options(words);
    if (auto* edge = TrigCast<TrigParam_Edge>(trigger)) {
        options.Word(edge->slope, kSlopes);
    } else if (auto* video = TrigCast<TrigParam_Video>(trigger)) {
        if (options.Word(video->triggerOn, kVideoModes) == VideoTrigOn::ScanLine) {
            options.Count(video->line);
        }
    } else if (auto* width = TrigCast<TrigParam_Width>(trigger)) {
        ReadPulse(options, *width);
    } else if (auto* runt = TrigCast<TrigParam_Runt>(trigger)) {
        ReadPulse(options, *runt);
    } else if (auto* timeout = TrigCast<TrigParam_Timeout>(trigger)) {
        options.Word(timeout->state, kStates);
        options.Time(timeout->time);
    }
    return options.Commit();
}

QString TimeText(const TrigTime& time) {
    return FormatTimeValue(time.Ns() * kPsPerNs);
}

template <typename Pulse>
QStringList DescribePulse(const Pulse& pulse, bool withTime) {
    const QStringList words{RemoteNameOfCode(pulse.polarity, kPolarities),
                            RemoteNameOfCode(pulse.condition, kConditions)};
    return withTime ? words + QStringList(TimeText(pulse.time)) : words;
}

QStringList DescribeOptions(const TrigParam* trigger) {
    if (const auto* edge = TrigCast<TrigParam_Edge>(trigger)) {
        return {RemoteNameOfCode(edge->slope, kSlopes)};
    }
    if (const auto* video = TrigCast<TrigParam_Video>(trigger)) {
        const QString mode = RemoteNameOfCode(video->triggerOn, kVideoModes);
        return video->triggerOn == VideoTrigOn::ScanLine ? QStringList{mode, QString::number(video->line)}
                                                         : QStringList(mode);
    }
    if (const auto* width = TrigCast<TrigParam_Width>(trigger)) {
        return DescribePulse(*width, true);
    }
    if (const auto* runt = TrigCast<TrigParam_Runt>(trigger)) {
        return DescribePulse(*runt, runt->time.value != 0);
    }
    if (const auto* timeout = TrigCast<TrigParam_Timeout>(trigger)) {
        return {RemoteNameOfCode(timeout->state, kStates), TimeText(timeout->time)};
    }
    return {};
}

}  // namespace

EditOutcome SetTriggerMethod(CtrlPanelParam& panel, const QStringList& arguments) {
    const std::optional<qint32> type = RemoteCodeOfName(arguments[0], kTypes);
    const bool fromLaPod = type == TrigType::LaEdge;
    if (!type || (fromLaPod && !panel.laOn) ||
        !ApplyOptions(panel.trigParamList.value(panel.trigTypeList.indexOf(*type)), arguments.mid(1))) {
        return RemoteError::BadArgument;
    }
    return panel.SetTrigType(fromLaPod ? *type | kTrigFromLaPod : *type) | Change::kTrigParams;
}

QString DescribeTriggerMethod(const CtrlPanelParam& panel) {
    const QStringList type(RemoteNameOfCode(TrigTypeOf(panel.trigType), kTypes));
    return (type + DescribeOptions(panel.CurrentTrigParam())).join(' ');
}
