#include <gtest/gtest.h>

#include "apicore/analysers/create_ev.h"
#include "apicore/analysers/uart/uart_ev.h"
#include "tests/apicore/analysers/bus_bench.h"
#include "tests/apicore/analysers/report_cells.h"
#include "tests/support/frames/frame_builder.h"
#include "tests/support/panel_builder.h"
#include "tests/support/test_files.h"

namespace {

constexpr int64_t kSampleRate = 50'000'000;
constexpr ev::ItemRef kBaud{UartGroup::Baud, 0};
constexpr ev::ItemRef kTolerance{UartGroup::Tolerance, 0};
constexpr ev::ItemRef kBitTime{UartGroup::Timing, UartTiming::Bit};
constexpr ev::ItemRef kLow{UartGroup::Voltage, UartVoltage::Low};
constexpr ev::ItemRef kPeakHigh{UartGroup::Voltage, UartVoltage::PeakHigh};
constexpr ev::ItemRef kPeakLow{UartGroup::Voltage, UartVoltage::PeakLow};

/// Volts a sample of a ±5 V line, which rests high for two frames first.
struct UartLine {
    UartLine() { Hold(true, 2 * 10 * 5208); }

    UartLine& Hold(bool high, int64_t samples) {
        volts.insert(volts.end(), static_cast<size_t>(samples), high ? 5.0 : -5.0);
        return *this;
    }
    /// 8 data bits, least significant first, then an optional parity bit and one stop bit.
    UartLine& Frame(uint8_t value, int64_t samplesPerBit, std::optional<bool> parity = {}) {
        Hold(false, samplesPerBit);
        for (int bit = 0; bit < 8; ++bit) {
            Hold((value >> bit & 1) != 0, samplesPerBit);
        }
        if (parity) {
            Hold(*parity, samplesPerBit);
        }
        return Hold(true, samplesPerBit);
    }
    /// At 1.28 V a division 5 V is a whole code.
    WAVE_DATA Build(int64_t sampleRate = kSampleRate) const {
        const auto count = std::ssize(volts);
        const auto at = [this, count, sampleRate](double seconds) {
            return volts[std::clamp<int64_t>(std::llround(seconds * sampleRate) + count / 2, 0, count - 1)];
        };
        return FrameBuilder(count, sampleRate).Analog(0, at, 1.28).Build();
    }

    std::vector<double> volts;
};

/// Volts at `time` of a line whose level is at mark (`markVolts`) or space (the opposite) from each time in bits on,
/// starting at mark, with edges that take 300 ns and cross 0 V at the bit's boundary.
double RampedLine(const std::vector<std::pair<double, bool>>& levels, double baud, double time, double markVolts) {
    constexpr double kEdgeSeconds = 300e-9;
    double level = markVolts;
    for (size_t change = 0; change < levels.size(); ++change) {
        const double at = levels[change].first / baud;
        const double before = change > 0 && !levels[change - 1].second ? -markVolts : markVolts;
        const double after = levels[change].second ? markVolts : -markVolts;
        if (time < at - kEdgeSeconds / 2) {
            break;
        }
        level = time >= at + kEdgeSeconds / 2
                    ? after
                    : before + (after - before) * (time - at + kEdgeSeconds / 2) / kEdgeSeconds;
    }
    return level;
}

class UartAnalyser : public testing::Test {
protected:
    void SetGeneral(const std::function<void(EVUART_GeneralBlock&)>& change) {
        EVUART_GeneralBlock general = ReadArea<EVUART_GeneralBlock>(bench.settings.generalArea);
        change(general);
        ASSERT_TRUE(bench.SetGeneral(general));
    }
    QStringList Column(ev::ItemRef item, int column) {
        const auto overview = bench->GetOverviewReport();
        const auto row = std::ranges::find(bench->Results().overviewRows, item) - bench->Results().overviewRows.begin();
        const auto detail = bench->GetDetailReport(static_cast<int>(row));
        QStringList cells;
        for (int each = 0; each < detail->rowCount(); ++each) {
            cells << Cell(*detail, each, column);
        }
        return cells;
    }
    std::vector<double> Values(ev::ItemRef item) const {
        std::vector<double> values;
        ev::FrameRecords records = bench->Results().RecordsOf(bench->Results().acqCount);
        for (const ev::EVAcqRecord& record : records[item]) {
            values.push_back(record.value);
        }
        return values;
    }

