#include "tests/apicore/analysers/bus_bench.h"

#include "apicore/analysers/create_ev.h"
#include "common/validation/limits/i2c_limits.h"
#include "common/validation/limits/i2s_limits.h"
#include "common/validation/limits/smbus_limits.h"
#include "common/validation/models/ev_models.h"
#include "tests/support/frames/frame_builder.h"

WAVE_DATA BusFrame(const sim::I2cShape& shape, const BusCapture& capture) {
    const auto rate = static_cast<double>(capture.sampleRate);
    const auto count = static_cast<int64_t>(capture.seconds * rate);
    FrameBuilder builder(count, capture.sampleRate);
    std::array<std::vector<float>, 2> volts;
    for (const int channel : {0, 1}) {
        volts[channel].resize(count);
        sim::MakeI2cWaveform(shape, channel == 0 ? sim::I2cLine::Clock : sim::I2cLine::Data)
            .value()
            .Sample(capture.startSeconds, 1 / rate, volts[channel]);
        const auto signal = [&line = volts[channel], rate, count](double seconds) {
            return line[std::clamp<int64_t>(std::llround(seconds * rate) + count / 2, 0, count - 1)];
        };
        builder.Analog(channel, signal, 0.5, 1.75);
    }
    return builder.Build();
}

BusBench::BusBench(EvProtocolId bus, const QString& workFolder)
    : settings(DefaultEvSettings(bus)),
      analyser(static_cast<ev::BusAnalyser*>(CreateEV(FindEvProtocol(bus)->name, workFolder + '/').release())) {
    analyser->SetSettings(settings);
}

LimitBlock BusBench::Limits() {
    switch (settings.protocolId) {
    case EvProtocolId::I2c: return {settings.limitArea, I2cLimitLayout()};
    case EvProtocolId::I2s: return {settings.limitArea, I2sLimitLayout()};
    default: return {settings.limitArea, SmbusLimitLayout()};
    }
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
    const auto waves = analyser->PrepareWaves(frame, panel);
    return waves && analyser->DecodeBus(*waves, panel, StopFlag()) && analyser->Evaluate(frame, panel, freeRun);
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
