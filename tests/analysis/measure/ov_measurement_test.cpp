#include "analysis/measure/ov_measurement.h"

#include <gtest/gtest.h>

#include <map>
#include <numeric>
#include <set>

#include <QRegularExpression>
#include <QStandardItemModel>

#include "analysis/measure/meas_texts.h"
#include "analysis/measure/statistics.h"
#include "analysis/worker/channel_trace.h"
#include "tests/analysis/analysis_frames.h"
#include "tests/support/numpy_oracle.h"

namespace {

using enum MeasType;

class Engine : public testing::Test {
protected:
    /// A pass whose results the host shows, as it does unless another frame replaces the one measured.
    void Pass(PassRequest request = {}) {
        UnshownPass(request);
        engine.ResultsShown(frame);
    }
    void UnshownPass(PassRequest request = {}) {
        engine.Start();
        engine.SetStartCal(request);
        engine.WaitIdle();
    }

    /// The cells of a row, between bars.
    std::string Row(int row, int first = 0, int last = 7) {
        const auto model = engine.GetModel();
        QStringList cells;
        for (int column = first; column <= last; ++column) {
            cells.append(model->item(row, column)->text());
        }
        return cells.join('|').toStdString();
    }
    std::string Frames(int row) { return Row(row, 6, 6); }

