#include "common/clause/buses/miniled_clause_struct.h"

#include <optional>

#include <QRegularExpression>

#include "common/clause/buses/clause_codec.h"
#include "common/clause/trigger_clock.h"
#include "common/clause/typed_pattern.h"
#include "common/text/value_parse.h"

namespace {

using MiniLed = MINILED_ClauseStruct;

constexpr int kRecordsOffset = 359;
constexpr int kRecordBytes = 36;
constexpr int kPatternBytes = MiniLed::kPatternBits / 8;
constexpr int kPhases = 8;
constexpr double kPsPerS = 1e12;
/// Where the dialog keeps how many bytes a pattern has, so that leading don't-care bytes come back as typed.
constexpr int kPatternLengthByte = 178;

struct Pattern {
    std::array<quint8, kPatternBytes> value{};
    std::array<quint8, kPatternBytes> mask{};
};

int DigitCount(int bits) {
    return (bits + 3) / 4;
}
/// The first digit holds the bits left over from whole digits.
int DigitBits(int bits, int digit) {
    return digit == 0 && bits % 4 != 0 ? bits % 4 : 4;
}

/// The bits of a word, most significant first; nothing when it is no word of that size.
std::optional<ValueMask> WordBits(const QString& text, int bits) {
    if (text.size() > DigitCount(bits)) {
        return std::nullopt;
    }
    ValueMask word;
    for (int digit = 0; digit < DigitCount(bits); ++digit) {
        const int digitBits = DigitBits(bits, digit);
        const QChar c = digit < text.size() ? text[digit].toUpper() : QChar('X');
        word.value <<= digitBits;
        word.mask <<= digitBits;
        if (c == 'X') {
            continue;
        }
        bool ok = false;
        const int digitValue = QString(c).toInt(&ok, 16);
        if (!ok || digitValue >= 1 << digitBits) {
            return std::nullopt;
        }
        word.value |= digitValue;
        word.mask |= (1u << digitBits) - 1;
    }
    return word;
}

/// The words end to end, word 0 first, into the first bit of byte 0 onwards. A word that is none compares nothing.
Pattern PackWords(const MiniLed::Condition& condition) {
    Pattern pattern;
    const int bits = condition.WordBits();
    int position = 0;
    for (const QString& text : condition.words) {
        const ValueMask word = WordBits(text, bits).value_or(ValueMask());
        for (int bit = bits - 1; bit >= 0 && position < MiniLed::kPatternBits; --bit, ++position) {
            const quint8 at = 0x80 >> position % 8;
            if ((word.mask >> bit & 1) != 0) {
                pattern.mask[position / 8] |= at;
                pattern.value[position / 8] |= (word.value >> bit & 1) != 0 ? at : 0;
            }
        }
    }
    return pattern;
}

void ShowWords(const Pattern& pattern, MiniLed::Condition& condition) {
    const int bits = condition.WordBits();
    int position = 0;
    for (QString& text : condition.words) {
        text.clear();
        for (int digit = 0; digit < DigitCount(bits); ++digit) {
            int value = 0;
            bool compared = false;
            for (int bit = 0; bit < DigitBits(bits, digit); ++bit, ++position) {
                value <<= 1;
                if (position < MiniLed::kPatternBits && (pattern.mask[position / 8] & 0x80 >> position % 8) != 0) {
                    compared = true;
                    value |= (pattern.value[position / 8] & 0x80 >> position % 8) != 0 ? 1 : 0;
                }
            }
            text += compared ? QString::number(value, 16).toUpper() : QStringLiteral("X");
        }
    }
}

/// 1 + the last byte that compares anything, or 0.
int SignificantBytes(const std::array<quint8, kPatternBytes>& mask) {
    for (int byte = kPatternBytes; byte > 0; --byte) {
        if (mask[byte - 1] != 0) {
            return byte;
        }
    }
    return 0;
}

/// The engine takes the pattern's bytes last first.
void Reverse(Pattern& pattern, int bytes) {
    std::reverse(pattern.value.begin(), pattern.value.begin() + bytes);
    std::reverse(pattern.mask.begin(), pattern.mask.begin() + bytes);
}

/// The coarse and fine sampling ticks in ps of the rates whose sampling clock is interleaved.
std::pair<qint64, qint64> PhaseTicks(qint64 sampleRate) {
    switch (sampleRate) {
    case 500'000'000: return {4000, 2000};
    case 1'000'000'000: return {4000, 1000};
    case 2'000'000'000: return {4000, 500};
    case 2'400'000'000: return {3333, 416};
    default: {
        const qint64 tick = std::max<qint64>(static_cast<qint64>(kPsPerS / static_cast<double>(sampleRate)), 1);
        return {tick, tick};
    }
    }
}

/// Where in a DCLK period each sampling phase lies: coarse ticks in bits 0-4, fine ticks above.
std::array<quint8, kPhases> PhaseTable(const MiniLed::Settings& settings, quint32 rateHz, qint64 sampleRate) {
    sampleRate = sampleRate > 0 ? sampleRate : kTrigDialogSampleRate;
    const qint64 periodPs = static_cast<qint64>(kPsPerS / rateHz);
    const int phases = std::min(1 << (static_cast<int>(settings.ddr) + settings.magnification), kPhases);
    const double delayPs = settings.delay * kPsPerS / static_cast<double>(sampleRate);
    const auto [coarse, fine] = PhaseTicks(sampleRate);
    std::array<quint8, kPhases> table{};
    for (int phase = 0; phase < phases; ++phase) {
        const auto at = static_cast<qint64>(static_cast<double>(phase * periodPs / phases) + delayPs);
        const qint64 high = at >= 0 ? at / coarse : -((-at + coarse - 1) / coarse);
        const qint64 low = (at - high * coarse) / fine;
        table[phase] = static_cast<quint8>(low * 32 + (high % 32 + 32) % 32);
    }
    return table;
}

quint32 RateHz(const QString& text) {
    const double typedHz = ReadTypedValue(text, QStringLiteral("MHz"), kNoPrefix, kNoPrefix).value.value_or(0) * 1e6;
    return typedHz >= 1 ? static_cast<quint32>(std::min<double>(typedHz, INT32_MAX))
                        : static_cast<quint32>(MiniLed::kDefaultRateMHz * 1e6);
}

}  // namespace

