#include "hwctrl/calibration/calibration_store.h"
#include "hwctrl/calibration/default_cal_table.h"
#include "hwctrl/calibration/unit_calibration.h"
#include "hwctrl/service/tek_afg.h"
#include "tests/hwctrl/sim_unit_fixture.h"
#include "tests/support/test_files.h"

using namespace simspec;

namespace {

class Calibration : public SimUnitFixture {
protected:
    QString FilePath() const { return bench->Folder() + "/CabFileSIM0001.bin"; }

    /// How many tables the next opening reads from the EEPROM.
    int TablesReadOnReopening() {
        hw.reset();
        bench->ClearCalls();
        Reopen();
        return (bench->Calls("ReadEeprom").size() - 1) / 24;
    }

    /// Stores, as a calibration by the user would, a first table whose gains are a tenth too high.
    void StoreOwnTable(qint32 version) {
        UnitPort noUnit(nullptr, 0);
        const CalibrationStore store(noUnit, bench->Folder(), "SIM0001");
        CalTable table = store.ReadCalTable(CalibrationStore::Source::File, 0).value();
        for (CalEntry& entry : table.entries) {
            entry.gain *= 1.1;
        }
        ASSERT_TRUE(store.WriteCalTable(table, 0, version));
    }
};

TEST_F(Calibration, TheFileServesWhileItIsSoundAndCurrent) {
    Open({Dc(2)});
    panel.vertOffset[0] = 0;
    EXPECT_EQ(TablesReadOnReopening(), 1);

    StoreOwnTable(3);
    EXPECT_EQ(TablesReadOnReopening(), 1);
    EXPECT_NEAR(MeanVolts(Acquire(), 0), 2.2, 0.01);
    EXPECT_TRUE(hw->ResetParam62170004());
    EXPECT_NEAR(MeanVolts(Acquire(), 0), 2, 0.01);

    // The factory's first table, read anyway, takes the place of one of another version.
    StoreOwnTable(4);
    EXPECT_EQ(TablesReadOnReopening(), 1);
    EXPECT_NEAR(MeanVolts(Acquire(), 0), 2, 0.01);
    EXPECT_THAT(bench->Calls("WriteEeprom"), testing::IsEmpty());
}

TEST_F(Calibration, ADamagedFileIsRenewedFromTheEeprom) {
    Open({Dc(2)});
    const QByteArray sound = FileBytes(FilePath());
    // The factory's first table is always read, and whatever else is needed comes in the same read.
    const std::pair<QByteArray, int> cases[] = {{QByteArray(sound).replace(6144 + 100, 4, "junk"), 2},
                                                {QByteArray(sound).replace(0, 4, Hex("FF FF FF 7F")), 1},
                                                {sound.left(6144 + 50), 3},
                                                {{}, 3}};
    UnitPort noUnit(nullptr, 0);
    const CalibrationStore store(noUnit, bench->Folder(), "SIM0001");
    for (const auto& [damaged, tablesRead] : cases) {
        PutFile(FilePath(), damaged);
        EXPECT_EQ(TablesReadOnReopening(), tablesRead);
        for (int index = 0; index < kCalTableCount; ++index) {
            EXPECT_TRUE(store.ReadCalTable(CalibrationStore::Source::File, index)) << index;
        }
        EXPECT_EQ(TablesReadOnReopening(), 1);
    }
    EXPECT_NEAR(MeanVolts(Acquire(), 0), 2, 0.01);
}

TEST_F(Calibration, WithoutAnEepromTheDefaultsAreCloseInEveryResolution) {
    for (const char* fault : {"eepromRefused", "eepromDamaged"}) {
        OpenUnits({With(Unit({Dc(2)}), "faults", QJsonArray{fault})});
        EXPECT_FALSE(QFile::exists(FilePath()));
        EXPECT_FALSE(hw->ResetParam62170004());
        EXPECT_EQ(Query(HwQuery::kCalibrationError), 0);
        for (const int bits : {8, 12, 16}) {
            panel.SetAdcBits(bits);
            EXPECT_NEAR(MeanVolts(Acquire(), 0), 2, 0.3) << fault << " " << bits;
        }
    }
}

TEST_F(Calibration, AnImpossibleGainIsReportedUntilTheTablesAreRestored) {
    OpenUnits({With(Unit({Dc(2)}), "faults", QJsonArray{"badGain"})});
    EXPECT_EQ(Query(HwQuery::kCalibrationError), 4135);
    panel.SetVoltDivIndex(0, 0);
    EXPECT_TRUE(std::isfinite(MeanVolts(Acquire(), 0)));

    bench->SetFaults({});
    EXPECT_TRUE(hw->ResetParam62170004());
    EXPECT_EQ(Query(HwQuery::kCalibrationError), 0);
}

TEST(DefaultTable, HoldsGainsPerCodeOfItsOwnResolution) {
    const CalEntry entry = DefaultCalTable(0).entries[0];
    EXPECT_EQ(std::tuple(entry.gain, entry.slopeMv, entry.zeroCode, entry.secondCentiCelsius, entry.gainPerCelsius),
              std::tuple(0.046745, -7.440476, 32864, 4906, 0.0011347));
    EXPECT_DOUBLE_EQ(DefaultCalTable(1).entries[0].gain, 0.046745 / 256 / 1.096);
    EXPECT_DOUBLE_EQ(DefaultCalTable(2).entries[0].gain, 0.046745 / 256 / 1.11);
    EXPECT_EQ(DefaultCalTable(0, DefaultSource::Synthesized).entries[0].zeroCode, 8192);
}

TEST(CalibrationCodes, AreClampedAndFallBackWithoutAnEntry) {
    UnitCalibration calibration;
    UnitSettings settings;
    settings.channels[0].voltDivUv = 1'000'000;
    EXPECT_EQ(calibration.LevelCode(settings, 0, 0), 128U * 256);
    EXPECT_EQ(calibration.LevelCode(settings, 0, 99'000'000), 64000U);
    EXPECT_EQ(calibration.LevelCode(settings, 0, -99'000'000), 1536U);

    settings.image.Set(Reg::GainCode(0), 1);
    EXPECT_EQ(calibration.OffsetCode(settings, 0, 1), 0x8000U - 4 * 35);
    settings.channels[0].voltDivUv = 3000;
    EXPECT_EQ(calibration.OffsetCode(settings, 0, 1), 0x8000U);
}

TEST(LaneTables, FollowTheNearestMeasuredTemperature) {
    EXPECT_THAT((std::array{TemperatureBin(13), TemperatureBin(15.9), TemperatureBin(16), TemperatureBin(80)}),
                testing::ElementsAre(0, 0, 1, 31));

    UnitCalibration calibration;
    CalTable& table = calibration.tables[0];
    table.sixteenthsCelsius = 16 * 20;
    // Lane 0 reads 10 trim steps low and lane 2 as much high; in bin 9 all read a quarter more.
    table.lanes.Rows(Grouping::One)[3] = {-8182, -8192, -8202, -8192, -8192, -8192, -8192, -8192};
    table.lanes.Rows(Grouping::One)[9].fill(-10240);
    DeriveTempTables(table);

    RegisterImage image = RegisterImage::Initial();
    image.Set(Reg::kChannelMask, 0b0001);
    const auto at = [&](int bin) {
        calibration.boardCelsius = 14 + 2 * bin;
        const double drift = 1 + (49.06 - calibration.boardCelsius) * 0.0011347;
        return std::pair(calibration.LaneTrim(image), calibration.CalLookup(0, image)->gain / drift);
    };
    EXPECT_EQ(at(0).first, 10U | (127 - 10) << 8);
    EXPECT_EQ(at(6).first, at(0).first);
    EXPECT_EQ(at(7).first, 0U);
    EXPECT_NEAR(at(6).second / at(7).second, 1.25, 1e-9);
}

}  // namespace

