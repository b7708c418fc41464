#pragma once

#include <span>
#include <vector>

#include "common/wave/sample_view.h"
#include "hwctrl/sdk/sdk_context.h"

/// The caller's 16-bit words as numbers. Wide codes lie around 32768 and are unsigned, whatever the pointer's type.
class SdkCodes {
public:
    SdkCodes(const int16_t* words, double zeroCode) : m_words(words), m_mask(zeroCode > kMaxSignedZero ? 0xFFFF : ~0) {}

    int operator[](int64_t index) const { return m_words[index] & m_mask; }
    bool IsUnsigned() const { return m_mask > 0; }

private:
    static constexpr double kMaxSignedZero = 16383;

    const int16_t* m_words;
    int m_mask;
};

/// A channel on its way into the caller's buffer.
struct ChannelSource {
    int area;  ///< the channel's number in its unit
    SampleView samples;
};

/// The channels of a unit that the frame holds and that are switched on.
std::vector<ChannelSource> DeliveredChannels(const WAVE_DATA& frame, int unit, const SdkContext& context);

/// Copies `count` codes from `first` on to the start of each source's area, with zeros for those beyond its end.
void CopyCodes(std::span<const ChannelSource> sources, int64_t first, int64_t count, int16_t* buffer,
               int64_t areaLength);

/// Fills `values` with the codes' volts at the input, times `factor`.
void CodesToValues(const int16_t* words, const CH_SCALE& scale, double factor, std::span<double> values);
/// The same straight from a channel, with zeros beyond its end.
void CopyValues(const SampleView& samples, const CH_SCALE& scale, double factor, std::span<double> values);

/// The caller's three arrays of four entries that turn codes into volts.
struct ScaleArrays {
    double* zeroCodes;
    double* offsetsVolts;
    double* voltsPerCode;

    void Set(int area, const CH_SCALE& scale) const {
        zeroCodes[area] = scale.zero;
        offsetsVolts[area] = scale.offset;
        voltsPerCode[area] = scale.gain;
    }
};
