#pragma once

#include <set>

#include "apicore/analysers/common/bus_analyser.h"
#include "common/validation/models/virtual_ev_struct.h"
#include "sim/i2c_signal.h"
#include "sim/i2s_signal.h"
#include "sim/i3c_signal.h"
#include "sim/mipi_signal.h"
#include "sim/pdm_signal.h"
#include "sim/spi_signal.h"
#include "sim/uart_signal.h"
#include "tests/apicore/analysers/bus_row_names.h"

/// What of a bus's endless traffic a frame holds.
struct BusCapture {
    double startSeconds = 0;
    double seconds = 1.3e-3;  ///< one round of the default traffic
    int64_t sampleRate = 100'000'000;
};

/// 8 bits at 0.5 V a division, with SCL on channel 0 and SDA on channel 1.
WAVE_DATA BusFrame(const sim::I2cShape& shape = {}, const BusCapture& capture = {});

/// 8 bits at 0.2 V a division, with SCLK on channel 0 and SDATA on channel 1.
/// SCLK, CS, SDI and SDO on channels 0 to 3.
WAVE_DATA SpiFrame(const sim::SpiShape& shape = {}, const BusCapture& capture = {0, 8e-6, 250'000'000});
WAVE_DATA MipiFrame(const sim::MipiShape& shape, const BusCapture& capture);
/// The same for SCL and SDA of an I3C bus.
WAVE_DATA I3cFrame(const sim::I3cShape& shape, const BusCapture& capture);

/// 8 bits at 0.5 V a division, with SCK, WS and SD on channels 0 to 2.
WAVE_DATA I2sSimFrame(const sim::I2sShape& shape, const BusCapture& capture);

/// The frames of an I2S bus with straight edges, from 0 V to 3.3 V within a sample.
struct I2sShape {
    std::vector<uint32_t> words = {0x1234, 0xABCD};  ///< left, right, and so on, played `rounds` times
    int bits = 16;
    int rounds = 4;
    int64_t sampleRate = 250'000'000;
    int halfClock = 50;   ///< samples
    int dataShift = 1;    ///< samples by which WS and SD change after SCK falls
    int leadClocks = 3;   ///< of the last word of a round, before the first round
    int trailClocks = 2;  ///< after the last round, with WS low
};

/// SCK on channel 0, WS on 1 and SD on 2, each a code a sample.
WAVE_DATA I2sBusFrame(const I2sShape& shape);

/// 8 bits at 1.28 V a division, which makes 5 V a whole code, with the line on channel 0.
WAVE_DATA UartSimFrame(const sim::UartShape& shape, const BusCapture& capture);

/// 8 bits at 0.2 V a division, with CLK on channel 0 and DATA on channel 1.
WAVE_DATA PdmSimFrame(const sim::PdmShape& shape, const BusCapture& capture);

/// A stereo PDM bus with straight edges, from 0 V to 1.8 V within a sample. The clock starts high.
struct PdmShape {
    /// The bits that the microphones drive after each rising and after each falling edge, over and over.
    QString afterRise = "1101";
    QString afterFall = "0110";
    int clocks = 200;
    int64_t sampleRate = 500'000'000;
    int halfClock = 80;  ///< samples
    int dataShift = 30;  ///< samples by which the data changes after each clock edge
};

/// CLK on channel 0 and DATA on 1, each a code a sample.
WAVE_DATA PdmBusFrame(const PdmShape& shape);

/// An analyser with its bus's default settings.
struct BusBench {
    BusBench(EvProtocolId bus, const QString& workFolder);

    ev::BusAnalyser* operator->() const { return analyser.get(); }

    // Each of these applies the settings.
    void EnableAllItems();
    void SetLimit(ev::ItemRef item, const EvLimit& limit);
    template <typename General>
    bool SetGeneral(const General& general) {
        WriteArea(settings.generalArea, general);
        return analyser->SetSettings(settings);
    }

    bool Judge(const WAVE_DATA& frame, bool freeRun = false) const;
    /// Forgets the earlier frames and gives the overview of this one.
    std::unique_ptr<QAbstractItemModel> OverviewOf(const WAVE_DATA& frame) const;
    /// The packets in which the item has values in acquisition 1.
    std::set<int> PacketsOf(ev::ItemRef item) const;

    EV_SETTINGS settings;
    std::unique_ptr<ev::BusAnalyser> analyser;

private:
    LimitBlock Limits();
};
