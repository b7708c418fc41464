#include "common/clause/buses/sd_clause_struct.h"

#include <cmath>

#include <QRegularExpression>

#include "common/clause/buses/clause_codec.h"
#include "common/clause/buses/sd_user_commands.h"
#include "common/clause/trigger_clock.h"
#include "common/pattern/bit_pattern_text.h"

namespace {

// The condition area keeps what only the dialog reads back.
constexpr int kEntries = 112;
constexpr int kLists = 120;
constexpr int kDataWidth = 128;
constexpr int kChannelBytes = 129;
constexpr int kGapTime = 169;
constexpr int kGapUnit = 177;
constexpr int kCrcStatusTime = 178;
constexpr int kBusyAfterCrcStatusTime = 187;
constexpr int kDataTime = 196;
constexpr int kBusyAfterCommandTime = 205;
constexpr int kUnitAfterTime = 8;
constexpr int kHostDelay = 214;
constexpr int kDeviceDelay = 218;
constexpr int kNotApplied = 222;
constexpr int kAuxUsed = 223;

// What the engine is sent.
constexpr int kWidthCode = 489;
constexpr int kHostDelayByte = 490;
constexpr int kDeviceDelayByte = 491;
constexpr int kGap = 492;
constexpr int kCrcStatusTimeout = 496;
constexpr int kBusyTimeout = 500;
constexpr int kDataTimeout = 504;
constexpr int kErrorBits = 508;
constexpr int kDataBits = 509;
constexpr int kWriteCommands = 510;
constexpr int kReadCommands = 514;
constexpr int kReadMarker = 518;
constexpr int kArmingCommands = 522;
constexpr int kConstantWords[] = {576, 582};
constexpr quint32 kConstantWord = 0xFFFF0000;
constexpr int kConstantByte = 590;
constexpr quint8 kConstantByteValue = 0x02;
constexpr int kRecordsOffset = 592;
constexpr int kRecordBytes = 36;
constexpr int kRecordValue = 2;
constexpr int kRecordMask = kRecordValue + SD_ClauseStruct::kFrameBytes;

constexpr int kTicksBits = 28;
constexpr quint32 kTicksOff = (1u << kTicksBits) - 1;
constexpr double kLongestTimeoutPs = 1e10;
constexpr double kLongestGapNs = 1e10;
constexpr int kLengthStep = 16;
constexpr int kLengthMask = 0x3F;
constexpr int kNoLength = 512;
constexpr quint32 kErrorSettingsStored = 1u << 4;

/// 1000 to the power of a unit's steps from the one it counts from.
double Scale(int steps) {
    return std::pow(1000.0, steps);
}

BitField Word(int offset, int bit, int width = 1) {
    return {offset, bit, width};
}

ValueMask ParsedBits(const char* text, int bits) {
    BitPattern pattern(bits);
    TextToBits(pattern, QString::fromLatin1(text));
    ValueMask parsed;
    pattern.GetValueMask64(parsed.value, parsed.mask);
    return parsed;
}

quint64 AllOnes(int bits) {
    return bits >= 64 ? ~quint64{0} : (quint64{1} << bits) - 1;
}

void TransferTimeout(BlockCodec& io, SD_ClauseStruct::Timeout& timeout, int offset) {
    io.Double(timeout.time, offset);
    io.Bounded(timeout.unit, {offset + kUnitAfterTime}, 0, 3);
}

void TransferCommands(BlockCodec& io, std::array<int, SD_ClauseStruct::kListedCommands>& commands, int offset) {
    for (int i = 0; i < SD_ClauseStruct::kListedCommands; ++i) {
        io.Bounded(commands[i], {offset + i, 0, 7}, 0, SD_ClauseStruct::kHighestCommand);
    }
}

/// The frame as the engine is to compare it: fixed fields hold their values, and nothing outside the frame or in a
/// field that is never compared counts.
void Normalize(SD_ClauseStruct::Condition& condition, SdLayout layout) {
    const int frameBits = SdFrameBits(layout);
    for (const SdPiece& piece : WalkSdLayout(layout)) {
        if (piece.field->Has(SDF_NOT_COMPARED)) {
            condition.SetBits(piece.position, piece.bits, {});
        } else if (piece.field->Has(SDF_FIXED)) {
            condition.SetBits(piece.position, piece.bits, ParsedBits(piece.field->value, piece.bits));
        }
    }
    for (int position = frameBits; position < 8 * SD_ClauseStruct::kFrameBytes; ++position) {
        condition.SetBits(position, 1, {});
    }
    for (int i = 0; i < SD_ClauseStruct::kFrameBytes; ++i) {
        condition.value[i] &= condition.mask[i];
    }
}

}  // namespace

