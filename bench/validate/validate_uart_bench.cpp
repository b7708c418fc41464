// The frame is a UART acquisition: 4,000,000 samples at 50 MS/s of a busy 9600 baud line, 8N1, with its default items.
//
// validate-uart: digitising, decoding and evaluating it, spill file included, against one pass of the vectorised edge
// scan over the same samples at the levels at which the items are measured. At most 2.

#include <QCoreApplication>
#include <QTemporaryDir>

#include "bench/benchmark.h"
#include "bench/validate/default_acquisitions.h"
#include "common/validation/limits/uart_limits.h"
#include "platform/system.h"

int main(int argc, char** argv) {
    platform::LimitThreadHeaps();
    const QCoreApplication application(argc, argv);
    const QTemporaryDir work;
    const auto acquisition = bench::MakeDefaultAcquisition("uart").value();
    BusBench run(acquisition.bus, work.path());
    const double oursMs = bench::BestMsEach([&] { run.Judge(acquisition.frame); }, [&] { run->FlushFiles(); });
    const double plainMs = bench::BestMs([&] { bench::Keep(bench::ScanEdges(acquisition, run)); });
    if (run->Results().Slot({UartGroup::Tolerance, 0}).RecordCount() == 0) {
        std::fputs("nothing was measured\n", stderr);
        return 1;
    }
    bench::PrintRow("validate-uart", oursMs, plainMs);
    return 0;
}
