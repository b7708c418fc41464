#include <gmock/gmock.h>

#include <future>
#include <latch>

#include <QThreadPool>

#include "tests/analysis/facade/test_host.h"

namespace {

using Facade = AnalysisWithHost;

TEST_F(Facade, OnePassGivesAllResultsWithoutThePool) {
    QThreadPool::globalInstance()->setMaxThreadCount(1);
    panel.measSettings.Append(Item(MeasType::Frequency));
    panel.mathSettings.items = {{.source1 = 0, .source2 = 1, .enabled = true}};
    panel.fftSettings.items = {{.source = 0, .enabled = true}};
    onResult = [](int) { ADD_FAILURE() << "notified"; };
    Analyse();

    EXPECT_EQ(analysis.GetMeasResultModel()->item(0, 1)->text(), "10.000 kHz");
    EXPECT_EQ(analysis.GetMathWaveResult().value(0).values.size(), 10'000);
    EXPECT_EQ(analysis.GetFFTWaveResult().value(0).values.size(), 4097);
    EXPECT_FALSE(analysis.StartMeasurementThread());
}

TEST_F(Facade, ResultsAreThereWhenTheyAreAnnounced) {
    panel.measSettings.Append(Item(MeasType::VMax));
    panel.mathSettings.items = {{.source1 = 0, .source2 = 1, .enabled = true}};
    std::vector<int> engines;
    std::unique_ptr<QStandardItemModel> model;
    onResult = [&](int engine) {
        engines.push_back(engine);
        if (engine == kMeasurementEngine) {
            model = analysis.GetMeasResultModel();
            EXPECT_EQ(analysis.UpdateMeasResult().size(), 8 + 178);
        } else if (engine == kMathEngine) {
            EXPECT_TRUE(analysis.GetMathWaveResult().value(0).valid);
        }
    };
    Analyse(true);
    EXPECT_THAT(engines, testing::IsSupersetOf({0, 1, 2}));
    ASSERT_TRUE(model);
    EXPECT_EQ(model->thread(), QThread::currentThread());
    EXPECT_EQ(analysis.NotifyThResultReady(4), 0);
}

TEST_F(Facade, TheHandshakeCommitsTheItemStates) {
    using enum MeasItemState;
    for (const MeasItemState state : {Deleted, Added, Unchanged, Restored}) {
        panel.measSettings.Append({.source1 = panel.measSettings.items.size()}, state);
    }
    EXPECT_EQ(analysis.GetMeasSettings().itemState, (QList{Deleted, Added, Unchanged, Restored}));
    EXPECT_EQ(panel.measSettings.itemState, (QList{Unchanged, Unchanged, Unchanged}));
    EXPECT_EQ(panel.measSettings.items[0].source1, 1);
}

TEST_F(Facade, APassWithoutAFrameOnlyTakesOverTheSettings) {
    panel.measSettings.Append(Item(MeasType::VMax));
    analysis.Run_Single(CtrlPanelParam(panel), nullptr, true);
    EXPECT_EQ(analysis.VISA_GetMeasData(0, 0, false), "---");
    EXPECT_EQ(analysis.VISA_GetMeasData(0, 6, true), "0");
    Analyse();
    EXPECT_EQ(analysis.VISA_GetMeasData(0, 0, false), "2 V");
}

TEST_F(Facade, AChangeOfScaleRestartsTheStatisticsAndASavedBlockBringsThemBack) {
    panel.measSettings.Append(Item(MeasType::VMax));
    for (frame.frameNumber = 1; frame.frameNumber <= 3; ++frame.frameNumber) {
        Analyse();
    }
    const QByteArray block = analysis.GetMeasResultArray();
    panel.vertOffset[1] = 1;
    Analyse();
    EXPECT_EQ(analysis.VISA_GetMeasData(0, 6, true), "1");

    panel.measSettings.itemState[0] = MeasItemState::Restored;
    analysis.Run_Single(CtrlPanelParam(panel), &frame, false, block, true);
    EXPECT_EQ(analysis.VISA_GetMeasData(0, 6, true), "3");
}

TEST_F(Facade, AFrameIsDroppedDuringAPassAndTerminationEndsTheWait) {
    std::latch inPass(1);
    std::latch release(1);
    onResult = [&](int engine) {
        if (engine == kMathEngine) {
            inPass.count_down();
            release.wait();
        }
    };
    auto pass = std::async(std::launch::async, [&] { Analyse(true); });
    inPass.wait();

    const WAVE_DATA second = PulseFrame(2);
    analysis.Run_Single(PanelFor(second), &second, false, "saved", true);
    EXPECT_TRUE(analysis.GetAnalysisBusy());
    EXPECT_EQ(analysis.GetWaveDataSettings().frameNumber, 1);

    analysis.TerminateAllTh(false);
    pass.get();
    release.count_down();
    analysis.TerminateAllTh(true);
    Analyse(true);
    EXPECT_FALSE(analysis.GetMathThStatus());
}

}  // namespace
