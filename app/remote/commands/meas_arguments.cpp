#include "app/remote/commands/meas_arguments.h"

#include "app/remote/commands/remote_values.h"

namespace {

constexpr int kMaxNameLength = 29;
constexpr double kMicrovoltsPerVolt = 1e6;

// clang-format off
constexpr RemoteWord<MeasType> kTypes[] = {
    {"NONE", MeasType::None},
    {"FREQUENCY", MeasType::Frequency}, {"FREQ", MeasType::Frequency},
    {"DUTY", MeasType::Period},  // Clients know the period under this name.
    {"VMAX", MeasType::VMax},
    {"VMIN", MeasType::VMin},
    {"VHIGH", MeasType::VHigh},
    {"VLOW", MeasType::VLow},
    {"VPP", MeasType::Vpp},
    {"VAMPLITUDE", MeasType::VAmplitude}, {"VAMP", MeasType::VAmplitude},
    {"VMEAN", MeasType::VMean},
    {"VRMS", MeasType::Vrms},
    {"POSDUTY", MeasType::HighDuty}, {"POSD", MeasType::HighDuty},
    {"NEGDUTY", MeasType::LowDuty}, {"NEGD", MeasType::LowDuty},
    {"POSPULSEWIDTH", MeasType::HighPeriod}, {"POSP", MeasType::HighPeriod},
    {"NEGPULSEWIDTH", MeasType::LowPeriod}, {"NEGP", MeasType::LowPeriod},
    {"POSOVERSHOOT", MeasType::PositiveOvershoot}, {"POSO", MeasType::PositiveOvershoot},
    {"NEGOVERSHOOT", MeasType::NegativeOvershoot}, {"NEGO", MeasType::NegativeOvershoot},
    {"RISINGTIME", MeasType::RiseTime}, {"RIS", MeasType::RiseTime},
    {"FALLINGTIME", MeasType::FallTime}, {"FAL", MeasType::FallTime},
    {"VMIDDLE", MeasType::VMid}, {"VMID", MeasType::VMid},
    {"CYCLEVRMS", MeasType::CycleVrms},
    {"CYCLEVMEAN", MeasType::CycleVMean},
    {"RISEDELAY", MeasType::Delay}, {"FALLDELAY", MeasType::Delay},
    {"RISEPRESHOOT", MeasType::RisePreshoot},
    {"FALLPRESHOOT", MeasType::FallPreshoot},
    {"PHASEDELAY", MeasType::Phase},
    {"EDGECOUNT", MeasType::EdgeCount},
    {"POSPULSECOUNT", MeasType::HighPulseCount},
    {"NEGPULSECOUNT", MeasType::LowPulseCount},
};
// clang-format on

constexpr RemoteWord<MeasEdge> kEdges[] = {
    {"RISE", MeasEdge::Rising}, {"FALL", MeasEdge::Falling}, {"BOTH", MeasEdge::Any}};
constexpr RemoteWord<MeasDirection> kDirections[] = {{"Previous", MeasDirection::Previous},
                                                     {"Next", MeasDirection::Next}};
constexpr RemoteWord<MeasColumn> kStatistics[] = {{"-CURRENT", MeasColumn::Current},
                                                  {"-AVERAGE", MeasColumn::Average},
                                                  {"-MIN", MeasColumn::Minimum},
                                                  {"-MAX", MeasColumn::Maximum},
                                                  {"-STD", MeasColumn::Deviation}};

template <typename Value>
bool Store(Value& field, std::optional<Value> value) {
    field = value.value_or(field);
    return value.has_value();
}

bool ReadSource(int32_t& source, const QString& text, int channelCount) {
    const int number = RemoteParseChannel(text).value_or(0);
    return number >= 1 && number <= channelCount && Store(source, std::optional(number - 1));
}

bool ReadLevel(std::array<double, 3>& levels, std::array<MeasLevelUnit, 3>& units, MeasLevel which,
               const QString& text) {
    if (text.endsWith('%')) {
        const std::optional<double> percent = RemoteParseReal(text.chopped(1));
        if (!percent) {
            return false;
        }
        levels[which] = *percent / 100;
        units[which] = MeasLevelUnit::Fraction;
    } else if (const std::optional<double> uv = RemoteParseVoltage(text)) {
        levels[which] = *uv / kMicrovoltsPerVolt;
        units[which] = MeasLevelUnit::Volts;
    } else {
        return false;
    }
    return true;
}

/// A percentage and a voltage have no mean; the middle then stays at half the signal's span.
void CentreMiddleLevel(std::array<double, 3>& levels, std::array<MeasLevelUnit, 3>& units) {
    if (units[kLowLevel] == units[kHighLevel]) {
        levels[kMiddleLevel] = (levels[kLowLevel] + levels[kHighLevel]) / 2;
        units[kMiddleLevel] = units[kLowLevel];
    }
}

using Item = _OneMeasureSettings;
using Text = const QString&;
using ReadOption = bool (*)(Item& item, Text value, int channelCount);

constexpr RemoteWord<ReadOption> kOptions[] = {
    {"-SrcA", [](Item& item, Text value, int channels) { return ReadSource(item.source1, value, channels); }},
    {"-SrcB", [](Item& item, Text value, int channels) { return ReadSource(item.source2, value, channels); }},
    {"-ThresA1", [](Item& item, Text value, int) { return ReadLevel(item.level1, item.levelUnit1, kLowLevel, value); }},
    {"-ThresA2",
     [](Item& item, Text value, int) { return ReadLevel(item.level1, item.levelUnit1, kHighLevel, value); }},
    {"-ThresB1", [](Item& item, Text value, int) { return ReadLevel(item.level2, item.levelUnit2, kLowLevel, value); }},
    {"-ThresB2",
     [](Item& item, Text value, int) { return ReadLevel(item.level2, item.levelUnit2, kHighLevel, value); }},
    {"-EdgeTypeA", [](Item& item, Text value, int) { return Store(item.edge1, RemoteCodeOfName(value, kEdges)); }},
    {"-EdgeTypeB", [](Item& item, Text value, int) { return Store(item.edge2, RemoteCodeOfName(value, kEdges)); }},
    {"-EdgeDirection",
     [](Item& item, Text value, int) { return Store(item.edgeDirection, RemoteCodeOfName(value, kDirections)); }},
    {"-EdgePassCount",
     [](Item& item, Text value, int) { return Store(item.edgePassCount, RemoteParseInteger(value)); }},
    {"-Name", [](Item& item, Text value,
                 int) { return value.size() <= kMaxNameLength && Store(item.name, std::optional(value)); }},
};

}  // namespace

