#include "hwctrl/service/threshold_sweep.h"

#include <QDir>
#include <QtEndian>

#include "common/io/safe_file.h"
#include "common/wave/data_type.h"
#include "hwctrl/service/service_acquisition.h"
#include "platform/system.h"

namespace {

constexpr qint64 kSampleRate = 1'000'000;
constexpr int kCodeCount = 65536;
/// The receivers need a while to follow a new threshold, so only the last block counts.
constexpr int kBlocksPerCode = 10;
constexpr size_t kCountedBytes = 65520;
/// At 8 bits, four analog bytes and then the logic word.
constexpr size_t kGroupBytes = 8;
constexpr size_t kLogicWordAt = 4;

std::array<int, kLogicWordBits> CountTransitions(std::span<const uint8_t> block) {
    std::array<int, kLogicWordBits> counts{};
    const size_t end = std::min(block.size(), kCountedBytes);
    for (size_t at = kGroupBytes + kLogicWordAt; at + sizeof(quint16) <= end; at += kGroupBytes) {
        const unsigned changed =
            qFromLittleEndian<quint16>(&block[at]) ^ qFromLittleEndian<quint16>(&block[at - kGroupBytes]);
        for (int input = 0; input < kLogicWordBits; ++input) {
            counts[input] += changed >> input & 1;
        }
    }
    return counts;
}

}  // namespace

void ThresholdSweep(RV7K_HW& unit, int codeStep) {
    if (!unit.Port().HasUsb()) {
        return;
    }
    const RV7K_HW::BusyScope busy(unit);
    CalDefaults(unit);
    unit.SetParam(HwParam::kSampleRate, kSampleRate);
    RegisterImage& image = unit.Settings().image;
    image.Set(Reg::kLogicRateExponent, 0);
    image.Set(Reg::kLogicOn, true);
    const quint64 workingCodes = image.Get(Reg::kLogicThresholdCodes);

    QByteArray text = "Thres Code, Transitions\r\n";
    std::vector<uint8_t> buffer;
    for (int code = 0; code < kCodeCount; code += codeStep) {
        image.Set(Reg::kLogicThresholdCodes, static_cast<quint32>(code) << 16 | code);
        std::span<const uint8_t> block;
        for (int repeat = 0; repeat < kBlocksPerCode; ++repeat) {
            block = AcquireBlock(unit, buffer, true);
        }
        text += QByteArray::number(code) + ',';
        for (const int count : CountTransitions(block)) {
            text += QByteArray::number(count) + ',';
        }
        text += "\r\n";
    }
    image.Set(Reg::kLogicThresholdCodes, workingCodes);
    unit.Stop();

    const QString path = QDir::temp().filePath("RV7K_La_Thres.txt");
    if (!WriteFileSafely(path, text)) {
        platform::DebugOutput("Cannot write " + path);
    }
}
