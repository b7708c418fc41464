#include "sim/sample_formats.h"

#include <cmath>
#include <cstring>

#include "sim/front_end.h"

namespace sim {
namespace {

constexpr int kSamplesPerGroup = 4;
constexpr int kTriggerLatencyBytes = 20;
constexpr double kAnalogDelayWithLogic = 50e-9;
constexpr double kNarrowLogicLead = 103e-9;
constexpr double kWideLogicLead = 338e-9;

constexpr uint32_t kFinePositionWithLogic = 64;
constexpr uint32_t kEndTag = 0x55AA00FF;

constexpr int kMapBins = 1024;
constexpr int kMapCodes = 256;
constexpr int kTraceTriggerIndex = 510;
/// The maps start this many samples before the trace.
constexpr int kMapLead = 3;

using Chunk = std::array<uint16_t, Converter::kChunk>;

/// The word that leads the lanes' samples, and where they begin.
constexpr uint32_t kLaneMarker = 0xFF80FE01;
constexpr size_t kLaneStart = 8;
constexpr int kLanes = 8;
constexpr size_t kTrailerBytes = 16;
/// Of the 8-bit ADC's lanes, relative.
constexpr double kLaneGainSpread = 0.006;

int BytesPerSampleTime(const SignalChain& chain) {
    return chain.registers.ChannelSlots() * (chain.IsWide() ? 2 : 1) * (chain.HasLogic() ? 2 : 1);
}

/// The channels in the order in which the data holds them.
std::vector<AnalogPath> ChannelsInData(const SignalChain& chain) {
    std::vector<AnalogPath> paths;
    for (int channel = 0; channel < kAnalogInputs; ++channel) {
        if (chain.registers.ChannelSlots() == kAnalogInputs || chain.registers.ChannelMask() >> channel & 1) {
            paths.push_back(chain.Analog(channel));
        }
    }
    return paths;
}

/// How much later than the first unit a follower is triggered.
double CableDelay(int hops, int places) {
    return 216e-9 + 13.4e-9 * (hops - 1) + (places == 1 ? 1.25e-9 : 4e-9) * std::max(hops - 2, 0);
}

/// Puts one channel's codes into its place in groups that begin at `groups`.
template <typename Sample>
void Interleave(std::span<const uint16_t> codes, uint8_t* groups, int place, unsigned places, bool withLogic) {
    const int groupShift = std::countr_zero(kSamplesPerGroup / places);
    const size_t logicGap = withLogic ? kSamplesPerGroup : 0;
    auto* samples = reinterpret_cast<Sample*>(groups) + place;
    for (size_t index = 0; index < codes.size(); ++index) {
        samples[index * places + (index >> groupShift) * logicGap] =
            static_cast<Sample>(codes[index] >> (16 - 8 * sizeof(Sample)));
    }
}

/// Fills the second half of each group. The more words share it, the fewer inputs each holds.
void PackLogic(std::span<const uint16_t> words, uint8_t* groups, int wordsPerGroup, int halfBytes) {
    const int wordBits = 8 * halfBytes / wordsPerGroup;
    const unsigned inputs = (1U << std::min(wordBits, kLogicInputs)) - 1;
    for (size_t group = 0; group < words.size() / wordsPerGroup; ++group) {
        uint64_t packed = 0;
        for (int word = 0; word < wordsPerGroup; ++word) {
            packed |= uint64_t{words[group * wordsPerGroup + word] & inputs} << word * wordBits;
        }
        std::memcpy(groups + (2 * group + 1) * halfBytes, &packed, halfBytes);
    }
}

void WriteTrailer(Bytes& block, const SignalChain& chain, const Capture& capture) {
    const uint32_t mask = chain.registers.ChannelMask() ^ (chain.spec->Has(Fault::WrongChannels) ? 0b0100 : 0);
    const uint32_t info = (chain.HasLogic() ? kFinePositionWithLogic : 0) | mask << 25 |
                          chain.registers.LogicRateExponent() << 29 | uint32_t{capture.automatic} << 31;
    const uint32_t trailer[] = {0, 0, info, chain.spec->Has(Fault::NoEndTag) ? 0 : kEndTag};
    std::memcpy(&block[block.size() - sizeof trailer], trailer, sizeof trailer);
}

int RollSampleBits(const SignalChain& chain) {
    return chain.AdcBits() > 12 ? 16 : chain.AdcBits();
}

/// ORs values into a little-endian bit stream, `stride` bits apart. The stream has a spare word at its end.
void PutBits(Bytes& stream, int64_t position, int stride, std::span<const uint16_t> values, int unusedBits) {
    for (const uint16_t value : values) {
        uint32_t word = 0;
        std::memcpy(&word, &stream[position / 8], sizeof word);
        word |= static_cast<uint32_t>(value >> unusedBits) << position % 8;
        std::memcpy(&stream[position / 8], &word, sizeof word);
        position += stride;
    }
}

}  // namespace

BlockWindow::BlockWindow(const SignalChain& chain)
    : m_step(1 / chain.registers.SampleRate()),
      m_analogDelay(chain.HasLogic() ? kAnalogDelayWithLogic : 0),
      m_places(chain.registers.ChannelSlots()) {
    const Registers& registers = chain.registers;
    const int bytesPerTime = BytesPerSampleTime(chain);
    const int latency = registers.Decimating() && m_places <= 2 ? 0 : kTriggerLatencyBytes / bytesPerTime;
    const bool maps = chain.image.MakesMaps();
    m_samples = maps ? kMapBins : registers.BlockBytes() / bytesPerTime;
    m_triggerIndex =
        (maps ? kTraceTriggerIndex : m_samples / 2 - latency) + registers.TriggerPositionBytes() / bytesPerTime;
}

double BlockWindow::Start(const Capture& capture) const {
    // Only the first unit takes logic inputs, and holds its analog samples back for them.
    const double seen = capture.time + (capture.hops == 0 ? -m_analogDelay : CableDelay(capture.hops, m_places));
    // The sample clock runs freely: the trigger's sample is the first one at or after it.
    return (std::ceil(seen / m_step) - m_triggerIndex) * m_step;
}

namespace {

/// Eight lanes of one byte each: the lanes of one channel, or split among the channels that are on.
void RenderLanes(const SignalChain& chain, Converter& converter, Bytes& block) {
    static const Waveform zero;
    std::vector<AnalogPath> paths = ChannelsInData(chain);
    const int lanesPerChannel = kLanes / static_cast<int>(paths.size());
    const size_t groups = (block.size() - kLaneStart - kTrailerBytes) / kLanes;
    std::memcpy(block.data(), &kLaneMarker, sizeof kLaneMarker);
    Chunk chunk;
    for (int lane = 0; lane < kLanes; ++lane) {
        AnalogPath path = paths[lane / lanesPerChannel];
        const double gain = 1 + kLaneGainSpread * Deviation(chain.spec->serial, 5000 + kLanes * lanesPerChannel + lane);
        path.signal = &zero;
        path.codeAtZeroVolts = AnalogPath::kMidCode + (path.codeAtZeroVolts - AnalogPath::kMidCode) * gain;
        path.codesPerVolt *= gain;
        for (size_t group = 0; group < groups; group += chunk.size()) {
            const std::span codes = std::span(chunk).first(std::min(chunk.size(), groups - group));
            converter.Analog(chain, path, 0, 1e-9, codes);
            for (size_t index = 0; index < codes.size(); ++index) {
                block[kLaneStart + (group + index) * kLanes + lane] = static_cast<uint8_t>(codes[index] >> 8);
            }
        }
    }
}

}  // namespace

Bytes RenderBlock(const SignalChain& chain, Converter& converter, const Capture& capture) {
    if (chain.registers.CalibrationReference() && !chain.IsWide()) {
        Bytes block(chain.registers.BlockBytes());
        RenderLanes(chain, converter, block);
        WriteTrailer(block, chain, capture);
        return block;
    }
    const BlockWindow window(chain);
    const std::vector<AnalogPath> paths = ChannelsInData(chain);
    const int places = chain.registers.ChannelSlots();
    const int timesPerGroup = kSamplesPerGroup / places;
    const int halfBytes = kSamplesPerGroup * (chain.IsWide() ? 2 : 1);
    const int groupBytes = halfBytes * (chain.HasLogic() ? 2 : 1);
    const int wordsPerGroup = (chain.IsWide() ? 2 : 1) << chain.registers.LogicRateExponent();
    const double groupTime = timesPerGroup * window.Step();
    const double logicLead = chain.IsWide() ? kWideLogicLead : kNarrowLogicLead;
    // Even the smallest block is a whole number of these.
    constexpr size_t kGroupsPerChunk = 256;

    // Constant inputs are rendered once and repeated; the noise repeats too, which no mean notices.
    const bool steady = !chain.HasLogic() &&
                        std::ranges::all_of(paths, [](const AnalogPath& path) { return path.signal->IsConstant(); });
    Bytes block(chain.registers.BlockBytes());
    const size_t tileBytes = kGroupsPerChunk * groupBytes;
    Chunk chunk;
    for (size_t group = 0; group < block.size() / groupBytes; group += kGroupsPerChunk) {
        if (steady && group > 0) {
            const size_t at = group * groupBytes;
            std::memcpy(&block[at], block.data(), std::min(tileBytes, block.size() - at));
            continue;
        }
        const double time = window.Start(capture) + group * groupTime;
        uint8_t* groups = &block[group * groupBytes];
        const std::span codes = std::span(chunk).first(kGroupsPerChunk * timesPerGroup);
        for (int place = 0; place < std::ssize(paths); ++place) {
            converter.Analog(chain, paths[place], time, window.Step(), codes);
            (chain.IsWide() ? Interleave<uint16_t> : Interleave<uint8_t>)(codes, groups, place, places,
                                                                          chain.HasLogic());
        }
        if (chain.HasLogic()) {
            const std::span words = std::span(chunk).first(kGroupsPerChunk * wordsPerGroup);
            converter.Logic(chain, time + logicLead, groupTime / wordsPerGroup, words);
            PackLogic(words, groups, wordsPerGroup, halfBytes);
        }
    }
    WriteTrailer(block, chain, capture);
    return block;
}

Bytes RenderMaps(const SignalChain& chain, Converter& converter, std::span<const Capture> captures) {
    const BlockWindow window(chain);
    const std::vector<AnalogPath> paths = ChannelsInData(chain);
    const int places = chain.registers.ChannelSlots();
    constexpr size_t kMapCounters = kMapBins * kMapCodes;

    Bytes block(places * (kMapCounters * sizeof(uint16_t) + kMapBins));
    auto* maps = reinterpret_cast<uint16_t*>(block.data());
    uint8_t* trace = &block[block.size() - places * kMapBins];
    std::array<uint16_t, kMapLead + kMapBins> codes;
    for (int place = 0; place < std::ssize(paths); ++place) {
        for (const Capture& capture : captures) {
            converter.Analog(chain, paths[place], window.Start(capture) - kMapLead * window.Step(), window.Step(),
                             codes);
            for (int bin = 0; bin < kMapBins; ++bin) {
                ++maps[place * kMapCounters + bin * kMapCodes + (codes[bin] >> 8)];
            }
        }
        Interleave<uint8_t>(std::span(codes).last(kMapBins), trace, place, places, false);
    }
    return block;
}

int RollBitsPerSample(const SignalChain& chain) {
    return chain.registers.ChannelSlots() * RollSampleBits(chain) + (chain.HasLogic() ? kLogicInputs : 0);
}

Bytes RenderRoll(const SignalChain& chain, Converter& converter, double start, int64_t firstByte, int64_t size) {
    const std::vector<AnalogPath> paths = ChannelsInData(chain);
    const double step = 1 / chain.registers.SampleRate();
    const int sampleBits = RollSampleBits(chain);
    const int stride = RollBitsPerSample(chain);
    // Every second sample time begins on a byte.
    const int64_t first = firstByte * 8 / stride / 2 * 2;
    const int64_t count = (firstByte + size) * 8 / stride + 1 - first;

    Bytes stream(count * stride / 8 + 2 * sizeof(uint32_t));
    Chunk chunk;
    for (int64_t done = 0; done < count; done += std::ssize(chunk)) {
        const std::span values = std::span(chunk).first(std::min(std::ssize(chunk), count - done));
        const double time = start + (first + done) * step;
        for (int place = 0; place < std::ssize(paths); ++place) {
            if (chain.spec->rollCounter) {
                std::ranges::generate(values,
                                      [&, next = first + done]() mutable { return next++ << (16 - sampleBits); });
            } else {
                converter.Analog(chain, paths[place], time, step, values);
            }
            PutBits(stream, done * stride + place * sampleBits, stride, values, 16 - sampleBits);
        }
        if (chain.HasLogic()) {
            converter.Logic(chain, time, step, values);
            PutBits(stream, (done + 1) * stride - kLogicInputs, stride, values, 0);
        }
    }
    const auto wanted = stream.begin() + (firstByte - first * stride / 8);
    return {wanted, wanted + size};
}

}  // namespace sim
