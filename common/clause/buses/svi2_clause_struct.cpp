#include "common/clause/buses/svi2_clause_struct.h"

#include "common/clause/buses/clause_codec.h"
#include "common/clause/buses/svi2_lists.h"

namespace {

using Svi2 = SVI2_ClauseStruct;

constexpr int kOptions = 345;
constexpr int kErrors = 346;
constexpr int kSvtOn = 112;
constexpr int kAuxOn = 113;
constexpr int kRecordsOffset = 348;
constexpr int kRecordBytes = 18;
constexpr int kNothingCompared = 5;

constexpr int kSvdValues = 1;
constexpr int kSvdMasks = 3;

// Entries of the lists: don't care and the codes.
constexpr int kBitEntries = 3;
constexpr int kSlopeEntries = 9;
constexpr int kOffsetEntries = 5;
constexpr int kVidEntries = 257;
constexpr int kVoltageEntries = 513;
constexpr int kCurrentEntries = 257;

/// A 2-bit comparison code stored with its bits swapped: code bit 1 at `bit`, code bit 0 at `bit` + 1.
void TransferComparison(BlockCodec& record, int& code, int offset, int bit) {
    bool high = (code & 2) != 0;
    bool low = (code & 1) != 0;
    record.Flag(high, offset, bit);
    record.Flag(low, offset, bit + 1);
    code = (high ? 2 : 0) | (low ? 1 : 0);
}

/// The fields of the SVD packet: where they lie in its 10-bit value and mask words.
struct SvdField {
    int Svi2::Condition::*entry;
    int bit;
    int width;
    int entries;
};

constexpr SvdField kSvdFields[] = {
    {&Svi2::Condition::vdd, 9, 1, kBitEntries},           {&Svi2::Condition::vddnb, 8, 1, kBitEntries},
    {&Svi2::Condition::psi0, 7, 1, kBitEntries},          {&Svi2::Condition::psi1, 6, 1, kBitEntries},
    {&Svi2::Condition::tfn, 5, 1, kBitEntries},           {&Svi2::Condition::loadLineSlopeTrim, 2, 3, kSlopeEntries},
    {&Svi2::Condition::offsetTrim, 0, 2, kOffsetEntries},
};

}  // namespace

bool SVI2_ClauseStruct::Condition::SecondIsCurrent() const {
    return Svi2Lists::TelemetryFor(svt1, svt0).secondIsCurrent;
}

void SVI2_ClauseStruct::Condition::ClearTelemetry() {
    vddCode = 0;
    vddnbCode = 0;
}

void SVI2_ClauseStruct::TransferBusSettings(BlockCodec& io, Settings& settings) {
    // The options byte repeats the SVT line; on loading, byte 112 stands.
    bool svtOption = settings.svtOn;
    io.Flag(svtOption, kOptions, 1);
    constexpr int kCarriedBits[] = {0, 3, 6};
    for (size_t i = 0; i < settings.carried.size(); ++i) {
        io.Flag(settings.carried[i], kOptions, kCarriedBits[i]);
    }
    io.Flag(settings.svdPacketError, kErrors, 0);
    io.Flag(settings.svtPacketError, kErrors, 1);
    io.Field(settings.svtOn, {kSvtOn});
    io.Field(settings.auxOn, {kAuxOn});
}

void SVI2_ClauseStruct::TransferCondition(BlockCodec& io, const Settings& settings, Condition& condition, int index) {
    BlockCodec record = io.From(kRecordsOffset + kRecordBytes * index);
    TransferComparison(record, condition.vidComparison, 0, 0);
    record.Flag(condition.svdNegated, 0, 2);
    for (const auto& [entry, bit, width, entries] : kSvdFields) {
        TransferChoice(record, condition.*entry, {kSvdValues, bit, width}, {kSvdMasks, bit, width}, entries);
    }
    TransferChoice(record, condition.vid, {5}, {6}, kVidEntries);
    TransferComparison(record, condition.vddnbComparison, 7, 0);
    TransferComparison(record, condition.vddComparison, 7, 2);
    record.Flag(condition.svtNegated, 7, 4);
    TransferChoice(record, condition.svt1, {8, 1, 1}, {9, 1, 1}, kBitEntries);
    TransferChoice(record, condition.svt0, {8, 0, 1}, {9, 0, 1}, kBitEntries);
    TransferChoice(record, condition.vddCode, {10, 0, 9}, {12, 0, 9}, kVoltageEntries);
    TransferChoice(record, condition.vddnbCode, {14, 0, 9}, {16, 0, 9},
                   condition.SecondIsCurrent() ? kCurrentEntries : kVoltageEntries);
    if (io.IsEncoding()) {
        // The AUX level is the line's: high while it is on.
        record.Put({0, 6, 2}, settings.auxOn ? 0b11 : 0);
    }
}

void SVI2_ClauseStruct::TransferAfterConditions(BlockCodec& io, Settings& settings) {
    if (!io.IsEncoding()) {
        return;
    }
    // Negations, comparisons and the AUX bits alone compare nothing.
    bool comparesNothing = !settings.svdPacketError && !settings.svtPacketError;
    for (int index = 0; index < ClauseObject::kConditionCount; ++index) {
        const BlockCodec record = io.From(kRecordsOffset + kRecordBytes * index);
        comparesNothing = comparesNothing && record.Get({kSvdMasks, 0, 10}) == 0 && record.Get({6}) == 0 &&
                          record.Get({9, 0, 2}) == 0 && record.Get({12, 0, 9}) == 0 && record.Get({16, 0, 9}) == 0;
    }
    io.Put({kOptions, kNothingCompared, 1}, comparesNothing);
}

template struct ClauseCodec<SVI2_ClauseStruct>;
