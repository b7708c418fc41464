#include "common/clause/buses/lpc_clause_struct.h"

#include "common/clause/buses/clause_codec.h"
#include "common/pattern/bit_pattern_text.h"

namespace {

using Lpc = LPC_ClauseStruct;

constexpr int kRecordsOffset = 360;
constexpr int kRecordBytes = 23;
constexpr int kCycleTypes = 112;
constexpr int kAuxByte = 120;
constexpr int kNibbleMask = 0xF;
constexpr int kMaxClocks = 8;
constexpr int kBitsPerClock = 4;
constexpr LpcFrameField kEmptyRow{};

/// The record's byte for each nibble slot; pairs 2 and 3 are wider.
constexpr std::array<int, kLpcSlots> kNibbleBytes{1, 2, -1, -1, 4, 3};
constexpr int kWideSlot = 2;
constexpr int kDataSlot = 3;

/// A list's entry: don't care compares nothing, with every value bit set.
ValueMask ChoiceBits(int entry) {
    return entry > 0 ? ValueMask{quint64(entry - 1), kNibbleMask} : ValueMask{~quint64{0}, 0};
}

int ChoiceEntry(ValueMask bits, int entries) {
    return (bits.mask & kNibbleMask) == kNibbleMask && (bits.value & kNibbleMask) + 1 < quint64(entries)
               ? int(bits.value & kNibbleMask) + 1
               : 0;
}

/// The text of a field read back: base 2 where the table asks for it.
TypedPattern Shown(ValueMask bits, int width, bool base2) {
    if (!base2) {
        return TypedPattern::From(bits, width);
    }
    BitPattern pattern(width);
    pattern.SetValueMask64(bits.value, bits.mask);
    return {BitsToText(pattern, 2)};
}

quint64 LowBits(int width) {
    return width >= 64 ? ~quint64{0} : (quint64{1} << width) - 1;
}

/// A count of the data bytes compared: four less the mask's trailing bytes of don't care.
int ComparedDataBytes(quint64 mask) {
    int bytes = Lpc::kDataBoxes;
    for (int byte = 0; byte < Lpc::kDataBoxes && (mask >> (8 * byte) & 0xFF) == 0; ++byte) {
        --bytes;
    }
    return bytes;
}

}  // namespace

const LpcCycleFrame& LPC_ClauseStruct::Condition::Frame() const {
    return LpcCycleFrameTable[std::clamp(cycleType, 0, kLpcCycleTypes - 1)];
}

const LpcFrameField& LPC_ClauseStruct::Condition::Row(int row) const {
    return row >= 0 && row < kLpcRows ? Frame()[row] : kEmptyRow;
}

int LPC_ClauseStruct::Condition::Clocks(const LpcFrameField& field) const {
    if (field.kind != LpcFieldKind::Data) {
        return std::min(field.clocks, kMaxClocks);
    }
    const auto has = [this](LpcFieldKind kind) {
        return std::ranges::any_of(Frame(), [kind](const LpcFrameField& row) { return row.kind == kind; });
    };
    if (has(LpcFieldKind::MemorySizeList)) {
        // Bytes of the entries 1 to 5; every other entry, don't care and the reserved codes, is 128.
        constexpr std::array<int, 6> kBytes{128, 1, 2, 4, 128, 16};
        return std::min(2 * (memorySize < int(kBytes.size()) ? kBytes[memorySize] : 128), kMaxClocks);
    }
    if (has(LpcFieldKind::SizeList)) {
        return size == 1 ? 2 : size == 2 ? 4 : kMaxClocks;
    }
    return 2;
}

void LPC_ClauseStruct::Condition::ResetFields() {
    for (int row = 0; row < kLpcRows; ++row) {
        const LpcFrameField& field = Row(row);
        fields[row] = {field.kind == LpcFieldKind::Editable && field.defaultText != nullptr ? field.defaultText : ""};
    }
    channel = size = memorySize = 0;
    data = {};
}

void LPC_ClauseStruct::TransferBusSettings(BlockCodec& io, Settings& settings) {
    bool engineOn = true;
    io.Flag(engineOn, 357, 0);
    bool falling = settings.clockEdge == kFallingEdge;
    io.Flag(falling, 357, 6);
    settings.clockEdge = falling ? kFallingEdge : kRisingEdge;
    for (int error = 0; error < kErrors; ++error) {
        io.Flag(settings.errors[error], 358, kErrors - 1 - error);
    }
    io.Field(settings.aux, {kAuxByte, 0, 8});
}

