#include <charconv>
#include <utility>

#include <QFile>

#include "hwctrl/sdk/sdk_session.h"

using namespace sdk;

namespace {

using Values = std::array<int64_t, 10>;

/// Gives a setter as many of a line's values as it takes, each cut to the type of its argument.
template <typename... Arguments>
bool CallWith(bool (*setter)(Arguments...), const Values& values) {
    return [&]<size_t... kIndex>(std::index_sequence<kIndex...>) {
        return setter(static_cast<Arguments>(values[kIndex])...);
    }
    (std::index_sequence_for<Arguments...>());
}

template <auto kSetter>
bool Call(const Values& values) {
    return CallWith(kSetter, values);
}

bool SetAcquireMode(int32_t channel) {
    return uOsqSDKSetAcquireMode(channel);
}

struct Key {
    const char* name;
    bool (*apply)(const Values&);
};

constexpr Key kKeys[] = {
    {"SampleRate", Call<uOsqSDKSetSampleRate>},   {"RecordLength", Call<uOsqSDKSetRecordLength>},
    {"BandWidth", Call<uOsqSDKSetBWL>},           {"Coupling", Call<uOsqSDKSetCoupling>},
    {"ChOnOff", Call<uOsqSDKSetChOnOff>},         {"Acquire", Call<SetAcquireMode>},
    {"VoltDiv", Call<uOsqSDKSetVoltDiv>},         {"VoltPos", Call<uOsqSDKSetVoltPos>},
    {"VoltOfs", Call<uOsqSDKSetVoltOfs>},         {"WaitMode", Call<uOsqSDKSetWaitMode>},
    {"TrigDelay", Call<uOsqSDKSetDelayTime>},     {"HoldOff", Call<uOsqSDKSetHoldoffTime>},
    {"TrigPos", Call<uOsqSDKSetTrigPos>},         {"TrigCoupling", Call<uOsqSDKSetTrigCouple>},
    {"TrigEdge", Call<uOsqSDKSetEdgeTrig>},       {"TrigVideo", Call<uOsqSDKSetVideoTrig>},
    {"TrigRunt", Call<uOsqSDKSetRuntTrig>},       {"TrigWidth", Call<uOsqSDKSetWidthTrig>},
    {"TrigPattern", Call<uOsqSDKSetPatternTrig>}, {"TrigState", Call<uOsqSDKSetStateTrig>},
    {"VoltDivEx", Call<uOsqSDKSetVoltDivEx>},     {"HwBit", Call<uOsqSDKSetHwBit>},
};

/// The integer at the start of each field; 0 where there is none.
Values ParseValues(const QString& text) {
    Values values{};
    const QByteArrayList fields = text.toUtf8().split(',');
    for (int i = 0; i < std::min<int>(fields.size(), values.size()); ++i) {
        std::from_chars(fields[i].begin() + fields[i].startsWith('+'), fields[i].end(), values[i]);
    }
    return values;
}

bool ApplyLine(QString line) {
    line = line.remove(' ').remove('\t').section(';', 0, 0);
    const int equals = line.indexOf('=');
    for (const Key& key : kKeys) {
        if (equals >= 0 && line.left(equals).compare(key.name, Qt::CaseInsensitive) == 0) {
            return key.apply(ParseValues(line.mid(equals + 1)));
        }
    }
    return true;
}

}  // namespace

bool uOsqSDKReadIniFile(const char* path) {
    if (!Given(path)) {
        return false;
    }
    QFile file(QFile::decodeName(path));
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        return Report(OSQ_SDK_SETTINGS_FILE);
    }
    for (QByteArray line = file.readLine(); !line.isEmpty(); line = file.readLine()) {
        if (!ApplyLine(QString::fromUtf8(line))) {
            return false;
        }
    }
    return true;
}
