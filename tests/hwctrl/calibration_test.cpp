#include "hwctrl/calibration/calibration_store.h"
#include "hwctrl/calibration/default_cal_table.h"
#include "hwctrl/calibration/unit_calibration.h"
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

    StoreOwnTable(4);
    EXPECT_EQ(TablesReadOnReopening(), 2);
    EXPECT_NEAR(MeanVolts(Acquire(), 0), 2, 0.01);
    EXPECT_THAT(bench->Calls("WriteEeprom"), testing::IsEmpty());
}

TEST_F(Calibration, ADamagedFileIsRenewedFromTheEeprom) {
    Open({Dc(2)});
    const QByteArray sound = FileBytes(FilePath());
    const std::pair<QByteArray, int> cases[] = {{QByteArray(sound).replace(6144 + 100, 4, "junk"), 2},
                                                {QByteArray(sound).replace(0, 4, Hex("FF FF FF 7F")), 2},
                                                {sound.left(6144 + 50), 3},
                                                {{}, 4}};
    for (const auto& [damaged, tablesRead] : cases) {
        PutFile(FilePath(), damaged);
        EXPECT_EQ(TablesReadOnReopening(), tablesRead);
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
