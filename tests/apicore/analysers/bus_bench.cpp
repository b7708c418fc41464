#include "tests/apicore/analysers/bus_bench.h"

#include <algorithm>

#include "apicore/analysers/create_ev.h"
#include "common/validation/limits/limit_block.h"
#include "common/validation/models/ev_models.h"
#include "tests/support/frames/frame_builder.h"

#define EV_BUS(bus, ...) const LimitLayout& bus##LimitLayout();
#include "common/validation/buses.def"

namespace {

struct BusRow {
    EvProtocolId id;
    const LimitLayout& (*limits)();
};

constexpr BusRow kBusRows[] = {
#define EV_BUS(bus, ...) {EvProtocolId::bus, bus##LimitLayout},
#include "common/validation/buses.def"
};

const BusRow& RowOf(EvProtocolId bus) {
    return *std::ranges::find(kBusRows, bus, &BusRow::id);
}

/// Samples the lines, one a channel, into an 8-bit frame.
WAVE_DATA TwoLineFrame(std::span<const sim::Waveform> lines, const BusCapture& capture, double voltsPerDiv,
                       double centreVolts) {
    const auto rate = static_cast<double>(capture.sampleRate);
    const auto count = static_cast<int64_t>(capture.seconds * rate);
    FrameBuilder builder(count, capture.sampleRate);
    std::vector<std::vector<float>> volts(lines.size());
    for (int channel = 0; channel < std::ssize(lines); ++channel) {
        volts[channel].resize(count);
        lines[channel].Sample(capture.startSeconds, 1 / rate, volts[channel]);
        const auto signal = [&line = volts[channel], rate, count](double seconds) {
            return line[std::clamp<int64_t>(std::llround(seconds * rate) + count / 2, 0, count - 1)];
        };
        builder.Analog(channel, signal, voltsPerDiv, centreVolts);
    }
    return builder.Build();
}

}  // namespace

WAVE_DATA BusFrame(const sim::I2cShape& shape, const BusCapture& capture) {
    const sim::Waveform lines[] = {sim::MakeI2cWaveform(shape, sim::I2cLine::Clock).value(),
                                   sim::MakeI2cWaveform(shape, sim::I2cLine::Data).value()};
    return TwoLineFrame(lines, capture, 0.5, 1.75);
}

WAVE_DATA SpiFrame(const sim::SpiShape& shape, const BusCapture& capture) {
    std::vector<sim::Waveform> lines;
    for (const auto line :
         {sim::SpiLine::Clock, sim::SpiLine::ChipSelect, sim::SpiLine::DataIn, sim::SpiLine::DataOut}) {
        lines.push_back(sim::MakeSpiWaveform(shape, line).value());
    }
    // 0.1 V a code, so that 0 V and 3.3 V are codes and straight edges cross each level where they should.
    return TwoLineFrame(lines, capture, 2.56, 0);
}

WAVE_DATA I2sSimFrame(const sim::I2sShape& shape, const BusCapture& capture) {
    std::vector<sim::Waveform> lines;
    for (const auto line : {sim::I2sLine::Clock, sim::I2sLine::WordSelect, sim::I2sLine::Data}) {
        lines.push_back(sim::MakeI2sWaveform(shape, line).value());
    }
    return TwoLineFrame(lines, capture, 0.5, 1.75);
}

WAVE_DATA MipiFrame(const sim::MipiShape& shape, const BusCapture& capture) {
    const sim::Waveform lines[] = {sim::MakeMipiWaveform(shape, sim::MipiLine::Clock).value(),
                                   sim::MakeMipiWaveform(shape, sim::MipiLine::Data).value()};
    return TwoLineFrame(lines, capture, 0.2, 0.9);
}

WAVE_DATA I3cFrame(const sim::I3cShape& shape, const BusCapture& capture) {
    const sim::Waveform lines[] = {sim::MakeI3cWaveform(shape, sim::I3cLine::Clock).value(),
                                   sim::MakeI3cWaveform(shape, sim::I3cLine::Data).value()};
    return TwoLineFrame(lines, capture, 0.2, 0.9);
}

WAVE_DATA I2sBusFrame(const I2sShape& shape) {
    constexpr int kLowCode = 128;   // 0 V at 0.1 V a code
    constexpr int kHighCode = 161;  // 3.3 V
    constexpr double kVoltsPerDiv = 2.56;
    std::vector<int> bitStream;
    std::vector<int> channelStream;
    for (int round = 0; round < shape.rounds; ++round) {
        for (size_t word = 0; word < shape.words.size(); ++word) {
            for (int bit = shape.bits - 1; bit >= 0; --bit) {
                bitStream.push_back(shape.words[word] >> bit & 1);
                channelStream.push_back(word % 2 != 0);
            }
        }
    }
    const size_t lead = shape.leadClocks;
    bitStream.insert(bitStream.begin(), lead, 0);
    channelStream.insert(channelStream.begin(), lead, 1);
    bitStream.insert(bitStream.end(), shape.trailClocks, 0);
    channelStream.insert(channelStream.end(), shape.trailClocks, 0);
    const int period = 2 * shape.halfClock;
    const auto clocks = static_cast<int64_t>(bitStream.size());
    std::vector<int> sck;
    std::vector<int> ws;
    std::vector<int> sd;
    for (int64_t sample = 0; sample < clocks * period; ++sample) {
        const int64_t shifted = std::max<int64_t>(0, (sample - shape.dataShift) / period);
        sck.push_back(sample % period < shape.halfClock ? kLowCode : kHighCode);
        // WS names the channel of the next clock's bit.
        ws.push_back(channelStream[std::min<int64_t>(shifted + 1, clocks - 1)] ? kHighCode : kLowCode);
        sd.push_back(bitStream[shifted] ? kHighCode : kLowCode);
    }
    FrameBuilder builder(clocks * period, shape.sampleRate);
    builder.Codes(0, sck, kVoltsPerDiv).Codes(1, ws, kVoltsPerDiv).Codes(2, sd, kVoltsPerDiv);
    return builder.Build();
}

