#include "sim/scenario.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QDir>

#include "common/wave/frame_samples.h"
#include "tests/support/panel_builder.h"
#include "tests/support/sim/sim_acquire.h"
#include "tests/support/test_files.h"

namespace {

QByteArray WithInput(const QByteArray& input) {
    return R"({"units": [{"serial": "A", "inputs": [)" + input + "]}]}";
}

TEST(Scenario, NamesWhatIsWrong) {
    PutFile(ScratchPath("cut.f32"), "12345");
    const std::pair<QByteArray, const char*> cases[] = {
        {R"({"units": [)", "at byte"},
        {"[]", "units is missing"},
        {R"({"units": [7]})", "units[0] must be an object"},
        {R"({"units": [{"serial": "A B"}]})", "units[0].serial must be"},
        {R"({"units": [{"serial": "A"}, {"serial": "A"}]})", "units[1].serial is used twice"},
        {R"({"units": [{"serial": "A", "modle": 504}]})", "units[0].modle is not known"},
        {R"({"units": [{"serial": "A", "faults": ["smoke"]}]})", "unknown entry \"smoke\""},
        {R"({"units": [{"serial": "A", "triggerFrom": "B"}]})", "which is no unit"},
        {R"({"units": [{"serial": "A"}], "generator": "B"})", "generator names no unit"},
        {WithInput("null, null, null, null, null"), "inputs has more than 4"},
        {WithInput(R"({"kind": "sinus"})"),
         "inputs[0].kind must be one of dc, sine, square, triangle, ramp, points, samples, scl, sda, sck, ws, sd, "
         "rffe-sclk, rffe-sdata, i3c-scl, i3c-sda, spmi-sclk, spmi-sdata, pdm-clk, pdm-data, uart, sclk, cs, sdi, sdo"},
        {WithInput(R"({"kind": "sine"})"), "inputs[0].hz is missing"},
        {WithInput(R"({"kind": "square", "hz": 0})"), "inputs[0].hz must lie between"},
        {WithInput(R"({"kind": "dc", "volts": "1"})"), "inputs[0].volts must be a number"},
        {WithInput(R"({"kind": "points", "period": 1, "points": [[0.5, 0], [0.2, 1]]})"), "ascending"},
        {WithInput(R"({"kind": "samples", "file": "none.f32", "rate": 1})"), "none.f32"},
        {WithInput(R"({"kind": "samples", "file": "cut.f32", "rate": 1})"), "cut.f32"},
    };
    for (const auto& [json, message] : cases) {
        QString error;
        EXPECT_FALSE(sim::ReadScenario(PutFile(ScratchPath("bad.json"), json), error)) << json.constData();
        EXPECT_THAT(error.toStdString(), testing::HasSubstr(message));
    }
}

TEST(Scenario, ABadOneGivesOneLineAndNoUnits) {
    const SimBench bench({simspec::With(simspec::Unit(), "model", "large")});
    testing::internal::CaptureStderr();
    OsqHwCtrl hw;
    EXPECT_TRUE(hw.ScanDevices().isEmpty());
    EXPECT_TRUE(hw.ScanDevices().isEmpty());
    EXPECT_THAT(testing::internal::GetCapturedStderr(),
                testing::MatchesRegex("Bad scenario [^\n]*: units\\[0\\].model must be a number\n"));
}

TEST(Scenario, AllThatAreShippedAreSound) {
    const QFileInfoList files = QDir(SourcePath("sim/scenarios")).entryInfoList({"*.json"});
    EXPECT_FALSE(files.isEmpty());
    for (const QFileInfo& file : files) {
        QString error;
        EXPECT_TRUE(sim::ReadScenario(file.filePath(), error)) << qPrintable(file.fileName() + ": " + error);
    }
}

TEST(Scenario, KindsHaveTheirShapes) {
    const std::pair<QByteArray, std::vector<float>> cases[] = {
        {R"({"kind": "sine", "hz": 1, "volts": 2, "offset": 1, "delay": 0.125})", {1, 3, 1, -1, 1}},
        {R"({"kind": "square", "hz": 1, "duty": 0.25})", {1, -1, -1, -1, 1}},
        {R"({"kind": "triangle", "hz": 1})", {0.5, 0.5, -0.5, -0.5, 0.5}},
        {R"({"kind": "ramp", "hz": 1})", {-0.75, -0.25, 0.25, 0.75, -0.75}},
        {R"({"kind": "points", "period": 1, "points": [[0.375, 0], [0.875, 4]]})", {2, 0, 2, 4, 2}},
    };
    for (const auto& [input, expected] : cases) {
        QString error;
        const auto scenario = sim::ReadScenario(PutFile(ScratchPath("kind.json"), WithInput(input)), error);
        ASSERT_TRUE(scenario) << qPrintable(error);
        std::vector<float> volts(expected.size());
        scenario->units[0]->inputs[0].signal.Sample(7.125, 0.25, volts);
        EXPECT_THAT(volts, testing::Pointwise(testing::FloatNear(1e-5), expected)) << input.constData();
    }
}

TEST(Scenario, SamplesRepeatEndlesslyAndEachRunHasTheSameNoise) {
    const auto acquire = [] {
        SimBench bench;
        bench.SetInput(1, bench.Samples(std::array<float, 5>{-2, -1, 0, 1, 2}, 10e6));
        OsqHwCtrl hw;
        EXPECT_EQ(OpenAllUnits(hw, bench), 1);
        return AcquireFrame(hw, MakePanel());
    };
    const WAVE_DATA frame = acquire();
    ASSERT_TRUE(frame.complete);
    const SampleView samples = AnalogSamples(frame, 1);
    const int phase = std::lround(frame.chScale[1].TipVolts(samples.At(0))) + 2;
    for (qint64 index = 0; index < samples.Count(); ++index) {
        ASSERT_NEAR(frame.chScale[1].TipVolts(samples.At(index)), (phase + index) % 5 - 2, 0.06) << index;
    }
    EXPECT_TRUE(std::ranges::equal(acquire().UnitBytes(0), frame.UnitBytes(0)));
}

}  // namespace