SD_ClauseStruct::Errors SD_ClauseStruct::Errors::FirstOpen() {
    Errors errors;
    errors.writeCommands = {24, 25, 47, 54};
    errors.readCommands = {17, 18, 46, 53};
    return errors;
}

SD_ClauseStruct::Condition::Condition() {
    Start(false, BuiltIn(false, false)[0].name);
}

SdLayout SD_ClauseStruct::Condition::Layout(bool emmc) const {
    const SdFrameList list = BuiltIn(emmc, response);
    return entry >= 0 && entry < static_cast<int>(list.size()) ? list[entry].fields : SD_USER_COMMAND_FIELDS;
}

void SD_ClauseStruct::Condition::Start(bool emmc, const QString& entryText) {
    value = {};
    mask = {};
    const QRegularExpressionMatch number = QRegularExpression("-?\\d+").match(entryText);
    for (const SdPiece& piece : WalkSdLayout(Layout(emmc))) {
        const SD_FIELD_DEF& field = *piece.field;
        if (field.Has(SDF_NOT_COMPARED)) {
            continue;
        }
        if (field.Has(SDF_FIXED)) {
            SetBits(piece.position, piece.bits, ParsedBits(field.value, piece.bits));
        } else if (field.Has(SDF_DECIMAL)) {
            // A decimal box cannot show don't care: it starts at the entry's number, or at 0, and compares it.
            const int start = field.Has(SDF_ENTRY_NUMBER) && number.hasMatch() ? number.captured().toInt() : 0;
            SetBits(piece.position, piece.bits,
                    {static_cast<quint64>(start) & AllOnes(piece.bits), AllOnes(piece.bits)});
        }
    }
}

ValueMask SD_ClauseStruct::Condition::Bits(int position, int bits) const {
    ValueMask read;
    for (int i = 0; i < bits; ++i) {
        const int at = position + i;
        if (at < 0 || at >= 8 * kFrameBytes) {
            continue;
        }
        const int shift = 7 - at % 8;
        read.value = read.value << 1 | (value[at / 8] >> shift & 1);
        read.mask = read.mask << 1 | (mask[at / 8] >> shift & 1);
    }
    return read;
}

void SD_ClauseStruct::Condition::SetBits(int position, int bits, ValueMask typed) {
    for (int i = 0; i < bits; ++i) {
        const int at = position + i;
        if (at < 0 || at >= 8 * kFrameBytes) {
            continue;
        }
        const int from = bits - 1 - i;
        const quint8 place = 1 << (7 - at % 8);
        value[at / 8] = (typed.value >> from & 1) != 0 ? value[at / 8] | place : value[at / 8] & ~place;
        mask[at / 8] = (typed.mask >> from & 1) != 0 ? mask[at / 8] | place : mask[at / 8] & ~place;
    }
}

bool SD_ClauseStruct::IsApplied(const ProtocolTrigBlock& block) {
    const auto* bytes = reinterpret_cast<const quint8*>(&block);
    return (block.flags & ProtocolTrigBlock::kApplied) != 0 && bytes[kNotApplied] == 0;
}

double SD_ClauseStruct::TickPs(qint64 sampleRate) {
    const qint64 clock = TriggerClockRate(sampleRate);
    return clock > 0 ? 1e12 / static_cast<double>(clock) : 0;
}

quint32 SD_ClauseStruct::TimeoutTicks(const Timeout& timeout, qint64 sampleRate) {
    const double tick = TickPs(sampleRate);
    const double ps = std::clamp(timeout.time * Scale(timeout.unit + 1), 0.0, kLongestTimeoutPs);
    return tick > 0 && std::isfinite(ps) ? static_cast<quint32>(ps / tick) & kTicksOff : 0;
}

double SD_ClauseStruct::GapNs(double time, int unit) {
    return unit >= 2 ? time * Scale(unit - 1) : time;
}

