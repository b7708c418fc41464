#pragma once

#include <map>

#include "common/frame/wave_data.h"
#include "common/panel/ctrl_panel_param.h"
#include "tests/support/frames/test_signals.h"

/// Makes complete frames in the instrument's packed formats, four channels a unit, with the trigger in the middle:
///
///     const WAVE_DATA frame = FrameBuilder(10'000, 10'000'000).Analog(0, sig::Sine(1e3, 2.0)).Build();
///
/// It packs the bytes by itself, so it also serves to check the code that reads them. Link `osq_test_frames`.
class FrameBuilder {
public:
    /// The code, or the logic word, at an index of the record.
    using SampleSource = std::function<int(int64_t index)>;

    FrameBuilder(int64_t recordLength, int64_t sampleRate);

    /// 8 (the default) or 12, and in roll also 16. Codes of more than 8 bits are scaled to 16 bits.
    FrameBuilder& Bits(int adcBits);
    /// At least this many units; a channel number above 3 adds its unit by itself.
    FrameBuilder& Units(int count);
    FrameBuilder& Roll();
    /// The trigger lies this much right of the record's middle.
    FrameBuilder& HorzPosition(int64_t ps);
    /// Puts this many samples into the buffer ahead of the record, as the instrument does.
    FrameBuilder& LeadIn(int64_t samples);

    /// A channel whose codes span ten divisions around `centreVolts`; the signal is rounded and clipped to them.
    FrameBuilder& Analog(int channel, Signal signal, double voltsPerDiv = 1.0, double centreVolts = 0.0);
    /// A channel given by its codes, which read as volts as with `Analog`.
    FrameBuilder& Codes(int channel, SampleSource codes, double voltsPerDiv = 1.0);
    /// As above; the last code is repeated to the end of the record.
    FrameBuilder& Codes(int channel, std::vector<int> codes, double voltsPerDiv = 1.0);
    /// Splits the channels' gain as behind such a probe. The volts at its tip stay as they are.
    FrameBuilder& ProbeRatio(double ratio);

    /// Logic words, channel n in bit n, at `rateFactor` times the analog rate. The first unit needs an analog channel.
    FrameBuilder& Logic(SampleSource words, int rateFactor = 1);

    WAVE_DATA Build() const;

private:
    struct Channel {
        Signal signal;
        SampleSource codes;
        double voltsPerDiv = 1.0;
        double centreVolts = 0.0;
    };
    struct PackedUnit {
        int dataType = 0;
        std::vector<uint8_t> bytes;
    };

    CH_SCALE Scale(const Channel& channel) const;
    SampleSource CodeSource(const Channel& channel) const;
    PackedUnit PackGroups(int unit, bool withLogic) const;
    PackedUnit PackRoll(int unit, bool withLogic) const;
    /// The unit's channels that are on, or with `keepGaps` all four, null where off.
    std::vector<SampleSource> Sources(int unit, bool keepGaps) const;

    int64_t m_recordLength;
    int64_t m_sampleRate;
    int m_adcBits = 8;
    int m_units = 1;
    bool m_roll = false;
    int64_t m_horzPosition = 0;
    int64_t m_leadIn = 0;
    double m_probeRatio = 1.0;
    std::map<int, Channel> m_channels;
    SampleSource m_logic;
    int m_logicFactor = 1;
};

/// Settings that show the whole of `frame` across the screen: its channels on in the first row, the others off, at
/// their acquired volt/div with no offset.
CtrlPanelParam PanelFor(const WAVE_DATA& frame);