void LPC_ClauseStruct::TransferCondition(BlockCodec& io, const Settings& settings, Condition& condition, int index) {
    BlockCodec record = io.From(kRecordsOffset + kRecordBytes * index);
    int cycleType = condition.cycleType;
    io.Field(cycleType, {kCycleTypes + index, 0, 8});
    // A cycle type beyond the list reads as a start of frame with its fields reset.
    const bool known = cycleType < kLpcCycleTypes;
    if (!io.IsEncoding()) {
        condition.cycleType = known ? cycleType : 0;
        condition.ResetFields();
    }

    // What each row puts into its slot; pairs that no row fills stay 0.
    std::array<ValueMask, kLpcSlots> pairs{};
    if (io.IsEncoding()) {
        for (int row = 0; row < kLpcRows; ++row) {
            const LpcFrameField& field = condition.Row(row);
            const int width = kBitsPerClock * condition.Clocks(field);
            if (field.slot < 0) {
                continue;
            }
            ValueMask& bits = pairs[field.slot];
            switch (field.kind) {
            case LpcFieldKind::Fixed: bits = TypedPattern{field.defaultText}.Bits(width); break;
            case LpcFieldKind::Editable: bits = condition.fields[row].Bits(width); break;
            case LpcFieldKind::ChannelList: bits = ChoiceBits(condition.channel); break;
            case LpcFieldKind::SizeList: bits = ChoiceBits(condition.size); break;
            case LpcFieldKind::MemorySizeList: bits = ChoiceBits(condition.memorySize); break;
            case LpcFieldKind::Data:
                // Boxes beyond the data's length are not compared, whatever they hold.
                for (int box = 0; box < condition.DataBoxesInUse(); ++box) {
                    const ValueMask byte = condition.data[box].Bits(8);
                    const int shift = 8 * (kDataBoxes - 1 - box);
                    bits.value |= byte.value << shift;
                    bits.mask |= byte.mask << shift;
                }
                break;
            case LpcFieldKind::None: break;
            }
        }
    }
    for (int slot = 0; slot < kLpcSlots; ++slot) {
        ValueMask& bits = pairs[slot];
        if (slot == kWideSlot) {
            record.Field(bits.value, {5, 0, 32});
            record.Field(bits.mask, {9, 0, 32});
        } else if (slot == kDataSlot) {
            record.Field(bits.value, BigEndian(15, 4));
            record.Field(bits.mask, BigEndian(19, 4));
        } else {
            record.Field(bits.value, {kNibbleBytes[slot], 0, 4});
            record.Field(bits.mask, {kNibbleBytes[slot], 4, 4});
        }
    }
    if (!io.IsEncoding() && known) {
        for (int row = 0; row < kLpcRows; ++row) {
            const LpcFrameField& field = condition.Row(row);
            if (field.slot < 0) {
                continue;
            }
            const ValueMask bits = pairs[field.slot];
            const int width = kBitsPerClock * condition.Clocks(field);
            switch (field.kind) {
            case LpcFieldKind::Editable:
                condition.fields[row] =
                    Shown({bits.value & LowBits(width), bits.mask & LowBits(width)}, width, field.base2);
                break;
            case LpcFieldKind::ChannelList: condition.channel = ChoiceEntry(bits, LpcChannelList().size()); break;
            case LpcFieldKind::SizeList: condition.size = ChoiceEntry(bits, LpcSizeList().size()); break;
            case LpcFieldKind::MemorySizeList:
                condition.memorySize = ChoiceEntry(bits, LpcMemorySizeList().size());
                break;
            default: break;
            }
        }
        // After the lists, which decide how many boxes there are.
        for (int box = 0; box < kDataBoxes; ++box) {
            const int shift = 8 * (kDataBoxes - 1 - box);
            condition.data[box] =
                TypedPattern::From({pairs[kDataSlot].value >> shift & 0xFF, pairs[kDataSlot].mask >> shift & 0xFF}, 8);
        }
    }

    bool aux = settings.aux;
    record.Flag(aux, 0, 6);
    record.Flag(aux, 0, 7);
    record.Flag(condition.fixedOffset, 0, 3);
    // Not equal in bit 1, greater or less in bit 2: the comparison codes as they stand.
    record.Field(condition.comparison, {0, 1, 2});
    if (io.IsEncoding()) {
        int compared = ComparedDataBytes(pairs[kDataSlot].mask);
        record.Field(compared, {14, 0, 3});
    }
    record.Bounded(condition.dataOffset, {13, 0, 8}, 0, kLongestDataOffset);
}

template struct ClauseCodec<LPC_ClauseStruct>;