quint32 SD_ClauseStruct::GapCount(double time, int unit, qint64 sampleRate) {
    // Nanoseconds over picoseconds: the count is in thousands of ticks.
    const double tick = TickPs(sampleRate);
    const double ns = std::clamp(GapNs(time, unit), 0.0, kLongestGapNs);
    return tick > 0 && std::isfinite(ns) ? static_cast<quint32>(ns / tick) & kTicksOff : 0;
}

quint8 SD_ClauseStruct::DelayByte(int delayPs, qint64 sampleRate) {
    const int tick = static_cast<int>(TickPs(sampleRate));
    const int eighth = tick / 8;
    if (eighth <= 0) {
        return 0;
    }
    const int whole = static_cast<int>(std::floor(static_cast<double>(delayPs) / tick));
    const int eighths = (delayPs - whole * tick) / eighth;
    return static_cast<quint8>((eighths & 7) << 4 | (whole & 7));
}

void SD_ClauseStruct::TransferBusSettings(BlockCodec& io, Settings& settings) {
    const qint64 rate = io.SampleRate();
    // The dialog restores the channels from their low bytes; the words after the bus signals are not used.
    for (int k = 0; k < static_cast<int>(settings.channels.size()); ++k) {
        if (k >= kSignals || (k > 9 && k != kAux)) {
            settings.channels[k] = 0;
            if (io.IsEncoding()) {
                io.Put({kLayout.channelsOffset + 4 * k, 0, 32}, 0);
            }
        } else if (io.IsEncoding()) {
            io.Put({kChannelBytes + k}, static_cast<quint64>(settings.channels[k]));
        } else {
            settings.channels[k] = static_cast<int>(io.Get({kChannelBytes + k}));
        }
    }

    Errors& errors = settings.errors;
    io.Flag(errors.crc7, kErrorBits, 0);
    io.Flag(errors.crc16, kErrorBits, 1);
    io.Flag(settings.emmc, kErrorBits, 5);
    io.Flag(errors.noCrcWhileAuxLow, kErrorBits, 6);
    io.Flag(errors.acceptCmd13, kDataBits, 6);
    io.Flag(settings.ddr, kDataBits, 7);
    TransferCommands(io, errors.writeCommands, kWriteCommands);
    TransferCommands(io, errors.readCommands, kReadCommands);
    TransferCommands(io, errors.armingCommands, kArmingCommands);

    io.Flag(errors.crcStatus.on, kCrcStatusTimeout + 3, 7);
    io.Flag(errors.busyAfterCrcStatus.on, kBusyTimeout + 3, 7);
    io.Flag(errors.busyAfterCommand.on, kBusyTimeout + 3, 6);
    io.Flag(errors.data.on, kDataTimeout + 3, 7);
    io.Flag(settings.gapOn, kGap + 3, 6);
    // Times are kept whether their time-out is on or not.
    TransferTimeout(io, errors.crcStatus, kCrcStatusTime);
    TransferTimeout(io, errors.busyAfterCrcStatus, kBusyAfterCrcStatusTime);
    TransferTimeout(io, errors.data, kDataTime);
    TransferTimeout(io, errors.busyAfterCommand, kBusyAfterCommandTime);

    bool commandOnly = !settings.withResponses;
    io.Flag(commandOnly, kCrcStatusTimeout + 3, 5);
    io.Double(settings.gapTime, kGapTime);
    io.Bounded(settings.gapUnit, {kGapUnit}, 1, kGapUnits.size() - 1);
    int hostDelayPs = settings.hostDelaySteps * kDelayStepPs;
    int deviceDelayPs = settings.deviceDelaySteps * kDelayStepPs;
    io.Signed(hostDelayPs, {kHostDelay, 0, 32});
    io.Signed(deviceDelayPs, {kDeviceDelay, 0, 32});
    io.Flag(settings.auxUsed, kAuxUsed, 0);
    io.Field(settings.dataWidth, {kDataWidth});
    int length = kDataLengths[std::clamp<int>(settings.dataLength, 0, std::size(kDataLengths) - 1)];
    int lengthCode = length / kLengthStep;
    io.Field(lengthCode, {kDataBits, 0, 6});

    if (io.IsEncoding()) {
        const Timeout& busy = errors.busyAfterCommand.on ? errors.busyAfterCommand : errors.busyAfterCrcStatus;
        const bool busyOn = errors.busyAfterCommand.on || errors.busyAfterCrcStatus.on;
        io.Put(Word(kCrcStatusTimeout, 0, kTicksBits),
               errors.crcStatus.on ? TimeoutTicks(errors.crcStatus, rate) : kTicksOff);
        io.Put(Word(kBusyTimeout, 0, kTicksBits), busyOn ? TimeoutTicks(busy, rate) : kTicksOff);
        io.Put(Word(kDataTimeout, 0, kTicksBits), errors.data.on ? TimeoutTicks(errors.data, rate) : kTicksOff);
        io.Put(Word(kReadMarker, 0, 32), 1u << 30);
        io.Put({kWidthCode, 0, 2}, settings.dataWidth == 8 ? 2 : 1);
        io.Put(Word(kGap, 0, kTicksBits), GapCount(settings.gapTime, settings.gapUnit, rate));
        io.Put(Word(kGap + 3, 7), commandOnly ? 1 : 0);
        io.Put({kHostDelayByte}, DelayByte(hostDelayPs, rate));
        io.Put({kDeviceDelayByte}, DelayByte(deviceDelayPs, rate));
        for (const int word : kConstantWords) {
            io.Put(Word(word, 0, 32), kConstantWord);
        }
        io.Put({kConstantByte}, kConstantByteValue);
        if (errors.stored) {
            io.Put(Word(4, 0, 32), io.Get(Word(4, 0, 32)) | kErrorSettingsStored);
        }
    } else {
        settings.withResponses = !commandOnly;
        settings.hostDelaySteps = std::clamp(hostDelayPs / kDelayStepPs, -kMaxDelaySteps, kMaxDelaySteps);
        settings.deviceDelaySteps = std::clamp(deviceDelayPs / kDelayStepPs, -kMaxDelaySteps, kMaxDelaySteps);
        if (settings.dataWidth != 1 && settings.dataWidth != 8) {
            settings.dataWidth = 4;
        }
        length = (lengthCode & kLengthMask) == 0 ? kNoLength : (lengthCode & kLengthMask) * kLengthStep;
        const int* found = std::find(std::begin(kDataLengths), std::end(kDataLengths), length);
        settings.dataLength = found == std::end(kDataLengths) ? std::size(kDataLengths) - 1
                                                              : static_cast<int>(found - std::begin(kDataLengths));
        // A gap that was never written is that of a new trigger; one typed as 0 stays 0.
        if (settings.gapTime == 0.0 && io.Get({kGapUnit}) == 0) {
            settings.gapTime = 10;
            settings.gapUnit = 3;
        }
        errors.stored = (io.Get(Word(4, 0, 32)) & kErrorSettingsStored) != 0;
        // Lists and times that were never confirmed are those of a new trigger.
        if (!errors.stored) {
            errors = {};
        }
    }
}

