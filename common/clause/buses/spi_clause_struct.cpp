#include "common/clause/buses/spi_clause_struct.h"

#include "common/clause/buses/clause_codec.h"

namespace {

constexpr int kPatternBits = 128;
constexpr int kCountedBits = 4096;
constexpr int kLargestOffset = 2047;

constexpr int kRecordsOffset = 351;
constexpr int kRecordBytes = 35;
constexpr BitField kLastBitField{1, 0, 12};
constexpr int kValues = 3;
constexpr int kMasks = 19;

}  // namespace

int SPI_ClauseStruct::Settings::WordLimit() const {
    return std::min(kMaxWords, kPatternBits / WordSize());
}

int SPI_ClauseStruct::Condition::WordCount(const Settings& settings) const {
    int count = settings.WordLimit();
    while (count > 0 && words[count - 1].Bits(settings.WordSize()).mask == 0) {
        --count;
    }
    return count;
}

int SPI_ClauseStruct::Condition::OffsetLimit(const Settings& settings) const {
    return std::min(kLargestOffset, kCountedBits / settings.WordSize() - WordCount(settings));
}

void SPI_ClauseStruct::TransferBusSettings(BlockCodec& io, Settings& settings) {
    bool withoutChipSelect = !settings.useChipSelect;
    int wordSize = settings.WordSize();
    io.Flag(withoutChipSelect, 344, 5);
    io.Field(settings.clockEdge, {344, 6, 1});
    io.Field(settings.chipSelectLevel, {344, 7, 1});
    io.Field(settings.outputDelay, {345, 0, 4});
    io.Field(settings.guardTimeNs, {346, 0, 18});
    io.Bounded(wordSize, {349, 0, 6}, 0, kMaxWordSize);
    if (!io.IsEncoding()) {
        settings.useChipSelect = !withoutChipSelect;
        settings.guardShownInNs = settings.guardTimeNs < 1000;
        settings.wordSizeIndex = wordSize != 0 ? wordSize - 1 : Settings().wordSizeIndex;
    }
}

BlockCodec SPI_ClauseStruct::Record(const BlockCodec& io, int index) {
    return io.From(kRecordsOffset + kRecordBytes * index);
}

std::pair<BitField, BitField> SPI_ClauseStruct::WordFields(int word, int count, int size) {
    const int bit = (count - 1 - word) * size;
    return {{kValues, bit, size}, {kMasks, bit, size}};
}

void SPI_ClauseStruct::TransferCondition(BlockCodec& io, const Settings& settings, Condition& condition, int index) {
    BlockCodec record = Record(io, index);
    const int size = settings.WordSize();
    int count = condition.WordCount(settings);
    io.Bounded(condition.dataLine, {112 + index}, 0, 3);
    io.Bounded(count, {120 + index}, 0, settings.WordLimit());
    record.Flag(condition.fixedOffset, 0, 3);

    for (int word = 0; word < count; ++word) {
        const auto [value, mask] = WordFields(word, count, size);
        TransferPattern(record, condition.words[word], value, mask);
    }

    const bool hasOffset = condition.fixedOffset && count > 0;
    if (io.IsEncoding()) {
        record.Put({0, 5, 1}, condition.dataLine);
        record.Put({0, 4, 1}, condition.dataLine >> 1);
        record.Put(kLastBitField,
                   hasOffset ? (std::min(condition.offset, condition.OffsetLimit(settings)) + count) * size - 1 : 0);
    } else if (hasOffset) {
        condition.offset = std::max(static_cast<int>(record.Get(kLastBitField) + 1) / size - count, 0);
    }
}

template struct ClauseCodec<SPI_ClauseStruct>;
