#include "common/clause/buses/sent_clause_struct.h"

#include "common/clause/buses/clause_codec.h"

namespace {

using Sent = SENT_ClauseStruct;

constexpr double kTicksUs[] = {3,  4,  4.5, 5,  6,  7,  8,  9,  10, 12, 15, 20, 24,
                               25, 30, 45,  50, 55, 60, 65, 70, 75, 80, 85, 90};
constexpr int kTicks = std::size(kTicksUs);

constexpr int kRecordsOffset = 340;
constexpr int kRecordBytes = 18;
constexpr int kNibbleBits = 4;

struct Group {
    int countByte;
    int values;
    int masks;
};
constexpr Group kGroups[] = {{8, 9, 11}, {13, 14, 16}};

/// The first nibble of a group is its most significant one.
void TransferGroup(BlockCodec& record, Sent::Condition& condition, int group) {
    const Group& at = kGroups[group];
    const int first = group * Sent::kNibblesPerGroup;
    int count = std::clamp(condition.nibbles - first, 0, Sent::kNibblesPerGroup);
    record.Bounded(count, {at.countByte, 0, 3}, 0, Sent::kNibblesPerGroup);
    record.Flag(condition.notEqual, at.countByte, 7);
    ValueMask bits;
    if (record.IsEncoding()) {
        for (int nibble = 0; nibble < count; ++nibble) {
            const ValueMask typed = condition.data[first + nibble].Bits(kNibbleBits);
            bits.value = bits.value << kNibbleBits | typed.value;
            bits.mask = bits.mask << kNibbleBits | typed.mask;
        }
    }
    record.Field(bits.value, {at.values, 0, 16});
    record.Field(bits.mask, {at.masks, 0, 16});
    if (!record.IsEncoding()) {
        for (int nibble = 0; nibble < Sent::kNibblesPerGroup; ++nibble) {
            const int shift = kNibbleBits * (count - 1 - nibble);
            condition.data[first + nibble] =
                nibble < count ? TypedPattern::From({bits.value >> shift & 0xF, bits.mask >> shift & 0xF}, kNibbleBits)
                               : TypedPattern();
        }
        condition.nibbles = group == 0 ? count : condition.nibbles + count;
    }
}

}  // namespace

QStringList SENT_ClauseStruct::TickTexts() {
    QStringList texts;
    for (const double tick : kTicksUs) {
        texts.append(QStringLiteral("%1 us").arg(tick));
    }
    return texts;
}

void SENT_ClauseStruct::Condition::TakeFormat(int format) {
    // The fast channel's nibbles are let go, but not how many there are and how they compare.
    messageId = slowData = {};
    if (format != kFast) {
        statusNibble = {};
        data = {};
    }
}

void SENT_ClauseStruct::TransferBusSettings(BlockCodec& io, Settings& settings) {
    io.Bounded(settings.tick, {231}, 0, kTicks - 1);
    int nibbles = settings.nibblesIndex + 1;
    io.Bounded(nibbles, {229}, 1, kDataNibbles);
    settings.nibblesIndex = nibbles - 1;
    io.Bounded(settings.version, {228}, k2008, k2010);
    io.Flag(settings.aux, 227, 0);
    if (io.IsEncoding() && settings.version == k2008) {
        // The 2008 edition knows neither the pause pulse nor the recommended CRC's error.
        settings.pause = 0;
    }
    io.Bounded(settings.pause, {338, 4, 1}, 0, 1);
    io.Bounded(settings.crc, {338, 2, 1}, 0, 1);
    io.Flag(settings.startOfEnhanced, 338, 5);
    io.Flag(settings.startOfShort, 338, 6);
    io.Flag(settings.startOfFast, 338, 7);
    io.Flag(settings.syncError, 339, 3);
    io.Flag(settings.pulsePeriodError, 339, 4);
    io.Flag(settings.enhancedCrcError, 339, 5);
    io.Flag(settings.shortCrcError, 339, 6);
    io.Flag(settings.fastCrcError, 339, 7);
    io.Bounded(settings.format, {337, 5, 2}, kFast, kEnhanced);
    if (!io.IsEncoding()) {
        return;
    }
    // The tick in samples, not in ticks of the engine's clock.
    io.Put({333, 0, 32}, static_cast<quint64>(kTicksUs[settings.tick] * static_cast<double>(io.SampleRate()) / 1e6));
    io.Put({337, 0, 4}, nibbles);
    io.Put({337, 4, 1}, 1);
    const bool anyCrcError =
        settings.version == k2010 && (settings.enhancedCrcError || settings.shortCrcError || settings.fastCrcError);
    io.Put({338, 3, 1}, anyCrcError);
    io.Put({230}, settings.format);
}

void SENT_ClauseStruct::TransferCondition(BlockCodec& io, const Settings& settings, Condition& condition, int index) {
    BlockCodec record = io.From(kRecordsOffset + kRecordBytes * index);
    if (io.IsEncoding()) {
        record.Put({0, 6, 2}, settings.aux ? 3 : 0);
    }
    const int format = settings.format;
    TransferPattern(record, condition.messageId, {1, 0, IdBits(format)}, {2, 0, IdBits(format)});
    TransferPattern(record, condition.slowData, {3, 0, SlowDataBits(format)}, {5, 0, SlowDataBits(format)});
    TransferPattern(record, condition.statusNibble, {7, 0, kNibbleBits}, {7, 4, kNibbleBits});
    for (int group = 0; group < 2; ++group) {
        TransferGroup(record, condition, group);
    }
}

template struct ClauseCodec<SENT_ClauseStruct>;
