#pragma once

#include <gtest/gtest.h>

#include <mutex>

#include <QStandardItemModel>

#include "analysis/osq_analysis.h"
#include "tests/analysis/analysis_frames.h"

/// A facade with a host that holds one frame and its settings.
class AnalysisWithHost : public testing::Test {
protected:
    AnalysisWithHost() { self = this; }

    /// A pass whose results the host shows, as the program does with each frame that it takes.
    void Analyse(bool notify = false) {
        analysis.Run_Single(CtrlPanelParam(panel), &frame, notify);
        analysis.MeasResultsShown(frame);
    }

    static inline AnalysisWithHost* self = nullptr;

    WAVE_DATA frame = PulseFrame();
    CtrlPanelParam panel = PanelFor(frame);
    /// Called on the engines' threads, one at a time.
    std::function<void(int engine)> onResult = [](int) {};
    std::mutex resultMutex;

    OsqAnalysis analysis{{
        .currentFrame = [] { return self->frame; },
        .currentPanel = [] { return self->panel; },
        .resultReady =
            [](int engine) {
                const std::lock_guard lock(self->resultMutex);
                self->onResult(engine);
                return 0;
            },
        .storeMeasSettings = [](const MEAS_SETTINGS& settings) { self->panel.measSettings = settings; },
        .storeMathSettings = [](const _MATH_SETTINGS& settings) { self->panel.mathSettings = settings; },
        .storeFftSettings = [](const _FFT_SETTINGS& settings) { self->panel.fftSettings = settings; },
    }};
};
