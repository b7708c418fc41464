#include "common/clause/buses/sflash_clause_struct.h"

#include <cmath>
#include <cstring>

#include <QCoreApplication>

#include "common/clause/buses/clause_codec.h"
#include "common/clause/trigger_clock.h"

namespace {

using SFlash = SFlash_ClauseStruct;

constexpr int kRecordsOffset = 380;
constexpr int kRecordBytes = 43;
constexpr int kOldRecordBytes = 25;
constexpr int kOldHeaderValue = 100;
constexpr int kDummy = 124;
constexpr int kWidth = 132;
constexpr int kOffset = 140;
constexpr int kFlags = 148;
constexpr int kCount = 156;
constexpr int kPicosPerNano = 1000;
constexpr double kPicosPerSecond = 1e12;
constexpr qint64 kUnsetRateClock = 200'000'000;
constexpr double kClqvBaseHz = 250'000'000;

/// Clock cycles of a byte on the mode's lines.
int CyclesPerByte(int mode) {
    return mode == SFlash::kAbsent ? 0 : 8 >> (mode - 1);
}

/// Whole picoseconds of a period; 0 for no rate.
qint64 PeriodPs(qint64 hz) {
    return hz > 0 ? qint64(kPicosPerSecond / double(hz)) : 0;
}

/// Periods of `hz` in `ps`; 0 for no rate.
quint64 Periods(qint64 ps, qint64 hz) {
    return hz > 0 ? quint64(std::max(0.0, double(ps) / (kPicosPerSecond / double(hz)))) : 0;
}

/// Data byte `j` of `n` at double rate: its group (the second when false) and its place in it.
std::pair<bool, int> DtrPlace(int j, int n, bool parity) {
    return {parity == (j % 2 == 0), (n - 1 - j) / 2};
}

}  // namespace

QStringList SFlash_ClauseStruct::LineModes() {
    return {"---", QCoreApplication::translate("SFlash_Trigger", "Single Mode"),
            QCoreApplication::translate("SFlash_Trigger", "Dual Mode"),
            QCoreApplication::translate("SFlash_Trigger", "Quad Mode"),
            QCoreApplication::translate("SFlash_Trigger", "Octal Mode")};
}

int SFlash_ClauseStruct::ModeFromMask(int mask) {
    switch (mask) {
    case 2: return kSingle;
    case 4: return kDual;
    case 8: return kQuad;
    case 16: return kOctal;
    default: return kAbsent;
    }
}

double SFlash_ClauseStruct::ClqvStepNs(qint64 sampleRate) {
    return kClqvBaseHz / double(TriggerClockRate(sampleRate > 0 ? sampleRate : kUnsetRateClock));
}

int SFlash_ClauseStruct::DefaultClqv(qint64 sampleRate) {
    const double step = ClqvStepNs(sampleRate);
    return std::clamp(int((8.75 - step) / step), 0, kLongestClqv);
}

int SFlash_ClauseStruct::Condition::DataCount() const {
    for (int j = kDataBytes - 1; j >= 0; --j) {
        if (data[j].Bits(8).mask != 0) {
            return j + 1;
        }
    }
    return 0;
}

void SFlash_ClauseStruct::ConvertOldBlock(ProtocolTrigBlock& block) {
    if (block.headerValue != kOldHeaderValue) {
        return;
    }
    ProtocolTrigBlock converted = block;
    auto* from = reinterpret_cast<const quint8*>(&block);
    auto* to = reinterpret_cast<quint8*>(&converted);
    for (int i = 0; i < ClauseObject::kConditionCount; ++i) {
        const quint8* old = from + kRecordsOffset + kOldRecordBytes * i;
        quint8* record = to + kRecordsOffset + kRecordBytes * i;
        std::memset(record, 0, kRecordBytes);
        std::memcpy(record, old, kOldRecordBytes);
        // The data bytes, from the end count less what comes before the data.
        const int mode = ModeFromMask(old[2] & 0x1F);
        int count = 0;
        if (mode != kAbsent) {
            const int dummy = old[0] >= 8 ? from[kDummy + i] : 0;
            const int bits = (old[16] - from[kOffset + i] * CyclesPerByte(mode) - old[7] - dummy) << (mode - 1);
            count = std::clamp(bits / 8, 0, kDataBytes);
        }
        to[kCount + i] = quint8(count);
    }
    // Marked at once, so that a cancelled dialog leaves a block that is not converted again.
    converted.headerValue = kHeaderValue;
    block = converted;
}