    BusBench bench{EvProtocolId::Uart, ScratchPath()};
};

QStringList Repeated(const QString& text) {
    return QVector<QString>(6, text).toList();
}

namespace Detail {
enum : int { Acquisition, TimeStamp, Data, LimitMin, LimitMax, Min, Mean, Max, Count, Result };
}

}  // namespace

TEST_F(UartAnalyser, JudgesTheRateFromWhereTheFramesStartAndStop) {
    // 9600 8N1 at 50 MS/s is 5208.3 samples a bit; these frames have 5150, 1.1 % too few.
    UartLine line;
    for (int frame = 0; frame < 6; ++frame) {
        line.Frame(0x55, 5150);
    }
    line.Hold(true, 30'000);
    ASSERT_TRUE(bench.Judge(line.Build()));
    EXPECT_EQ(Column(kBaud, Detail::Mean), Repeated("9.708 Kbps"));
    EXPECT_EQ(Column(kBitTime, Detail::Mean), Repeated("103.000 us"));
    EXPECT_EQ(Column(kTolerance, Detail::Mean), Repeated("1.1 %"));
    EXPECT_EQ(Column(kTolerance, Detail::Result), Repeated("Fail"));
    EXPECT_EQ(Column(kTolerance, Detail::Data), Repeated("55"));
    EXPECT_EQ(Column(kLow, Detail::Mean).value(0), "-5.000 V");
    EXPECT_EQ(Column(kLow, Detail::TimeStamp).value(1), FormatTimeValue((20 * 5208 + 10 * 5150) * 20'000.0));
    EXPECT_EQ(Column(kLow, Detail::Acquisition).value(0), "1");
    const auto overview = bench->GetOverviewReport();
    EXPECT_EQ(Cell(*overview, 0, OverviewColumn::Result), "Fail");
    EXPECT_EQ(Cell(*overview, 1, OverviewColumn::LimitMax), "3.686 Mbps");
}

TEST_F(UartAnalyser, MeasuresEachEnabledRowOfAFrameInTheFramesOwnPacket) {
    SetGeneral([](EVUART_GeneralBlock& general) {
        general.baudRate = 1200;
        general.parity = UartParity::Mark;
    });
    bench.SetLimit(kTolerance, {});
    // 1200 baud: a frame far longer than 2^31 ps. Mark parity adds a bit.
    UartLine line;
    line.Hold(true, 12 * 41'667).Frame(0x0F, 41'667, true).Frame(0x3C, 41'667, true).Hold(true, 100'000);
    ASSERT_TRUE(bench.Judge(line.Build()));
    EXPECT_TRUE(Values(kTolerance).empty());
    EXPECT_EQ(Values(kBaud), (std::vector<double>{1199, 1199}));
    EXPECT_EQ(bench.PacketsOf(kBaud), (std::set<int>{0, 1}));
}

TEST_F(UartAnalyser, TakesEachLowLevelOnceAndItsPeakFromTheSamplesNearItsMean) {
    bench.SetLimit({UartGroup::Voltage, UartVoltage::High}, {});
    UartLine line;
    line.Frame(0x0F, 5208);                          // low for START and for the upper four bits
    line.volts[line.volts.size() - 9 * 5208] = 5.5;  // a spike in the high level leaves its peak alone
    line.Hold(true, 30'000);
    ASSERT_TRUE(bench.Judge(line.Build()));
    // The edge that ends START comes with DATA, yet gives one low level.
    EXPECT_EQ(Values(kLow), (std::vector<double>{-5'000'000, -5'000'000}));
    // The rest before the frame began with the capture, so only the high bits have a peak.
    EXPECT_EQ(Values(kPeakHigh), (std::vector<double>{5'000'000}));
}

TEST_F(UartAnalyser, ALevelIsJudgedAndShownByItsMeanAndItsSamplesPeaksByThePeakItem) {
    bench.SetLimit(kLow, {.enabled = true, .hasMin = true, .hasMax = true, .min = -5'020'000, .max = -4'500'000});
    bench.SetLimit(kPeakLow, {.enabled = true, .hasMin = true, .min = -5'020'000});
    UartLine line;
    line.Frame(0x00, 5208).Hold(true, 30'000);
    // The low level wavers by 50 mV either way around -5 V, so that its extremes lie within a sigma of its mean.
    for (size_t sample = 0; sample < line.volts.size(); ++sample) {
        line.volts[sample] += line.volts[sample] < 0 ? (sample % 2 == 0 ? 0.05 : -0.05) : 0;
    }
    ASSERT_TRUE(bench.Judge(line.Build()));
    EXPECT_EQ(Column(kLow, Detail::Min).value(0), "-5.000 V");
    EXPECT_EQ(Column(kLow, Detail::Result).value(0), "Pass");
    EXPECT_EQ(Column(kPeakLow, Detail::Min).value(0), "-5.050 V");
    EXPECT_EQ(Column(kPeakLow, Detail::Result).value(0), "Fail");
    const auto overview = bench->GetOverviewReport();
    const auto rowOf = [&](ev::ItemRef item) {
        return static_cast<int>(std::ranges::find(bench->Results().overviewRows, item) -
                                bench->Results().overviewRows.begin());
    };
    EXPECT_EQ(Cell(*overview, rowOf(kLow), OverviewColumn::Min), "-5.000 V");
    EXPECT_EQ(Cell(*overview, rowOf(kLow), OverviewColumn::Result), "Pass");
    EXPECT_EQ(Cell(*overview, rowOf(kPeakLow), OverviewColumn::Result), "Fail");
}

TEST_F(UartAnalyser, SetsTheInstrumentUpForTheLine) {
    CtrlPanelParam panel = MakePanel();
    ASSERT_TRUE(bench->ApplyToCtrlPanelParam(panel));
    ASSERT_EQ(panel.decodeList.size(), 1);
    const _BUS_DECODE_CFG& entry = panel.decodeList[0];
    EXPECT_EQ(entry.DecoderName(), "UART(RS232)");
    EXPECT_EQ(std::tuple(entry.optionFlags, entry.pluginSettings[0], entry.pluginSettings[1], entry.pluginSettings[2]),
              std::tuple(0x2C, 9600u, (4u | 0x20) << 19, 0x6000'0A0Au));
    EXPECT_EQ(panel.trigType, TrigType::Edge);
    EXPECT_EQ(panel.sampleRate, 125'000'000) << "the fastest rate below the units' 250 MS/s";
}

TEST_F(UartAnalyser, RefusesALineWithoutRateOrSwing) {
    for (const auto& change : std::vector<std::function<void(EVUART_GeneralBlock&)>>{
             [](EVUART_GeneralBlock& general) { general.baudRate = 0; },
             [](EVUART_GeneralBlock& general) { general.voltageLow = general.voltageHigh; }}) {
        EV_SETTINGS settings = bench.settings;
        EVUART_GeneralBlock general = ReadArea<EVUART_GeneralBlock>(settings.generalArea);
        change(general);
        WriteArea(settings.generalArea, general);
        EXPECT_FALSE(bench->SetSettings(settings));
    }
    EXPECT_EQ(static_cast<ev::UART_EV*>(bench.analyser.get())->General().baudRate, 9600);
}

TEST_F(UartAnalyser, AStateOfFiveAcquisitionsLoadsToTheSameResults) {
    EXPECT_EQ(CreateEV("UART(RS232)", ScratchPath("new") + '/')->SaveState().size(), 51'888);
    UartLine line;
    for (int frame = 0; frame < 4; ++frame) {
        line.Frame(static_cast<uint8_t>(0x30 + frame), 5150);
    }
    line.Hold(true, 30'000);
    const WAVE_DATA frame = line.Build();
    for (int acquisition = 0; acquisition < 5; ++acquisition) {
        ASSERT_TRUE(bench.Judge(frame));
    }
    const QByteArray state = bench->SaveState();
    const auto overview = AllCells(*bench->GetOverviewReport());
    const auto histogram = bench->GetItemHistogram(0, 10);

    BusBench loaded(EvProtocolId::Uart, ScratchPath("loaded"));
    EXPECT_FALSE(loaded->LoadState(state.left(state.size() / 2)));
    EXPECT_EQ(loaded->GetTestCount(), 0);
    ASSERT_TRUE(loaded->LoadState(state));
    EXPECT_EQ(AllCells(*loaded->GetOverviewReport()), overview);
    ASSERT_TRUE(histogram && loaded->GetItemHistogram(0, 10));
    EXPECT_EQ(loaded->GetItemHistogram(0, 10)->counts, histogram->counts);
    EXPECT_EQ(loaded->GetTestCount(), 5);
}

TEST_F(UartAnalyser, ReadsNoRateUntilTheLineHasRestedAfterACaptureCutIntoACharacter) {
    // Two bursts of eight bytes, 1.92 bits apart, each after a rest of 19 bits. A capture that begins inside a
    // character puts a receiver out of step for a few frames, whose rate it would read up to 0.9 % high. One that
    // begins in the short rest after the first character looks no different; one that begins 8.6 bits before the
    // first, longer than a character can rest, has all frames whole.
    const struct {
        int64_t cut;  ///< samples into the first character
        size_t frames;
    } kCases[] = {{-100'000, 16}, {-45'000, 16}, {13'300, 8}, {23'800, 8}, {60'000, 8}};
    for (const auto& [cut, frames] : kCases) {
        SCOPED_TRACE(cut);
        BusBench cutBench(EvProtocolId::Uart, ScratchPath(QString::number(cut)));
        UartLine line;
        line.volts.clear();
        for (int burst = 0; burst < 2; ++burst) {
            line.Hold(true, 100'000);
            for (const uint8_t value : {0x55, 0x4F, 0x53, 0x51, 0x0D, 0x0A, 0x00, 0xFF}) {
                line.Frame(value, 5208).Hold(true, 10'000);
            }
        }
        line.Hold(true, 100'000);
        line.volts.erase(line.volts.begin(), line.volts.begin() + 100'000 + cut);
        ASSERT_TRUE(cutBench.Judge(line.Build()));
        std::vector<double> rates;
        ev::FrameRecords records = cutBench->Results().RecordsOf(1);
        for (const ev::EVAcqRecord& record : records[kBaud]) {
            rates.push_back(record.value);
        }
        EXPECT_EQ(rates, std::vector<double>(frames, 9600));
    }
}

TEST_F(UartAnalyser, ReadsTheRateOfBackToBackTrafficThatNeverRestsInTheCapture) {
    // Three rounds of eight bytes with no idle between them, captured from inside a character to inside another: the
    // line never rests, yet every frame spans whole bits of the true rate.
    UartLine line;
    line.volts.clear();
    for (int round = 0; round < 3; ++round) {
        for (const uint8_t value : {0x55, 0x4F, 0x53, 0x51, 0x0D, 0x0A, 0x00, 0xFF}) {
            line.Frame(value, 5208);
        }
    }
    line.volts.erase(line.volts.begin(), line.volts.begin() + 23'800);
    line.volts.resize(line.volts.size() - 5 * 5208);
    ASSERT_TRUE(bench.Judge(line.Build()));
    const std::vector<double> rates = Values(kBaud);
    EXPECT_GE(rates.size(), 20u);
    EXPECT_EQ(rates, std::vector<double>(rates.size(), 9600));
    // 5208 samples of 20 ns a bit are 9600.6 baud, 0.0064 % fast.
    const double tenths = (1e12 / (5208 * 20'000.0) / 9600 - 1) * 1000;
    for (const double tolerance : Values(kTolerance)) {
        EXPECT_NEAR(tolerance, tenths, 1e-9);
    }
}

TEST_F(UartAnalyser, JudgesTheRateByItsExactDeviation) {
    // 9600 baud is 5208.33 samples a bit at 50 MS/s. Cut to tenths of a percent, a line 0.51 % off read 0.5 % and
    // passed. The reports show the deviation rounded to tenths, and its extremes and limits with the digits that tell
    // them apart where the tenths do not: 0.508 % and 0.489 % against 0.5 %. The mean keeps its tenths.
    const struct {
        int64_t samplesPerBit;
        const char* extreme;
        const char* mean;
        const char* limits;
        const char* result;
    } kCases[] = {{5182, "0.51 %", "0.5 %", "-0.50 %|0.50 %", "Fail"},
                  {5183, "0.49 %", "0.5 %", "-0.50 %|0.50 %", "Pass"},
                  {5235, "-0.51 %", "-0.5 %", "-0.50 %|0.50 %", "Fail"},
                  {5234, "-0.49 %", "-0.5 %", "-0.50 %|0.50 %", "Pass"},
                  {5208, "0.0 %", "0.0 %", "-0.5 %|0.5 %", "Pass"}};
    for (const auto& [samplesPerBit, extreme, mean, limits, result] : kCases) {
        SCOPED_TRACE(samplesPerBit);
        BusBench lineBench(EvProtocolId::Uart, ScratchPath(QString::number(samplesPerBit)));
        UartLine line;
        for (int frame = 0; frame < 3; ++frame) {
            line.Frame(0x55, samplesPerBit);
        }
        line.Hold(true, 30'000);
        ASSERT_TRUE(lineBench.Judge(line.Build()));
        const double tenths = (1e12 / (static_cast<double>(samplesPerBit) * 20'000) / 9600 - 1) * 1000;
        ev::FrameRecords records = lineBench->Results().RecordsOf(1);
        ASSERT_EQ(records[kTolerance].size(), 3u);
        for (const ev::EVAcqRecord& record : records[kTolerance]) {
            EXPECT_NEAR(record.value, tenths, 1e-9);
        }
        const auto overview = lineBench->GetOverviewReport();
        const auto& rows = lineBench->Results().overviewRows;
        const auto row = static_cast<int>(std::ranges::find(rows, kTolerance) - rows.begin());
        const auto detail = lineBench->GetDetailReport(row);
        const QString shown = QStringList{limits, extreme, mean, extreme}.join('|');
        EXPECT_EQ(RowCells(*overview, row).mid(OverviewColumn::LimitMin, 5).join('|'), shown);
        EXPECT_EQ(Cell(*overview, row, OverviewColumn::Result), QString(result));
        EXPECT_EQ(RowCells(*detail, 0).mid(Detail::LimitMin, 5).join('|'), shown);
        EXPECT_EQ(Cell(*detail, 0, Detail::Result), QString(result));
    }
}

TEST_F(UartAnalyser, JudgesNoFrameInABreak) {
    // Before the mend a break was a frame of 00 without its stop bit.
    UartLine line;
    for (int frame = 0; frame < 3; ++frame) {
        line.Frame(0x55, 5208);
    }
    line.Hold(false, 25 * 5208).Hold(true, 2 * 10 * 5208);
    for (int frame = 0; frame < 3; ++frame) {
        line.Frame(0x55, 5208);
    }
    line.Hold(true, 30'000);
    ASSERT_TRUE(bench.Judge(line.Build()));
    EXPECT_EQ(Column(kBaud, Detail::Data), Repeated("55"));
}

TEST_F(UartAnalyser, JudgesTheFirstFrameHoweverShortTheRestBeforeIt) {
    // Less than two bits of rest before the first start bit: the decoder's first item is that START.
    UartLine line;
    line.volts.clear();
    line.Hold(true, 10'000);
    for (int frame = 0; frame < 6; ++frame) {
        line.Frame(0x55, 5150);
    }
    line.Hold(true, 30'000);
    ASSERT_TRUE(bench.Judge(line.Build()));
    EXPECT_EQ(Column(kTolerance, Detail::Mean), Repeated("1.1 %"));
    EXPECT_EQ(Column(kBaud, Detail::Mean), Repeated("9.708 Kbps"));
    EXPECT_EQ(bench.PacketsOf(kBaud), (std::set<int>{0, 1, 2, 3, 4, 5}));
    EXPECT_EQ(Column(kLow, Detail::Mean).value(0), "-5.000 V");
}

TEST_F(UartAnalyser, JudgesTheFramesBeforeARestWhenTheCaptureBeganAtRestForLongerThanACharacterCan) {
    // Three frames, a rest of four frames, and three more. A lead of nine bits, shorter than a frame, is longer than
    // the eight bits that a character of 8N1 can rest before a fall: the first fall is a start bit. After a lead of
    // less than two bits it may be the fall of a data bit, and only the frames after the rest are sure.
    const struct {
        int64_t lead;
        std::set<int> packets;
    } kCases[] = {{9 * 5150, {0, 1, 2, 3, 4, 5}}, {10'000, {3, 4, 5}}};
    for (const auto& [lead, packets] : kCases) {
        SCOPED_TRACE(lead);
        BusBench leadBench(EvProtocolId::Uart, ScratchPath(QString::number(lead)));
        UartLine line;
        line.volts.clear();
        line.Hold(true, lead);
        for (int frame = 0; frame < 6; ++frame) {
            line.Frame(0x55, 5150).Hold(true, frame == 2 ? 4 * 10 * 5150 : 0);
        }
        line.Hold(true, 30'000);
        ASSERT_TRUE(leadBench.Judge(line.Build()));
        EXPECT_EQ(leadBench.PacketsOf(kBaud), packets);
    }
}

TEST_F(UartAnalyser, JudgesTheRateAtItsLimitWhetherOrNotTheStopBitStartsOnAnEdge) {
    // Frames of 8N1 laid out bit by bit in time at the line's own rate, with edges that take 300 ns to swing from -5 V
    // to 5 V and cross 0 V at the bit's boundary, then sampled. In FF 80 C0 FF each STOP bit follows a 1 and starts
    // without an edge; in 55 4F 53 51 each follows a 0. The default limit of the rate is +-0.5 %.
    constexpr double kGapBits = 2.37;  // between frames: no whole number of bits
    const auto lineOf = [&](const std::vector<uint8_t>& bytes, double baud) {
        std::vector<std::pair<double, bool>> levels;  // from this time on, in bits, the line's level
        double bit = 2 * 10;                          // rests two frames first
        for (int round = 0; round < 2; ++round) {
            for (const uint8_t byte : bytes) {
                levels.emplace_back(bit++, false);
                for (int data = 0; data < 8; ++data) {
                    levels.emplace_back(bit++, (byte >> data & 1) != 0);
                }
                levels.emplace_back(bit, true);
                bit += 1 + kGapBits;
            }
        }
        return std::pair(levels, (bit + 20) / baud);
    };
    struct Case {
        std::vector<uint8_t> bytes;
        int64_t sampleRate;
        double deviationPercent;
        const char* result;
    };
    std::vector<Case> cases;
    for (const std::vector<uint8_t>& bytes : {std::vector<uint8_t>{0xFF, 0x80, 0xC0, 0xFF}, {0x55, 0x4F, 0x53, 0x51}}) {
        for (const int64_t sampleRate : {125'000'000, 250'000'000}) {
            for (const double sign : {1.0, -1.0}) {
                cases.push_back({bytes, sampleRate, sign * 0.495, "Pass"});
                cases.push_back({bytes, sampleRate, sign * 0.505, "Fail"});
            }
        }
    }
    int caseNumber = 0;
    for (const auto& [bytes, sampleRate, deviationPercent, result] : cases) {
        const QString name = QString("%1 %2 %3").arg(bytes[0], 2, 16).arg(sampleRate).arg(deviationPercent);
        SCOPED_TRACE(name.toStdString());
        const double baud = 9600 * (1 + deviationPercent / 100);
        const auto [levels, seconds] = lineOf(bytes, baud);
        const auto count = static_cast<int64_t>(seconds * static_cast<double>(sampleRate));
        // Each case puts the edges elsewhere among the samples.
        const double offset = 0.13 * ++caseNumber / static_cast<double>(sampleRate);
        const auto volts = [&, &levels = levels](double fromTrigger) {
            const double time = fromTrigger + static_cast<double>(count / 2) / static_cast<double>(sampleRate) - offset;
            return RampedLine(levels, baud, time, 5);
        };
        BusBench caseBench(EvProtocolId::Uart, ScratchPath(QString::number(caseNumber)));
        auto general = ReadArea<EVUART_GeneralBlock>(caseBench.settings.generalArea);
        general.sampleRate = sampleRate;
        ASSERT_TRUE(caseBench.SetGeneral(general));
        ASSERT_TRUE(caseBench.Judge(FrameBuilder(count, sampleRate).Analog(0, volts, 1.28).Build()));
        ev::FrameRecords records = caseBench->Results().RecordsOf(1);
        ASSERT_EQ(records[kTolerance].size(), 2 * bytes.size());
        for (const ev::EVAcqRecord& record : records[kTolerance]) {
            // Tenths of a percent; the edges are timed to a small part of a sample.
            EXPECT_NEAR(record.value, deviationPercent * 10, 0.02);
        }
        const auto overview = caseBench->GetOverviewReport();
        const auto& rows = caseBench->Results().overviewRows;
        const auto row = static_cast<int>(std::ranges::find(rows, kTolerance) - rows.begin());
        EXPECT_EQ(Cell(*overview, row, OverviewColumn::Result), QString(result));
    }
}

TEST_F(UartAnalyser, JudgesTheRateAtItsLimitInEveryFrameShape) {
    // As above, on frames of other shapes and rates laid out bit by bit: parity, 7 and 9 data bits, two stop bits and a
    // line that rests low, at 0.495 % and 0.505 % off either way. At 115200 baud a bit is 1085 samples, and a frame is
    // timed over the bits up to its last return to mark: none of these returns within its start bit alone.
    constexpr double kGapBits = 2.37;
    constexpr int64_t kRate = 125'000'000;
    struct Shape {
        const char* name;
        int dataBits;
        UartParity parity;
        int stopBits;
        bool idleLow;
        int64_t baud;
    };
    const Shape shapes[] = {
        {"8N1 resting low", 8, UartParity::None, 1, true, 9600},
        {"8E1 resting low", 8, UartParity::Even, 1, true, 9600},
        {"8E1", 8, UartParity::Even, 1, false, 9600},
        {"7O2", 7, UartParity::Odd, 2, false, 9600},
        {"9N1", 9, UartParity::None, 1, false, 9600},
        {"8N1 at 115200", 8, UartParity::None, 1, false, 115200},
    };
    int caseNumber = 0;
    for (const Shape& shape : shapes) {
        const std::vector<uint16_t> words = shape.baud > 9600
                                                ? std::vector<uint16_t>{0x80, 0xC0, 0x55, 0x4F, 0x53, 0x00}
                                                : std::vector<uint16_t>{0x1FF, 0x180, 0xC0, 0xFF, 0x55, 0x14F};
        for (const double deviationPercent : {0.495, -0.495, 0.505, -0.505}) {
            SCOPED_TRACE(QString("%1 %2").arg(shape.name).arg(deviationPercent).toStdString());
            const double baud = static_cast<double>(shape.baud) * (1 + deviationPercent / 100);
            std::vector<std::pair<double, bool>> levels;  // from this time on, in bits, whether the line is at mark
            double bit = 2 * 13;
            for (const uint16_t word : words) {
                levels.emplace_back(bit++, false);
                int ones = 0;
                for (int data = 0; data < shape.dataBits; ++data) {
                    const bool one = (word >> data & 1) != 0;
                    ones += one ? 1 : 0;
                    levels.emplace_back(bit++, one);
                }
                if (shape.parity != UartParity::None) {
                    levels.emplace_back(bit++, (ones % 2 == 1) == (shape.parity == UartParity::Even));
                }
                levels.emplace_back(bit, true);
                bit += shape.stopBits + kGapBits;
            }
            const auto count = static_cast<int64_t>((bit + 20) / baud * static_cast<double>(kRate));
            const double offset = 0.17 * ++caseNumber / static_cast<double>(kRate);
            const double mark = shape.idleLow ? -5 : 5;
            const auto volts = [&](double fromTrigger) {
                const double time = fromTrigger + static_cast<double>(count / 2) / static_cast<double>(kRate) - offset;
                return RampedLine(levels, baud, time, mark);
            };
            BusBench caseBench(EvProtocolId::Uart, ScratchPath("shape" + QString::number(caseNumber)));
            auto general = ReadArea<EVUART_GeneralBlock>(caseBench.settings.generalArea);
            general.sampleRate = kRate;
            general.baudRate = shape.baud;
            general.dataBitsCode = static_cast<uint8_t>(shape.dataBits - EVUART_GeneralBlock::kDataBitsOffset);
            general.parity = shape.parity;
            general.stopBits = static_cast<uint8_t>(2 * (shape.stopBits - 1));
            general.polarity = shape.idleLow ? UartPolarity::IdleLow : UartPolarity::IdleHigh;
            ASSERT_TRUE(caseBench.SetGeneral(general));
            ASSERT_TRUE(caseBench.Judge(FrameBuilder(count, kRate).Analog(0, volts, 1.28).Build()));
            ev::FrameRecords records = caseBench->Results().RecordsOf(1);
            ASSERT_EQ(records[kTolerance].size(), words.size());
            for (const ev::EVAcqRecord& record : records[kTolerance]) {
                EXPECT_NEAR(record.value, deviationPercent * 10, 0.02);
            }
            const auto& rows = caseBench->Results().overviewRows;
            const auto row = static_cast<int>(std::ranges::find(rows, kTolerance) - rows.begin());
            EXPECT_EQ(Cell(*caseBench->GetOverviewReport(), row, OverviewColumn::Result),
                      QString(std::abs(deviationPercent) < 0.5 ? "Pass" : "Fail"));
        }
    }
}

TEST_F(UartAnalyser, JudgesTheRateOfFramesReadOutOfStepByTheWholeBitsOfTheLine) {
    // The simulator's line of eight bytes 200 us apart, 1.92 bits, after a rest of 2 ms, captured for 30 bits from
    // inside the burst: the line never rests a frame there, and a capture that opens inside a character puts the
    // decoder out of step, so that some frames span a gap that is no whole number of bits. Captured for 240 bits, the
    // line rests. A sound line passes at every opening; one 1 % or 3 % off its rate fails at every one.
    constexpr double kBit = 1 / 9600.0;
    const struct {
        double seconds;
        double deviationPercent;
        const char* result;
    } kCases[] = {{30 * kBit, 0, "Pass"},  {30 * kBit, 1, "Fail"},  {30 * kBit, -1, "Fail"}, {30 * kBit, 3, "Fail"},
                  {30 * kBit, -3, "Fail"}, {240 * kBit, 0, "Pass"}, {240 * kBit, 1, "Fail"}, {240 * kBit, -1, "Fail"},
                  {240 * kBit, 3, "Fail"}, {240 * kBit, -3, "Fail"}};
    int caseNumber = 0;
    for (const auto& [seconds, deviationPercent, result] : kCases) {
        sim::UartShape shape{.traffic = "55 4F 53 51 0D 0A 00 FF", .gap = 200e-6};
        shape.bitTime = kBit / (1 + deviationPercent / 100);
        // Openings a few bits apart, and at odd places within a bit, through the burst.
        for (double openingBits = 2.3; openingBits < 60; openingBits += 3.7) {
            const std::string name = std::to_string(seconds / kBit) + " bits " + std::to_string(deviationPercent) +
                                     " % from bit " + std::to_string(openingBits);
            SCOPED_TRACE(name);
            BusBench caseBench(EvProtocolId::Uart, ScratchPath("step" + QString::number(++caseNumber)));
            auto general = ReadArea<EVUART_GeneralBlock>(caseBench.settings.generalArea);
            general.sampleRate = 10'000'000;
            ASSERT_TRUE(caseBench.SetGeneral(general));
            ASSERT_TRUE(caseBench.Judge(UartSimFrame(
                shape,
                {.startSeconds = shape.pause + openingBits * kBit, .seconds = seconds, .sampleRate = 10'000'000})));
            ev::FrameRecords records = caseBench->Results().RecordsOf(1);
            ASSERT_FALSE(records[kTolerance].empty());
            const auto& rows = caseBench->Results().overviewRows;
            const auto row = static_cast<int>(std::ranges::find(rows, kTolerance) - rows.begin());
            EXPECT_EQ(Cell(*caseBench->GetOverviewReport(), row, OverviewColumn::Result), QString(result));
            for (const ev::EVAcqRecord& record : records[kTolerance]) {
                EXPECT_NEAR(record.value, deviationPercent * 10, 0.1);
            }
        }
    }
}
