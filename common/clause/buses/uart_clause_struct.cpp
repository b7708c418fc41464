#include "common/clause/buses/uart_clause_struct.h"

#include "common/clause/buses/bit_rate.h"
#include "common/clause/buses/clause_codec.h"
#include "common/clause/trigger_clock.h"

namespace {

using Uart = UART_ClauseStruct;

constexpr int kRecordsOffset = 348;
constexpr int kRecordBytes = 67;
constexpr int kValues = 3;
constexpr int kMasks = 35;
constexpr int kWordBits = 16;
constexpr int kBitTimeBits = 21;

void TransferLine(BlockCodec& io, Uart::Settings& settings, qint64 clockHz) {
    const quint32 baudRate =
        TransferBitRate(io, settings.baudRate, 114, [](quint32 rate) { return QString::number(rate); });
    io.Flag(settings.endOfFrame, 337, 3);
    io.Flag(settings.startOfFrame, 337, 5);
    io.Flag(settings.breakFrame, 337, 6);
    io.Flag(settings.stopBitError, 338, 2);
    io.Flag(settings.parityError, 338, 3);
    io.Field(settings.idleLow, {338, 7, 1});
    io.Bounded(settings.dataBitsIndex, {345}, 0, Uart::kMostDataBits - Uart::kFewestDataBits);
    io.Bounded(settings.parity, {346}, Uart::kNoParity, Uart::kSpace);
    io.Bounded(settings.stopBitsIndex, {347}, 0, Uart::kStopBitChoices - 1);
    if (io.IsEncoding()) {
        io.PutSaturated({339, 0, kBitTimeBits}, BitTime(clockHz, baudRate));
        io.PutSaturated({342, 0, kBitTimeBits}, BitTime(clockHz, baudRate, 0.5));
    }
}

void TransferText(BlockCodec& record, QString& text, int count, quint64 characterMask) {
    QByteArray characters = text.toLatin1().leftJustified(count, '\0', true);
    for (int word = 0; word < count; ++word) {
        ValueMask bits{static_cast<quint16>(static_cast<qint8>(characters.at(word))), characterMask};
        record.Field(bits.value, {kValues + 2 * word, 0, kWordBits});
        record.Field(bits.mask, {kMasks + 2 * word, 0, kWordBits});
        characters[word] = static_cast<char>(bits.value);
    }
    if (!record.IsEncoding()) {
        text = QString::fromLatin1(characters.constData(), count);
    }
}

void TransferData(BlockCodec& io, Uart::Condition& condition, int index, int dataBits, quint64 characterMask) {
    BlockCodec record = io.From(kRecordsOffset + kRecordBytes * index);
    io.Flag(condition.ascii, 113, index);
    io.Field(condition.bypassCount, {118 + index});
    record.Flag(condition.watchesRx, 0, 0);
    record.Flag(condition.bypass, 2, 7);
    if (io.IsEncoding()) {
        record.Put({1}, condition.bypass ? condition.bypassCount : 0);
    }

    int count = condition.ascii ? std::min(condition.text.size(), Uart::kMaxWords) : condition.lastWord + 1;
    record.Bounded(count, {2, 0, 5}, 0, Uart::kMaxWords);
    if (condition.ascii) {
        return TransferText(record, condition.text, count, characterMask);
    }
    condition.lastWord = std::max(count - 1, 0);
    for (int word = 0; word < count; ++word) {
        TransferPattern(record, condition.words[word], {kValues + 2 * word, 0, dataBits},
                        {kMasks + 2 * word, 0, dataBits});
    }
}

}  // namespace

void UART_ClauseStruct::TransferBusSettings(BlockCodec& io, Settings& settings) {
    TransferLine(io, settings, TriggerClockRate(io.SampleRate()));
}

void UART_ClauseStruct::TransferCondition(BlockCodec& io, const Settings& settings, Condition& condition, int index) {
    TransferData(io, condition, index, settings.DataBits(), 0xFF);
}

void ModBus_ClauseStruct::Settings::Derive() {
    dataBitsIndex = (mode == kRtu ? 8 : 7) - kFewestDataBits;
    parity = IsN81() ? kNoParity : std::min<int>(parity, kEven);
    // The number of stop bits, although the UART trigger counts half bits in this byte: the instrument may rely on it.
    stopBitsIndex = parity != kNoParity || IsN81() ? 1 : 2;
    stopBitError = false;
}

void ModBus_ClauseStruct::TransferBusSettings(BlockCodec& io, Settings& settings) {
    io.Bounded(settings.mode, {126}, kAscii, kRtu);
    io.Field(settings.n81, {127});
    settings.Derive();
    TransferLine(io, settings, io.SampleRate());
    settings.Derive();
}

void ModBus_ClauseStruct::TransferCondition(BlockCodec& io, const Settings& settings, Condition& condition, int index) {
    condition.ascii = settings.mode == kAscii;
    TransferData(io, condition, index, settings.DataBits(), 0x7F);
}

template struct ClauseCodec<UART_ClauseStruct>;
template struct ClauseCodec<ModBus_ClauseStruct>;