std::optional<MeasType> RemoteMeasTypeCode(const QString& text) {
    return RemoteCodeOfName(text, kTypes);
}

QString RemoteMeasTypeName(MeasType type) {
    return RemoteNameOfCode(type, kTypes, "");
}

std::optional<_OneMeasureSettings> RemoteParseMeasOptions(MeasType type, const QStringList& options, int defaultSource,
                                                          int channelCount) {
    Item item{.source1 = defaultSource,
              .type = type,
              .useSource2 = HasTwoSources(type),
              .source2 = defaultSource + 1 < channelCount ? defaultSource + 1 : 0};
    for (int i = 0; i < options.size(); i += 2) {
        const std::optional<ReadOption> read = RemoteCodeOfName(options[i], kOptions);
        if (!read || i + 1 == options.size()) {
            return std::nullopt;
        }
        QString value = options[i + 1];
        if (!IsWord(options[i], "-Name") && i + 2 < options.size()) {
            if (const QStringList joined = JoinUnits({value, options[i + 2]}); joined.size() == 1) {
                value = joined[0];
                ++i;
            }
        }
        if (!(*read)(item, value, channelCount)) {
            return std::nullopt;
        }
    }
    CentreMiddleLevel(item.level1, item.levelUnit1);
    CentreMiddleLevel(item.level2, item.levelUnit2);
    return item;
}

std::optional<StatisticsRequest> ParseStatisticWords(const QStringList& words) {
    StatisticsRequest request{.valueOnly = words.contains(QLatin1String("-VALUEONLY"), Qt::CaseInsensitive)};
    for (const QString& word : words) {
        if (const std::optional<MeasColumn> column = RemoteCodeOfName(word, kStatistics)) {
            request.columns.append(*column);
        } else if (!IsWord(word, "-VALUEONLY") && !IsWord(word, "-ALL")) {
            return std::nullopt;
        }
    }
    if (request.columns.isEmpty()) {
        const bool all = words.contains(QLatin1String("-ALL"), Qt::CaseInsensitive);
        for (const auto& statistic : std::span(kStatistics).first(all ? std::size(kStatistics) : 1)) {
            request.columns.append(statistic.code);
        }
    }
    return request;
}
