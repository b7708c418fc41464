#include <gmock/gmock.h>

#include <numbers>

#include <QLockFile>
#include <QProcess>

#include "platform/system.h"
#include "tests/hwctrl/sdk/sdk_fixture.h"
#include "tests/support/test_files.h"
#include "tests/support/wait_until.h"

using namespace testing;

namespace {

constexpr int kPoints = 10'000;
constexpr int32_t kTimesOne[4] = {1, 1, 1, 1};
constexpr int16_t kUntouched = -7;

struct Record {
    bool Read(int unit = 0) { return uOsqSDKReadExRaw(unit, &mask, codes.data(), zero, offset, gain, &triggerPs); }

    std::vector<int16_t> codes = std::vector<int16_t>(4 * kPoints, kUntouched);
    int32_t mask = 0;
    int32_t triggerPs = 0;
    double zero[4], offset[4], gain[4];
};

bool CaptureAndWait() {
    return uOsqSDKCaptureEx() && WaitUntil(uOsqSDKDataReady);
}

/// The fixture's sine at the input, so many samples at 10 MS/s after it rose through zero.
double SineMv(int samples) {
    return 200 * std::sin(2 * std::numbers::pi * samples / 1000);
}

/// All test programs log into the library's folder, so they take turns.
class LogFolder {
public:
    LogFolder() {
        m_lock.setStaleLockTime(0);
        m_lock.lock();
        m_before = Files();
    }
    ~LogFolder() { uOsqSDKShutdown(); }