void SD_ClauseStruct::TransferCondition(BlockCodec& io, const Settings& settings, Condition& condition, int index) {
    const bool isSd = !settings.emmc;
    if (!io.IsEncoding()) {
        condition.response = (io.Get({kLists + index}) & 0x0F) == 0;
    }
    if (!settings.withResponses) {
        condition.response = false;
    }
    if (io.IsEncoding()) {
        io.Put({kLists + index}, (isSd ? 0x10 : 0) | (condition.response ? 0 : 1));
    }
    const int entries = static_cast<int>(Condition::BuiltIn(settings.emmc, condition.response).size() +
                                         SdUserCommands::Numbers(isSd).size());
    io.Bounded(condition.entry, {kEntries + index}, 0, entries - 1);

    BlockCodec record = io.From(kRecordsOffset + kRecordBytes * index);
    const SdLayout layout = condition.Layout(settings.emmc);
    bool care = condition.data0 != kData0Any;
    bool high = condition.data0 == kData0High;
    record.Flag(care, 1, 7);
    record.Flag(high, 1, 6);
    if (io.IsEncoding()) {
        Normalize(condition, layout);
        int used = kFrameBytes;
        while (used > 0 && condition.mask[used - 1] == 0) {
            --used;
        }
        record.Put({1, 0, 5}, used);
        record.Put({0, 0, 1}, layout.data() == SD_FILTER_FIELDS.data() ? 1 : 0);
    } else {
        condition.data0 = care ? (high ? kData0High : kData0Low) : kData0Any;
    }
    for (int i = 0; i < kFrameBytes; ++i) {
        record.Field(condition.value[i], {kRecordValue + i});
        record.Field(condition.mask[i], {kRecordMask + i});
    }
}

template struct ClauseCodec<SD_ClauseStruct>;
