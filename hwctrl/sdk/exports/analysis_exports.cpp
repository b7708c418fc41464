#include <cstddef>

#include "hwctrl/sdk/sdk_session.h"

using namespace sdk;

static_assert(sizeof(SdkMeasBlock) == 112 && offsetof(SdkMeasBlock, codes) == 96);

namespace {

constexpr int kMaxTypesPerCall = 30;

SdkMeasInput InputOf(const SdkMeasBlock& block) {
    SdkMeasInput input{.sampleRate = block.sampleRate};
    for (size_t i = 0; i < std::size(block.codes); ++i) {
        input.channels[i] = {block.codes[i],    block.offset[i],       block.zeroCode[i],
                             block.position[i], block.voltsPerCode[i], block.probeFactor[i]};
    }
    return input;
}

}  // namespace

bool uOsqSDKMeasExInit(int32_t channel, int32_t /*tag*/, double offset, double zeroCode, double position,
                       double voltsPerCode, int32_t probeFactor, int64_t sampleRate, int32_t /*spare*/,
                       const int16_t* codes) {
    if (!Given(codes) || !Ready()) {
        return false;
    }
    if (channel < 0 || channel >= SdkMeasInput::kChannels) {
        return Report(OSQ_SDK_CHANNEL);
    }
    SdkMeasInput& input = Session()->keptInput;
    input.channels[channel] = {codes, offset, zeroCode, position, voltsPerCode, probeFactor};
    input.sampleRate = sampleRate;
    return true;
}

bool uOsqSDKMeasExAddType(int32_t type) {
    return Initialised() && (Session()->measurement.Request(type) || Report(OSQ_SDK_MEAS_TYPE));
}

bool uOsqSDKMeasExStart(int32_t start, int32_t end, const volatile uint8_t* abort) {
    SdkSession* session = Session().get();
    return Given(session ? session->keptInput.channels[0].codes : nullptr) &&
           Report(session->measurement.Run(session->keptInput, {start, end}, abort));
}

bool uOsqSDKMeasExGetResult(int32_t type) {
    return Initialised() && Session()->measurement.GetResult(type);
}

double uOsqSDKMeasExGetValue(int32_t type) {
    return Initialised() ? Session()->measurement.GetResult(type).value_or(0) : 0;
}

bool uOsqSDKMeasExFreeResource() {
    SdkSession* session = Initialised();
    if (session) {
        session->measurement.ClearRequests();
    }
    return session;
}

bool uOsqSDKMeasurement(const int32_t* types, int32_t start, int32_t end, const SdkMeasBlock* block,
                        const volatile uint8_t* abort, uint8_t* valid, double* values) {
    if (!Given(block, types, valid, values) || !Ready() || !Given(block->codes[0])) {
        return false;
    }
    OvSDKMeasurement& engine = Session()->measurement;
    engine.ClearRequests();
    for (int i = 0; i < kMaxTypesPerCall && types[i] != OSQ_SDK_END_OF_TYPES; ++i) {
        if (!uOsqSDKMeasExAddType(types[i])) {
            return false;
        }
    }
    if (!Report(engine.Run(InputOf(*block), {start, end}, abort))) {
        return false;
    }
    for (int i = 0; types[i] != OSQ_SDK_END_OF_TYPES; ++i) {
        const std::optional<double> result = engine.GetResult(types[i]);
        valid[i] = result.has_value();
        if (result) {
            values[i] = *result;
        }
    }
    return true;
}

bool uOsqSDKGetFFTData(const double* values, int32_t count, int32_t kind, int32_t window, double* out) {
    const size_t size = OvSDKFFT::SizeFor(count);
    if (!Given(values, out) || !Ready() || size == 0) {
        return false;
    }
    if (kind < OSQ_SDK_SPECTRUM_LINEAR || kind > OSQ_SDK_SPECTRUM_DBM || !IsKnownWindow(FftWindow{window})) {
        return Report(OSQ_SDK_BAD_CODE);
    }
    return Session()->fft.Compute(static_cast<SdkSpectrumKind>(kind), FftWindow{window}, {values, size}, out);
}
