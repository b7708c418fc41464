#include <future>
#include <latch>

#include "tests/analysis/dialog_driver.h"
#include "tests/analysis/facade/test_host.h"

namespace {

using FacadeDialogs = AnalysisWithHost;

TEST_F(FacadeDialogs, AChangeShowsOnTheStoppedFrameWhileTheDialogIsOpen) {
    Analyse();
    std::vector<int> engines;
    onResult = [&](int engine) { engines.push_back(engine); };
    OnNextDialog([&](const DialogDriver& ui) {
        ui.Click("btnAdd");
        EXPECT_EQ(analysis.GetMeasResultModel()->item(0, 1)->text(), "10.000 kHz");
        // A remote client reads the new row once the program has shown it.
        analysis.MeasResultsShown(frame);
        EXPECT_EQ(analysis.VISA_GetMeasData(0, 0, false), "10.000 kHz");
        ui.Click("btnClose");
    });
    analysis.OpenMeasUI(panel, {});
    EXPECT_EQ(panel.measSettings.itemState, QList{MeasItemState::Unchanged});

    OnNextDialog([&](const DialogDriver& ui) {
        ui.Select("cbChannel", 1);
        ui.Click("btnOK");
    });
    analysis.EditMeasUI(panel, 0, {});
    EXPECT_EQ(analysis.GetMeasResultModel()->item(0)->text(), "Frequency(CH2, Edge: Rise)");

    OnNextDialog([&](const DialogDriver& ui) {
        ui.Click("ckOnOff");
        EXPECT_TRUE(analysis.GetMathWaveResult().value(0).valid);
        analysis.CloseMathUI();
    });
    analysis.OpenMathUI(panel, {});
    EXPECT_TRUE(panel.mathSettings.items[0].enabled);

    OnNextDialog([&](const DialogDriver& ui) {
        ui.Click("ckOnOff");
        EXPECT_TRUE(analysis.GetFFTWaveResult().value(0).valid);
        ui.Click("btnClose");
    });
    analysis.OpenFFTUI(panel, {});
    EXPECT_TRUE(panel.fftSettings.items[0].enabled);
    EXPECT_EQ(engines, (std::vector<int>{kMeasurementEngine, kMeasurementEngine, kMathEngine, kFftEngine}));
}

TEST_F(FacadeDialogs, CanBeHiddenReplacedAndDeletedWhileOpen) {
    analysis.DeleteFFTUI();
    analysis.EditMeasUI(panel, 0, {});
    OnNextDialog([&](const DialogDriver&) {
        EXPECT_TRUE(analysis.isFFTUIOpen());
        OnNextDialog([&](const DialogDriver&) {
            analysis.SetHideFFTUI();
            EXPECT_FALSE(analysis.isFFTUIOpen());
            EXPECT_TRUE(analysis.isFFTUIExist());
            analysis.DeleteFFTUI();
            EXPECT_FALSE(analysis.isFFTUIExist());
        });
        analysis.OpenFFTUI(panel, {});
    });
    analysis.OpenFFTUI(panel, {});
    EXPECT_TRUE(QApplication::topLevelWidgets().isEmpty());
}

TEST_F(FacadeDialogs, AnEditIsStoredEvenWhileTheEngineIsBusy) {
    std::latch inPass(1);
    std::latch release(1);
    onResult = [&](int engine) {
        if (engine == kMeasurementEngine) {
            inPass.count_down();
            release.wait();
        }
    };
    auto pass = std::async(std::launch::async, [&] { Analyse(true); });
    inPass.wait();
    MEAS_SETTINGS edited;
    edited.Append(Item(MeasType::VMax));
    analysis.UpdateEditMeasSettings(edited);
    release.count_down();
    pass.get();
    EXPECT_EQ(panel.measSettings, edited);
}

}  // namespace
