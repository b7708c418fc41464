#include "common/validation/models/ev_json_section.h"

#include <algorithm>
#include <cmath>
#include <string_view>

namespace {

constexpr JsonWord kProbes[] = {{"x10", EvProbeType::Times10}, {"direct-in", EvProbeType::Direct}};

/// Stored units in one of the document's.
constexpr double kRealScale = 1000;

int64_t ToInteger(double value) {
    constexpr double kLargest = 9e18;
    return static_cast<int64_t>(std::clamp(value, -kLargest, kLargest));
}

constexpr double kPercentScale = 10;

int64_t ReadScaled(JsonValue value, double scale = kRealScale) {
    return ToInteger(std::round(value.Number() * scale));
}

double ScaleOf(const JsonLimitGroup& group, int row) {
    return row == group.percentRow ? kPercentScale : kRealScale;
}

bool HoldsIntegers(const JsonLimitGroup& group) {
    return std::string_view(group.key) == "frequency";
}

/// The row that the nth use of a name means; later uses mean its last row again.
std::optional<int> FindRow(const JsonLimitGroup& group, const QString& name, int earlierUses) {
    std::optional<int> row = FindJsonWord(group.readOnlyRows, name);
    for (const JsonWord& candidate : group.rows) {
        if (name == QLatin1String(candidate.word) && earlierUses-- >= 0) {
            row = candidate.code;
        }
    }
    return row;
}

}  // namespace

std::optional<int> FindJsonWord(JsonWords words, const QString& text, Qt::CaseSensitivity sensitivity) {
    const auto found = std::ranges::find_if(
        words, [&](const JsonWord& word) { return text.compare(QLatin1String(word.word), sensitivity) == 0; });
    return found != words.end() ? std::optional(found->code) : std::nullopt;
}

void EvJsonReader::Fail(EvJsonError error) {
    if (m_error == EvJsonError::None) {
        m_error = error;
    }
}

int64_t EvJsonReader::WorkingVoltage(int64_t whenAbsent) const {
    const JsonValue millivolts = General("workingVoltage");
    return millivolts.IsPresent() ? ReadScaled(millivolts) : whenAbsent;
}

int EvJsonReader::ReadCode(JsonValue value, JsonWords words, int fallback) {
    const auto text = value.String();
    if (value.IsPresent() && !text) {
        Fail(EvJsonError::Value);
    }
    return FindJsonWord(words, text.value_or(QString())).value_or(fallback);
}

void EvJsonReader::ReadLimits() {
    // All first, since several keys may fill one group.
    for (const JsonLimitGroup& group : m_format.limitGroups) {
        m_model.Limits().DisableFirstRun(group.group);
    }
    for (const JsonLimitGroup& group : m_format.limitGroups) {
        QStringList names;
        for (const JsonValue item : m_root["validation"]["specification"][group.key].Elements()) {
            m_model.Limits().SetCustom(true);
            ReadJsonLimitItem(item, group, names);
        }
    }
}

void EvJsonReader::ReadJsonLimitItem(JsonValue item, const JsonLimitGroup& group, QStringList& earlierNames) {
    const QString name = item["name"].String().value_or(QString());
    if (FindJsonWord(group.skippedRows, name)) {
        return;
    }
    const auto row = FindRow(group, name, earlierNames.count(name));
    if (!row) {
        return Fail(EvJsonError::LimitName);
    }
    if (earlierNames.count(name) < std::ssize(group.rows)) {
        earlierNames.append(name);
    }
    const auto read = [&](JsonValue value) {
        return HoldsIntegers(group) ? ToInteger(value.Number()) : ReadScaled(value, ScaleOf(group, *row));
    };
    const JsonValue minimum = item["minimum"];
    const JsonValue maximum = item["maximum"];
    // A limit that the document does not give as a number is no limit of 0.
    if ((minimum.IsPresent() && !minimum.IsNumber()) || (maximum.IsPresent() && !maximum.IsNumber())) {
        return Fail(EvJsonError::LimitValue);
    }
    m_model.Limits().Set(
        group.group, *row,
        {item["enable"].IsTrue(), minimum.IsPresent(), maximum.IsPresent(), read(minimum), read(maximum)});
}

