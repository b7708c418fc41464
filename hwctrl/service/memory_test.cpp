#include "hwctrl/service/memory_test.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QtEndian>

#include "common/io/safe_file.h"
#include "hwctrl/driver/rv7k_hw.h"
#include "hwctrl/usb/hw_clock.h"

namespace {

using namespace std::chrono_literals;

constexpr char kLogFile[] = "DramTest2026Log.txt";
constexpr char kMarkerFile[] = "RV7K_DDR_Test_2026.txt";
constexpr qint64 kMaxImageBytes = qint64{64} << 20;

/// The unit's answer to a status request: 32-byte records.
constexpr size_t kRecordBytes = 32;
constexpr size_t kStatusBytes = 1024;
constexpr quint16 kRecordTag = 0x8626;
constexpr size_t kTestStateAt = 10;
constexpr size_t kQcErrorAt = 11;
constexpr size_t kSizeReadyAt = 14;
constexpr size_t kCalibratedAt = 15;
constexpr std::byte kQcDone{2};

/// The command blocks, which go to the unit as they are.
enum Command { kStatusRequest = 0, kReadSize = 2, kQcStart = 3, kClockSwitch = 4 };
/// What the unit was last asked for: a command, or this after an image download.
constexpr int kStageCalibrating = 1;

/// Bounds a wait for the unit: the images answer within seconds.
constexpr auto kResultTimeout = 60s;
constexpr auto kResultPollPause = 1ms;
constexpr int kCalibrationPolls = 300;
constexpr auto kCalibrationPollPause = 100ms;
constexpr int kCalibrationLogEvery = 50;

/// A step's value says how far the test came: 0 the first image, 1 the second, 2 the clock check, 3 all passed.
enum TestStep { kPhaseA = 0, kPhaseB = 1, kClockCheck = 2, kAllPassed = 3 };

/// The texts of one image's run.
struct PhaseTexts {
    const char* title;
    const char* download;
    const char* downloadOk;
    const char* downloadFail;
    const char* calibration;
    const char* calibrationOk;
    const char* calibrationFail;
    const char* readSize;
    const char* readSizeFail;
    const char* sizeWait;
    const char* sizeOk;
    const char* sizeFail;
    const char* qc;
    const char* qcSendFail;
    const char* qcOk;
    const char* qcFail;
};

constexpr PhaseTexts kPhaseTexts[] = {
    {"--- Phase A: No Over Freq ---", "Step 1: Download NoOverFreq FW...", "Step 1: OK",
     "Step 1: FAIL - FW download error", "Step 2: Wait for calibration...", "Step 2: OK - Calibration done",
     "Step 2: FAIL - Calibration error", "Step 3: Send ReadSize...", "Step 3: FAIL - ReadSize send error",
     "Step 4: Wait for RAM size result...", "Step 4: OK", "Step 4: FAIL - RAM size error",
     "Step 5-6: QC test (NoOverFreq)...", "Step 5-6: FAIL - QcStart send error",
     "Step 5-6: OK - QC test passed (NoOverFreq)", "Step 5-6: FAIL - QC test error (NoOverFreq)"},
    {"--- Phase B: Over Freq ---", "Step 7: Download OverFreq FW...", "Step 7: OK", "Step 7: FAIL - FW download error",
     "Step 8: Wait for calibration...", "Step 8: OK - Calibration done", "Step 8: FAIL - Calibration error",
     "Step 9: Send ReadSize (re-test after FW change)...", "Step 9: FAIL - ReadSize send error",
     "Step 10a: Wait for RAM size result...", "Step 10a: OK", "Step 10a: FAIL - RAM size error",
     "Step 10b: QC test (OverFreq)...", "Step 10b: FAIL - QcStart send error",
     "Step 10b: OK - QC test passed (OverFreq)", "Step 10b: FAIL - QC test error (OverFreq)"},
};
constexpr const char* kImageNames[] = {"DdrQc_M_LYR7K_NoOverFreq.bin", "DdrQc_M_LYR7K_OverFreq.bin"};

/// Ends the run with its message and step value.
struct Failure {
    QString message;
    int step = 0;
};

class MemoryTest {
public:
    explicit MemoryTest(RV7K_HW& unit) : m_unit(unit), m_logPath(unit.Port().FirmwareFolder() + kLogFile) {}

