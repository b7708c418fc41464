#include "common/trigger/protocol_trigger.h"
#include "common/wave/wave_factory.h"
#include "tests/hwctrl/sim_unit_fixture.h"

using namespace simspec;

namespace {

/// Channel 0 carries the signal under test. Channel 3 is a clock: it ramps by 1 V every 20 µs of the 100 µs period, so
/// its voltage at mid-record tells at which moment of the period the unit triggered.
class Trigger : public SimUnitFixture {
protected:
    using Pulses = QList<std::tuple<double, double, double>>;

    /// Start and end in µs, and volts, with edges of 20 ns.
    static QJsonObject Train(const Pulses& pulses) {
        QList<std::pair<double, double>> points;
        for (const auto& [start, end, volts] : pulses) {
            points << std::pair(start * 1e-6, 0) << std::pair(start * 1e-6 + 20e-9, volts)
                   << std::pair(end * 1e-6, volts) << std::pair(end * 1e-6 + 20e-9, 0);
        }
        return Points(100e-6, points);
    }

    void SetUp() override {
        OpenUnits({With(
            Unit({Train({{10, 12, 3}, {20, 25, 3}, {40, 41, 1.8}, {60, 70, 3}}),
                  Train({{5, 6, 3}, {22, 30, 3}, {32, 34, 3}, {59.5, 65, 3}}),
                  Points(100e-6, {{10e-6, 0}, {11e-6, 3}, {20e-6, 3}, {21e-6, 0}, {50e-6, 0}, {80e-6, 3}, {81e-6, 0}}),
                  Points(100e-6, {{0, 0}, {99.9e-6, 4.995}})}),
            "logic", QJsonArray{Dc(0), Train({{33, 35, 3}, {36, 38, 3}})})});
        panel.SetAdcBits(12);
        SetRate(125'000'000);
    }

    /// Of two frames in a row, which must agree.
    double TriggerUs() {
        const double first = 20 * Volts(Acquire(), 3, 5000);
        EXPECT_NEAR(20 * Volts(Acquire(), 3, 5000), first, 0.3);
        return first;
    }

