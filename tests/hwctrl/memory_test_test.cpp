#include <QDir>
#include <QFile>

#include "platform/system.h"
#include "tests/hwctrl/sim_unit_fixture.h"

namespace {

using testing::Contains;
using testing::HasSubstr;

constexpr char kPhaseA[] = "DdrQc_M_LYR7K_NoOverFreq.bin";
constexpr char kPhaseB[] = "DdrQc_M_LYR7K_OverFreq.bin";

/// The test writes its log beside its images, so each test gets a firmware folder of its own.
class MemoryTest : public SimUnitFixture {
protected:
    void OpenWith(const QStringList& faults, const QStringList& images = {kPhaseA, kPhaseB}) {
        hw.reset();
        bench.emplace(QList<QJsonObject>{simspec::With(simspec::Unit(), "faults", QJsonArray::fromStringList(faults))});
        folder = bench->Folder() + "/firmware/";
        ASSERT_TRUE(QDir().mkpath(folder));
        for (const QString& file : QStringList{"RV7KFwPack.bin"} + images) {
            ASSERT_TRUE(QFile::copy(platform::ModuleFolder() + file, folder + file)) << file.toStdString();
        }
        hw.emplace();
        hw->SetFirmwareFolder(folder);
        ASSERT_EQ(OpenAllUnits(*hw, *bench), 1);
        panel = MakePanel();
        panel.AdoptTrigParams(triggers.Codes(), triggers.Objects());
    }

    bool RunTest() {
        bench->ClearCalls();
        return hw->SetParam(0, HwParam::kMemoryTest);
    }

    std::vector<std::string> Log() const {
        QFile file(folder + "DramTest2026Log.txt");
        if (!file.open(QIODevice::ReadOnly)) {
            return {};
        }
        std::vector<std::string> lines;
        // Each line is "[yyyy-MM-dd hh:mm:ss] message".
        for (const QByteArray& line : file.readAll().split('\n')) {
            lines.push_back(line.mid(22).toStdString());
        }
        return lines;
    }

    void ExpectAcquisitionWorks() {
        EXPECT_THAT(bench->Calls("LoadFpgaFw").last().toStdString(), HasSubstr("PX7K8_Std"));
        EXPECT_TRUE(Acquire().complete);
    }

    QString folder;
};

TEST_F(MemoryTest, PassesThreeStagesOnSoundMemoryAndReloadsTheNormalImage) {
    OpenWith({});
    EXPECT_TRUE(RunTest());
    const std::vector<std::string> log = Log();
    EXPECT_EQ(log.front(), std::string(40, '='));
    EXPECT_THAT(log, Contains("Step 10b: OK - QC test passed (OverFreq)"));
    EXPECT_THAT(log, Contains("Step 13: OK - QC test passed (1000MHz)"));
    EXPECT_THAT(log, Contains(testing::StartsWith("RESULT: ALL PASSED - iTestStep=3, Total Time=")));
    EXPECT_THAT(bench->Calls("LoadFpgaFw"),
                testing::ElementsAre("LoadFpgaFw DdrQc_M_LYR7K_NoOverFreq", "LoadFpgaFw DdrQc_M_LYR7K_OverFreq",
                                     "LoadFpgaFw PX7K8_Std"));
    EXPECT_THAT(bench->Calls("MemoryTest"), testing::ElementsAre("MemoryTest 3", "MemoryTest 4", "MemoryTest 3",
                                                                 "MemoryTest 4", "MemoryTest 5", "MemoryTest 4"));
    ExpectAcquisitionWorks();
}

TEST_F(MemoryTest, EachStageReportsItsOwnFailure) {
    struct Case {
        const char* fault;
        const char* message;
        int step;
    };
    const Case cases[] = {
        {"memoryCalibrationFails", "Step 2: FAIL - Calibration error", 0},
        {"memoryQcFails", "Step 5-6: FAIL - QC test error (NoOverFreq)", 0},
        {"overFreqQcFails", "Step 10b: FAIL - QC test error (OverFreq)", 1},
        {"fastClockCalibrationFails", "Step 12: FAIL - Calibration/TestState error", 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fault);
        OpenWith({c.fault});
        EXPECT_FALSE(RunTest());
        const std::vector<std::string> log = Log();
        EXPECT_THAT(log, Contains(c.message));
        EXPECT_THAT(
            log, Contains(testing::StartsWith("RESULT: FAILED at step " + std::to_string(c.step) + ", Total Time=")));
        ExpectAcquisitionWorks();
    }
    EXPECT_THAT(Log(), Contains("  WaitCalibration: TIMEOUT"));
    EXPECT_THAT(Log(), Contains("  WaitCalibration: polling try 300 - Calibration=0, TestState=0"));
}

TEST_F(MemoryTest, AMissingImageEndsItBeforeAnyDownload) {
    OpenWith({}, {kPhaseA});
    EXPECT_FALSE(RunTest());
    const std::vector<std::string> log = Log();
    EXPECT_THAT(log, Contains("DDR_Test_2026: START"));
    EXPECT_THAT(log, Contains("FAIL - Cannot load FW files from exe folder"));
    EXPECT_THAT(log, Contains(testing::StartsWith("RESULT: FAILED at step 0, Total Time=")));
    EXPECT_THAT(bench->Calls("LoadFpgaFw"), testing::ElementsAre("LoadFpgaFw PX7K8_Std"));
    ExpectAcquisitionWorks();
}

}  // namespace
