#include "common/clause/buses/profibus_clause_struct.h"

#include "common/clause/buses/bit_rate.h"
#include "common/clause/buses/clause_codec.h"
#include "common/clause/trigger_clock.h"

namespace {

constexpr int kRecordsOffset = 339;
constexpr int kRecordBytes = 32;
constexpr int kBitTimeBits = 15;

}  // namespace

TypedPattern* ProfiBus_ClauseStruct::Condition::Pattern(int box) {
    const std::optional<ProfiBusBox> at = Delimiter().Box(box);
    if (!at || at->field->kind == ProfiBusField::kFixed) {
        return nullptr;
    }
    return at->field->kind == ProfiBusField::kHeader ? &header[at->field->position]
                                                     : &data[at->field->position + at->dataByte];
}

void ProfiBus_ClauseStruct::TransferBusSettings(BlockCodec& io, Settings& settings) {
    const quint32 rate =
        TransferBitRate(io, settings.dataRate, 120, [](quint32 value) { return QString::number(value); });
    io.Flag(settings.endOfFrame, 337, 5);
    io.Flag(settings.startOfFrame, 337, 6);
    io.Flag(settings.eventFlag2, 337, 7);
    io.Flag(settings.daSaError, 338, 0);
    io.Flag(settings.leError, 338, 1);
    io.Flag(settings.edError, 338, 2);
    io.Flag(settings.sdError, 338, 3);
    io.Flag(settings.checksumError, 338, 4);
    io.Flag(settings.parityError, 338, 5);
    io.Field(settings.oddParity, {338, 6, 1});
    io.Field(settings.startBitHigh, {338, 7, 1});
    if (io.IsEncoding()) {
        // In samples, not in ticks of the engine's clock; the port is always the logic probe's.
        io.PutSaturated({333, 0, kBitTimeBits}, BitTime(io.SampleRate(), rate));
        io.PutSaturated({335, 0, kBitTimeBits}, BitTime(io.SampleRate(), rate, 0.5));
        io.Put({124}, 0);
    }
}

void ProfiBus_ClauseStruct::TransferCondition(BlockCodec& io, const Settings&, Condition& condition, int index) {
    const int delimiters = static_cast<int>(ProfiBusDelimiters().size());
    io.Bounded(condition.delimiter, {112 + index}, 0, delimiters - 1);
    BlockCodec record = io.From(kRecordsOffset + kRecordBytes * index);
    const ProfiBusDelimiter& delimiter = condition.Delimiter();
    if (record.IsEncoding()) {
        record.Put({1}, delimiter.code);
        record.Put({2}, 0xFF);
        record.Put({3, 0, 3}, delimiter.HeaderFields());
    }
    for (int field = 0; field < kProfiBusHeaderBytes; ++field) {
        TransferPattern(record, condition.header[field], {4 + field}, {9 + field});
    }
    record.Bounded(condition.offset, {14}, 0, kLastOffset);
    bool fixedOffset = !condition.anyOffset;
    record.Flag(fixedOffset, 15, 7);
    condition.anyOffset = !fixedOffset;
    int length = 0;
    for (int byte = 0; byte < kProfiBusDataBytes; ++byte) {
        TransferPattern(record, condition.data[byte], {16 + byte}, {24 + byte});
        if (record.Get({24 + byte}) != 0) {
            length = byte + 1;
        }
    }
    if (record.IsEncoding()) {
        record.Put({15, 0, 4}, delimiter.HasData() ? length : 0);
    }
}

template struct ClauseCodec<ProfiBus_ClauseStruct>;