    static TrigTime Us(double value) { return {value, TrigTimeUnit::Us}; }
    static auto At(double us) { return testing::DoubleNear(us, 0.3); }
};

TEST_F(Trigger, Width) {
    auto& width = Use<TrigParam_Width>();
    const std::tuple<TrigPolarity, TrigCondition, double, double, double> cases[] = {
        {TrigPolarity::Positive, TrigCondition::Less, 1.5, 0, 41},
        {TrigPolarity::Positive, TrigCondition::Greater, 8, 0, 70},
        {TrigPolarity::Positive, TrigCondition::Equal, 5.1, 0, 25},
        {TrigPolarity::Positive, TrigCondition::InRange, 1.5, 3, 12},
        {TrigPolarity::Positive, TrigCondition::OutOfRange, 0.5, 6, 70},
        {TrigPolarity::Negative, TrigCondition::Less, 9, 0, 20}};
    for (const auto& [polarity, condition, time, time2, expected] : cases) {
        width.polarity = polarity;
        width.condition = condition;
        width.time = Us(time);
        width.time2 = Us(time2);
        EXPECT_THAT(TriggerUs(), At(expected));
    }
}

TEST_F(Trigger, RuntTimeoutTransitionAndWindow) {
    Use<TrigParam_Runt>();
    EXPECT_THAT(TriggerUs(), At(41));

    Use<TrigParam_Timeout>().time = Us(7);
    EXPECT_THAT(TriggerUs(), At(67));

    auto& transition = Use<TrigParam_Transition>();
    transition.source = {2};
    transition.level = {1'000'000, 2'000'000};
    transition.condition = TrigCondition::Greater;
    transition.time = Us(5);
    EXPECT_THAT(TriggerUs(), At(70));

    // The clock channel leaves the first window at 2 V and enters the second at 1 V.
    auto& window = Use<TrigParam_Window>();
    window.source = {3};
    window.level = {-1'000'000, 2'000'000};
    EXPECT_THAT(TriggerUs(), At(40));
    window.type = WindowTrigType::Enter;
    window.level = {1'000'000, 5'500'000};
    panel.SetVoltOffset(-2, 3);
    EXPECT_THAT(TriggerUs(), At(20));
}

TEST_F(Trigger, TwoChannelTypes) {
    auto& setupHold = Use<TrigParam_SetupHold>();
    setupHold.setupTime = Us(1);
    EXPECT_THAT(TriggerUs(), At(60));
    setupHold.setupTime = {};
    setupHold.holdTime = Us(3);
    EXPECT_THAT(TriggerUs(), At(22));

    // A is the clock channel, which rises through its level once a period, at 2 µs.
    auto& delayed = Use<TrigParam_B_Trig>();
    delayed.source = {3, 1};
    delayed.level[0] = 100'000;
    delayed.delay = Us(25);
    EXPECT_THAT(TriggerUs(), At(32));

    auto& counted = Use<TrigParam_B_Event>();
    counted.source = {3, 1};
    counted.level[0] = 100'000;
    counted.sequence = BAfterA::FallAfterRise;
    counted.eventCount = 4;
    EXPECT_THAT(TriggerUs(), At(65));
}

TEST_F(Trigger, Pattern) {
    using enum PatternState;
    auto& pattern = Use<TrigParam_Pattern>();
    pattern.state = {High, High, Low, DontCare};
    pattern.level[2] = 500'000;
    EXPECT_THAT(TriggerUs(), At(22));
    pattern.condition = PatternCondition::Exited;
    EXPECT_THAT(TriggerUs(), At(25));

    pattern.state = {High, High, DontCare, DontCare};
    pattern.time = Us(4);
    pattern.condition = PatternCondition::PresentShorter;
    EXPECT_THAT(TriggerUs(), At(25));
    pattern.condition = PatternCondition::PresentLonger;
    EXPECT_THAT(TriggerUs(), At(65));
    // The engine that triggers on a timeout heeds every input.
    pattern.state = {High, High, High, High};
    pattern.condition = PatternCondition::Exited;
    pattern.trigPoint = PatternTrigPoint::Timeout;
    EXPECT_THAT(TriggerUs(), At(64));

    pattern.state = {DontCare, DontCare, DontCare, Rising};
    pattern.condition = PatternCondition::Or;
    EXPECT_THAT(TriggerUs(), At(32));

    pattern.mode = PatternMode::WithEdge;
    pattern.condition = PatternCondition::Entered;
    pattern.state = {Rising, High, DontCare, DontCare};
    EXPECT_THAT(TriggerUs(), At(60));
    pattern.state = {Falling, Low, Low, DontCare};
    EXPECT_THAT(TriggerUs(), At(41));
}

// A host that changes its trigger objects under a lock of its own: each unit gets the trigger as it stood under that
// lock, which is free again once the settings are applied.
TEST_F(Trigger, IsTakenUnderTheHostsLock) {
    auto& edge = Use<TrigParam_Edge>();
    const auto edgeUs = [this] { return 20 * Volts(Acquire(), 3, 5000); };
    EXPECT_THAT(edgeUs(), testing::AnyOf(At(10), At(20), At(40), At(60)));
    std::mutex triggers;
    int taken = 0;
    hw->SetTriggerLock([&] {
        std::unique_lock lock(triggers);
        ++taken;
        edge.slope = TrigSlope::Falling;
        return lock;
    });
    EXPECT_THAT(edgeUs(), testing::AnyOf(At(12), At(25), At(41), At(70)));
    EXPECT_EQ(taken, 1);
    EXPECT_TRUE(std::unique_lock(triggers, std::try_to_lock).owns_lock());
}

TEST_F(Trigger, ExternalInputAndHoldoff) {
    bench->Set("external", Train({{45, 46, 3}, {75, 76, 3}}));
    Use<TrigParam_Edge>().SetSource(0, kTrigSourceExternal);
    panel.recordLength = 1000;
    const auto nextUs = [this] { return 20 * Volts(Acquire(), 3, 500); };
    EXPECT_THAT(nextUs(), At(45));
    EXPECT_THAT(nextUs(), At(75));
    panel.trigHoldoff = 40'000'000;
    EXPECT_THAT(nextUs(), At(45));
    EXPECT_THAT(nextUs(), At(45));
}

TEST_F(Trigger, BusEnginesGetTheirImageAndProgramAndFireAfterIdle) {
    panel.trigSweep = TrigSweep::Normal;
    panel.SetTrigType(TrigType::Uart);
    TrigParam_Protocol& uart = *AsProtocolTrigger(panel.CurrentTrigParam());
    uart.channels = QList{1};
    uart.buffer = QByteArray(48, '\0') + "\xAB\xCD";
    bench->SetInput(1, Train({{50, 51, 3}, {52, 53, 3}, {55, 56, 3}}));
    bench->ClearCalls();
    EXPECT_THAT(TriggerUs(), At(50));
    EXPECT_THAT(bench->Calls("LoadFpgaFw"), testing::ElementsAre("LoadFpgaFw PX7K12_UART"));
    const QByteArray program = QByteArray(8, '\0') + '\1' + QByteArray(39, '\0') + "\xAB\xCD\xFF\xFF";
    EXPECT_THAT(bench->Calls("BusTrigger"), testing::ElementsAre("BusTrigger 4 " + QString(program.toHex())));

    panel.SetLaChannelsOn(true);
    panel.SetTrigType(TrigType::Uart | kTrigFromLaPod);
    EXPECT_THAT(TriggerUs(), At(33));
}

TEST_F(Trigger, LogicEdgeLiesAtMidRecord) {
    panel.trigSweep = TrigSweep::Normal;
    panel.SetLaChannelsOn(true);
    panel.SetTrigType(TrigType::LaEdge | kTrigFromLaPod);
    QByteArray program(412, '\0');
    program[39] = '\x80';
    program[48] = program[146] = program[150] = 1;
    program[284] = 0b10;
    AsProtocolTrigger(panel.CurrentTrigParam())->buffer = program;
    const WAVE_DATA frame = Acquire();
    const auto wave = createLaChWave(frame, 1);
    // With logic on, the record starts 50 ns after its nominal place.
    EXPECT_EQ(wave->GetSample(4990), 0);
    EXPECT_EQ(wave->GetSample(5002), 1);
}

}  // namespace
