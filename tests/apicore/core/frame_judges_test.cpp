#include "apicore/core/frame_judges.h"

#include <gtest/gtest.h>

#include "tests/apicore/analysers/bus_bench.h"
#include "tests/support/frames/frame_builder.h"
#include "tests/support/panel_builder.h"
#include "tests/support/test_files.h"

namespace {

/// Hands every call on to an analyser, and asks for a stop as soon as its decode has succeeded: the stop that comes
/// while the decoder finishes.
class StopAfterDecode final : public VirtualEV {
public:
    StopAfterDecode(VirtualEV& analyser, StopFlag& stop, const QString& folder)
        : VirtualEV(analyser.GetProtocolType(), folder), m_analyser(analyser), m_stop(stop) {}

    bool SetSettings(const EV_SETTINGS& settings) override { return m_analyser.SetSettings(settings); }
    bool ApplyToCtrlPanelParam(CtrlPanelParam& panel) override { return m_analyser.ApplyToCtrlPanelParam(panel); }
    std::unique_ptr<WFM_LIST> PrepareWaves(const WAVE_DATA& frame, const CtrlPanelParam& panel) override {
        return m_analyser.PrepareWaves(frame, panel);
    }
    bool DecodeBus(const WFM_LIST& waves, const CtrlPanelParam& panel, const StopFlag& stop) override {
        const bool decoded = m_analyser.DecodeBus(waves, panel, stop);
        m_stop.Set(true);
        return decoded;
    }
    bool Evaluate(const WAVE_DATA& frame, const CtrlPanelParam& panel, bool freeRun) override {
        return m_analyser.Evaluate(frame, panel, freeRun);
    }
    void ReleaseFrame() override { m_analyser.ReleaseFrame(); }
    int GetTestCount() const override { return m_analyser.GetTestCount(); }
    int GetTestFailCount() const override { return m_analyser.GetTestFailCount(); }
    std::unique_ptr<QAbstractItemModel> GetOverviewReport() override { return m_analyser.GetOverviewReport(); }
    std::unique_ptr<QAbstractItemModel> GetDetailReport(int item) override { return m_analyser.GetDetailReport(item); }
    bool GetItemAcqRecords(int acquisition, int item, int packet, QList<EVAcqMark>& marks) override {
        return m_analyser.GetItemAcqRecords(acquisition, item, packet, marks);
    }
    std::optional<ValueLocation> GetItemStatistics(Extreme extreme, int item) override {
        return m_analyser.GetItemStatistics(extreme, item);
    }
    std::optional<ItemHistogram> GetItemHistogram(int item, int bins) override {
        return m_analyser.GetItemHistogram(item, bins);
    }
    QList<LaDecodeHandler*> GetResultList() override { return m_analyser.GetResultList(); }
    QByteArray SaveState() override { return m_analyser.SaveState(); }
    bool LoadState(const QByteArray& state) override { return m_analyser.LoadState(state); }
    bool ClearResult() override { return m_analyser.ClearResult(); }
    void SetAcquisitionIdx(int acquisition) override { m_analyser.SetAcquisitionIdx(acquisition); }
    void ResetDerivedAggregates() override { m_analyser.ResetDerivedAggregates(); }
    bool TrimAcquisitions(int count) override { return m_analyser.TrimAcquisitions(count); }

private:
    VirtualEV& m_analyser;
    StopFlag& m_stop;
};

}  // namespace

TEST(ValidateFrame, LeavesTheAnalyserNoHoldOnAFrameThatAStopLeftUnjudged) {
    BusBench bench(EvProtocolId::Uart, ScratchPath("bench"));
    StopFlag stop;
    StopAfterDecode analyser(*bench.analyser, stop, ScratchPath("wrapper") + '/');
    // A 9600 baud line at ±5 V that falls for a millisecond in the middle of the record.
    const auto line = [](double seconds) { return std::abs(seconds) < 0.5e-3 ? -5.0 : 5.0; };
    std::optional<WAVE_DATA> frame = FrameBuilder(200'000, 50'000'000).Analog(0, line, 1.28).Build();
    ASSERT_FALSE(frame->sampleBuffers.isEmpty());
    const SampleBuffer samples = frame->sampleBuffers.at(0);

    EXPECT_FALSE(ValidateFrame(analyser, *frame, MakePanel(), false, ScratchPath("run") + '/', stop));
    EXPECT_EQ(bench->GetTestCount(), 0);
    frame.reset();
    EXPECT_FALSE(samples.IsShared()) << "the analyser still holds the samples";
}
