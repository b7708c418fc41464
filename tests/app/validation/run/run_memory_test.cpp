#include "app/validation/run/run_memory.h"

#include <gtest/gtest.h>

#include <ostream>
#include <utility>
#include <vector>

namespace {

constexpr qint64 MB(double megabytes) {
    return static_cast<qint64>(megabytes * (1 << 20));
}

/// The program's figures in megabytes; a negative resident or peak is one that the system does not tell.
MemoryFigures Figures(double available, double resident, double peak) {
    MemoryFigures figures{.available = MB(available)};
    if (resident >= 0) {
        figures.resident = MB(resident);
    }
    if (peak >= 0) {
        figures.peak = MB(peak);
    }
    return figures;
}

struct RunCase {
    const char* name;
    double captureMb;
    bool peakStartsNow;
    MemoryFigures start;
    std::vector<MemoryFigures> acquisitions;  ///< After each.
    int stopsAfter;                           ///< The acquisition, counted from 1; 0 for none.
    double neededMb;                          ///< At the stop.
};

void PrintTo(const RunCase& run, std::ostream* out) {
    *out << run.name;
}

class RunMemoryTest : public testing::TestWithParam<RunCase> {};

TEST_P(RunMemoryTest, StopsBeforeTheAcquisitionThatWouldNotFit) {
    const RunCase& run = GetParam();
    RunMemory memory;
    memory.Begin(MB(run.captureMb), run.start, run.peakStartsNow);
    int stopped = 0;
    std::optional<MemoryShortfall> shortfall;
    for (size_t at = 0; at < run.acquisitions.size() && stopped == 0; ++at) {
        shortfall = memory.Take(run.acquisitions[at]);
        if (shortfall) {
            stopped = static_cast<int>(at) + 1;
        }
    }
    EXPECT_EQ(stopped, run.stopsAfter);
    if (run.stopsAfter > 0 && shortfall) {
        EXPECT_EQ(shortfall->needed, MB(run.neededMb));
        EXPECT_EQ(shortfall->available, run.acquisitions[stopped - 1].available);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Runs, RunMemoryTest,
    testing::Values(
        // Admitted with just the memory that its capture takes, and peaking within it: 1000 + 2000 MB.
        RunCase{"AnAdmittedRunThatKeepsToItsCaptureRunsToTheEnd",
                2000,
                true,
                Figures(2000, 1000, 1000),
                {Figures(700, 2300, 2700), Figures(600, 2400, 2800), Figures(500, 2500, 2900)},
                0,
                0},
        // 5000 MB in all; each acquisition keeps 500 MB more and peaks 500 MB above what it keeps. After the sixth
        // the next would peak at 5000 MB, which fits; after the seventh at 5500 MB.
        RunCase{
            "ARunThatGrowsStopsBeforeItsPeakPassesTheComputer",
            1000,
            true,
            Figures(4000, 1000, 1000),
            {Figures(3500, 1500, 2000), Figures(3000, 2000, 2500), Figures(2500, 2500, 3000), Figures(2000, 3000, 3500),
             Figures(1500, 3500, 4000), Figures(1000, 4000, 4500), Figures(500, 4500, 5000), Figures(0, 5000, 5500)},
            7,
            1000},
        // The run's take of the computer stands in for what the program holds, 500 MB an acquisition.
        RunCase{"WithoutItsOwnFiguresTheRunIsJudgedByWhatItTookOfTheComputer",
                1000,
                true,
                Figures(4000, -1, -1),
                {Figures(3500, -1, -1), Figures(3000, -1, -1), Figures(2500, -1, -1), Figures(2000, -1, -1),
                 Figures(1500, -1, -1), Figures(1000, -1, -1), Figures(500, -1, -1), Figures(0, -1, -1)},
                8,
                500},
        // A peak that the program reached before the run, and that could not be started afresh, is not the run's.
        RunCase{"APeakFromBeforeTheRunDoesNotStopIt",
                500,
                false,
                Figures(3000, 1000, 9000),
                {Figures(2900, 1100, 9000), Figures(2850, 1150, 9000), Figures(2800, 1200, 9000)},
                0,
                0},
        // What an acquisition takes is freed again by the time the figures are read, but the peak climbs by 300 MB an
        // acquisition: after the fourth the next may peak at 3300 MB, 1300 MB above what the program holds.
        RunCase{
            "APeakThatGrowsCountsWhereWhatIsHeldDoesNot",
            1000,
            true,
            Figures(3000, 1000, 1000),
            {Figures(2000, 2000, 2100), Figures(2000, 2000, 2400), Figures(2000, 2000, 2700), Figures(250, 2000, 3000)},
            4,
            1300},
        // The capture's figure is the program's whole peak, what it holds beside the capture included, not a sum to add
        // to what it holds as the run begins: a judge of 256 M points that peaks at 3.5 GB against a figure of 4340 MB,
        // on a computer of 150 MB more, where it holds 250 MB at the start. Counting those 250 MB again on top of the
        // figure would stop it after the first, with 2887 MB needed of 2787.
        RunCase{"TheCapturesFigureHoldsWhatTheProgramHoldsAsTheRunBegins",
                4340,
                true,
                Figures(4240, 250, 250),
                {Figures(2787, 1703, 1703), Figures(1661, 2829, 2829), Figures(1351, 3139, 3479)},
                0,
                0},
        // The first acquisitions that the figure is measured over each rise about as much as the first, once: a judge
        // of 15.6 M points on a computer of just what it was admitted on, 113 + 1293 MB, rises by 219 and 621 MB and
        // peaks at 1017. Taking the second rise for growth would foresee 1574 MB and stop it after the second.
        RunCase{"TheRisesOfTheAcquisitionsThatTheFigureCoversAreNotGrowth",
                1293,
                true,
                Figures(1293, 113, 113),
                {Figures(1074, 332, 332), Figures(453, 953, 953), Figures(400, 1006, 1017)},
                0,
                0},
        // But one that passes its figure in them is judged by its growth: the third would peak at 3100 MB, on a
        // computer of 3000.
        RunCase{"ARunThatPassesItsFigureEarlyIsJudgedByItsGrowth",
                1000,
                true,
                Figures(2900, 100, 100),
                {Figures(2000, 1000, 1100), Figures(1000, 2000, 2100), Figures(0, 3000, 3100)},
                2,
                1100},
        // The first acquisition's rise is what the program allocates once, not growth: 1500 MB of it here, where a
        // growth taken from it would ask for 1500 MB more after the second.
        RunCase{"TheFirstAcquisitionsRiseIsNotGrowth",
                1000,
                true,
                Figures(3000, 500, 500),
                {Figures(1500, 2000, 2200), Figures(1490, 2010, 2210), Figures(1480, 2020, 2220)},
                0,
                0}),
    [](const testing::TestParamInfo<RunCase>& info) { return std::string(info.param.name); });

// A figure under a gigabyte is given in megabytes, as "0.0 GB" would say nothing.
TEST(MemoryText, GivesGigabytesFromOne) {
    const std::vector<std::pair<qint64, QString>> cases{{42'000'000, "42 MB"},       {999'000'000, "999 MB"},
                                                        {1'000'000'000, "1.0 GB"},   {1'380'000'000, "1.4 GB"},
                                                        {12'345'000'000, "12.3 GB"}, {-5, "0 MB"}};
    for (const auto& [bytes, text] : cases) {
        EXPECT_EQ(MemoryText(bytes), text) << bytes;
    }
}

}  // namespace
