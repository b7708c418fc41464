// The frame is a 1.8 V stereo PDM bus at 3.125 MHz: 6,000,000 samples a line at 500 MS/s, with the default items.
//
// validate-pdm: digitising, decoding and evaluating it, spill file included, against one plain pass of the
// line-samples scan over the same two lines. At most 2.
//
// validate-pdm-floor: only appending the acquisition's records to their lists and writing its spill file, with nothing
// else, against the same baseline: how much of the ratio the records and their file take by themselves.

#include <QCoreApplication>
#include <QTemporaryDir>

#include "bench/benchmark.h"
#include "bench/validate/record_floor.h"
#include "common/validation/models/ev_pdm_struct.h"
#include "tests/apicore/analysers/bus_bench.h"

int main(int argc, char** argv) {
    const QCoreApplication application(argc, argv);
    const QTemporaryDir work;
    const WAVE_DATA frame = PdmBusFrame({.clocks = 37'500});
    BusBench run(EvProtocolId::Pdm, work.path());
    EVPDM_GeneralBlock general;
    general.workingVoltage = 1'800'000;
    if (!run.SetGeneral(general)) {
        std::fputs("the settings were refused\n", stderr);
        return 1;
    }
    const ev::BusLevels levels = run->Levels();

    const bool floor = argc >= 2 && QLatin1String(argv[1]).endsWith(QLatin1String("-floor"));
    // The floor needs one judged acquisition, for its record counts.
    const double oursMs =
        floor ? (run.Judge(frame), 0.0) : bench::BestMsEach([&] { run.Judge(frame); }, [&] { run->FlushFiles(); });
    const double plainMs = bench::BestMs([&] {
        size_t edges = 0;
        for (const int channel : {0, 1}) {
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
    bench::PrintRow("validate-pdm", oursMs, plainMs);
    return 0;
}