void EvJsonReader::ReadChannels(int64_t workingVoltageUv) {
    for (const JsonValue item : m_root["channel"].Elements()) {
        ReadJsonChannelItem(item, workingVoltageUv);
    }
}

void EvJsonReader::ReadJsonChannelItem(JsonValue item, int64_t workingVoltageUv) {
    const auto line = FindJsonWord(m_format.lines, item["label"].String().value_or(QString()));
    const auto probeWord = item["probe"].String();
    if (!line || !probeWord) {
        return Fail(EvJsonError::ChannelLabel);
    }
    const auto probe = FindJsonWord(kProbes, *probeWord);
    if (!probe) {
        return Fail(EvJsonError::Probe);
    }
    const int64_t source = item["source"].Integer();
    if (source < 1 || source > INT16_MAX) {
        return Fail(EvJsonError::Source);
    }
    m_model.SetLine(*line, static_cast<int>(source - 1), static_cast<EvProbeType>(*probe), workingVoltageUv);
}

void EvJsonReader::ReadCapture() {
    m_model.InitCommon();
    m_model.SetCapture(m_model.ClockHz());
    if (const JsonValue count = m_root["validation"]["advanced"]["clockCount"]; count.IsPresent()) {
        // A count beyond 32 bits would wrap to another, and one that is no whole number would read as some count that
        // the document does not give; a whole count written as a real, 500.0, is that count.
        const double clocks = count.Number();
        if (!count.IsNumber() || !(std::isfinite(clocks) && std::trunc(clocks) == clocks)) {
            return Fail(EvJsonError::ClockCount);
        }
        if (clocks < INT32_MIN || clocks > INT32_MAX) {
            return Fail(EvJsonError::ClockCountRange);
        }
        m_model.common.autoCaptureLength = 0;
        m_model.common.clockCount =
            count.IsInteger() ? static_cast<int32_t>(count.Integer()) : static_cast<int32_t>(clocks);
    }
}

QString EvJsonWriter::WordOf(JsonWords words, int code) {
    const auto found = std::ranges::find(words, code, &JsonWord::code);
    if (found == words.end()) {
        m_error = EvJsonError::Value;
        return {};
    }
    return found->word;
}

void EvJsonWriter::AddChannels() {
    m_out.AddArray("channel", [&] {
        for (const JsonWord& line : m_format.lines) {
            m_out.AddObject(nullptr, [&] {
                m_out.AddString("label", line.word);
                m_out.AddInteger("source", m_model.lines[line.code].sourceIndex + 1);
                AddWord("probe", kProbes, m_model.lines[line.code].probeType);
            });
        }
    });
}

void EvJsonWriter::AddValidation(std::optional<int64_t> workingVoltageUv, const std::function<void()>& addGeneral) {
    const auto addGroups = [&] {
        for (const JsonLimitGroup& group : m_format.limitGroups) {
            m_out.AddArray(group.key, [&] {
                for (const JsonWord& row : group.rows) {
                    m_out.AddObject(nullptr, [&] { AddLimitItem(group, row); });
                }
            });
        }
    };
    m_out.AddObject("validation", [&] {
        m_out.AddObject("general", [&] {
            if (workingVoltageUv) {
                m_out.AddReal("workingVoltage", static_cast<double>(*workingVoltageUv) / kRealScale);
            }
            addGeneral();
        });
        if (m_model.common.autoCaptureLength == 0) {
            m_out.AddObject("advanced", [&] { m_out.AddInteger("clockCount", m_model.common.clockCount); });
        }
        m_out.AddObject("specification", addGroups);
    });
}

void EvJsonWriter::AddLimitItem(const JsonLimitGroup& group, const JsonWord& row) {
    const auto add = [&](const char* key, int64_t value) {
        HoldsIntegers(group) ? m_out.AddInteger(key, value)
                             : m_out.AddReal(key, static_cast<double>(value) / ScaleOf(group, row.code));
    };
    const EvLimit limit = m_model.Limits().Get(group.group, row.code);
    m_out.AddString("name", row.word);
    m_out.AddBool("enable", limit.enabled);
    if (limit.hasMin) {
        add("minimum", limit.min);
    }
    if (limit.hasMax) {
        add("maximum", limit.max);
    }
}
