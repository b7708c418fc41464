// decode        A pass of the decode engine over 32 M logic samples of back-to-back SVI3 packets with a 25 MHz clock:
//               wave list, plug-in, items and report. The baseline is a plain loop that collects the transitions of
//               the same words from an array.
// decode-scale  The same pass against one over a tenth of the traffic. The ratio must stay within 12.
// decode-spi    The same pass over 32 M samples of a busy 4-wire SPI bus, and decode-uart over 32 M samples of a UART
//               line sending without a pause, each against the same loop over its words. On its error output each
//               says the most heap that the plug-in holds at once while it decodes those samples by itself, for a host
//               that keeps nothing of its own: at most 4 bytes a change of the inputs.

#include <dlfcn.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <string_view>

#include <QTemporaryDir>

#include "analysis/decode/ov_decode.h"
#include "bench/benchmark.h"
#include "bench/decode/heap_count.h"
#include "common/decode/plugin_interface.h"
#include "tests/support/frames/frame_builder.h"

namespace {

constexpr int64_t kSamples = 32'000'000;
constexpr int64_t kSampleRate = 500'000'000;
constexpr int64_t kCycleSamples = 20;
/// An idle cycle and a VID packet with its CRC.
constexpr std::string_view kPacket = "101100001101010000010110";
constexpr int64_t kItemsPerPacket = 7;

/// A traffic: the logic word at each sample, and what its decode must give at least.
struct Traffic {
    const char* decoder;
    const char* pluginFile;
    int64_t sampleRate;
    std::function<int(int64_t)> word;
    int64_t leastItems;
};

/// SVC in bit 0, SVD in bit 1, and SVT idle in bit 2.
int Svi3Word(int64_t sample) {
    const bool svd = kPacket[size_t(sample / kCycleSamples) % kPacket.size()] == '1';
    return (sample % kCycleSamples >= kCycleSamples / 2) | svd << 1 | 0b100;
}

Traffic Svi3(int64_t samples) {
    const int64_t packets = samples / kCycleSamples / int64_t(kPacket.size());
    return {"SVI3", "OvSVI364.so", kSampleRate, Svi3Word, (packets - 1) * kItemsPerPacket};
}

/// A bit of made-up data, the same on every run.
bool DataBit(uint64_t index, uint64_t line) {
    uint64_t x = index * 0x9E3779B97F4A7C15 + line * 0xBF58476D1CE4E5B9;
    x ^= x >> 31;
    x *= 0x94D049BB133111EB;
    return (x >> 40 & 1) != 0;
}

/// CS in bit 0, SDI in bit 1, SDO in bit 2, SCLK in bit 3: frames of four bytes at 31.25 MHz, MSB first, with the
/// data set at the falling edge, each frame a bit's time of idle bus apart. Some 11.5 M changes.
constexpr int64_t kSpiRate = 250'000'000;
constexpr int64_t kSpiBitSamples = 8;
constexpr int64_t kSpiFrameBits = 32;
constexpr int64_t kSpiFrameSamples = (kSpiFrameBits + 1) * kSpiBitSamples;

int SpiWord(int64_t sample) {
    const int64_t frame = sample / kSpiFrameSamples;
    const int64_t within = sample % kSpiFrameSamples - kSpiBitSamples;
    if (within < 0)
        return 0b0001;
    const auto bit = uint64_t(frame * kSpiFrameBits + within / kSpiBitSamples);
    const bool high = within % kSpiBitSamples >= kSpiBitSamples / 2;
    return DataBit(bit, 1) << 1 | DataBit(bit, 2) << 2 | high << 3;
}

Traffic Spi() {
    const int64_t words = kSamples / kSpiFrameSamples * kSpiFrameBits / 8;
    // A word, its two values and the idle item of each frame.
    return {"SPI", "OvSPI64.so", kSpiRate, SpiWord, (words - 4) * 3};
}

/// RX in bit 0: 9600 baud, 8 data bits, no parity, one stop bit, at 8 samples a bit, frame after frame.
constexpr int64_t kUartBitSamples = 8;
constexpr int64_t kUartFrameBits = 10;

int UartWord(int64_t sample) {
    const int64_t frame = sample / (kUartBitSamples * kUartFrameBits);
    const int64_t bit = sample / kUartBitSamples % kUartFrameBits;
    if (bit == 0)
        return 0;
    return bit == kUartFrameBits - 1 ? 1 : DataBit(uint64_t(frame * 8 + bit), 0);
}

Traffic Uart() {
    const int64_t frames = kSamples / (kUartBitSamples * kUartFrameBits);
    // A start, data and stop item for each frame.
    return {"UART(RS232)", "OvUART64.so", 9600 * kUartBitSamples, UartWord, (frames - 1) * 3};
}

WAVE_DATA FrameOf(const Traffic& traffic, int64_t samples) {
    // With two analog channels a logic word has all 16 bits.
    return FrameBuilder(samples, traffic.sampleRate)
        .Codes(0, std::vector{0})
        .Codes(1, std::vector{0})
        .Logic(traffic.word)
        .Build();
}

double DecodeMs(const Traffic& traffic, int64_t samples) {
    const QTemporaryDir folder;
    const WAVE_DATA frame = FrameOf(traffic, samples);
    CtrlPanelParam panel;
    OvDecode engine({[&] { return panel; }, [&] { return frame; }, [] {}, [&] { return folder.path() + '/'; }});

    _BUS_DECODE_CFG entry;
    entry.SetDecoderName(traffic.decoder);
    LaDecodeHandler defaults(folder.path() + '/', {}, engine.GetLaDecodeInfoLoader());
    defaults.Configure(entry);
    defaults.DefaultSetting();
    defaults.StoreSettings(entry);
    panel.decodeList = {entry};

    engine.Start();
    return bench::BestMs([&] {
        engine.SetStartCal();
        engine.WaitIdle();
        const std::unique_ptr<LaDecodeHandler> handler(engine.GetLaDecodeHandler().value(0));
        if (!handler || handler->GetEVPSize() < traffic.leastItems)
            qFatal("the traffic was not decoded");
    });
}

struct Changes {
    std::vector<int64_t> positions;  ///< the first sample, then each change
    std::vector<uint16_t> words;
};

Changes ChangesOf(const Traffic& traffic, int64_t samples) {
    Changes changes;
    int previous = -1;
    for (int64_t i = 0; i < samples; ++i) {
        if (const int word = traffic.word(i); word != previous) {
            changes.positions.push_back(i);
            changes.words.push_back(uint16_t(word));
            previous = word;
        }
    }
    return changes;
}

double CollectMs(const Traffic& traffic) {
    std::vector<uint16_t> words(kSamples);
    for (int64_t i = 0; i < kSamples; ++i)
        words[size_t(i)] = uint16_t(traffic.word(i));
    return bench::BestMs([&] {
        std::vector<int64_t> positions{0};
        std::vector<uint16_t> levels{words[0]};
        positions.reserve(2 * kSamples / kCycleSamples);
        levels.reserve(2 * kSamples / kCycleSamples);
        int64_t position = 0;
        uint16_t level = words[0];
        for (const uint16_t word : words) {
            if (word != level) {
                level = word;
                positions.push_back(position);
                levels.push_back(level);
            }
            ++position;
        }
        bench::Keep(positions);
        bench::Keep(levels);
    });
}

/// The host of `PluginHeapBytes`, which answers from a list of changes and drops the report's lines.
const Changes* given = nullptr;
size_t nextChange = 0;

int64_t GiveSample(int64_t position, uint8_t* out) {
    const Changes& changes = *given;
    if (nextChange >= changes.positions.size() || changes.positions[nextChange] > position ||
        (nextChange + 1 < changes.positions.size() && changes.positions[nextChange + 1] <= position)) {
        nextChange = size_t(std::ranges::upper_bound(changes.positions, position) - changes.positions.begin());
        nextChange -= nextChange > 0 ? 1 : 0;
    }
    std::fill_n(out, kOvSampleBytes, 0);
    out[0] = uint8_t(changes.words[nextChange]);
    out[1] = uint8_t(changes.words[nextChange] >> 8);
    ++nextChange;
    return nextChange < changes.positions.size() ? changes.positions[nextChange] : -1;
}

uint8_t DropLine(const char*, int) {
    return 0;
}

/// The most heap that the plug-in holds at once during its decode of `traffic`, above what it held before.
size_t PluginHeapBytes(const Traffic& traffic, const Changes& changes, const QString& workFolder) {
    const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe");
    const std::string file = program.parent_path() / "plugin/x64" / traffic.pluginFile;
    void* plugin = dlopen(file.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!plugin)
        qFatal("%s", dlerror());
    const auto info = reinterpret_cast<OvGetPluginInfoFn>(dlsym(plugin, "GetPluginInfo"));
    const auto defaults = reinterpret_cast<OvDefaultSettingsFn>(dlsym(plugin, "DefaultSettings"));
    const auto analysis = reinterpret_cast<OvAnalysisFn>(dlsym(plugin, "Analysis"));
    const auto message = reinterpret_cast<OvSetMsgInfoFn>(dlsym(plugin, "SetMsgInfo"));
    const auto drop = reinterpret_cast<OvDeleteNotifyFn>(dlsym(plugin, "DeleteNotify"));
    _OVPLUGIN about{.identityOrWidths = OV_HOST_IDENTITY};
    if (!info || !defaults || !analysis || !message || !drop || !info(&about))
        qFatal("%s is no decoder", file.c_str());
    QByteArray folder = workFolder.toUtf8() + '/';
    message(kOvMsgWorkFolder, folder.data());

    given = &changes;
    nextChange = 0;
    _PLUGINCFG context{};
    context.size = sizeof context;
    context.sampleAccess = GiveSample;
    context.reportLineSink = DropLine;
    context.maxChannel = 16;
    context.channelCount = 16;
    context.itemCount = int64_t(changes.positions.size());
    context.positions[0] = kSamples - 1;
    context.lastSample = kSamples - 1;
    context.sampleRate = uint64_t(traffic.sampleRate);
    std::ranges::copy(std::string_view("bench"), context.mappingName);
    defaults(&context);

    bench::ResetHeapPeak();
    const size_t before = bench::HeapBytes();
    const int items = analysis(&context);
    const size_t most = bench::HeapPeakBytes() - before;
    drop(&context);
    if (items < traffic.leastItems)
        qFatal("%s gave %d items", traffic.decoder, items);
    return most;
}

/// The decode row of a bus: its time, and on the error output its plug-in's own memory.
void BusRow(const char* row, const Traffic& traffic) {
    const QTemporaryDir folder;
    const Changes changes = ChangesOf(traffic, kSamples);
    const size_t heap = PluginHeapBytes(traffic, changes, folder.path());
    const auto count = double(changes.positions.size() - 1);
    std::fprintf(stderr, "%s: %.1f M changes; the plug-in's own heap at most %.1f MB, %.2f bytes a change\n", row,
                 count / 1e6, double(heap) / 1e6, double(heap) / count);
    bench::PrintRow(row, DecodeMs(traffic, kSamples), CollectMs(traffic));
}

}  // namespace

int main(int argc, char** argv) {
    const std::string_view row = argc > 1 ? argv[1] : "decode";
    if (row == "decode-spi")
        BusRow("decode-spi", Spi());
    else if (row == "decode-uart")
        BusRow("decode-uart", Uart());
    else if (row == "decode")
        bench::PrintRow("decode", DecodeMs(Svi3(kSamples), kSamples), CollectMs(Svi3(kSamples)));
    else
        bench::PrintRow("decode-scale", DecodeMs(Svi3(kSamples), kSamples),
                        DecodeMs(Svi3(kSamples / 10), kSamples / 10));
}
