#include "common/wave/wave_factory.h"

std::unique_ptr<WaveBase> CreateWave(const WAVE_DATA& frame, int channel) {
    const int code = frame.chDataType.value(channel);
    if (code == kDataTypePlain8 || code == kDataTypePlain16)
        return std::make_unique<STD_Wave_16Bit>(frame, channel);
    if (FindDataType(code)) {
        if (frame.IsRoll())
            return std::make_unique<RV7KWaveRoll>(frame, channel);
        return std::make_unique<RV7KWave>(frame, channel);
    }
    if (auto result = CreateResultWave(frame, channel, code))
        return result;
    return std::make_unique<STD_Wave_Empty>();
}

std::unique_ptr<WaveBase> CreateResultWave(const WAVE_DATA& frame, int channel, int kind) {
    if (kind == kDataTypeMath)
        return std::make_unique<MathWave>(frame, channel);
    if (kind == kDataTypeFft)
        return std::make_unique<FFTWave>(frame, channel);
    return nullptr;
}

std::unique_ptr<LaWaveBase> createLaChWave(const WAVE_DATA& frame, int bit) {
    if (frame.IsRoll())
        return std::make_unique<RV7KLaChWaveRoll>(frame, bit);
    return std::make_unique<RV7KLaChWave>(frame, bit);
}

std::unique_ptr<LaBusWaveBase> createLaBusWave(const WAVE_DATA& frame, const QList<int>& bits) {
    if (frame.IsRoll())
        return std::make_unique<RV7KLaBusWaveRoll>(frame, bits);
    return std::make_unique<RV7KLaBusWave>(frame, bits);
}
