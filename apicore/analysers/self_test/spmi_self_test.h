#pragma once

#include <vector>

#include "apicore/analysers/self_test/smbus_self_test.h"
#include "common/frame/wave_data.h"

namespace ev {

/// Two frames of an Extended Register Write Long, to slave 7 and then to slave 3, behind a stretch of idle bus and
/// clocks without a start pulse. A bit takes 40 ns at 500 MS/s; the lines swing from 0 to 1.2 V, one code a millivolt.
struct SpmiReferenceCapture {
    static constexpr int64_t kSampleRate = 500'000'000;
    static constexpr int kLeastPreIdleSamples = 100;

    /// `preIdleSamples` at least `kLeastPreIdleSamples`.
    explicit SpmiReferenceCapture(int preIdleSamples = kLeastPreIdleSamples);
    /// With SCLK on channel 0 and SDATA on channel 1.
    WAVE_DATA ToFrame() const;

    std::vector<int16_t> sclk;
    std::vector<int16_t> sdata;
};

/// The idle stretch that the environment asks for.
int SpmiPreIdleSamples();

/// Judges `SpmiReferenceCapture` with the address filter on slave 7, through the real decoder, and writes its report
/// as two HTML pages below `workFolder`, which ends in a separator. The text is for programs to read.
SelfTestResult RunSpmiSelfTest(const QString& workFolder);

}  // namespace ev
