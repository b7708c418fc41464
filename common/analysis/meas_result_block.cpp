#include "common/analysis/meas_result_block.h"

#include <bit>

#include <QDataStream>

namespace {

constexpr qint64 kItemBytes = 178;

/// Hands the fields of an item to `visit` in the order of the block.
template <typename Item, typename Visit>
void VisitFields(Item& item, Visit visit) {
    // The block holds the last two spare counters twice, first as the bytes of one double.
    auto counterBytes = std::bit_cast<double>(std::array{item.spareCounters[1], item.spareCounters[2]});
    qint64 valueCount = item.valueCount;

    visit(item.valid, item.flags, item.spare, item.sumOfSquares, item.current, item.maximum, item.minimum);
    visit(item.average, counterBytes, item.deviation, item.frameCount, item.unit);
    visit(item.spareCounters[1], item.spareCounters[2], item.spareCounters[0], item.counted);
    for (auto& value : item.spareValues) {
        visit(value);
    }
    visit(valueCount);
    if constexpr (!std::is_const_v<Item>) {
        item.valueCount = valueCount;
    }
}

}  // namespace

QByteArray EncodeMeasResultBlock(const std::vector<MeasureStaticData>& items) {
    QByteArray block;
    QDataStream stream(&block, QIODevice::WriteOnly);
    stream.setVersion(QDataStream::Qt_5_15);
    stream << static_cast<qint64>(items.size());
    for (const MeasureStaticData& item : items) {
        VisitFields(item, [&](const auto&... fields) { (stream << ... << fields); });
    }
    return block;
}

std::optional<std::vector<MeasureStaticData>> DecodeMeasResultBlock(const QByteArray& block) {
    QDataStream stream(block);
    stream.setVersion(QDataStream::Qt_5_15);
    qint64 count = 0;
    stream >> count;
    if (stream.status() != QDataStream::Ok || count < 0 || count > stream.device()->bytesAvailable() / kItemBytes) {
        return std::nullopt;
    }
    std::vector<MeasureStaticData> items(count);
    for (MeasureStaticData& item : items) {
        VisitFields(item, [&](auto&... fields) { (stream >> ... >> fields); });
    }
    return items;
}