namespace {

class Rezeroing : public Calibration {
protected:
    double ZeroVolts() { return MeanVolts(Acquire(), 0); }
};

TEST_F(Rezeroing, CentresTheTracesAgainAndKeepsTheTableAcrossAnOpening) {
    OpenUnits({With(Unit({Dc(0)}), "zeroDrift", 300)});
    panel.vertOffset[0] = 0;
    // 10 mV/div at the input, where 300 codes of the offset DAC move the trace by more than two divisions.
    panel.SetVoltDivValue(0, 100'000);
    ASSERT_GT(std::abs(ZeroVolts()), 0.1);

    const AbortFlag abort = false;
    EXPECT_TRUE(hw->SetParam62170003(&abort));
    EXPECT_NEAR(ZeroVolts(), 0, 0.005);
    hw.reset();
    Reopen();
    EXPECT_NEAR(ZeroVolts(), 0, 0.005);
}

TEST_F(Rezeroing, AnAbortKeepsTheOldTable) {
    OpenUnits({With(Unit({Dc(0)}), "zeroDrift", 300)});
    panel.vertOffset[0] = 0;
    panel.SetVoltDivValue(0, 100'000);
    const double before = ZeroVolts();
    const AbortFlag abort = true;
    EXPECT_FALSE(hw->SetParam62170003(&abort));
    EXPECT_NEAR(ZeroVolts(), before, 0.005);
}

}  // namespace

namespace {

/// A unit that reads 3 % low and warms from 36 °C as it works, with the generator's outputs at its inputs.
class SelfCalibration : public Calibration {
protected:
    void OpenWarmingUnit(const QJsonArray& inputs) {
        QJsonObject unit = With(With(Unit(inputs), "gainError", 0.03), "temperature", 36);
        OpenUnits({With(With(unit, "heating", 0.2), "speed", 1000)});
        panel.vertOffset[0] = 0;
    }

    double ThreeDivisions() { return MeanVolts(Acquire(), 0); }

    std::optional<CalTable> StoredTable(int index) const {
        UnitPort noUnit(nullptr, 0);
        return CalibrationStore(noUnit, bench->Folder(), "SIM0001").ReadCalTable(CalibrationStore::Source::File, index);
    }
};

TEST_F(SelfCalibration, MendsAGainErrorAtEightAndTwelveBitsAndKeepsItAcrossAnOpening) {
    // Three divisions at 1 V/div.
    OpenWarmingUnit({Dc(3)});
    ASSERT_NEAR(ThreeDivisions(), 3 * 0.97, 0.02);

    bench->SetGenerator(0);
    EXPECT_TRUE(hw->SetParam(0, HwParam::kFullCalibration));
    bench->SetGenerator(-1);
    EXPECT_GE(Query(HwQuery::kBoardTemperature), 4900);
    for (const bool reopened : {false, true}) {
        if (reopened) {
            hw.reset();
            Reopen();
        }
        for (const int bits : {8, 12}) {
            panel.SetAdcBits(bits);
            EXPECT_NEAR(ThreeDivisions(), 3, 0.03) << bits << " bits, reopened " << reopened;
        }
    }
    // The hot and the cold pass give each 8-bit entry the drift of the unit's amplifiers, 0.1 % a degree.
    const CalEntry entry = StoredTable(0).value().Entry(3, 0, Grouping::One);
    EXPECT_NEAR(entry.gainPerCelsius, 0.001, 0.0003);
    EXPECT_LT(entry.firstCentiCelsius, 4600);
    EXPECT_THAT(bench->Calls("WriteEeprom"), testing::IsEmpty());
}

void IgnoreGeneratorCommand(qint64, qint64, qint64, qint64, qint64) {}

TEST_F(SelfCalibration, WithoutAGeneratorFailsAndChangesNothing) {
    OpenWarmingUnit({Dc(3)});
    const QByteArray file = FileBytes(FilePath());
    const double before = ThreeDivisions();
    // No instrument on VISA; then a caller's generator whose levels reach no input.
    EXPECT_FALSE(hw->SetParam(0, HwParam::kFullCalibration));
    EXPECT_FALSE(hw->SetParam(0, HwParam::kFullCalibration, &IgnoreGeneratorCommand));
    EXPECT_EQ(FileBytes(FilePath()), file);
    // The board has warmed by a fraction of a degree meanwhile.
    EXPECT_NEAR(ThreeDivisions(), before, 0.002);
}

TEST_F(SelfCalibration, AnUnpluggedUnitEndsTheRunAndKeepsTheTables) {
    OpenWarmingUnit({Dc(3)});
    bench->SetGenerator(0);
    const QByteArray file = FileBytes(FilePath());
    bench->Unplug();
    EXPECT_FALSE(hw->SetParam(0, HwParam::kFullCalibration));
    EXPECT_EQ(FileBytes(FilePath()), file);
}

TEST_F(SelfCalibration, TheLanesOfTheEightBitConverterAreMeasuredAtTheBoardsTemperature) {
    OpenUnits({Unit({Dc(3)})});
    const int bin = TemperatureBin(40);
    AbortFlag abort = true;
    EXPECT_FALSE(hw->SetParam62170005(&abort));
    EXPECT_EQ(StoredTable(0).value().lanes.Rows(Grouping::One)[bin], CalTable::LaneRow{});

    abort = false;
    EXPECT_TRUE(hw->SetParam62170005(&abort));
    hw.reset();
    Reopen();
    for (const Grouping grouping : kGroupings) {
        // On the reference, 4 divisions below the middle at 1 V/div: about 89 codes, with each channel's lanes within
        // 0.7 % of their middle.
        const CalTable::LaneRow row = StoredTable(0).value().lanes.Rows(grouping)[bin];
        const int lanesPerChannel = CalTable::kLanes / ChannelsOf(grouping);
        for (int first = 0; first < CalTable::kLanes; first += lanesPerChannel) {
            const auto [lowest, highest] = std::ranges::minmax(std::span(row).subspan(first, lanesPerChannel));
            EXPECT_GT(-lowest, 8900 * 0.97);
            EXPECT_LT(-highest, 8900 * 1.03);
            EXPECT_LT(highest - lowest, 8900 * 0.014);
            EXPECT_LT(lowest, highest);
        }
    }
    // A copy, since the assertion binds a reference and the packed table leaves the field unaligned.
    const quint64 trim = StoredTable(1).value().lanes.trims[0][bin];
    EXPECT_NE(trim, 0U);
    EXPECT_NEAR(MeanVolts(Acquire(), 0), 3, 0.03);
}

}  // namespace

namespace {

TEST(GeneratorCommands, SpellEachLevelAsTheGeneratorTakesIt) {
    EXPECT_EQ(
        TekAFG::CommandText(6, 0, 0, 1.234, 0),
        "FUNC DC\nVOLTAGE:OFFSET 1.234\nOUTP:STAT ON\nSOUR2:FUNC DC\nSOUR2:VOLTAGE:OFFSET 1.234\nOUTP2:STAT ON\n");
    EXPECT_TRUE(
        TekAFG::CommandText(6, 0, 0, 3.0, 0).startsWith("FUNC USER4\nSOUR2:FUNC USER4\nVOLT:AMPLITUDE 1.000000\n"));
    EXPECT_TRUE(
        TekAFG::CommandText(6, 0, 0, -3.0, 0).startsWith("FUNC USER3\nSOUR2:FUNC USER3\nVOLT:AMPLITUDE 1.000000\n"));
    EXPECT_TRUE(TekAFG::CommandText(8, 1e6, 1, 0, 0).contains("SOUR1:PULS:TRAN:LEAD 10ns\n"));
    EXPECT_EQ(TekAFG::CommandText(999, 0, 0, 0, 0), "*RST\n");
    EXPECT_EQ(TekAFG::CommandText(5, 0, 0, 0, 0), "");
}

}  // namespace

namespace {

TEST_F(SelfCalibration, AFailedStoreIsReported) {
    OpenUnits({Unit({Dc(3)})});
    // A folder where the file should be cannot be replaced by one.
    QFile::remove(FilePath());
    ASSERT_TRUE(QDir().mkpath(FilePath()));
    const AbortFlag abort = false;
    EXPECT_FALSE(hw->SetParam62170005(&abort));
}

TEST_F(SelfCalibration, TheGeneratorOnVisaReachesAllFourInputs) {
    OpenUnits({Unit({Dc(3), Dc(3), Dc(3), Dc(3)})});
    for (int channel = 0; channel < 4; ++channel) {
        panel.vertOffset[channel] = 0;
        panel.SetVoltDivValue(channel, 5'000'000);
    }
    EXPECT_FALSE(TekAFG().IsOpen());
    bench->SetGenerator(0);
    TekAFG generator;
    ASSERT_TRUE(generator.IsOpen());
    // Straight into the inputs, which the panel takes for x10 probes.
    const auto tipVolts = [&] {
        const WAVE_DATA frame = Acquire();
        std::array<double, 4> volts{};
        for (int channel = 0; channel < 4; ++channel) {
            volts[channel] = MeanVolts(frame, channel);
        }
        return volts;
    };
    for (const auto& [level, expected] : {std::pair(-1.5, -15.0), std::pair(2.5, 25.0), std::pair(0.0, 0.0)}) {
        EXPECT_TRUE(generator.Command(6, 0, 0, level, 0));
        EXPECT_THAT(tipVolts(), testing::Each(testing::DoubleNear(expected, 0.3))) << level;
    }
    generator.Command(6, 0, 0, 1.5, 0);
    generator.Command(7, 0, 0, 0, 0);
    EXPECT_THAT(tipVolts(), testing::Each(testing::DoubleNear(0, 0.3)));
}

}  // namespace