void SFlash_ClauseStruct::TransferBusSettings(BlockCodec& io, Settings& settings) {
    const qint64 rate = io.SampleRate();
    const qint64 clock = TriggerClockRate(rate);
    const double step = ClqvStepNs(rate);
    const qint64 clockPs = PeriodPs(clock);
    const qint64 samplePs = PeriodPs(rate);

    qint64 shslPs = (settings.shsl + 1) * clockPs;
    qint64 clqvPs = qint64((settings.clqv * step + step) * kPicosPerNano);
    qint64 glitchPs = (settings.glitchWidth + 1) * samplePs;
    io.Field(shslPs, {112, 0, 32});
    io.Field(clqvPs, {116, 0, 32});
    io.Field(glitchPs, {120, 0, 32});
    io.Bounded(settings.glitchMode, {377, 4, 2}, kNoGlitch, kEither);
    if (io.IsEncoding()) {
        const double engineStep = clock > 0 ? kClqvBaseHz / double(clock) : 0;
        quint64 clqvCount = engineStep > 0 ? quint64(std::ceil(double(clqvPs) / kPicosPerNano / engineStep)) : 0;
        quint64 glitchCount = Periods(glitchPs, rate);
        quint64 shslCount = Periods(shslPs, clock);
        io.Field(clqvCount, {377, 0, 4});
        io.Field(glitchCount, {378, 0, 7});
        io.Field(shslCount, {379, 0, 5});
    } else {
        settings.clqv = std::clamp(int((double(clqvPs) / kPicosPerNano - step) / step), 0, kLongestClqv);
        settings.shsl = clockPs > 0 ? std::clamp(int(shslPs / clockPs - 1), 0, kLongestShsl) : 0;
        settings.glitchWidth = samplePs > 0 ? std::clamp(int(glitchPs / samplePs - 1), 0, kLongestGlitch) : 0;
    }
}

