// longest-i2c, longest-smbus, longest-spi, longest-i3c, longest-rffe, longest-spmi, longest-i2s, longest-pdm,
// longest-uart: judging an acquisition of the instrument's longest record, 256,000,000 points a line, of the bus's
// default traffic (its default acquisition laid end to end), in a run of three, every spill file written: their whole
// time divided by three, the first acquisition's allocations included, against what the acquisition takes
// on the instrument: its samples at its sample rate, and moving its bytes at 400 MB/s. At most 0.5, and 1.0 for SPI
// and I3C.
//
// On the error output: the values judged, and the process's peak resident memory (the frame's own samples included)
// against the frame's sample bytes. The goal is at most twice the sample bytes and 256 MB. A watch on the resident
// memory stops the row past 8 GB, and says how far it came, so that a bus that needs more does not take the machine.
// `bench_longest longest-rffe 32000000` judges a record of that many points instead.

#include <sys/resource.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <thread>

#include <QCoreApplication>
#include <QTemporaryDir>

#include "apicore/analysers/common/line_samples.h"
#include "bench/benchmark.h"
#include "bench/validate/default_acquisitions.h"
#include "platform/system.h"

namespace {

constexpr int64_t kLongestRecord = 256'000'000;
constexpr double kLinkBytesPerMs = 400e6 / 1e3;
constexpr int64_t kWatchLimitBytes = int64_t{8} << 30;
/// Judged in a row, as a run of the program judges them: each file is written while the next frame is judged.
constexpr int kAcquisitions = 3;

/// The kilobytes of a field of /proc/self/status ("VmRSS", "VmHWM"); 0 where it cannot be read.
int64_t StatusKb(const std::string& field) {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        if (line.starts_with(field + ":")) {
            return std::strtoll(line.c_str() + field.size() + 1, nullptr, 10);
        }
    }
    return 0;
}

/// The frame laid end to end until each line has `samples`, cut at a whole group of the unit's packing.
WAVE_DATA Tiled(const WAVE_DATA& frame, int64_t samples) {
    const int64_t tileSamples = ev::LineSamples(frame, 0).Count();
    WAVE_DATA longer = frame;
    longer.sampleBuffers.clear();
    longer.sampleBytes.clear();
    for (int unit = 0; unit < frame.sampleBuffers.size(); ++unit) {
        const std::span<const uint8_t> tile = frame.UnitBytes(unit);
        const int64_t bytesPerSample = std::ssize(tile) / tileSamples;
        const int64_t bytes = samples * bytesPerSample;
        SampleBuffer buffer = tile.empty() ? SampleBuffer() : SampleBuffer::Allocate(bytes);
        for (int64_t at = 0; at < bytes && !buffer.IsNull(); at += std::ssize(tile)) {
            const int64_t count = std::min<int64_t>(std::ssize(tile), bytes - at);
            std::copy_n(tile.data(), count, buffer.MutableData() + at);
        }
        longer.sampleBuffers.append(buffer);
        longer.sampleBytes.append(buffer.IsNull() ? 0 : bytes);
    }
    longer.recordLength = samples;
    longer.samplesPerChannel = samples;
    longer.timeDiv = frame.timeDiv / tileSamples * samples;
    for (int unit = 0; unit < frame.sampleBuffers.size(); ++unit) {
        longer.trigIndex[unit] = longer.trigOffset[unit] + samples / 2;
    }
    return longer;
}

}  // namespace

int main(int argc, char** argv) {
    platform::LimitThreadHeaps();
    const QCoreApplication application(argc, argv);
    const QTemporaryDir work;
    // A shorter record may be named after the row, to see how the memory grows with it.
    const int64_t record = argc >= 3 ? std::strtoll(argv[2], nullptr, 10) : kLongestRecord;
    WAVE_DATA frame;
    EvProtocolId bus{};
    {
        const auto acquisition = bench::AcquisitionOfRow(argc >= 2 ? argv[1] : "", "longest-");
        if (!acquisition) {
            return 2;
        }
        bus = acquisition->bus;
        frame = Tiled(acquisition->frame, record);
    }
    int64_t sampleBytes = 0;
    for (int unit = 0; unit < frame.sampleBuffers.size(); ++unit) {
        sampleBytes += std::ssize(frame.UnitBytes(unit));
    }
    const int64_t samples = ev::LineSamples(frame, 0).Count();
    if (record <= 0 || samples != record) {
        std::fputs("the longest record could not be built\n", stderr);
        return 1;
    }
    const double instrumentMs =
        static_cast<double>(samples) * 1e3 / static_cast<double>(frame.sampleRate) + sampleBytes / kLinkBytesPerMs;

    std::atomic<bool> done = false;
    std::thread watch([&] {
        while (!done) {
            const int64_t residentBytes = StatusKb("VmRSS") * 1024;
            if (residentBytes > kWatchLimitBytes) {
                std::fprintf(stderr,
                             "%s: stopped at %.2f GB resident, past the watch's limit, for %.2f GB of samples\n",
                             argv[1], residentBytes / 1e9, sampleBytes / 1e9);
                std::_Exit(1);
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
    });

    BusBench run(bus, work.path());
    bool judged = bench::PrepareDefaultRun(bus, run);
    const auto start = std::chrono::steady_clock::now();
    for (int acquisition = 0; acquisition < kAcquisitions && judged; ++acquisition) {
        judged = run.Judge(frame);
        std::fprintf(stderr, "%s: acquisition %d judged, %.3f GB resident\n", argv[1], acquisition + 1,
                     static_cast<double>(StatusKb("VmRSS")) * 1024 / 1e9);
    }
    run->FlushFiles();
    const std::chrono::duration<double, std::milli> taken = std::chrono::steady_clock::now() - start;
    done = true;
    watch.join();

    const ev::ResultStore& store = run->Results();
    size_t values = 0;
    for (const ev::ItemSlot& slot : store.Slots()) {
        const auto found = slot.acquisitions.find(store.acqCount);
        values += found == slot.acquisitions.end() ? 0 : found->second.count;
    }
    if (!judged || values == 0) {
        std::fputs("nothing was measured\n", stderr);
        return 1;
    }
    const double peakBytes = static_cast<double>(StatusKb("VmHWM")) * 1024;
    bench::PrintRow(argv[1], taken.count() / kAcquisitions, instrumentMs);
    std::fprintf(stderr,
                 "%s: %zu values; a peak of %.3f GB resident for %.3f GB of samples, %.2f of the goal of %.3f GB\n",
                 argv[1], values, peakBytes / 1e9, sampleBytes / 1e9,
                 peakBytes / (2.0 * static_cast<double>(sampleBytes) + 256e6),
                 (2.0 * static_cast<double>(sampleBytes) + 256e6) / 1e9);
    return 0;
}
