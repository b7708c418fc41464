#include "apicore/powerseq/ps_results.h"

#include <tuple>

#include <QStringList>

#include "common/io/bounded_reader.h"

namespace {

constexpr qint32 kMagic = 0x50536571;  // "PSeq"
constexpr qint64 kFormatVersion = 20240624;

template <typename T, typename Record>
concept IsA = std::is_same_v<std::remove_const_t<T>, Record>;

// The stored fields of each record in their order, for both directions.

auto Fields(IsA<PS_ACQ_RESULT> auto& result) {
    return std::tie(result.timeMs, result.result, result.errorText);
}

auto Fields(IsA<PS_SPEC_SUMMARY> auto& summary) {
    return std::tie(summary.specName, summary.passCount, summary.failCount);
}

auto Fields(IsA<PS_TIMING_ITEM> auto& item) {
    auto& a = item.a;
    auto& b = item.b;
    return std::tie(item.specName, item.description, a.label, b.label, item.measurementId, item.minimum.value,
                    item.maximum.value, item.minimum.present, item.maximum.present, item.minimum.text,
                    item.maximum.text, a.ruleCode, b.ruleCode, a.ruleValue, b.ruleValue, a.ruleText, b.ruleText,
                    a.passCount, b.passCount, item.rangeStart, item.rangeEnd, item.valid, item.failed, item.valueText,
                    item.value, a.marker, b.marker, a.markerLevelUv, b.markerLevelUv, a.channelCode, b.channelCode);
}

auto Fields(IsA<PsResults> auto& results) {
    return std::tie(results.acquisitions, results.summary, results.items);
}

template <typename T>
void Write(QDataStream& stream, const T& value) {
    if constexpr (requires { Fields(value); }) {
        std::apply([&](const auto&... field) { (Write(stream, field), ...); }, Fields(value));
    } else if constexpr (requires { value.toVector(); }) {
        stream << qint32{value.size()};
        for (const auto& element : value) {
            Write(stream, element);
        }
    } else {
        stream << value;
    }
}

template <typename T>
void Read(BoundedReader& reader, T& value) {
    if constexpr (requires { Fields(value); }) {
        std::apply([&](auto&... field) { (Read(reader, field), ...); }, Fields(value));
    } else if constexpr (requires { value.toVector(); }) {
        for (int left = reader.ReadCount(sizeof(qint32)); left > 0 && reader.Ok(); --left) {
            value.append(typename T::value_type());
            Read(reader, value.last());
        }
    } else if constexpr (std::is_same_v<T, QString>) {
        value = reader.ReadString();
    } else if constexpr (std::is_enum_v<T>) {
        value = static_cast<T>(reader.Read<std::underlying_type_t<T>>());
    } else {
        value = reader.Read<T>();
    }
}

}  // namespace

PsVerdict PsResults::Add(const QList<PS_TIMING_ITEM>& acquisitionItems, qint64 timeMs) {
    QStringList failedNames;
    for (int row = 0; row < acquisitionItems.size(); ++row) {
        const PS_TIMING_ITEM& item = acquisitionItems[row];
        if (row == summary.size()) {
            summary.append({item.specName});
        }
        if (item.IsJudged() && item.failed) {
            ++summary[row].failCount;
            failedNames.append(item.specName);
        } else if (item.IsJudged()) {
            ++summary[row].passCount;
        }
    }
    const PsVerdict verdict = failedNames.isEmpty() ? PsVerdict::Pass : PsVerdict::Fail;
    items.append(acquisitionItems);
    acquisitions.append({timeMs, verdict, failedNames.join(',')});
    return verdict;
}

QByteArray PsResults::Save() const {
    QByteArray form;
    QDataStream stream(&form, QIODevice::WriteOnly);
    stream.setVersion(kStreamVersion);
    stream << kMagic << kFormatVersion;
    Write(stream, *this);
    return form;
}

std::optional<PsResults> PsResults::Load(const QByteArray& form) {
    BoundedReader reader(form);
    if (reader.Read<qint32>() != kMagic || reader.Read<qint64>() != kFormatVersion) {
        return std::nullopt;
    }
    PsResults results;
    Read(reader, results);
    // Bytes after the results are damage, as a stream of zeros inflates.
    return reader.Ok() && reader.AtEnd() ? std::optional(results) : std::nullopt;
}

std::optional<int64_t> PsResults::End(const QByteArray& head, int64_t total) {
    BoundedReader reader(head);
    const bool foreign = reader.Read<qint32>() != kMagic || reader.Read<qint64>() != kFormatVersion;
    if (reader.Ok() && foreign) {
        return 0;
    }
    PsResults results;
    Read(reader, results);
    if (!reader.Ok()) {
        return head.size() >= total ? std::optional<int64_t>(-1) : std::nullopt;
    }
    return head.size() - reader.BytesLeft();
}