    QFileInfoList Files() const {
        QFileInfoList files = QDir(platform::ProgramFolder()).entryInfoList({"Log_*.bin"});
        std::ranges::for_each(m_before, [&](const QFileInfo& old) { files.removeAll(old); });
        return files;
    }

private:
    QLockFile m_lock{platform::ProgramFolder() + "sdk_test.lock"};
    QFileInfoList m_before;
};

TEST(SdkLifecycle, RefusesCallsWithoutAUnit) {
    const SimBench empty(QList<QJsonObject>{});
    EXPECT_REFUSED(uOsqSDKInit(), 14);
    Record record;
    EXPECT_REFUSED(record.Read(), 28);
    EXPECT_REFUSED(uOsqSDKSetVoltDiv(0, 1), 28);
    EXPECT_REFUSED(uOsqSDKSetPatternTrig(0, 1, 0, 0, 0, 0, 0, 0), 28);
    EXPECT_REFUSED(uOsqSDKCaptureEx(), 28);
    EXPECT_REFUSED(uOsqSDKRollStart(), 28);
    EXPECT_REFUSED(uOsqSDKMeasExAddType(0), 28);
    EXPECT_REFUSED(uOsqSDKShutdown(), 28);
    EXPECT_REFUSED(uOsqSDKSetAcquireMode(0), 3);
    EXPECT_REFUSED(uOsqSDKInitStack(nullptr), 1);
    EXPECT_TRUE(uOsqSDKPassFailInit());
    EXPECT_REFUSED(uOsqSDKSetting(), 1001);
}

TEST(SdkLifecycle, NeedsItsFilesBesideTheLibrary) {
    for (const QString name : {"example_sdk_capture", "libOsqHwCtrl64.so", "libOvUSBMng64.so"}) {
        QFile::remove(ScratchPath(name));
        ASSERT_TRUE(QFile::copy(platform::ProgramFolder() + name, ScratchPath(name)));
    }
    QProcess example;
    example.start(ScratchPath("example_sdk_capture"), QStringList());
    ASSERT_TRUE(example.waitForFinished(120'000));
    EXPECT_EQ(example.readAllStandardError(), "Opening a unit failed with error 22\n");
}

TEST(SdkExample, MeasuresASineWhateverLiesInTheCurrentDirectory) {
    const SimBench bench({simspec::Unit({simspec::Sine(1000, 2)})});
    PutFile(ScratchPath("RV7KFwPack.bin"), "not a pack");
    QProcess example;
    example.setWorkingDirectory(ScratchPath());
    example.start(platform::ProgramFolder() + "example_sdk_capture", QStringList());
    ASSERT_TRUE(example.waitForFinished(120'000));
    EXPECT_EQ(std::pair(example.exitStatus(), example.exitCode()), std::pair(QProcess::NormalExit, 0));
    EXPECT_EQ(example.readAllStandardError(), "");
    const QStringList words = QString(example.readAllStandardOutput()).split(' ');
    EXPECT_NEAR(words.value(1).toDouble(), -2, 0.15);
    EXPECT_NEAR(words.value(4).toDouble(), 2, 0.15);
    EXPECT_NEAR(words.value(6).toDouble(), 1000, 2);
    EXPECT_THAT(QDir(ScratchPath()).entryList(QDir::Files), ElementsAre("RV7KFwPack.bin"));
}

TEST(SdkStack, OpensInScanOrderAndDeliversEachUnitsOwnData) {
    const SimBench bench(
        {simspec::Unit({simspec::Sine(10'000, 2)}, "A"), simspec::Unit({simspec::Sine(10'000, 1)}, "B")});
    const LogFolder logs;
    EXPECT_REFUSED(uOsqSDKInitStack("a, B"), 14);
    ASSERT_EQ(uOsqSDKInitStack("B,A"), 2);
    char serial[16];
    ASSERT_TRUE(uOsqSDKGetSerialNum(1, serial));
    EXPECT_STREQ(serial, "B");
    EXPECT_REFUSED(uOsqSDKRollPrepare(), 53);

    Record record;
    ASSERT_TRUE(uOsqSDKSetChOnOff(4, true) && uOsqSDKSetEdgeTrig(0, 0, 0) && CaptureAndWait() && record.Read(1));
    EXPECT_EQ(record.mask, 0xE);
    EXPECT_NEAR((record.codes[5250] - record.zero[0]) * record.gain[0], 0.1, 0.01);

    ASSERT_TRUE(uOsqSDKSetRecordLengthEx(1000, 20) && uOsqSDKCaptureEx());
    for (int segment = 0; segment < 20; ++segment) {
        ASSERT_TRUE(uOsqSDKFetchWaveform(1, segment, 1000, record.codes.data(), 60'000)) << segment;
        EXPECT_NEAR((record.codes[750] - record.zero[0]) * record.gain[0], 0.1, 0.01) << segment;
    }
}

TEST_F(Sdk, ReadsTheSignalAsCodesAndAsMillivolts) {
    const QString directory = QDir::currentPath();
    for (const int bits : {8, 16}) {
        Record record;
        ASSERT_TRUE(uOsqSDKSetHwBit(bits) && uOsqSDKSetEdgeTrig(0, 0, 0) && CaptureAndWait() && record.Read());
        EXPECT_EQ(record.mask, 0xC);
        EXPECT_EQ(record.codes[2 * kPoints], kUntouched);
        EXPECT_LT(std::abs(record.triggerPs), 20'000'000);

        std::vector<double> read(4 * kPoints), converted(kPoints);
        const int32_t multipliers[] = {1, 10, 1, 1};
        ASSERT_TRUE(uOsqSDKReadDbl_mv(0, &record.mask, read.data(), multipliers));
        ASSERT_TRUE(uOsqSDKRawToDbl_mv(record.codes.data(), converted.data(), kPoints, record.zero[0], record.offset[0],
                                       record.gain[0], 0, 1));
        for (int i = 0; i < kPoints; ++i) {
            ASSERT_DOUBLE_EQ(read[i], converted[i]);
            ASSERT_NEAR(read[i], SineMv(i - kPoints / 2), bits == 8 ? 10 : 3) << i;
            ASSERT_NEAR(read[kPoints + i], 1500, 60) << i;
        }
    }
    EXPECT_EQ(QDir::currentPath(), directory);
}

TEST_F(Sdk, OffsetAndPositionDoNotChangeTheReading) {
    bench.SetInput(1, simspec::Dc(8));
    ASSERT_TRUE(uOsqSDKSetVoltOfs(1, -900'000) && uOsqSDKSetVoltPos(1, 12'000) && CaptureAndWait());
    std::vector<double> values(4 * kPoints);
    int32_t mask = 0;
    ASSERT_TRUE(uOsqSDKSetVoltOfs(1, 0) && uOsqSDKReadDbl_uv(0, &mask, values.data(), kTimesOne));
    EXPECT_NEAR(values[kPoints], 800'000, 10'000);
}

TEST_F(Sdk, TriggersItselfOnlyWhenAllowedOrForced) {
    Record record;
    ASSERT_TRUE(uOsqSDKSetEdgeTrig(1, 0, 300'000) && CaptureAndWait() && record.Read());
    EXPECT_EQ(record.mask, 0x800C);
    ASSERT_TRUE(uOsqSDKSetWaitMode(2, 0) && uOsqSDKCaptureEx());
    EXPECT_EQ(uOsqSDKGetStatus(0), 5);
    EXPECT_TRUE(uOsqSDKForceTrig() && WaitUntil(uOsqSDKDataReady));
}

TEST_F(Sdk, SaturatesTheTriggerTime) {
    Record record;
    ASSERT_TRUE(uOsqSDKSetSampleRate(1'000'000) && uOsqSDKSetTrigPos(4'000'000'000) && CaptureAndWait() &&
                record.Read());
    EXPECT_EQ(record.triggerPs, INT32_MAX);
}

TEST_F(Sdk, RefusesBadCalls) {
    Record record;
    bench.ClearCalls();
    EXPECT_REFUSED(record.Read(), 36);
    EXPECT_THAT(bench.Calls(), IsEmpty());
    EXPECT_REFUSED(uOsqSDKInit(), 31);
    EXPECT_REFUSED(record.Read(-1), 28);
    EXPECT_REFUSED(record.Read(1), 28);
    EXPECT_EQ(uOsqSDKGetStatus(-1), 64);
    EXPECT_REFUSED(uOsqSDKReadDbl_mv(0, &record.mask, nullptr, kTimesOne), 1);
    EXPECT_REFUSED(uOsqSDKGetSampleRate(nullptr), 1);
    EXPECT_REFUSED(uOsqSDKFetchWaveform(0, 1, 0, record.codes.data(), 0), 36);
    EXPECT_REFUSED(uOsqSDKSetVoltDiv(4, 1), 3);
    EXPECT_REFUSED(uOsqSDKSetVoltPos(0, 16'001), 6);
    EXPECT_REFUSED(uOsqSDKSetHwBit(10), 44);
    EXPECT_REFUSED(uOsqSDKRollGetCal(record.zero, record.offset, record.gain), 51);
    bench.SetFaults({"registerWriteFails"});
    EXPECT_REFUSED(uOsqSDKCaptureEx(), 15);
    EXPECT_REFUSED(record.Read(), 36);
}

TEST_F(Sdk, ARefusedSetterStoresNothing) {
    ASSERT_TRUE(uOsqSDKSetBWL(0, 1) && uOsqSDKSetCoupling(0, 1));
    EXPECT_REFUSED(uOsqSDKSetBWL(0, 5), 2);
    EXPECT_REFUSED(uOsqSDKSetCoupling(0, 3), 2);
    int32_t code = 0;
    EXPECT_TRUE(uOsqSDKGetBWL(0, &code) && code == 1);
    EXPECT_TRUE(uOsqSDKGetCoupling(0, &code) && code == 1);
}

TEST_F(Sdk, CapturesFromASettingsRecord) {
    SdkCaptureSettings settings{.sampleRate = 10'000'000,
                                .voltDivUv = {100'000, 200'000, 100'000, 100'000},
                                .recordLength = kPoints,
                                .channelBits = 1 << 9 | 1 << 17 | 1 << 22 | 1 << 18 | 1 << 24};
    EXPECT_REFUSED(uOsqSDKCapture(&settings), 1);
    const int64_t offsets[4] = {};
    settings.offsetsUv = offsets;
    Record record;
    ASSERT_TRUE(uOsqSDKCapture(&settings) && WaitUntil(uOsqSDKDataReady) && record.Read());
    EXPECT_EQ(record.mask & 0xF, 0xD);
    EXPECT_NEAR((record.codes[kPoints] - record.zero[1]) * record.gain[1], 0.15, 0.015);
    int32_t code = 0;
    EXPECT_TRUE(uOsqSDKGetBWL(0, &code) && code == 2);
    EXPECT_TRUE(uOsqSDKGetBWL(1, &code) && code == 1);
    EXPECT_REFUSED(uOsqSDKGetBWL(2, &code), 2);
    SdkCalValues cal;
    ASSERT_TRUE(uOsqSDKGetCalibrationData(0, &cal));
    EXPECT_DOUBLE_EQ(cal.channel[1].millivoltsPerCode, 1000 * record.gain[1]);
}

TEST_F(Sdk, ReadsASettingsFileUpToItsFirstBadLine) {
    const QString path = PutFile(ScratchPath("a.ini"),
                                 " sample rate\t= +1000000 ; comment\r\n\nnonsense=1\n;HwBit=3\nVoltDiv=0,12x\n"
                                 "VoltOfs=1,-5\nChOnOff=2,256\nAcquire=0\nCoupling=9,1\nHwBit=12");
    EXPECT_REFUSED(uOsqSDKReadIniFile(qPrintable(path)), 3);
    int64_t rate = 0;
    int32_t value = 0;
    EXPECT_TRUE(uOsqSDKGetSampleRate(&rate) && rate == 1'000'000);
    EXPECT_TRUE(uOsqSDKGetVoltDiv(0, &value) && value == 12);
    EXPECT_TRUE(uOsqSDKGetVoltOfs(1, &value) && value == -5);
    EXPECT_TRUE(uOsqSDKGetChOnOff(2));
    EXPECT_TRUE(uOsqSDKGetHwBit(&value) && value == 8);
    EXPECT_REFUSED(uOsqSDKReadIniFile(qPrintable(ScratchPath("none.ini"))), 30);
}

TEST_F(Sdk, DescribesTheUnit) {
    char text[32];
    int32_t value = 0;
    double celsius = 0;
    EXPECT_TRUE(uOsqSDKGetVendorName(0, text) && text == std::string("Orvek"));
    EXPECT_TRUE(uOsqSDKGetProductName(0, text) && text == std::string("PX7000"));
    EXPECT_TRUE(uOsqSDKGetProductID(0, &value) && value == 504);
    EXPECT_TRUE(uOsqSDKGetSwVer(&value) && value == 131593);
    EXPECT_TRUE(uOsqSDKGetTemperature(0, &celsius) && celsius == 40);
    EXPECT_REFUSED(uOsqSDKGetHwInfo(0, 6, text), 0);
}

TEST_F(Sdk, DeliversEverySegmentInOrder) {
    const LogFolder logs;
    // Channel 1 climbs by several codes from one segment to the next.
    bench.SetInput(1, simspec::Points(1, {{0, -3.5}, {0.02, 3.5}, {0.999, 3.5}}));
    ASSERT_TRUE(uOsqSDKSetEdgeTrig(0, 0, 0) && uOsqSDKSetRecordLengthEx(1000, 10) && uOsqSDKCaptureEx());
    std::vector<int16_t> codes(4000), levels;
    for (int segment = 0; segment < 10; ++segment) {
        ASSERT_TRUE(uOsqSDKFetchWaveform(0, segment, 1000, codes.data(), 60'000)) << segment;
        EXPECT_NEAR(codes[500], 128, 4);
        EXPECT_GT(codes[750], codes[250] + 80);
        EXPECT_TRUE(levels.empty() || codes[1500] > levels.back()) << segment;
        levels.push_back(codes[1500]);
    }
    EXPECT_REFUSED(uOsqSDKFetchWaveform(0, 10, 1000, codes.data(), -1), 0);
    ASSERT_TRUE(uOsqSDKStop());
    ASSERT_EQ(logs.Files().size(), 1);
    EXPECT_EQ(logs.Files()[0].size(), 10 * 8192);
    ASSERT_TRUE(uOsqSDKShutdown());
    EXPECT_THAT(logs.Files(), IsEmpty());
}

TEST_F(Sdk, LogsMoreSegmentsThanTheRingHoldsAndLargerOnesThanARead) {
    const LogFolder logs;
    for (const auto& [points, segments] : {std::pair(1000, 2500), {2'000'000, 3}}) {
        std::vector<int16_t> codes(4 * points);
        ASSERT_TRUE(uOsqSDKSetEdgeTrig(0, 0, 0) && uOsqSDKSetRecordLengthEx(points, segments) && uOsqSDKCaptureEx());
        ASSERT_TRUE(uOsqSDKFetchWaveform(0, segments - 1, points, codes.data(), -1));
        EXPECT_GT(codes[points / 2 + 250], codes[points / 2 - 250] + 80);
        ASSERT_EQ(logs.Files().size(), 1);
    }
    QFile::remove(logs.Files()[0].filePath());
    int16_t codes[4];
    EXPECT_REFUSED(uOsqSDKFetchWaveform(0, 0, 1, codes, 0), 50);
}

TEST_F(Sdk, DoesNotWaitForASegmentThatCannotCome) {
    int16_t codes[4000];
    ASSERT_TRUE(uOsqSDKSetEdgeTrig(1, 0, 300'000) && uOsqSDKSetWaitMode(2, 0) && uOsqSDKSetRecordLengthEx(1000, 5));
    ASSERT_TRUE(uOsqSDKCaptureEx());
    EXPECT_REFUSED(uOsqSDKFetchWaveform(0, 0, 1000, codes, 10), 0);
    ASSERT_TRUE(uOsqSDKStop());
    EXPECT_REFUSED(uOsqSDKFetchWaveform(0, 0, 1000, codes, -1), 0);
    ASSERT_TRUE(uOsqSDKCaptureEx());
    bench.Unplug();
    EXPECT_REFUSED(uOsqSDKFetchWaveform(0, 0, 1000, codes, -1), 36);
}

TEST_F(Sdk, StreamsWithoutAGapUpToTheLastSample) {
    constexpr int kChunk = 70'001;
    constexpr int kStreamBytes = 5 << 20;
    bench.Set("rollCounter", true);
    bench.Set("rollBytes", kStreamBytes);
    bench.Set("speed", 100);
    ASSERT_TRUE(uOsqSDKSetSampleRate(5'000'000));
    for (const auto& [bits, channels] : {std::pair(8, 2), {12, 1}, {16, 4}}) {
        SCOPED_TRACE(bits);
        for (int channel = 0; channel < 4; ++channel) {
            ASSERT_TRUE(uOsqSDKSetChOnOff(channel, channel < channels));
        }
        ASSERT_TRUE(uOsqSDKSetHwBit(bits));
        ASSERT_TRUE(uOsqSDKSetRecordLength(kChunk) && uOsqSDKRollPrepare() && uOsqSDKRollStart());
        double zero[4], offset[4], gain[4];
        EXPECT_REFUSED(uOsqSDKRollGetCal(zero, offset, gain), 36);
        EXPECT_REFUSED(uOsqSDKCaptureEx(), 37);
        EXPECT_REFUSED(uOsqSDKRollStart(), 52);

        std::vector<int16_t> codes(4 * kChunk);
        int32_t count = 0, flags = 0;
        int64_t first = 0, total = 0;
        ASSERT_TRUE(uOsqSDKRollRead(codes.data(), &count, &first, &flags, 0));
        EXPECT_EQ(std::pair(count, flags), std::pair(0, 4));
        do {
            ASSERT_TRUE(uOsqSDKRollRead(codes.data(), &count, &first, &flags, -1));
            ASSERT_EQ(first, total);
            for (int i = 0; i < count; ++i, ++total) {
                const auto code = static_cast<uint16_t>(codes[(channels - 1) * kChunk + i]);
                if (code >> (bits == 12 ? 4 : 0) != total % (1 << bits)) {
                    FAIL() << "sample " << total << " is " << code;
                }
            }
        } while (count > 0);
        EXPECT_EQ(flags, 0x9);
        EXPECT_NEAR(total, kStreamBytes * 8 / (bits * channels), bits == 12);
        SdkRollStatus status;
        ASSERT_TRUE(uOsqSDKRollGetStatus(&status) && uOsqSDKRollGetCal(zero, offset, gain) && uOsqSDKRollStop());
        EXPECT_THAT(status, FieldsAre(total, 0, 536870912, 5'000'000, kChunk, (1 << channels) - 1, 0x9));
        EXPECT_NEAR(zero[0], bits == 8 ? 128 : 32768, bits == 8 ? 5 : 1000);
    }
}

TEST_F(Sdk, AFailedStreamStillDeliversWhatWasFetched) {
    constexpr int kChunk = 100'000'000;
    const std::unique_ptr<int16_t[]> codes(new int16_t[kChunk]);
    ASSERT_TRUE(uOsqSDKSetChOnOff(1, false) && uOsqSDKSetSampleRate(100'000) && uOsqSDKSetRecordLength(kChunk) &&
                uOsqSDKRollStart());
    int32_t count = 0, flags = 0;
    int64_t first = 0;
    SdkRollStatus status;
    ASSERT_TRUE(WaitUntil([&] {
        return uOsqSDKRollRead(codes.get(), &count, &first, &flags, 0) && uOsqSDKRollGetStatus(&status) &&
               status.channelMask;
    }));
    bench.Unplug();
    ASSERT_TRUE(uOsqSDKRollRead(codes.get(), &count, &first, &flags, -1));
    EXPECT_GE(count, 1024);
    EXPECT_EQ(flags, 0x18);
}

}  // namespace
