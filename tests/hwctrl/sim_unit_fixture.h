#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "common/trigger/plain_triggers.h"
#include "common/trigger/trig_param_set.h"
#include "common/wave/frame_samples.h"
#include "tests/support/panel_builder.h"
#include "tests/support/sim/sim_acquire.h"

/// The hardware library on simulated units, with a default panel: 1 V/div behind x10 probes, 10 MS/s, 10,000 points.
class SimUnitFixture : public testing::Test {
protected:
    void OpenUnits(const QList<QJsonObject>& units) {
        hw.reset();
        bench.emplace(units);
        Reopen();
        panel = MakePanel(units.size());
        panel.AdoptTrigParams(triggers.Codes(), triggers.Objects());
    }

    void Open(const QJsonArray& inputs) { OpenUnits({simspec::Unit(inputs)}); }

    void Reopen() {
        hw.emplace();
        ASSERT_GT(OpenAllUnits(*hw, *bench), 0);
    }

    WAVE_DATA Acquire() { return AcquireFrame(*hw, panel); }

    /// Selects a plain trigger and waits for it.
    template <typename Trigger>
    Trigger& Use() {
        panel.SetTrigType(Trigger::kTypeId);
        panel.trigSweep = TrigSweep::Normal;
        return *TrigCast<Trigger>(panel.CurrentTrigParam());
    }

    void ShowOnly(unsigned channelMask) {
        for (int channel = 0; channel < panel.channelCount; ++channel) {
            panel.SetChannelOn(channel, channelMask >> channel & 1);
        }
    }

    /// Sets the rate and leaves the record length alone.
    void SetRate(qint64 rate) { panel.sampleRate = panel.laRate = rate; }

    qint64 Query(quint32 id, int unit = 0) {
        qint64 value = std::numeric_limits<qint64>::min();
        hw->GetParam(unit, id, &value);
        return value;
    }

    static double Volts(const WAVE_DATA& frame, int channel, qint64 index) {
        return frame.chScale[channel].TipVolts(AnalogSamples(frame, channel).At(index));
    }

    static double MeanVolts(const WAVE_DATA& frame, int channel) {
        const SampleView samples = AnalogSamples(frame, channel);
        double sum = 0;
        for (qint64 index = 0; index < samples.Count(); ++index) {
            sum += samples.At(index);
        }
        return frame.chScale[channel].TipVolts(sum / samples.Count());
    }

    /// The indices of the first samples above the level.
    static std::vector<qint64> RisingEdges(const WAVE_DATA& frame, int channel, double levelVolts = 1.6) {
        const SampleView samples = AnalogSamples(frame, channel);
        const auto isHigh = [&](qint64 index) {
            return frame.chScale[channel].TipVolts(samples.At(index)) > levelVolts;
        };
        std::vector<qint64> edges;
        for (qint64 index = 1; index < samples.Count(); ++index) {
            if (isHigh(index) && !isHigh(index - 1)) {
                edges.push_back(index);
            }
        }
        return edges;
    }

    std::optional<SimBench> bench;
    std::optional<OsqHwCtrl> hw;
    TrigParamSet triggers;
    CtrlPanelParam panel;
};

inline auto Near(qint64 index, qint64 tolerance = 1) {
    return testing::AllOf(testing::Ge(index - tolerance), testing::Le(index + tolerance));
}