    bool Run();

private:
    void Log(const QString& message) const;
    void Phase(const PhaseTexts& texts, const QByteArray& image, int step);
    void ClockCheck();
    /// Logs `start`, then `ok` when `done` holds; else the run ends with `fail`.
    template <typename Done>
    void Step(const char* start, Done done, const char* ok, const char* fail, int step) {
        if (start) {
            Log(start);
        }
        if (!done()) {
            throw Failure{fail, step};
        }
        if (ok) {
            Log(ok);
        }
    }

    bool SendCommand(int index);
    /// The records of one status answer, or nothing when a transfer failed.
    std::optional<QByteArray> PollStatus();
    bool WaitResult();
    bool WaitCalibration();

    RV7K_HW& m_unit;
    const QString m_logPath;
    int m_stage = 0;
};

QByteArray CommandBlock(int index) {
    QFile file(QString(":/DDRTest/FW/DDRTest/DdrQc_M_Param%1.bin").arg(index + 1));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

std::byte At(const QByteArray& records, size_t record, size_t offset) {
    return static_cast<std::byte>(records[static_cast<int>(record * kRecordBytes + offset)]);
}

bool HasTag(const QByteArray& records, size_t record) {
    return qFromLittleEndian<quint16>(records.constData() + record * kRecordBytes) == kRecordTag;
}

void MemoryTest::Log(const QString& message) const {
    QFile file(m_logPath);
    if (file.open(QIODevice::Append | QIODevice::Text)) {
        const QString stamp = QDateTime::currentDateTime().toString("yyyy-MM-dd HH:mm:ss");
        file.write(QString("[%1] %2\n").arg(stamp, message).toUtf8());
    }
}

bool MemoryTest::SendCommand(int index) {
    const QByteArray block = CommandBlock(index);
    const bool sent = !block.isEmpty() && m_unit.Port().WriteData(std::as_bytes(std::span(block)));
    if (index != kStatusRequest) {
        m_stage = index;
    }
    return sent;
}

std::optional<QByteArray> MemoryTest::PollStatus() {
    QByteArray answer(kStatusBytes, '\0');
    if (!SendCommand(kStatusRequest)) {
        return std::nullopt;
    }
    const int read = m_unit.Port().ReadData(std::as_writable_bytes(std::span(answer.data(), answer.size())));
    if (read < 0) {
        return std::nullopt;
    }
    answer.truncate(read - read % static_cast<int>(kRecordBytes));
    return answer;
}

bool MemoryTest::WaitResult() {
    for (hwclock::Stopwatch stopwatch; stopwatch.Elapsed() < kResultTimeout;) {
        const std::optional<QByteArray> records = PollStatus();
        if (!records) {
            return false;
        }
        for (size_t record = 0; record < records->size() / kRecordBytes; ++record) {
            if (!HasTag(*records, record)) {
                return false;
            }
            switch (m_stage) {
            case kStageCalibrating:
            case kClockSwitch:
                if (At(*records, record, kCalibratedAt) != std::byte{0}) {
                    return true;
                }
                break;
            case kReadSize:
                if (At(*records, record, kSizeReadyAt) != std::byte{0}) {
                    return true;
                }
                break;
            case kQcStart:
                if (At(*records, record, kTestStateAt) == kQcDone) {
                    return At(*records, record, kQcErrorAt) == std::byte{0};
                }
                break;
            default: break;
            }
        }
        stopwatch.Sleep(kResultPollPause);
    }
    return false;
}

bool MemoryTest::WaitCalibration() {
    hwclock::Stopwatch stopwatch;
    for (int poll = 1; poll <= kCalibrationPolls; ++poll) {
        const std::optional<QByteArray> records = PollStatus();
        if (!records || records->isEmpty() || !HasTag(*records, 0)) {
            return false;
        }
        const int calibrated = static_cast<int>(At(*records, 0, kCalibratedAt));
        const int state = static_cast<int>(At(*records, 0, kTestStateAt));
        if (calibrated != 0 && state == 0) {
            Log(QString("  WaitCalibration: OK after %1 polls (Calibration=%2, TestState=%3)")
                    .arg(poll)
                    .arg(calibrated)
                    .arg(0));
            return true;
        }
        if (poll % kCalibrationLogEvery == 0) {
            Log(QString("  WaitCalibration: polling try %1 - Calibration=%2, TestState=%3")
                    .arg(poll)
                    .arg(calibrated)
                    .arg(state));
        }
        stopwatch.Sleep(kCalibrationPollPause);
    }
    Log("  WaitCalibration: TIMEOUT");
    return false;
}

void MemoryTest::Phase(const PhaseTexts& texts, const QByteArray& image, int step) {
    Log(texts.title);
    Log(texts.download);
    m_unit.Port().ForgetImage();
    Step(
        nullptr, [&] { return m_unit.Port().LoadImageBytes(image) != ImageLoad::Failed; }, texts.downloadOk,
        texts.downloadFail, step);
    m_stage = kStageCalibrating;
    Step(
        texts.calibration, [&] { return WaitResult(); }, texts.calibrationOk, texts.calibrationFail, step);
    Step(
        texts.readSize, [&] { return SendCommand(kReadSize); }, nullptr, texts.readSizeFail, step);
    Step(
        texts.sizeWait, [&] { return WaitResult(); }, texts.sizeOk, texts.sizeFail, step);
    Step(
        texts.qc, [&] { return SendCommand(kQcStart); }, nullptr, texts.qcSendFail, step);
    Step(
        nullptr, [&] { return WaitResult(); }, texts.qcOk, texts.qcFail, step);
}

void MemoryTest::ClockCheck() {
    Log("--- 1000MHz verification ---");
    Step(
        "Step 11: Switch to 1000MHz...", [&] { return SendCommand(kClockSwitch); }, "Step 11: OK",
        "Step 11: FAIL - 1000MHz switch error", kClockCheck);
    Step(
        "Step 12: Wait for calibration + TestState==0 (1000MHz)...", [&] { return WaitCalibration(); },
        "Step 12: OK - Calibration done", "Step 12: FAIL - Calibration/TestState error", kClockCheck);
    Step(
        "Step 13: QC test (1000MHz)...", [&] { return SendCommand(kQcStart); }, nullptr,
        "Step 13: FAIL - QcStart send error", kClockCheck);
    Step(
        nullptr, [&] { return WaitResult(); }, nullptr, "Step 13: FAIL - QC test error (1000MHz)", kClockCheck);
}

bool MemoryTest::Run() {
    const QDateTime start = QDateTime::currentDateTime();
    QFile::remove(m_logPath);
    const QString line(40, '=');
    Log(line);
    Log("DDR_Test_2026: START");

    bool passed = false;
    int step = kPhaseA;
    QString message;
    try {
        QByteArray images[std::size(kImageNames)];
        for (size_t phase = 0; phase < std::size(kImageNames); ++phase) {
            images[phase] = ReadWholeFile(m_unit.Port().FirmwareFolder() + kImageNames[phase], kMaxImageBytes)
                                .value_or(QByteArray());
            if (images[phase].isEmpty()) {
                throw Failure{"FAIL - Cannot load FW files from exe folder", kPhaseA};
            }
        }
        Phase(kPhaseTexts[0], images[0], kPhaseA);
        Phase(kPhaseTexts[1], images[1], kPhaseB);
        ClockCheck();
        passed = true;
        step = kAllPassed;
        message = "Step 13: OK - QC test passed (1000MHz)";
    } catch (const Failure& failure) {
        message = failure.message;
        step = failure.step;
    }

    const qint64 seconds = start.secsTo(QDateTime::currentDateTime());
    Log(message);
    Log(passed ? QString("RESULT: ALL PASSED - iTestStep=%1, Total Time=%2 sec").arg(step).arg(seconds)
               : QString("RESULT: FAILED at step %1, Total Time=%2 sec").arg(step).arg(seconds));
    Log(line);

    UnitSettings& settings = m_unit.Settings();
    m_unit.Port().ForgetImage();
    m_unit.LoadFpgaImageFor({.resolution = settings.image.GetResolution(),
                             .logic = settings.image.IsSet(Reg::kLogicOn),
                             .protocolCode = settings.protocolCode});
    return passed;
}

}  // namespace

bool RunMemoryTest(RV7K_HW& unit) {
    if (!unit.Port().HasUsb()) {
        return false;
    }
    const RV7K_HW::BusyScope busy(unit);
    QFile marker(QDir::temp().filePath(kMarkerFile));
    if (marker.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        marker.close();
    }
    return MemoryTest(unit).Run();
}