WAVE_DATA UartSimFrame(const sim::UartShape& shape, const BusCapture& capture) {
    const sim::Waveform lines[] = {sim::MakeUartWaveform(shape).value()};
    return TwoLineFrame(lines, capture, 1.28, 0);
}

WAVE_DATA PdmSimFrame(const sim::PdmShape& shape, const BusCapture& capture) {
    const sim::Waveform lines[] = {sim::MakePdmWaveform(shape, sim::PdmLine::Clock).value(),
                                   sim::MakePdmWaveform(shape, sim::PdmLine::Data).value()};
    return TwoLineFrame(lines, capture, 0.2, 0.9);
}

WAVE_DATA PdmBusFrame(const PdmShape& shape) {
    constexpr int kLowCode = 128;   // 0 V at 0.1 V a code
    constexpr int kHighCode = 146;  // 1.8 V
    constexpr double kVoltsPerDiv = 2.56;
    const int period = 2 * shape.halfClock;
    std::vector<int> clock;
    std::vector<int> data;
    const auto bitOf = [](const QString& bits, int64_t clock) {
        return bits[static_cast<int>(clock % bits.size())] == QLatin1Char('1');
    };
    for (int64_t sample = 0; sample < int64_t{shape.clocks} * period; ++sample) {
        clock.push_back(sample % period < shape.halfClock ? kHighCode : kLowCode);
        // Which edge drove the data last: the rise of this clock, or the fall of this or the clock before.
        const int64_t sinceRise = sample - shape.dataShift;
        const int64_t cycle = sinceRise < 0 ? -1 : sinceRise / period;
        const bool afterFall = sinceRise < 0 || sinceRise % period >= shape.halfClock;
        const bool bit = sinceRise < 0 ? false
                         : afterFall   ? bitOf(shape.afterFall, cycle)
                                       : bitOf(shape.afterRise, cycle);
        data.push_back(bit ? kHighCode : kLowCode);
    }
    FrameBuilder builder(int64_t{shape.clocks} * period, shape.sampleRate);
    builder.Codes(0, clock, kVoltsPerDiv).Codes(1, data, kVoltsPerDiv);
    return builder.Build();
}

BusBench::BusBench(EvProtocolId bus, const QString& workFolder)
    : settings(DefaultEvSettings(bus)),
      analyser(static_cast<ev::BusAnalyser*>(CreateEV(FindEvProtocol(bus)->name, workFolder + '/').release())) {
    analyser->SetSettings(settings);
}

LimitBlock BusBench::Limits() {
    return {settings.limitArea, RowOf(settings.protocolId).limits()};
}

void BusBench::EnableAllItems() {
    for (const int group : {EvGroup::Timing, EvGroup::Voltage}) {
        for (int row = 0; row < Limits().RowCount(group); ++row) {
            EvLimit limit = Limits().Get(group, row);
            limit.enabled = true;
            SetLimit({group, row}, limit);
        }
    }
}

void BusBench::SetLimit(ev::ItemRef item, const EvLimit& limit) {
    Limits().SetCustom(true);
    Limits().Set(item.group, item.index, limit);
    analyser->SetSettings(settings);
}

bool BusBench::Judge(const WAVE_DATA& frame, bool freeRun) const {
    static const CtrlPanelParam panel;
    // As the program judges a frame: the change list goes once it is decoded.
    auto waves = analyser->PrepareWaves(frame, panel);
    if (!waves || !analyser->DecodeBusOnce(*waves, panel, StopFlag())) {
        return false;
    }
    waves.reset();
    return analyser->Evaluate(frame, panel, freeRun);
}

std::unique_ptr<QAbstractItemModel> BusBench::OverviewOf(const WAVE_DATA& frame) const {
    analyser->TrimAcquisitions(0);
    Judge(frame);
    return analyser->GetOverviewReport();
}

std::set<int> BusBench::PacketsOf(ev::ItemRef item) const {
    std::set<int> packets;
    ev::FrameRecords records = analyser->Results().RecordsOf(1);
    for (const ev::EVAcqRecord& record : records[item]) {
        packets.insert(record.packetIndex);
    }
    return packets;
}
