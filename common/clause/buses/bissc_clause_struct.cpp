#include "common/clause/buses/bissc_clause_struct.h"

#include "common/clause/buses/clause_codec.h"

namespace {

using Bissc = BissC_ClauseStruct;

constexpr int kRecordsOffset = 343;
constexpr int kRecordBytes = 25;
constexpr int kControlBits = 10;
constexpr int kCommandBits = 2;
constexpr int kRegisterIdShift = 7;
constexpr int kLastCommand = 3;
constexpr int kLastRegisterId = 6;
/// The engine's time base: 2 us, counted in samples.
constexpr int kTimeBaseNs = 2000;

/// The control field with its CTS bit, the value's word at 1 and the mask's at 3.
void TransferControl(BlockCodec& record, Bissc::Condition& condition) {
    ValueMask control;
    bool ctsValue = condition.cts == Bissc::kRegister;
    bool ctsCompared = condition.cts != Bissc::kAnyCts;
    const int shift = condition.IsRegister() ? 0 : kCommandBits;
    const int addressBits = condition.AddressBits();
    if (record.IsEncoding()) {
        const ValueMask address = condition.address.Bits(addressBits);
        control = {address.value << shift, address.mask << shift};
        if (condition.command > 0) {
            const int code = condition.command - 1;
            control.value |= condition.IsRegister() ? quint64(code) << kRegisterIdShift : quint64(code);
            control.mask |= condition.IsRegister() ? 0x380 : 0x3;
        }
    }
    record.Field(control.value, {1, 0, kControlBits});
    record.Field(control.mask, {3, 0, kControlBits});
    record.Flag(ctsValue, 2, 7);
    record.Flag(ctsCompared, 4, 7);
    if (record.IsEncoding()) {
        return;
    }
    condition.cts = !ctsCompared ? Bissc::kAnyCts : ctsValue ? Bissc::kRegister : Bissc::kCommand;
    const int decodedShift = condition.IsRegister() ? 0 : kCommandBits;
    const quint64 fieldMask = (quint64{1} << condition.AddressBits()) - 1;
    condition.address = TypedPattern::From(
        {control.value >> decodedShift & fieldMask, control.mask >> decodedShift & fieldMask}, condition.AddressBits());
    if (condition.IsRegister()) {
        condition.command =
            (control.mask & 0x380) != 0 ? std::min<int>(control.value >> kRegisterIdShift & 7, kLastRegisterId) + 1 : 0;
    } else {
        condition.command = (control.mask & 0x3) != 0 ? std::min<int>(control.value & 3, kLastCommand) + 1 : 0;
    }
}

}  // namespace

void BissC_ClauseStruct::Condition::TakeCts() {
    address = {};
    command = 0;
}

void BissC_ClauseStruct::Condition::TakeType(int type) {
    if (type == kCds) {
        cts = kAnyCts;
        TakeCts();
    } else {
        idl = {};
        data = {};
    }
}

void BissC_ClauseStruct::TransferBusSettings(BlockCodec& io, Settings& settings) {
    io.Bounded(settings.type, {112}, kCdm, kCds);
    io.Bounded(settings.bitLength, {340}, 0, kLongestBitLength);
    io.Flag(settings.stopOfFrame, 341, 5);
    io.Flag(settings.startOfFrame, 341, 6);
    io.Flag(settings.crc4Error, 342, 5);
    io.Flag(settings.crc6Error, 342, 6);
    if (io.IsEncoding()) {
        io.Put({336, 0, 16}, kTimeBaseNs);
        io.PutSaturated({338, 0, 16},
                        static_cast<quint64>(kTimeBaseNs * 1e-9 * static_cast<double>(io.SampleRate()) + 0.5));
        io.Put({342, 7, 1}, 1);
    }
}

void BissC_ClauseStruct::TransferCondition(BlockCodec& io, const Settings& settings, Condition& condition, int index) {
    BlockCodec record = io.From(kRecordsOffset + kRecordBytes * index);
    TransferControl(record, condition);
    TransferPattern(record, condition.idl, {5}, {6});
    record.Bounded(condition.dataSize, {8, 0, 4}, 0, kDataBytes);
    record.Flag(condition.bypass, 8, 7);
    if (record.IsEncoding()) {
        record.Put({7}, condition.bypass ? std::clamp(condition.bypassBytes, 0, kLongestBypass) : 0);
        io.Put({112}, settings.type);
    } else {
        condition.bypassBytes = std::min<int>(record.Get({7}), kLongestBypass);
    }
    for (int byte = 0; byte < kDataBytes; ++byte) {
        TypedPattern unused;
        TransferPattern(record, byte < condition.dataSize ? condition.data[byte] : unused, {9 + byte},
                        {9 + kDataBytes + byte});
    }
}

template struct ClauseCodec<BissC_ClauseStruct>;
