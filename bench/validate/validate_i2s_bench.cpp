// The frame is an I2S bus at 2.5 MHz with 16-bit words: 6,000,000 samples a line at 250 MS/s, with the default items.
//
// validate-i2s: digitising, decoding and evaluating it, spill file included, against one plain pass of the line-samples
// scan over the same three lines. At most 2.
//
// validate-i2s-floor: only appending the acquisition's records to their lists and writing its spill file, with nothing
// else, against the same baseline: how much of the ratio the records and their file take by themselves.

#include <QCoreApplication>
#include <QTemporaryDir>

#include "bench/benchmark.h"
#include "bench/validate/record_floor.h"
#include "tests/apicore/analysers/bus_bench.h"

int main(int argc, char** argv) {
    const QCoreApplication application(argc, argv);
    const QTemporaryDir work;
    const std::vector<uint32_t> words = {0x1234, 0xABCD, 0x0F0F, 0xF0F0, 0x5A5A, 0xA5A5, 0x7FFF, 0x8000};
    const WAVE_DATA frame = I2sBusFrame({.words = words, .rounds = 468});
    BusBench run(EvProtocolId::I2s, work.path());
    const ev::BusLevels levels = run->Levels();

    const bool floor = argc >= 2 && QLatin1String(argv[1]).endsWith(QLatin1String("-floor"));
    // The floor needs one judged acquisition, for its record counts.
    const double oursMs =
        floor ? (run.Judge(frame), 0.0) : bench::BestMsEach([&] { run.Judge(frame); }, [&] { run->FlushFiles(); });
    const double plainMs = bench::BestMs([&] {
        size_t edges = 0;
        for (const int channel : {0, 1, 2}) {
            edges += ev::LineSamples(frame, channel).FindEdges(levels.engine).samples.size();
        }
        bench::Keep(edges);
    });
    if (run.PacketsOf({EvGroup::Frequency, 0}).empty()) {
        std::fputs("nothing was measured\n", stderr);
        return 1;
    }
    if (floor) {
        return bench::PrintFloor(argv[1], run, work, plainMs) ? 0 : 1;
    }
    bench::PrintRow("validate-i2s", oursMs, plainMs);
    return 0;
}
