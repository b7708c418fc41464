#include "apicore/analysers/spi/spi_ev.h"

#include <QCoreApplication>
#include <QtEndian>

#include "apicore/analysers/spi/spi_engine.h"
#include "apicore/analysers/spi/spi_items.h"
#include "apicore/base/value_texts.h"

namespace ev {
namespace {

// The digitiser's levels for the decoder, in percent of the working voltage
constexpr int kDecodeLowPercent = 30;
constexpr int kDecodeHighPercent = 70;
constexpr int kHalfPercent = 50;

/// At most this many words of a transfer are shown.
constexpr int kShownWords = 8;

// Bits of the decoder's option flags
constexpr uint16_t kInitialised = 0x0001;
constexpr uint16_t kCsActiveLow = 0x0002;
constexpr int kModeShift = 4;
constexpr uint16_t kMsbFirst = 0x0040;
constexpr uint16_t kHasChipSelect = 0x0100;
constexpr uint16_t kHasDataOut = 0x0800;
constexpr int kDataValidShift = 12;

// Settings words of the decoder; the word size is 4 plus the low five bits of the second, 32 more behind 0x80
constexpr uint32_t kDecoderWord0 = 0x5300;
constexpr uint32_t kDecoderWord1 = 0x23E40;
constexpr uint32_t kDecoderWord2 = 0x8008;
constexpr int kShortestWord = 4;
constexpr int kLongestWord = 64;

// The bus's part of the trigger buffer, as offsets from its start behind the clause section
constexpr int kTriggerBytes = 287;
constexpr int kOptions = 0;
constexpr uint8_t kNoChipSelect = 0x20;
constexpr uint8_t kLatchOnFall = 0x40;
constexpr uint8_t kCsActiveHigh = 0x80;
constexpr int kDelaySteps = 1;
constexpr int kDelayStepNs = 5;
constexpr int kTimeout = 2;
constexpr uint16_t kTimeoutValue = 10000;
constexpr int kWordSize = 5;
constexpr int kPinOptions = 7;
constexpr uint8_t kFixedOffset = 0x08;
constexpr uint8_t kDualData = 0x10;
constexpr uint8_t kDataOut = 0x20;
constexpr int kLastBit = 8;
constexpr int kPatternValue = 10;
constexpr int kPatternCare = 26;
constexpr int kPatternBits = 128;

enum class Decoded { Idle, Word, NoWord };

Decoded KindOf(uint32_t code) {
    return code == 0 ? Decoded::Idle : code == 1 ? Decoded::Word : code <= 7 ? Decoded::NoWord : Decoded::Idle;
}

const BusTraits& Traits() {
    static const BusTraits kTraits{
        .type = EvAnalyserType::Spi,
        .limitLayout = SpiLimitLayout(),
        .statistics = {.spansLevels = [](ItemRef item) { return item.group == EvGroup::Voltage; }},
        .state = {.modeCount = kSpiTypeCount},
        .latch = CrossingLatch::EveryCrossing};
    return kTraits;
}

QString WordText(uint64_t word, int bits) {
    return QString::number(word, 16).toUpper().rightJustified(std::max(2, (std::min(bits, kLongestWord) + 3) / 4), '0');
}

}  // namespace

SPI_EV::SPI_EV(const QString& workingDirectory) : BusAnalyser(Traits(), workingDirectory) {}

std::optional<BusParameters> SPI_EV::Accept(EV_SETTINGS& settings) const {
    const auto general = ReadArea<EVSPI_GeneralBlock>(settings.generalArea);
    const bool levelsInOrder = general.edgeLowPercent < general.edgeHighPercent && general.edgeHighPercent <= 100 &&
                               general.lowPercent < general.highPercent && general.highPercent <= 100;
    if (static_cast<int>(general.spiType) >= kSpiTypeCount || general.clockSpeed <= 0 || general.wordSize == 0 ||
        general.wordSize > kLongestWord || !levelsInOrder) {
        return std::nullopt;
    }
    return BusParameters{.workingUv = general.workingVoltage,
                         .modeIndex = static_cast<int>(general.spiType),
                         .lineItems = SpiLineItems(general.spiType)};
}

BusLevels SPI_EV::Levels() const {
    const EVSPI_GeneralBlock general = General();
    const int64_t uv = general.workingVoltage;
    std::vector<int> roles(SpiLevel::Count);
    roles[SpiLevel::RefLow] = SpiLevelMv(uv, general.lowPercent);
    roles[SpiLevel::RefHigh] = SpiLevelMv(uv, general.highPercent);
    roles[SpiLevel::EdgeLow] = SpiLevelMv(uv, general.edgeLowPercent);
    roles[SpiLevel::EdgeHigh] = SpiLevelMv(uv, general.edgeHighPercent);
    roles[SpiLevel::Half] = SpiLevelMv(uv, kHalfPercent);
    const auto volts = [&](int percent) { return static_cast<double>(uv) / 1000 * percent / 100; };
    return {.rolesMv = roles,
            .digitiser = {volts(kDecodeLowPercent), volts(kHalfPercent), volts(kDecodeHighPercent)},
            .engine = {static_cast<double>(roles[SpiLevel::EdgeLow]), static_cast<double>(roles[SpiLevel::Half]),
                       static_cast<double>(roles[SpiLevel::EdgeHigh])}};
}

std::vector<ItemRow> SPI_EV::ItemTable() const {
    return SpiItemTable(General());
}

QByteArray EncodeSpiTrigger(const EVSPI_GeneralBlock& general, const EVSPI_TriggerBlock& trigger) {
    QByteArray bytes(kTriggerBytes, '\0');
    const auto set = [&](int index, int value) { bytes[index] = static_cast<char>(value); };
    set(kOptions, (HasChipSelect(general.spiType) ? 0 : kNoChipSelect) |
                      (general.HasFlag(EVSPI_GeneralBlock::kInFalling) ? kLatchOnFall : 0) |
                      (general.HasFlag(EVSPI_GeneralBlock::kCsActiveLow) ? 0 : kCsActiveHigh));
    set(kDelaySteps, trigger.dataOutputDelay / kDelayStepNs & 0x0F);
    qToLittleEndian<quint16>(kTimeoutValue, bytes.data() + kTimeout);
    const int bits = general.wordSize & 0x3F;
    set(kWordSize, bits);
    const SpiDataPin pin = trigger.DataPin();
    set(kPinOptions, (trigger.HasFixedOffset() ? kFixedOffset : 0) | (pin == SpiDataPin::Dual ? kDualData : 0) |
                         (pin == SpiDataPin::Out ? kDataOut : 0));

    int words = 0;
    for (int index = 0; index < EVSPI_TriggerBlock::kDataWords; ++index) {
        words = trigger.dataMask[index] != 0 ? index + 1 : words;
    }
    if (bits != 0 && trigger.HasFixedOffset() && words != 0) {
        qToLittleEndian<quint16>(static_cast<uint16_t>(((trigger.Offset() + words) * bits - 1) % 4096),
                                 bytes.data() + kLastBit);
    }
    // The last word first, each from its least significant bit.
    int position = 0;
    for (int index = words - 1; index >= 0; --index) {
        for (int bit = 0; bit < bits && position < kPatternBits; ++bit, ++position) {
            const auto place = [&](int area, uint32_t word) {
                if (bit < 32 && (word >> bit & 1) != 0) {
                    bytes[area + position / 8] = static_cast<char>(bytes[area + position / 8] | 1 << position % 8);
                }
            };
            place(kPatternValue, trigger.dataValue[index]);
            place(kPatternCare, trigger.dataMask[index]);
        }
    }
    return bytes;
}

CapturePlan SPI_EV::Plan() const {
    const EVSPI_GeneralBlock general = General();
    const bool hasCs = HasChipSelect(general.spiType);
    const bool hasOut = HasDataOut(general.spiType);
    const int bits = general.wordSize;
    const bool shortWord = bits >= kShortestWord && bits <= kShortestWord + 31;

    _BUS_DECODE_CFG entry{
        .optionFlags = static_cast<uint16_t>(
            kInitialised | (general.HasFlag(EVSPI_GeneralBlock::kCsActiveLow) ? kCsActiveLow : 0) |
            static_cast<int>(general.spiType) << kModeShift |
            (general.HasFlag(EVSPI_GeneralBlock::kLsbFirst) ? 0 : kMsbFirst) | (hasCs ? kHasChipSelect : 0) |
            (hasOut ? kHasDataOut : 0) | (general.dataValidFromSclk & 0x0F) << kDataValidShift),
        .channelCount = static_cast<uint16_t>(Channels().size()),
        .colourIndex = _BUS_DECODE_CFG::kDefaultColour};
    entry.pluginSettings[0] = kDecoderWord0;
    entry.pluginSettings[1] = kDecoderWord1 + ((bits - kShortestWord) & 0x1F) + (shortWord ? 0 : 0x80);
    entry.pluginSettings[2] = kDecoderWord2;
    // Chip select, the data lines, then the clock, which leads the lines.
    std::vector<int> inputs(Channels().begin() + 1, Channels().end());
    inputs.push_back(Channels().front());
    std::ranges::copy(inputs, entry.channelMap);
    entry.SetDecoderName("SPI");
    entry.SetReportName("SPI");
    entry.SetAllThresholds(static_cast<int32_t>(general.workingVoltage / 2 / 1000));
    return {.workingUv = general.workingVoltage,
            .triggerType = TrigType::Spi,
            .triggerBytes = EncodeSpiTrigger(general, ReadArea<EVSPI_TriggerBlock>(m_settings.triggerArea)),
            .decodeEntries = {entry}};
}

std::unique_ptr<BusEngine> SPI_EV::MakeEngine(const EngineInput& input) const {
    const EVSPI_GeneralBlock general = General();
    return std::make_unique<SpiEngine>(
        input, SpiEngine::Lines{.clock = Channels().front(),
                                .cs = HasChipSelect(general.spiType) ? std::optional(Channels()[1]) : std::nullopt,
                                .csActiveLow = general.HasFlag(EVSPI_GeneralBlock::kCsActiveLow)});
}

EvSpecRows SPI_EV::SpecRows() const {
    return SpiSpecRows(static_cast<SpiType>(Results().modeIndex));
}

PacketTable SPI_EV::DescribePackets(const BusItems& items) const {
    const EVSPI_GeneralBlock general = General();
    const bool bothLines = HasDataOut(general.spiType);
    PacketTable table{.titles = {QCoreApplication::translate("ev::SPI_EV", "TimeStamp"),
                                 QCoreApplication::translate("ev::SPI_EV", "D0-D7")}};
    QString words;
    int count = 0;
    const auto close = [&] {
        if (!table.rows.isEmpty() && table.rows.last().size() == 1) {
            table.rows.last().append(words.isEmpty() ? QString("") : words);
        }
        words.clear();
        count = 0;
    };
    for (size_t index = 0; index < items.codes.size(); ++index) {
        const Decoded kind = KindOf(items.codes[index]);
        if (kind == Decoded::Idle) {
            close();
            continue;
        }
        if (table.rows.isEmpty() || table.rows.last().size() == 2) {
            const double timePs = static_cast<double>(items.positions[index]) * static_cast<double>(items.psPerSample);
            table.rows.append({FormatValueByKind(ValueKind::Picoseconds, timePs)});
        }
        // A word of more than 32 bits has the bits above them in two more items, of the data line and of SDO.
        const size_t values = general.wordSize > 32 ? 4 : 2;
        if (kind != Decoded::Word || index + values >= items.codes.size()) {
            continue;
        }
        const auto word = [&](size_t line) {
            const uint64_t high = values > 2 ? items.codes[index + 3 + line] : 0;
            return WordText(high << 32 | items.codes[index + 1 + line], general.wordSize);
        };
        if (count < kShownWords) {
            words += word(0);
            words += bothLines ? '/' + word(1) + ' ' : QString(' ');
        } else if (count == kShownWords) {
            words += "...";
        }
        ++count;
        index += values;
    }
    close();
    return table;
}

}  // namespace ev