void MINILED_ClauseStruct::Condition::ClearWords() {
    words.fill(QString(DigitCount(WordBits()), 'X'));
}

int MINILED_ClauseStruct::ShiftBits(const QString& text) {
    const QString digits = QString(text).remove(QRegularExpression("[^0-9]"));
    return digits.isEmpty() ? 0 : static_cast<int>(std::min<double>(digits.toDouble(), kLongestShift));
}

bool MINILED_ClauseStruct::IsValidWord(const QString& text, int bits) {
    return WordBits(text, bits).has_value();
}

void MINILED_ClauseStruct::TransferBusSettings(BlockCodec& io, Settings& settings) {
    quint32 rate = RateHz(settings.rateMHz);
    io.Field(rate, {116, 0, 32});
    io.Flag(settings.ddr, 120, 0);
    io.Bounded(settings.latchFalling, {121}, 0, 1);
    io.Bounded(settings.magnification, {122, 0, 32}, 0, kMagnifications - 1);
    io.Signed(settings.delay, {126, 0, 32});
    settings.delay = std::clamp(settings.delay, -kLongestDelay, kLongestDelay);
    if (!io.IsEncoding()) {
        rate = rate > 0 && rate <= INT32_MAX ? rate : static_cast<quint32>(kDefaultRateMHz * 1e6);
        settings.rateMHz = QString::number(rate / 1e6, 'g');
        // Eight phases are all that the table has.
        settings.ddr = settings.ddr && settings.magnification < kMagnifications - 1;
        return;
    }
    settings.channels[kUnused] = 0;
    io.Put({328 + 4 * kUnused, 0, 32}, 0);
    // The latch edge is not sent.
    io.Put({344, 7, 1}, 1);
    const std::array<quint8, kPhases> phases = PhaseTable(settings, rate, io.SampleRate());
    io.Put({345}, phases[0]);
    for (int phase = 0; phase < kPhases; ++phase) {
        io.Put({346 + phase}, phases[phase]);
    }
    io.Put({354, 6, 1}, settings.magnification > 0 || settings.ddr);
    io.Put({354, 0, 1}, 1);
}

void MINILED_ClauseStruct::TransferCondition(BlockCodec& io, const Settings&, Condition& condition, int index) {
    BlockCodec record = io.From(kRecordsOffset + kRecordBytes * index);
    io.Bounded(condition.wordSizeIndex, {130 + 4 * index, 0, 32}, 0, kMostWordBits - kFewestWordBits);
    io.Flag(condition.commandEnabled, 162 + index, 0);
    io.Flag(condition.dataEnabled, 170 + index, 0);
    record.Flag(condition.shiftEnabled, 0, 3);
    if (record.IsEncoding()) {
        Pattern pattern = PackWords(condition);
        const int bytes = SignificantBytes(pattern.mask);
        Reverse(pattern, bytes);
        const int patternEnd = bytes > 0 ? 8 * bytes - 1 : 0;
        record.Put({1, 0, 16}, (condition.shiftEnabled ? ShiftBits(condition.shift) : 0) + patternEnd);
        record.Put({3, 0, 6}, condition.commandEnabled ? std::clamp(condition.edgeCount, 1, kMostEdges) : 0);
        for (int byte = 0; byte < kPatternBytes; ++byte) {
            record.Put({4 + byte}, pattern.value[byte]);
            record.Put({20 + byte}, pattern.mask[byte]);
        }
        io.Put({kPatternLengthByte + index}, bytes);
        return;
    }
    const int sum = static_cast<int>(record.Get({1, 0, 16}));
    condition.edgeCount = std::clamp(static_cast<int>(record.Get({3, 0, 6})), 1, kMostEdges);
    Pattern pattern;
    for (int byte = 0; byte < kPatternBytes; ++byte) {
        pattern.value[byte] = static_cast<quint8>(record.Get({4 + byte}));
        pattern.mask[byte] = static_cast<quint8>(record.Get({20 + byte}));
    }
    // The stored length, when it covers every compared byte; else the pattern starts at its first compared byte.
    int bytes = SignificantBytes(pattern.mask);
    const int stored = static_cast<int>(io.Get({kPatternLengthByte + index}));
    if (stored >= bytes && stored <= kPatternBytes && sum - 8 * stored + 1 >= 0) {
        bytes = stored;
    }
    const int shift = bytes > 0 ? std::max(0, sum - 8 * bytes + 1) : sum;
    condition.shift = QString::number(std::min(shift, kLongestShift));
    Reverse(pattern, bytes);
    ShowWords(pattern, condition);
}

template struct ClauseCodec<MINILED_ClauseStruct>;