    WAVE_DATA frame = PulseFrame();
    CtrlPanelParam panel = PanelFor(frame);
    MEAS_SETTINGS settings;
    QByteArray savedBlock;
    bool reset = false;
    int notifications = 0;
    OvMeasurement engine{{.panel = [this] { return panel; },
                          .resultReady = [this] { ++notifications; },
                          .frame = [this] { return frame; },
                          .resetStatistics = [this] { return std::exchange(reset, false); },
                          .settings = [this] { return std::exchange(settings, settings.Committed()); },
                          .resultBlock = [this] { return savedBlock; }}};
};

TEST_F(Engine, ShowsThePulseTrain) {
    const std::pair<MeasType, const char*> cases[] = {{Frequency, "Frequency(CH1, Edge: Rise)|10.000 kHz"},
                                                      {Period, "Period(CH1, Edge: Rise)|100.000 us"},
                                                      {HighDuty, "High Duty(CH1, Edge: Rise)|25.00%"},
                                                      {VMin, "VMin(CH1)|-2 V"},
                                                      {Vpp, "Vp-p(CH1)|4 V"},
                                                      {VMean, "VMean(CH1)|-1 V"},
                                                      {Vrms, "Vrms(CH1)|2 V"},
                                                      {EdgeCount, "Rise Edge Count(CH1)|10"},
                                                      {Delay, "Delay(CH1 - CH2)|25.000 us"},
                                                      {Phase, "Phase(CH1 - CH2)|90.00°"},
                                                      {SlewRate, "Slew Rate(CH1)|40.00 V/us"}};
    for (const auto& [type, text] : cases) {
        settings.Append(Item(type));
    }
    Pass();
    for (int row = 0; row < std::ssize(cases); ++row) {
        EXPECT_EQ(Row(row, 0, 1), cases[row].second);
    }
    EXPECT_EQ(engine.GetVISAData(8, 0, true), "0.000025000000");
    EXPECT_EQ(engine.GetVISAData(0, 1, true), "10000");
    EXPECT_EQ(engine.GetVISAData(3, 2, true), "-2.000000");
    EXPECT_EQ(engine.GetVISAData(0, 6, false), "1 ");
    EXPECT_EQ(engine.GetVISAData(0, 7, true), "---");
    EXPECT_EQ(engine.GetVISAData(11, 0, true), "---");
}

TEST_F(Engine, StatisticsCountEachFrameOnce) {
    settings.Append(Item(VMax));
    Pass();
    Pass();
    frame = PulseFrame(2, 228);
    Pass();
    settings.Append(Item(VMin));
    Pass();
    EXPECT_EQ(Row(0), "VMax(CH1)|4 V|3 V|2 V|4 V|1 V|2|2");
    EXPECT_EQ(Row(1), "VMin(CH1)|-2 V|-2 V|-2 V|-2 V|0 V|1|1");

    Pass({.settingsOnly = true});
    EXPECT_EQ(Row(0), "VMax(CH1)|---|3 V|2 V|4 V|1 V|2|2");
    Pass();
    EXPECT_EQ(Row(0), "VMax(CH1)|4 V|3 V|2 V|4 V|1 V|2|2");
}

TEST_F(Engine, StatisticsAreNumpysOnTheFramesShownWhateverTheOrderOfThePasses) {
    // Each frame a sine of its own frequency and amplitude. A pass that is not shown stands for a frame that a change
    // withdrew; a pass on an earlier frame for the tab's frame measured again while a newer one was on its way.
    const auto sine = [](int number) {
        WAVE_DATA built = FrameBuilder(10'000, 10'000'000)
                              .Analog(0, sig::Sine(10e3 + 13.0 * number, 1.0 + 0.01 * number), 0.5, 0)
                              .Build();
        built.frameNumber = number;
        return built;
    };
    settings.Append(Item(Frequency));
    settings.Append(Item(VMax));
    std::map<int, std::array<double, 2>> shown;
    const auto show = [&](int number) {
        frame = sine(number);
        Pass();
        shown[number] = {engine.GetVISAData(0, 0, true).toDouble(), engine.GetVISAData(1, 0, true).toDouble()};
    };
    const auto withdraw = [&](int number) {
        frame = sine(number);
        UnshownPass();
    };
    // The frames withdrawn have the highest and the lowest values of all.
    show(2);
    withdraw(9);
    show(2);
    show(3);
    withdraw(0);
    show(3);
    show(4);
    show(3);
    withdraw(5);
    show(6);
    show(2);
    ASSERT_EQ(shown.size(), 4U);
    for (int item = 0; item < 2; ++item) {
        SCOPED_TRACE(item);
        std::vector<double> values;
        for (const auto& [number, current] : shown) {
            values.push_back(current[item]);
        }
        const std::vector<double> numpy = Numpy("np.mean(x), np.min(x), np.max(x), np.std(x)", values);
        ASSERT_EQ(numpy.size(), 4U);
        EXPECT_EQ(engine.GetVISAData(item, 6, true), "4");
        for (int column = 1; column <= 4; ++column) {
            const double read = engine.GetVISAData(item, column, true).toDouble();
            EXPECT_NEAR(read, numpy[column - 1], 1e-6 + std::abs(numpy[column - 1]) * 1e-9) << column;
        }
    }
    EXPECT_EQ(engine.GetVISAData(0, 0, true).toDouble(), shown[2][0]) << "the current value is the frame's own";
}

TEST_F(Engine, ARemoteClientReadsOnlyTheValuesOfFramesThatWereShown) {
    // While a measured frame waits to be shown, a newer one may still replace it: a client reads the shown one's.
    settings.Append(Item(VMax));
    frame = FrameBuilder(1'000, 1'000'000).Analog(0, sig::Sine(10e3, 1.0), 0.5, 0).Build();
    frame.frameNumber = 1;
    Pass();
    const std::vector<QString> shown = {engine.GetVISAData(0, 0, true), engine.GetVISAData(0, 1, true)};
    ASSERT_EQ(engine.GetVISAData(0, 6, true), "1");
    for (const int number : {2, 3}) {
        frame = FrameBuilder(1'000, 1'000'000).Analog(0, sig::Sine(10e3, 1.5), 0.5, 0).Build();
        frame.frameNumber = number;
        UnshownPass();
        EXPECT_EQ(Frames(0), "2") << "the table about to be shown holds the frame";
        EXPECT_EQ(engine.GetVISAData(0, 0, true), shown[0]) << number;
        EXPECT_EQ(engine.GetVISAData(0, 1, true), shown[1]) << number;
        EXPECT_EQ(engine.GetVISAData(0, 6, true), "1") << number;
    }
    engine.ResultsShown(frame);
    EXPECT_EQ(engine.GetVISAData(0, 6, true), "2");
    EXPECT_NE(engine.GetVISAData(0, 0, true), shown[0]);
    EXPECT_EQ(engine.GetVISAData(0, 2, true), shown[0]) << "the minimum";
}

TEST_F(Engine, EqualValuesDeviateByZeroInTheirItemsUnit) {
    const std::pair<MeasType, const char*> cases[] = {
        {Frequency, "0.000 Hz"}, {Period, "0.000 ns"}, {HighDuty, "0.00%"},    {VMax, "0 V"},
        {EdgeCount, "0"},        {Phase, "0.00°"},     {SlewRate, "0.00 V/us"}};
    for (const auto& [type, text] : cases) {
        settings.Append(Item(type));
    }
    Pass();
    frame.frameNumber = 2;
    Pass();
    for (int row = 0; row < std::ssize(cases); ++row) {
        SCOPED_TRACE(row);
        EXPECT_EQ(Frames(row), "2");
        EXPECT_EQ(Row(row, 5, 5), cases[row].second);
        EXPECT_EQ(engine.GetVISAData(row, 4, false).toStdString(), cases[row].second);
        EXPECT_EQ(engine.GetVISAData(row, 4, true).toDouble(), 0);
        EXPECT_NE(engine.GetVISAData(row, 4, true), "---");
    }
}

TEST_F(Engine, AnInterpolatedFrameIsCountedOnceAndHasExtremes) {
    frame = FrameBuilder(100, 1'000'000'000).Analog(0, sig::Sine(50e6, 3)).Build();
    panel = PanelFor(frame);
    settings.Append(Item(HighDuty, true));
    settings.Append(Item(VMean, true));
    settings.Append(Item(EdgeCount, true));
    Pass();
    Pass();
    for (int item = 0; item < 3; ++item) {
        EXPECT_EQ(Frames(item), "1");
        EXPECT_NEAR(engine.GetVISAData(item, 2, true).toDouble(), engine.GetVISAData(item, 0, true).toDouble(), 2);
        EXPECT_NEAR(engine.GetVISAData(item, 3, true).toDouble(), engine.GetVISAData(item, 0, true).toDouble(), 2);
    }
}

TEST_F(Engine, MarksTheAmplitudeValuesOfAnInputThatWasCutOff) {
    // Ten divisions of 0.2 V around -0.3 V span -1.3 V to 0.7 V: a 1.2 V sine is cut off at the top alone.
    const auto sine = [](double volts) {
        const WAVE_DATA built = FrameBuilder(10'000, 10'000'000).Analog(0, sig::Sine(10e3, volts), 0.2, -0.3).Build();
        return built;
    };
    for (const MeasType type : {VMax, VMin, Vpp, Vrms, Frequency}) {
        settings.Append(Item(type));
    }
    const auto marked = [&](int column) {
        const auto model = engine.GetModel();
        std::string rows;
        for (int row = 0; row < model->rowCount(); ++row) {
            const QStandardItem* cell = model->item(row, column);
            rows += cell->data(kClippedRole).toBool() ? 'C' : '-';
            EXPECT_EQ(cell->toolTip().contains("top of the input's range"), column == 1 && rows.back() == 'C');
        }
        return rows;
    };
    frame = sine(0.5);
    panel = PanelFor(frame);
    Pass();
    EXPECT_EQ(marked(1), "-----");
    EXPECT_EQ(marked(3), "-----");

    frame = sine(1.2);
    frame.frameNumber = 2;
    Pass();
    EXPECT_EQ(marked(1), "C-CC-") << "the lowest point and the frequency of a sine cut off at the top are its own";
    EXPECT_EQ(marked(3), "C-CC-");
    EXPECT_TRUE(QRegularExpression("^[0-9.]+ m?V$").match(QString::fromStdString(Row(0, 1, 1))).hasMatch())
        << "the texts keep their form: " << Row(0, 1, 1);

    frame = sine(0.5);
    frame.frameNumber = 3;
    Pass();
    EXPECT_EQ(marked(1), "-----");
    EXPECT_EQ(marked(3), "C-CC-") << "the statistics still hold the cut-off frame";
}

TEST_F(Engine, MarksEveryValueThatTheCutMovesAtEitherEndOfEveryResolution) {
    // A 1.2 V sine in ten divisions of 0.2 V around -0.3 V is cut off at the top, around 0.3 V at the bottom; the same
    // sine in divisions of 0.5 V is whole, and gives each type the value that the cut one would have had. The second
    // channel, a small sine that leads by 30 degrees, is whole in both.
    constexpr int kTypes = 29;
    for (int type = 0; type < kTypes; ++type) {
        settings.Append(Item(static_cast<MeasType>(type)));
    }
    const auto measure = [&](int bits, double voltsPerDiv, double centre) {
        frame = FrameBuilder(10'000, 10'000'000)
                    .Bits(bits)
                    .Analog(0, sig::Sine(10e3, 1.2), voltsPerDiv, centre)
                    .Analog(1, sig::Sine(10e3, 0.1, 0, 30), 0.2, 0)
                    .Build();
        ++frame.frameNumber;
        panel = PanelFor(frame);
        reset = true;
        Pass();
        return engine.GetModel();
    };
    // What counts as moved: beyond the steps of either resolution.
    const auto moved = [](MeasUnit unit, double whole, double cut) {
        switch (unit) {
        case MeasUnit::Level: return std::abs(cut - whole) > 0.024;
        case MeasUnit::Time: return std::abs(cut - whole) > 100;  // ns, of a period of 100 us
        case MeasUnit::Percent: return std::abs(cut - whole) > 0.1;
        case MeasUnit::Degrees: return std::abs(cut - whole) > 0.5;
        case MeasUnit::Count: return cut != whole;
        default: return std::abs(cut - whole) > 0.002 * std::abs(whole);
        }
    };
    const std::set<MeasType> neverMarked{Frequency, Period};
    for (const int bits : {8, 12}) {
        for (const auto& [centre, side] : {std::pair{-0.3, "top"}, std::pair{0.3, "bottom"}}) {
            SCOPED_TRACE(testing::Message() << bits << " bits, cut at the " << side);
            const auto whole = measure(bits, 0.5, centre);
            for (int row = 0; row < kTypes; ++row) {
                EXPECT_FALSE(whole->item(row, 1)->data(kClippedRole).toBool()) << "uncut " << row;
            }
            std::vector<double> wholeValues;
            for (int row = 0; row < kTypes; ++row) {
                wholeValues.push_back(engine.GetVISAData(row, 0, true).toDouble());
            }
            std::vector<QString> wholeTexts;
            for (int row = 0; row < kTypes; ++row) {
                wholeTexts.push_back(engine.GetVISAData(row, 0, true));
            }
            const auto cut = measure(bits, 0.2, centre);
            for (int row = 0; row < kTypes; ++row) {
                const auto type = static_cast<MeasType>(row);
                const QStandardItem* cell = cut->item(row, 1);
                const QString text = engine.GetVISAData(row, 0, true);
                const bool marked = cell->data(kClippedRole).toBool();
                const bool changed =
                    text != wholeTexts[row] && (text == kNoValueText || wholeTexts[row] == kNoValueText ||
                                                moved(MeasUnitOf(type), wholeValues[row], text.toDouble()));
                SCOPED_TRACE(testing::Message() << MeasShortName(type).toStdString() << ": " << text.toStdString()
                                                << " cut, " << wholeTexts[row].toStdString() << " whole");
                if (changed && text != kNoValueText) {
                    EXPECT_TRUE(marked);
                }
                if (neverMarked.contains(type)) {
                    EXPECT_FALSE(changed);
                    EXPECT_FALSE(marked);
                }
                if (marked) {
                    EXPECT_TRUE(cell->toolTip().contains(QString(side) + " of the input's range"));
                }
            }
            const int untouched = side == std::string("top") ? int(VMin) : int(VMax);
            EXPECT_FALSE(cut->item(untouched, 1)->data(kClippedRole).toBool()) << "the other extreme stays its own";
        }
    }
}

TEST_F(Engine, MarksAValueByTheRangeThatItMeasures) {
    // A sine cut off at its top, measured from its lowest point over a tenth of its period, which stays below it.
    settings.Append(Item(VMax));
    _OneMeasureSettings gated = Item(VMax);
    gated.rangeOn = true;
    settings.Append(gated);
    frame = FrameBuilder(10'000, 10'000'000).Analog(0, sig::Sine(10e3, 1.2), 0.2, -0.3).Build();
    panel = PanelFor(frame);
    Pass();
    const auto model = engine.GetModel();
    ASSERT_TRUE(model->item(0, 1)->data(kClippedRole).toBool());
    // The lowest sample, found from the codes, and a tenth of a period around it.
    const ChannelTrace trace = ChannelTrace::OfScreen(panel, frame, 0).value();
    std::vector<int32_t> codes(static_cast<size_t>(trace.Count()));
    trace.Read(0, codes);
    const auto lowest = std::ranges::min_element(codes) - codes.begin();
    gated.rangeStart = std::max<int64_t>(lowest - 50, 0);
    gated.rangeEnd = gated.rangeStart + 100;
    settings.items[1] = gated;
    settings.itemState[1] = MeasItemState::ResetStatistics;
    frame.frameNumber = 2;
    Pass();
    const auto narrowed = engine.GetModel();
    EXPECT_TRUE(narrowed->item(0, 1)->data(kClippedRole).toBool());
    EXPECT_FALSE(narrowed->item(1, 1)->data(kClippedRole).toBool()) << narrowed->item(1, 1)->text().toStdString();
}

TEST_F(Engine, WhatRestartsTheStatistics) {
    settings.Append(Item(VMax));
    const auto framesAfter = [&](const std::function<void()>& change) {
        settings.itemState[0] = MeasItemState::ResetStatistics;
        Pass();
        change();
        ++frame.frameNumber;
        Pass();
        return Frames(0);
    };
    const auto modified = [&]() -> _OneMeasureSettings& {
        settings.itemState[0] = MeasItemState::Modified;
        return settings.items[0];
    };
    EXPECT_EQ(framesAfter([&] { modified().name = "Top"; }), "2");
    EXPECT_EQ(framesAfter([&] { modified().source1 = 1; }), "1");
    EXPECT_EQ(framesAfter([&] { reset = true; }), "1");
    EXPECT_EQ(framesAfter([&] { panel.SetSinX(false); }), "1");
    EXPECT_EQ(framesAfter([&] { frame = FrameBuilder(10'000, 10'000'000).Bits(12).Analog(1, sig::Dc(1)).Build(); }),
              "1");
}

TEST_F(Engine, ZoomingAStoppedFrameMeasuresItAgain) {
    settings.Append(Item(EdgeCount));
    Pass();
    panel.timeDiv /= 2;
    reset = true;
    Pass();
    EXPECT_EQ(Row(0, 1), "5|5|5|5|0|1|5");
}

TEST_F(Engine, RestoredItemsShowTheSavedResultsWithoutMeasuring) {
    settings.Append(Item(VMax));
    Pass();
    savedBlock = engine.GetResultData();
    frame = PulseFrame(2, 228);
    Pass();

    settings.itemState[0] = MeasItemState::Restored;
    for (int pass = 0; pass < 2; ++pass) {
        Pass();
        EXPECT_EQ(Row(0, 1), "2 V|2 V|2 V|2 V|0 V|1|1");
    }
    settings.itemState[0] = MeasItemState::Restored;
    settings.Append(Item(VMin), MeasItemState::Restored);
    Pass();
    EXPECT_EQ(Row(0, 1), "---|---|---|---|---|0|0");
    EXPECT_FALSE(engine.LoadResultData(savedBlock));
}

TEST_F(Engine, AnUnusableFrameStillTakesOverTheChanges) {
    settings.Append(Item(VMax));
    settings.Append(Item(VMin));
    Pass();
    frame.complete = false;
    settings.itemState[0] = MeasItemState::Deleted;
    settings.Append(Item(Vpp));
    Pass();
    EXPECT_FALSE(engine.IsBusy());
    EXPECT_EQ(notifications, 1);

    frame = PulseFrame(2);
    Pass();
    EXPECT_EQ(engine.GetModel()->rowCount(), 2);
    EXPECT_EQ(Row(0), "VMin(CH1)|-2 V|-2 V|-2 V|-2 V|0 V|2|2");
    EXPECT_EQ(Row(1, 0, 1), "Vp-p(CH1)|4 V");
}

TEST_F(Engine, MarksStayWithTheirRows) {
    _OneMeasureSettings anyEdge = Item(Period);
    anyEdge.edge1 = MeasEdge::Any;
    settings.Append(Item(VMax));
    settings.Append(anyEdge);
    Pass();
    Pass();
    const auto model = engine.GetModel();
    EXPECT_FALSE(model->item(0)->data(267).isValid());
    EXPECT_EQ(model->item(1)->text(), "Period(CH1)");
    const QList<WfmRefPoint> marks = DecodeRefPoints(model->item(1)->data(267).toByteArray());
    ASSERT_EQ(marks.size(), 1);
    EXPECT_EQ(marks[0].position2 - marks[0].position1, 1000);
}

TEST_F(Engine, TextsFollowTheSource) {
    settings.Append(Item(VMax));
    settings.Append({.source1 = 7, .type = VMax});
    panel.probeCode[0] = ProbeKind::Current;
    Pass();
    EXPECT_EQ(Row(0, 1, 1), "2 A");
    EXPECT_EQ(Row(1), "VMax(CH8)|---|---|---|---|---|---|---");
}

TEST_F(Engine, ASingleRunMeasuresAfreshOnTheCallersThread) {
    engine.SetSingleRun(true);
    settings.Append(Item(VMax));
    engine.run();
    frame = PulseFrame(1, 228);
    engine.run();
    QString text;
    EXPECT_TRUE(engine.GetResultData(0, VMax, &text));
    EXPECT_EQ(text, "4 V");
    EXPECT_FALSE(engine.GetResultData(1, VMax, &text));
}

TEST(BuildMeasSettings, AppendsOrModifiesAndKeepsAPendingAddition) {
    MEAS_SETTINGS settings;
    EXPECT_FALSE(OvMeasurement::BuildMeasSettings(&settings, 1, Item(VMax)));
    EXPECT_TRUE(OvMeasurement::BuildMeasSettings(&settings, 0, Item(Vrms)));
    EXPECT_EQ(settings.items[0].name, "Vrms");

    OvMeasurement::BuildMeasSettings(&settings, 0, {.name = "Clock", .type = Period});
    EXPECT_EQ(settings.items[0].name, "Clock");
    EXPECT_EQ(settings.itemState, QList{MeasItemState::Added});

    settings = settings.Committed();
    OvMeasurement::BuildMeasSettings(&settings, 0, Item(VMax));
    EXPECT_EQ(settings.itemState, QList{MeasItemState::Modified});
}

TEST(MeasTexts, PrefixesAndRounding) {
    const std::pair<QString, const char*> cases[] = {{DigitToKMG(999), "999 "},
                                                     {DigitToKMG(1234567), "1.235 M"},
                                                     {DigitToKMG(999.996), "1.000 k"},
                                                     {DigitToKMG(999'995'000.0), "1.000 G"},
                                                     {HzUnitConv(0), "---"},
                                                     {HzUnitConv(50), "50.000 Hz"},
                                                     {TimeUnitConv(-1500), "-1.500 us"},
                                                     {TimeUnitConv(999.9), "999.900 ns"},
                                                     {TimeUnitConv(3e9), "3.000 s"},
                                                     {VoltUnitConv(0.0123456, false), "12 mV"},
                                                     {VoltUnitConv(0.5, true), "500 mA"}};
    for (const auto& [actual, expected] : cases) {
        EXPECT_EQ(actual.toStdString(), expected);
    }
}

TEST(MeasTexts, ValueOnlyRepliesKeepTheDigitsOfTheValueInPlainDecimal) {
    const struct {
        MeasType type;
        MeasUnit unit;
        double value;
        const char* text;
    } cases[] = {{MeasType::Frequency, MeasUnit::Frequency, 12.346, "12.346"},
                 {MeasType::Frequency, MeasUnit::Frequency, 1'234'567.5, "1234567.5"},
                 {MeasType::Period, MeasUnit::Time, 1500.5, "0.000001500500"},
                 {MeasType::VMax, MeasUnit::Level, -0.0123456, "-0.012346"},
                 {MeasType::Phase, MeasUnit::Degrees, 22.987654321, "22.98765432"},
                 {MeasType::EdgeCount, MeasUnit::Count, 7, "7"}};
    for (const auto& [type, unit, value, text] : cases) {
        const _OneMeasureData item{.settings = {.type = type},
                                   .statistics = {.valid = true, .current = value, .unit = unit},
                                   .sourceExists = true};
        EXPECT_EQ(MeasQueryText(item, MeasColumn::Current, true).toStdString(), text);
    }
}

TEST(MeasTexts, StatisticsAreRoundedAndAnAverageCountKeepsItsFraction) {
    const struct {
        MeasUnit unit;
        MeasColumn column;
        double value;
        bool plain;
        const char* text;
    } cases[] = {{MeasUnit::Frequency, MeasColumn::Average, 249'966.766653, true, "249966.7667"},
                 {MeasUnit::Frequency, MeasColumn::Average, 249'966.766653, false, "249.967 kHz"},
                 {MeasUnit::Level, MeasColumn::Deviation, 0.0123456789, true, "0.012346"},
                 {MeasUnit::Time, MeasColumn::Average, 1500.5004, true, "0.000001500500"},
                 {MeasUnit::Count, MeasColumn::Average, 2.5, true, "2.5"},
                 {MeasUnit::Count, MeasColumn::Average, 2.5, false, "2.5"},
                 {MeasUnit::Count, MeasColumn::Deviation, 0.5, true, "0.5"},
                 {MeasUnit::Count, MeasColumn::Maximum, 3, true, "3"}};
    for (const auto& [unit, column, value, plain, text] : cases) {
        const _OneMeasureData item{
            .settings = {.type = unit == MeasUnit::Count ? MeasType::EdgeCount : MeasType::Frequency},
            .statistics = {.valid = true,
                           .flags = MeasureStaticData::kAccumulate,
                           .frameCount = 2,
                           .average = value,
                           .maximum = value,
                           .deviation = value,
                           .unit = unit},
            .sourceExists = true};
        EXPECT_EQ(MeasQueryText(item, column, plain).toStdString(), text) << value;
    }
}

TEST(Statistics, NudgeTheAverageAndRestartAtTwoBillion) {
    Measurement measurement;
    measurement.AddInstance(2.999995);
    MeasureStaticData statistics{.frameCount = 2'000'000'000, .average = 7, .maximum = 9};
    CalStaticValue(statistics, measurement);
    EXPECT_EQ(statistics.frameCount, 1);
    EXPECT_NEAR(statistics.average, 3.000005, 1e-12);
    EXPECT_EQ(statistics.maximum, 9);

    MeasureStaticData steady;
    CalStaticValue(steady, measurement);
    CalStaticValue(steady, measurement);
    EXPECT_EQ(steady.deviation, 0);
}

TEST(Statistics, ARestoredItemCarriesOnWithNumpysDeviation) {
    // Duties a hair below 50 %, whose shown average is nudged, and values far from a whole number, which are not.
    for (const double centre : {49.999'995, 1.234'5}) {
        std::vector<double> values;
        uint32_t seed = 777;
        for (int frame = 0; frame < 40; ++frame) {
            seed = seed * 1'103'515'245 + 12'345;
            values.push_back(centre + (static_cast<int>((seed >> 8) % 1001) - 500) * 1.3e-4);
        }
        // The average of the frames before the file was saved lies at the centre.
        const double saved = std::accumulate(values.begin(), values.begin() + 20, 0.0) / 20;
        for (double& value : values) {
            value += centre - saved;
        }
        MeasureStaticData statistics;
        const auto take = [&](double value) {
            Measurement measurement;
            measurement.AddInstance(value);
            CalStaticValue(statistics, measurement);
        };
        std::for_each(values.begin(), values.begin() + 20, take);
        // As a file holds them: its block keeps no running sums but the sum of squares.
        const std::optional<std::vector<MeasureStaticData>> block =
            DecodeMeasResultBlock(EncodeMeasResultBlock({statistics}));
        ASSERT_TRUE(block && block->size() == 1);
        statistics = block->front();
        ResumeStatistics(statistics);
        std::for_each(values.begin() + 20, values.end(), take);
        const std::vector<double> numpy = Numpy("np.std(x)", values);
        ASSERT_EQ(numpy.size(), 1U);
        EXPECT_NEAR(statistics.deviation, numpy[0], numpy[0] * 1e-9) << centre;
    }
}

TEST(Statistics, DeviationIsNumpysWhereTheAverageIsNudged) {
    // A negative duty a hair below 50 %, as an RC square gives it, whose running average the nudge lifts to 50.
    for (const int frames : {20, 100}) {
        std::vector<double> duties;
        uint32_t seed = 12345;
        for (int frame = 0; frame < frames; ++frame) {
            seed = seed * 1'103'515'245 + 12'345;
            duties.push_back(49.999'995 + (static_cast<int>((seed >> 8) % 1001) - 500) * 1.3e-4);
        }
        const double mean = std::accumulate(duties.begin(), duties.end(), 0.0) / frames;
        for (double& duty : duties) {
            duty += 49.999'995 - mean;
        }
        MeasureStaticData statistics;
        for (const double duty : duties) {
            Measurement measurement;
            measurement.AddInstance(duty);
            CalStaticValue(statistics, measurement);
        }
        const std::vector<double> numpy = Numpy("np.std(x)", duties);
        ASSERT_EQ(numpy.size(), 1U);
        EXPECT_NEAR(statistics.deviation, numpy[0], numpy[0] * 1e-9) << frames;
        EXPECT_NEAR(statistics.average, 50.000'005, 1e-9) << "the shown average keeps its nudge";
    }
}

}  // namespace
