#include <gtest/gtest.h>

#include "app/remote/commands/file_commands.h"
#include "app/remote/commands/meas_arguments.h"

namespace {

std::optional<_OneMeasureSettings> Options(const QString& text) {
    return RemoteParseMeasOptions(MeasType::Delay, text.split(' ', Qt::SkipEmptyParts), 3, 4);
}

TEST(MeasurementOptions, LevelsGoToTheirRolesAndTheRestKeepsItsDefaults) {
    EXPECT_EQ(Options(""),
              (_OneMeasureSettings{.source1 = 3, .type = MeasType::Delay, .useSource2 = true, .source2 = 0}));

    const _OneMeasureSettings item =
        Options(
            "-SrcA CH1 -srcb 2 -ThresA1 25% -ThresA2 75% -ThresB1 500mV -ThresB2 1V -EdgeTypeB FALL "
            "-EdgeDirection previous -EdgePassCount 2 -Name skew")
            .value();
    constexpr auto kVolts = MeasLevelUnit::Volts;
    EXPECT_EQ(item, (_OneMeasureSettings{.name = "skew",
                                         .source1 = 0,
                                         .type = MeasType::Delay,
                                         .useSource2 = true,
                                         .source2 = 1,
                                         .level1 = {0.75, 0.25, 0.5},
                                         .level2 = {1.0, 0.5, 0.75},
                                         .levelUnit2 = {kVolts, kVolts, kVolts},
                                         .edge2 = MeasEdge::Falling,
                                         .edgePassCount = 2,
                                         .edgeDirection = MeasDirection::Previous}));

    for (const char* bad : {"-SrcA", "-SrcA CH5", "-Colour red", "-ThresA1 high", "-ThresA1 nan%", "-ThresB2 abc%",
                            "-EdgeTypeA UP", "-EdgePassCount 1.5", "-Name 123456789012345678901234567890"}) {
        EXPECT_FALSE(Options(bad)) << bad;
    }
}

TEST(ExportArguments, AreCheckedWhole) {
    using Parsed = std::variant<RemoteExportRequest, RemoteError>;
    const auto parse = [](const QString& text) { return ParseExportArguments(text.split(' '), 4); };
    EXPECT_EQ(parse("png p -CH 1 3 -VDIV 100000 200000 WaveformOnly -VOFS 0.5 -WIDTH 10 640 -HEIGHT 480"),
              Parsed(RemoteExportRequest{FileType::Png, "p", -1, {640, 480, {0, 2}, {0.5}, {100000, 200000}}, true}));
    EXPECT_EQ(parse("CSV p 0"), Parsed(RemoteExportRequest{FileType::Csv, "p", 0}));
    EXPECT_EQ(parse("XLS p"), Parsed(RemoteError::FileFailed));
    for (const char* bad :
         {"LYV", "PNG p 1", "PNG p -CH x", "PNG p -CH 5", "PNG p -WIDTH 0", "PNG p -HEIGHT 2000000000", "PNG p -VDIV 0",
          "PNG p -VOFS nan", "CSV p 4", "CSV p first", "MATLAB p -2",
          // The other formats take no words, which would otherwise be dropped.
          "WORD p 9", "PDF p junk", "LYV p 1", "CSV p 0 1"}) {
        EXPECT_EQ(parse(bad), Parsed(RemoteError::BadArgument)) << bad;
    }
}

}  // namespace