void SFlash_ClauseStruct::TransferCondition(BlockCodec& io, const Settings&, Condition& c, int i) {
    BlockCodec record = io.From(kRecordsOffset + kRecordBytes * i);
    const auto mode = [&](int& member, BitField field) {
        quint64 mask = quint64{1} << std::clamp(member, 0, 4);
        record.Field(mask, field);
        member = ModeFromMask(int(mask));
    };
    record.Flag(c.commandNotEqual, 0, 0);
    record.Flag(c.addressNotEqual, 0, 1);
    record.Flag(c.dataNotEqual, 0, 2);
    mode(c.addressMode, {0, 3, 5});
    mode(c.commandMode, {1, 0, 5});
    mode(c.dataMode, {2, 0, 5});
    bool dtr = c.Dtr();
    bool fixed = c.FixedOffset();
    // Octal commands with the data going out count their data from the command.
    bool s = c.commandMode == kOctal && c.dataOut;
    record.Flag(s, 1, 5);
    record.Flag(dtr, 2, 5);
    record.Flag(fixed, 2, 6);
    record.Flag(c.dataOut, 2, 7);
    if (!record.IsEncoding()) {
        c.dtr = dtr ? 1 : 0;
        c.fixedOffset = fixed;
    }

    // The commands: B repeats A unless they are compared for inequality.
    TypedPattern commandB = c.commandNotEqual ? c.commandB : c.commandA;
    TransferPattern(record, c.commandA, {3}, {4});
    TransferPattern(record, commandB, {5}, {6});
    if (!record.IsEncoding()) {
        c.commandB = c.commandNotEqual ? commandB : TypedPattern();
    }

    io.Bounded(c.dummyCycles, {kDummy + i}, 0, kLongestDummy);
    int widthBits = SFlash::AddressBits(c.addressWidth);
    io.Field(widthBits, {kWidth + i});
    io.Bounded(c.dataOffset, {kOffset + i}, 0, kLongestDataOffset);
    bool mirror = c.Mirror();
    io.Flag(mirror, kFlags + i, 0);
    int count = c.DataCount();
    io.Bounded(count, {kCount + i, 0, 8}, 0, kDataBytes);
    bool oddParity = false;
    io.Flag(oddParity, kFlags + i, 1);
    if (!io.IsEncoding()) {
        c.mirror = mirror;
        c.addressWidth = std::clamp(widthBits / 8, 1, 4) - 1;
    }
    widthBits = SFlash::AddressBits(c.addressWidth);

    const int a = c.addressMode == kAbsent ? 0 : widthBits >> (c.addressMode - 1);
    const int commandCycles = c.commandMode == kAbsent ? 0 : 8 >> (c.commandMode - 1);
    const int perByte = CyclesPerByte(c.dataMode);
    const int dataCycles = c.dataMode == kAbsent ? 0 : count * 8 >> (c.dataMode - 1);
    const int lead = c.dataOffset * perByte;

    ValueMask address = record.IsEncoding() ? c.address.Bits(widthBits) : ValueMask{};
    std::array<ValueMask, kDataBytes> data{};
    for (int j = 0; j < kDataBytes && record.IsEncoding(); ++j) {
        data[j] = c.data[j].Bits(8);
    }
    if (!dtr) {
        const int commandTotal = mirror ? 2 * commandCycles : commandCycles;
        if (record.IsEncoding()) {
            record.Put({7}, commandTotal + a);
            record.Put({16}, s ? lead + 1 : lead + dataCycles + c.dummyCycles + commandTotal + a);
        }
        record.Field(address.value, {8, 0, 32});
        record.Field(address.mask, {12, 0, 32});
        for (int k = 0; k < count; ++k) {
            record.Field(data[count - 1 - k].value, {17 + k});
            record.Field(data[count - 1 - k].mask, {21 + k});
        }
    } else {
        const bool parity =
            !oddParity &&
            (io.IsEncoding() ? (s ? c.dataOffset % 2 == 0 : (c.dummyCycles + c.dataOffset + a) % 2 == 0) : true);
        if (io.IsEncoding()) {
            oddParity = !parity;
            io.Flag(oddParity, kFlags + i, 1);
            record.Put({7}, commandCycles + (a + 1) / 2);
            record.Put({25}, a / 2 + 1);
            const int total = lead + commandCycles + c.dummyCycles + dataCycles + a;
            record.Put({16}, s ? (lead + 1 + dataCycles) / 2 : (total + 2) / 2);
            record.Put({34}, s ? (lead + dataCycles) / 2 : (total + 1) / 2);
        }
        // The address bytes alternate between the two halves of the record.
        for (const auto& [byte, at] : {std::pair(0, 8), {1, 26}, {2, 9}, {3, 27}}) {
            quint64 value = address.value >> (8 * byte) & 0xFF;
            quint64 mask = address.mask >> (8 * byte) & 0xFF;
            record.Field(value, {at});
            record.Field(mask, {at + 4});
            address.value = (address.value & ~(quint64{0xFF} << (8 * byte))) | value << (8 * byte);
            address.mask = (address.mask & ~(quint64{0xFF} << (8 * byte))) | mask << (8 * byte);
        }
        for (int j = 0; j < count; ++j) {
            const auto [first, place] = DtrPlace(j, count, parity);
            record.Field(data[j].value, {(first ? 17 : 35) + place});
            record.Field(data[j].mask, {(first ? 21 : 39) + place});
        }
    }
    if (!record.IsEncoding()) {
        c.address = TypedPattern::From(
            {address.value & ((quint64{1} << widthBits) - 1), address.mask & ((quint64{1} << widthBits) - 1)},
            widthBits);
        for (int j = 0; j < kDataBytes; ++j) {
            c.data[j] = TypedPattern::From(data[j], 8);
        }
    }
}

template struct ClauseCodec<SFlash_ClauseStruct>;
