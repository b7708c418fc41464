#include <sched.h>

#include <atomic>
#include <mutex>
#include <thread>
#include <vector>

#include "hwctrl/usb/hw_clock.h"
#include "tests/hwctrl/sim_unit_fixture.h"
#include "tests/support/test_files.h"
#include "tests/support/wait_until.h"

using namespace simspec;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

using Connection = SimUnitFixture;

const QJsonObject kStep = Square(500, 0, 3);

TEST_F(Connection, OpensAndClosesInTheOrderThatTheUnitNeeds) {
    bench.emplace();
    hw.emplace();
    hw->SetSettingsProvider([this](int) { return bench->Folder(); });
    const QList<_DEV_INFO> found = hw->ScanDevices();
    ASSERT_EQ(found.size(), 1);
    EXPECT_EQ(std::tie(found[0].deviceType, found[0].modelCode, found[0].serial, found[0].usbType),
              std::tuple(9, 504, "SIM0001", 3));
    EXPECT_THAT(bench->Calls().filter(QRegExp("^(?!WriteData)")).mid(0, 6),
                ElementsAre("ConnectDev 1", "ReadEeprom 0x04000000 256", "LoadFpgaFw PX7K8I_Std", "WriteCmd 1",
                            "WriteCmd 64", "ReadEeprom 0x10000000 256"));
    EXPECT_EQ(FileBytes(bench->Folder() + "/CabFileSIM0001.bin").size(), 18'432);
    EXPECT_THAT(bench->LastRegisters().mid(34, 4), testing::Each(testing::Ne(0U)));

    ASSERT_EQ(hw->OpenDevices({"SIM0001"}), 1);
    EXPECT_FALSE(hw->IsDemo());
    EXPECT_EQ(Query(HwQuery::kSeriesLevel), 19);
    EXPECT_EQ(Query(HwQuery::kProbeType), -1);
    EXPECT_EQ(Query(HwQuery::kBoardTemperature), 4000);
    EXPECT_NEAR(Query(HwQuery::kFpgaTemperature), 4900, 15);
    EXPECT_EQ(hw->GetDataList().size(), 15);

    bench->ClearCalls();
    hw->CloseAll();
    EXPECT_THAT(bench->Calls(), ElementsAre("WriteCmd 2", "LoadFpgaFw PX7K_Dummy", "ConnectDev 0"));
    EXPECT_EQ(hw->GetStatus(), -1);
    EXPECT_FALSE(hw->ApplySettings(panel));
}

/// The rests that units asked for, in milliseconds, instead of being waited out.
class Rests {
public:
    Rests() { m_before = hwclock::SetRestTaker(&Note); }
    ~Rests() { hwclock::SetRestTaker(m_before); }

    static std::vector<qint64> Take() {
        const std::scoped_lock lock(m_lock);
        return std::exchange(m_asked, {});
    }

private:
    static void Note(hwclock::Milliseconds time) {
        const std::scoped_lock lock(m_lock);
        m_asked.push_back(time.count());
    }

    static inline std::mutex m_lock;
    static inline std::vector<qint64> m_asked;
    hwclock::RestTaker m_before = nullptr;
};

/// A simulated unit's waits are shortened to a thousandth, below the system's timer slack, in polling loops that run
/// beside other busy threads: a wait must not give the processor away to them for their whole turn.
TEST(HwClock, AShortenedWaitIsShortOnABusyProcessor) {
    cpu_set_t before;
    ASSERT_EQ(sched_getaffinity(0, sizeof before, &before), 0);
    cpu_set_t one;
    CPU_ZERO(&one);
    CPU_SET(sched_getcpu(), &one);
    ASSERT_EQ(sched_setaffinity(0, sizeof one, &one), 0);
    std::atomic<bool> done = false;
    // Started from here, it runs on the same processor.
    std::thread busy([&] {
        while (!done) {
        }
    });
    const QByteArray speed = qgetenv("OSQ_HW_CLOCK_SPEED");
    qputenv("OSQ_HW_CLOCK_SPEED", "1000");
    hwclock::Configure();

    constexpr int kWaits = 100;
    constexpr hwclock::Milliseconds kWait(1);
    const auto start = std::chrono::steady_clock::now();
    for (int wait = 0; wait < kWaits; ++wait) {
        hwclock::Sleep(kWait);
    }
    const auto lasted = std::chrono::steady_clock::now() - start;

    done = true;
    busy.join();
    qputenv("OSQ_HW_CLOCK_SPEED", speed);
    hwclock::Configure();
    sched_setaffinity(0, sizeof before, &before);
    // Each lasts some microseconds, where a yield to the other thread lasted its turn, some milliseconds: together
    // they stay below the time that they count for.
    EXPECT_LT(lasted, kWaits * kWait);
}

TEST_F(Connection, OnlyAUnitTakenForARealOneWaitsForItsPartsToSettle) {
    // FPGA start-up, attenuator relays after a new interleaved image, and the EEPROM before each read.
    constexpr qint64 kStartUp = 1000;
    constexpr qint64 kRelays = 300;
    constexpr qint64 kEeprom = 2500;
    const Rests rests;
    OpenUnits({With(Unit({kStep}), "settlesAtOnce", false)});
    const WAVE_DATA settled = Acquire();
    const std::vector<qint64> real = rests.Take();
    EXPECT_THAT(real, testing::IsSupersetOf({kStartUp, kRelays, kEeprom}));
    EXPECT_THAT(real, testing::Each(testing::AnyOf(kStartUp, kRelays, kEeprom)));

    // Without the rests, the unit reads the same calibration and delivers the same samples.
    OpenUnits({Unit({kStep})});
    const WAVE_DATA atOnce = Acquire();
    EXPECT_THAT(rests.Take(), IsEmpty());
    ASSERT_TRUE(settled.complete && atOnce.complete);
    EXPECT_TRUE(std::ranges::equal(atOnce.UnitBytes(0), settled.UnitBytes(0)));
    EXPECT_EQ(atOnce.chScale[0], settled.chScale[0]);

    hw.reset();
    bench.reset();
    OsqHwCtrl demo;
    ASSERT_EQ(demo.OpenDevices({demo.ScanDemoDevices().first().serial}), 1);
    EXPECT_TRUE(demo.ApplySettings(panel) && demo.Run());
    EXPECT_THAT(rests.Take(), IsEmpty());
}

TEST_F(Connection, SendsTheDefaultsOnceAndArmsOnceForTenFrames) {
    Open({kStep});
    bench->ClearCalls();
    WAVE_DATA frame;
    for (int count = 0; count < 10; ++count) {
        const qint64 previous = frame.frameNumber;
        frame = Acquire();
        ASSERT_TRUE(frame.complete);
        EXPECT_TRUE(count == 0 || frame.frameNumber == previous + 1);
    }
    EXPECT_THAT(bench->Calls("WriteCmd"), ElementsAre("WriteCmd 4"));
    EXPECT_EQ(bench->Calls("ReadSamples 16384").size(), 10);
    EXPECT_EQ(frame.sampleBytes, QList<qint64>{65'520});

    const QStringList packets = bench->Calls("WriteData");
    ASSERT_EQ(packets.size(), 1);
    const QByteArray packet = QByteArray::fromHex(packets[0].section(' ', 1).toLatin1());
    EXPECT_EQ(packet.size(), 200);
    EXPECT_EQ(packet.left(8), Hex("06 12 42 57 00 00 30 00"));
    const QVector<quint32> words = bench->LastRegisters();
    EXPECT_THAT((std::array{words[0], words[1], words[2], words[8], words[16], words[19]}),
                ElementsAre(0xF40D0000, 24, 0x00100010, 0x20004000, 1, 2'500'000));

    bench->ClearCalls();
    hw->ReadWaveform(0);
    EXPECT_THAT(bench->Calls(), IsEmpty());
    panel.SetVoltDivValue(0, 2'000'000);
    EXPECT_TRUE(Acquire().complete);
    EXPECT_THAT(bench->Calls("WriteCmd"), ElementsAre("WriteCmd 8", "WriteCmd 4"));
}

TEST_F(Connection, ScansAppendAndOpeningIsAllOrNothing) {
    bench.emplace(QList{Unit({}, "A"), With(Unit({}, "Old"), "model", 401), With(Unit({}, "../B"), "model", 502)});
    hw.emplace();
    hw->SetSettingsProvider([this](int) { return bench->Folder() + "/"; });
    EXPECT_EQ(hw->ScanDevices().size(), 2);
    EXPECT_EQ(hw->ScanDemoDevices().size(), 3);
    EXPECT_TRUE(QFile::exists(bench->Folder() + "/CabFile.._B.bin"));

    EXPECT_EQ(hw->OpenDevices({"A", "Old"}), 0);
    EXPECT_EQ(hw->DeviceCount(), 0);
    EXPECT_EQ(hw->OpenDevices({"../B", "A"}), 2);
    EXPECT_EQ(hw->ChannelCount(), 8);
    EXPECT_EQ(Query(HwQuery::kModelCode, 0), 502);
    EXPECT_EQ(Query(HwQuery::kSeriesLevel, 0), 16);
    EXPECT_EQ(hw->GetDataList(0).size(), 3);
}

TEST_F(Connection, FindsNothingWithoutAScenario) {
    EXPECT_TRUE(OsqHwCtrl().ScanDevices().isEmpty());
}

TEST_F(Connection, ResumesAfterTheUnitComesBackAtAnotherIndex) {
    Open({kStep});
    ASSERT_TRUE(Acquire().complete);

    bench->Unplug();
    EXPECT_EQ(hw->GetStatus(), 255);
    EXPECT_FALSE(hw->ReadWaveform(OsqHwCtrl::kForceFetch)->complete);
    EXPECT_TRUE(WaitUntil([this] { return hw->GetStatus() == 255 && hw->IsWatchDogExpired(); }));
    // A start that fails must not silence the watchdog, or nobody would come to reconnect.
    panel.SetVoltDivValue(0, 2'000'000);
    EXPECT_FALSE(Acquire().complete);
    EXPECT_TRUE(hw->IsWatchDogExpired());
    EXPECT_FALSE(hw->ReconnectDevice());

    bench->Replug(0, 3);
    EXPECT_TRUE(hw->ReconnectDevice());
    EXPECT_THAT(RisingEdges(Acquire(), 0), ElementsAre(Near(5000)));

    hw->Stop();
    bench->Unplug();
    for (int poll = 0; poll < 200; ++poll) {
        hw->GetStatus();
    }
    EXPECT_FALSE(hw->IsWatchDogExpired());
}

TEST_F(Connection, ReconnectLeavesHealthyUnitsAloneAndTellsSwappedOnesApart) {
    OpenUnits({Unit({kStep, Dc(1)}, "A"), Unit({kStep, Dc(2)}, "B")});
    ASSERT_TRUE(Acquire().complete);

    bench->Unplug(1);
    bench->ClearCalls();
    EXPECT_NE(hw->GetStatus(), 255);
    EXPECT_FALSE(hw->ReconnectDevice());
    bench->Replug(1, 2);
    EXPECT_TRUE(hw->ReconnectDevice());
    EXPECT_THAT(bench->Calls("ConnectDev", 0), IsEmpty());
    EXPECT_THAT(RisingEdges(Acquire(), 4), ElementsAre(Near(5000)));

    bench->Unplug(0);
    bench->Unplug(1);
    EXPECT_EQ(hw->GetStatus(), 255);
    bench->Replug(0, 2);
    bench->Replug(1, 0);
    EXPECT_TRUE(hw->ReconnectDevice());
    const WAVE_DATA frame = Acquire();
    EXPECT_NEAR(MeanVolts(frame, 1), 1, 0.01);
    EXPECT_NEAR(MeanVolts(frame, 5), 2, 0.01);
}

TEST_F(Connection, StartFailsWhileTheUnitCannotBeSetUpAndRecoversAfterwards) {
    Open({kStep});
    for (const char* fault : {"imageLoadFails", "neverReady", "registerWriteFails"}) {
        bench->SetFaults({fault});
        panel.SetAdcBits(panel.adcBits == 8 ? 12 : 8);
        hw->ApplySettings(panel);
        EXPECT_FALSE(hw->Run()) << fault;
        EXPECT_FALSE(hw->Run()) << fault;

        bench->SetFaults({});
        EXPECT_TRUE(hw->Run()) << fault;
        ASSERT_TRUE(WaitForFrame(*hw));
        EXPECT_THAT(RisingEdges(*hw->ReadWaveform(OsqHwCtrl::kForceFetch), 0), ElementsAre(Near(5000))) << fault;
    }

    bench->SetFaults({"registerWriteFails"});
    panel.SetVoltOffset(0, 0);
    hw->ApplySettings(panel);
    EXPECT_FALSE(hw->Run());
}

TEST_F(Connection, NoDamagedBlockPassesAsAFrame) {
    Open({kStep});
    bench->SetFaults({"noEndTag"});
    EXPECT_THAT(RisingEdges(Acquire(), 0), ElementsAre(Near(5000)));

    bench->SetFaults({"shortRead"});
    const WAVE_DATA cut = Acquire();
    EXPECT_FALSE(cut.complete);
    EXPECT_TRUE(cut.UnitBytes(0).empty());

    bench->SetFaults({"wrongChannels"});
    bench->ClearCalls();
    for (int frame = 0; frame < 5; ++frame) {
        EXPECT_FALSE(Acquire().complete);
        EXPECT_EQ(hw->GetLastError(), 1005);
    }
    EXPECT_THAT(bench->Calls("WriteData"), IsEmpty());
    bench->SetFaults({});
    EXPECT_TRUE(Acquire().complete);
    EXPECT_EQ(hw->GetLastError(), 0);
    EXPECT_THAT(bench->Calls("WriteData"), testing::Not(IsEmpty()));
}

TEST_F(Connection, StackCheckShowsWhichCablesAreThere) {
    bench.emplace(QList{Unit({}, "A"), With(Unit({}, "B"), "referenceFrom", "")});
    hw.emplace();
    hw->SetSettingsProvider([this](int) { return bench->Folder(); });
    hw->ScanDevices();
    EXPECT_TRUE(hw->SetParamEx(0, HwParam::kStackCheck, 5));
    EXPECT_TRUE(hw->SetParamEx(1, HwParam::kStackCheck, 6));

    StackCheckStatus status;
    EXPECT_TRUE(hw->GetData(1, HwData::kStackCheck, &status));
    EXPECT_EQ(std::tie(status.running, status.referenceIn, status.triggerIn), std::tuple(1U, 0U, 0x45464748U + 5));

    bench->ClearCalls();
    EXPECT_TRUE(hw->SetParamEx(0, HwParam::kStackCheck, -1));
    EXPECT_THAT(bench->Calls(), ElementsAre("LoadFpgaFw PX7K_Dummy"));
}

TEST_F(Connection, ServesOtherThreadsDuringAcquisition) {
    Open({Dc(1.5)});
    // Until it has had its settings the input is AC-coupled, and the voltmeter would read 0 V.
    ASSERT_TRUE(Acquire().complete);
    std::jthread acquisition([this](const std::stop_token& stop) {
        while (!stop.stop_requested()) {
            EXPECT_TRUE(Acquire().complete);
        }
    });
    VoltmeterResult reading{.channel = 0};
    EXPECT_TRUE(WaitUntil([&] {
        hw->IsWatchDogExpired();
        hw->NotifyListener();
        return hw->GetData(0, HwData::kVoltmeter, &reading) && reading.valid;
    }));
    EXPECT_NEAR(reading.meanVolts, 1.5, 0.01);
}

}  // namespace
