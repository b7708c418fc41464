#pragma once

#include <set>

#include "apicore/analysers/common/bus_analyser.h"
#include "common/validation/models/virtual_ev_struct.h"
#include "sim/i2c_signal.h"
#include "sim/mipi_signal.h"

/// What of a bus's endless traffic a frame holds.
struct BusCapture {
    double startSeconds = 0;
    double seconds = 1.3e-3;  ///< one round of the default traffic
    int64_t sampleRate = 100'000'000;
};

/// 8 bits at 0.5 V a division, with SCL on channel 0 and SDA on channel 1.
WAVE_DATA BusFrame(const sim::I2cShape& shape = {}, const BusCapture& capture = {});

/// 8 bits at 0.2 V a division, with SCLK on channel 0 and SDATA on channel 1.
WAVE_DATA MipiFrame(const sim::MipiShape& shape, const BusCapture& capture);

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
