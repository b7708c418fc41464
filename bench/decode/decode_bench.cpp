// decode        A pass of the decode engine over 32 M logic samples of back-to-back SVI3 packets with a 25 MHz clock:
//               wave list, plug-in, items and report. The baseline is a plain loop that collects the transitions of
//               the same words from an array.
// decode-scale  The same pass against one over a tenth of the traffic. The ratio must stay within 12.

#include <string_view>

#include <QTemporaryDir>

#include "analysis/decode/ov_decode.h"
#include "bench/benchmark.h"
#include "tests/support/frames/frame_builder.h"

namespace {

constexpr int64_t kSamples = 32'000'000;
constexpr int64_t kSampleRate = 500'000'000;
constexpr int64_t kCycleSamples = 20;
/// An idle cycle and a VID packet with its CRC.
constexpr std::string_view kPacket = "101100001101010000010110";
constexpr int64_t kItemsPerPacket = 7;

/// SVC in bit 0, SVD in bit 1, and SVT idle in bit 2.
int Word(int64_t sample) {
    const bool svd = kPacket[size_t(sample / kCycleSamples) % kPacket.size()] == '1';
    return (sample % kCycleSamples >= kCycleSamples / 2) | svd << 1 | 0b100;
}

double DecodeMs(int64_t samples) {
    const QTemporaryDir folder;
    // With two analog channels a logic word has all 16 bits.
    const WAVE_DATA frame =
        FrameBuilder(samples, kSampleRate).Codes(0, std::vector{0}).Codes(1, std::vector{0}).Logic(Word).Build();
    CtrlPanelParam panel;
    OvDecode engine({[&] { return panel; }, [&] { return frame; }, [] {}, [&] { return folder.path() + '/'; }});

    _BUS_DECODE_CFG entry;
    entry.SetDecoderName("SVI3");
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
        const int64_t packets = samples / kCycleSamples / int64_t(kPacket.size());
        if (!handler || handler->GetEVPSize() < (packets - 1) * kItemsPerPacket)
            qFatal("the packets were not decoded");
    });
}

double CollectMs() {
    std::vector<uint16_t> words(kSamples);
    for (int64_t i = 0; i < kSamples; ++i)
        words[size_t(i)] = uint16_t(Word(i));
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

}  // namespace

int main(int argc, char** argv) {
    const char* row = argc > 1 ? argv[1] : "decode";
    const double oursMs = DecodeMs(kSamples);
    bench::PrintRow(row, oursMs, row == std::string_view("decode") ? CollectMs() : DecodeMs(kSamples / 10));
}
