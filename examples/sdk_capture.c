/* Captures one record from the first unit through the device SDK, and prints its range and frequency. */
#include <stdio.h>
#include <threads.h>

#include "hwctrl/sdk/uOsqSDK.h"

enum { kPoints = 100000, kRate = 10000000, kProbeRatio = 10 };

static int Fail(const char* step) {
    fprintf(stderr, "%s failed with error %u\n", step, uOsqSDKGetErrorCode());
    uOsqSDKShutdown();
    return 1;
}

int main(void) {
    char serial[16];
    if (uOsqSDKInit() == 0 || !uOsqSDKGetSerialNum(0, serial)) {
        return Fail("Opening a unit");
    }

    /* Channel 0 at 100 mV/div, which is 1 V/div at the probe's tip; 10 ms around a rise through 0 V. */
    if (!uOsqSDKSetSampleRate(kRate) || !uOsqSDKSetRecordLength(kPoints) || !uOsqSDKSetVoltDiv(0, 100000) ||
        !uOsqSDKSetEdgeTrig(0, 0, 0) || !uOsqSDKCaptureEx()) {
        return Fail("Starting");
    }
    while (!uOsqSDKDataReady()) {
        thrd_sleep(&(struct timespec){.tv_nsec = 1000000}, NULL);
    }

    static int16_t codes[4][kPoints];
    int32_t mask;
    double zeroCodes[4], offsets[4], voltsPerCode[4];
    if (!uOsqSDKReadExRaw(0, &mask, codes[0], zeroCodes, offsets, voltsPerCode, NULL)) {
        return Fail("Reading");
    }

    const SdkMeasBlock block = {.sampleRate = kRate,
                                .zeroCode = {zeroCodes[0]},
                                .position = {offsets[0]},
                                .voltsPerCode = {voltsPerCode[0]},
                                .probeFactor = {kProbeRatio},
                                .codes = {codes[0]}};
    const int32_t types[] = {OSQ_SDK_MINIMUM, OSQ_SDK_MAXIMUM, OSQ_SDK_AVERAGE_FREQUENCY, OSQ_SDK_END_OF_TYPES};
    uint8_t valid[3];
    double values[3] = {0};
    if (!uOsqSDKMeasurement(types, 0, kPoints, &block, NULL, valid, values)) {
        return Fail("Measuring");
    }
    printf("%s: %.1f V to %.1f V, %.0f Hz\n", serial, values[0], values[1], values[2]);
    return uOsqSDKShutdown() ? 0 : Fail("Closing");
}
