#include "apicore/analysers/spi/spi_ev.h"

#include "apicore/analysers/create_ev.h"
#include "apicore/analysers/spi/spi_engine.h"
#include "apicore/analysers/spi/spi_items.h"
#include "apicore/base/value_texts.h"
#include "common/clause/buses/spi_clause_struct.h"
#include "common/clause/clause_trigger.h"
#include "common/decode/buses/spi_decoder.h"

namespace ev {
namespace {

// The digitiser's levels for the decoder, in percent of the working voltage
constexpr int kDecodeLowPercent = 30;
constexpr int kDecodeHighPercent = 70;
constexpr int kHalfPercent = 50;

/// At most this many words of a transfer are shown.
constexpr int kShownWords = 8;

enum class Decoded { Idle, Word, NoWord };

Decoded KindOf(uint32_t code) {
    return code == spi::kIdle   ? Decoded::Idle
           : code == spi::kWord ? Decoded::Word
           : code <= 7          ? Decoded::NoWord
                                : Decoded::Idle;
}

const BusTraits& Traits() {
    static const BusTraits kTraits{.type = EvAnalyserType::Spi,
                                   .limitLayout = SpiLimitLayout(),
                                   .state = {.modeCount = kSpiTypeCount},
                                   .latch = CrossingLatch::EveryCrossing,
                                   .levelWindow = SpiEngine::kLevelWindow};
    return kTraits;
}

QString WordText(uint64_t word, int bits) {
    return QString::number(word, 16).toUpper().rightJustified(std::max(2, (std::min(bits, spi::kLongestWord) + 3) / 4),
                                                              '0');
}

}  // namespace

SPI_EV::SPI_EV(const QString& workingDirectory) : BusAnalyser(Traits(), workingDirectory) {}

std::optional<BusParameters> SPI_EV::Accept(EV_SETTINGS& settings) const {
    const auto general = ReadArea<EVSPI_GeneralBlock>(settings.generalArea);
    const bool levelsInOrder = general.edgeLowPercent < general.edgeHighPercent && general.edgeHighPercent <= 100 &&
                               general.lowPercent < general.highPercent && general.highPercent <= 100;
    if (static_cast<int>(general.spiType) >= kSpiTypeCount || general.clockSpeed <= 0 ||
        general.wordSize < spi::kShortestWord || general.wordSize > spi::kLongestWord || !levelsInOrder) {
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
    // As the bus's trigger dialog would be set: one condition, which the default program triggers on.
    ClauseTrigger<SPI_ClauseStruct> dialog;
    SPI_ClauseStruct::Settings& settings = dialog.settings;
    settings.useChipSelect = HasChipSelect(general.spiType);
    settings.clockEdge = general.HasFlag(EVSPI_GeneralBlock::kInFalling) ? 1 : 0;
    settings.chipSelectLevel = general.HasFlag(EVSPI_GeneralBlock::kCsActiveLow) ? 0 : 1;
    settings.outputDelay = trigger.dataOutputDelay / SPI_ClauseStruct::kOutputDelayStepNs;
    // Accept refuses a word size of 0.
    const int bits = std::max<int>(general.wordSize, 1);
    settings.wordSizeIndex = bits - 1;

    SPI_ClauseStruct::Condition& condition = dialog.conditions[0];
    const SpiDataPin pin = trigger.DataPin();
    condition.dataLine = (pin == SpiDataPin::Out ? 1 : 0) | (pin == SpiDataPin::Dual ? 2 : 0);
    condition.fixedOffset = trigger.HasFixedOffset();
    condition.offset = trigger.Offset();
    for (int index = 0; index < EVSPI_TriggerBlock::kDataWords; ++index) {
        condition.words[index] = TypedPattern::From({trigger.dataValue[index], trigger.dataMask[index]}, bits);
    }

    ProtocolTrigBlock block;
    dialog.Encode(block);
    // A word keeps its value bits where its mask compares nothing, as the settings hold them.
    BlockCodec record = SPI_ClauseStruct::Record(BlockCodec(block, BlockCodec::Direction::Encode), 0);
    const int count = condition.WordCount(settings);
    for (int word = 0; word < count; ++word) {
        record.Put(SPI_ClauseStruct::WordFields(word, count, bits).first, trigger.dataValue[word]);
    }
    return TrigBufferBusBytes(block, SPI_ClauseStruct::kLayout);
}

namespace {

// The clocks that the items need: two frames of the longest word, 32 clocks between the chip select's edges (2 x 34
// clocks), after the part of the capture that lies before the trigger.
constexpr int32_t kFewestClocks = 80;
// The program's peak, in runs of three acquisitions of the bus's busy default traffic driven by a remote client of four
// inputs: 0.58 GB at 8 M points, 0.97 GB at 16 M, 1.64 GB at 32 M and 2.29 GB at 40 M, whose frames are held whole,
// then 1.60 GB at 44 M, 2.02 to 2.21 GB at 64 M, 3.25 GB at 80 M, 3.78 GB at 96 M, 3.93 GB at 112 M and 3.87 to 4.28 GB
// at the longest record, 128 M points. The figures cover each by a tenth or more, and ask no more above any of them
// than figures of this form must.
constexpr int32_t kBytesAPoint = 29;
constexpr int32_t kBytesAPointHeldWhole = 28;
constexpr int64_t kMostBytesHeldWhole = int64_t{944} << 20;

}  // namespace

CapturePlan SPI_EV::Plan() const {
    const EVSPI_GeneralBlock general = General();
    const bool hasCs = HasChipSelect(general.spiType);
    const bool hasOut = HasDataOut(general.spiType);
    const auto words = spi::SettingsWords(general.wordSize);

    _BUS_DECODE_CFG entry{
        .optionFlags = static_cast<uint16_t>(
            kDecoderInitialised | (general.HasFlag(EVSPI_GeneralBlock::kCsActiveLow) ? spi::kCsActiveLow : 0) |
            static_cast<int>(general.spiType) << spi::kWiringShift |
            (general.HasFlag(EVSPI_GeneralBlock::kLsbFirst) ? 0 : spi::kMsbFirst) | (hasCs ? spi::kHasChipSelect : 0) |
            (hasOut ? spi::kHasDataOut : 0) | (general.dataValidFromSclk & 0x0F) << spi::kDataValidShift),
        .channelCount = static_cast<uint16_t>(Channels().size()),
        .colourIndex = _BUS_DECODE_CFG::kDefaultColour};
    std::ranges::copy(words, entry.pluginSettings);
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
            .decodeEntries = {entry},
            .fewestClocks = kFewestClocks,
            .bytesAPoint = kBytesAPoint,
            .bytesAPointHeldWhole = kBytesAPointHeldWhole,
            .mostBytesHeldWhole = kMostBytesHeldWhole};
}

std::unique_ptr<BusEngine> SPI_EV::MakeEngine(const EngineInput& input) const {
    const EVSPI_GeneralBlock general = General();
    return std::make_unique<SpiEngine>(
        input, SpiEngine::Lines{.clock = Channels().front(),
                                .cs = HasChipSelect(general.spiType) ? std::optional(Channels()[1]) : std::nullopt,
                                .csActiveLow = general.HasFlag(EVSPI_GeneralBlock::kCsActiveLow)});
}

std::optional<BusAnalyser::FreshEdge> SPI_EV::BeginsAfreshAt() const {
    const EVSPI_GeneralBlock general = General();
    if (!HasChipSelect(general.spiType)) {
        return std::nullopt;
    }
    return FreshEdge{.channel = Channels()[1],
                     .edge = general.HasFlag(EVSPI_GeneralBlock::kCsActiveLow) ? Edge::Falling : Edge::Rising};
}

EvSpecRows SPI_EV::SpecRows() const {
    return SpiSpecRows(static_cast<SpiType>(Results().modeIndex));
}

PacketTable SPI_EV::DescribePackets(const BusItems& items) const {
    const EVSPI_GeneralBlock general = General();
    const bool bothLines = HasDataOut(general.spiType);
    PacketTable table{.titles = PacketTitles({PacketColumn::TimeStamp, PacketColumn::DataBytes})};
    QString words;
    int count = 0;
    // A frame that the capture ends before the chip select releases it is no packet: the decoder closes each other
    // one with an idle item. Without a chip select the capture is one frame.
    bool closed = true;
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
            closed = true;
            continue;
        }
        closed = false;
        if (table.rows.isEmpty() || table.rows.last().size() == 2) {
            const double timePs = static_cast<double>(items.positions[index]) * static_cast<double>(items.psPerSample);
            table.rows.append({FormatValueByKind(ValueKind::Picoseconds, timePs)});
        }
        // A word of more than 32 bits has the bits above them in two more items, of the data line and of SDO.
        const size_t values = spi::ValueItems(general.wordSize);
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
    if (!closed && HasChipSelect(general.spiType) && !table.rows.isEmpty()) {
        table.rows.removeLast();
    }
    return table;
}

}  // namespace ev

template <>
std::unique_ptr<VirtualEV> MakeEvAnalyser<EvProtocolId::Spi>(const QString& workingDirectory) {
    return std::make_unique<ev::SPI_EV>(workingDirectory);
}
