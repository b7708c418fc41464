/* Judges one capture of a 3.3 V I2C bus, SCL on channel 1 and SDA on channel 2 behind x10 probes, and prints the
 * numbers of tests and failures.
 *     validate_i2c WORK_FOLDER */
#include <stdint.h>
#include <stdio.h>
#include <string.h>
#include <threads.h>

#include "apicore/OsqAPICore.h"

/* The settings record, in the layout that the library documents; areas that are left zero take their defaults. */
struct EvLine {
    int16_t source; /* input, from 0 */
    uint8_t probe;  /* 0: x10, 1: direct */
    uint8_t probeRatio;
    uint8_t flag;
    uint8_t unused1[3];
    int64_t levelUv;
    uint8_t levelPercent;
    uint8_t unused2[7];
};

struct EvCommon {
    uint8_t autoCaptureLength;
    int32_t autoClockCount;
    int32_t clockCount;
    int64_t clockPeriodPs;
    int64_t auxValueA;
    int64_t sampleRate;
    int32_t minDivisions;
    int32_t maxDivisions;
    int64_t auxValueB;
    double verticalPosition;
    int32_t triggerPercent;
};

struct EV_SETTINGS {
    uint8_t isDefault;
    uint32_t protocol; /* 0: I2C */
    uint32_t lineCount;
    struct EvCommon common;
    struct EvLine lines[128];
    uint8_t limitArea[4096];
    uint8_t generalArea[1024];
    uint8_t triggerArea[2048];
};

_Static_assert(sizeof(struct EV_SETTINGS) == 10328, "the library's layout");

/* The general area of I2C: sample rate, working voltage and clock as little-endian int64, then the mode bytes. */
static void WriteInt64(uint8_t* at, int64_t value) {
    for (int i = 0; i < 8; ++i) {
        at[i] = (uint8_t)((uint64_t)value >> (8 * i));
    }
}

static int Fail(const char* step) {
    fprintf(stderr, "%s failed with error %d\n", step, GetErrorCode());
    return 1;
}

int main(int argc, char** argv) {
    if (argc != 2) {
        fprintf(stderr, "usage: %s WORK_FOLDER\n", argv[0]);
        return 2;
    }
    char serial[64] = {0};
    if (!SetWorkingDirectory(argv[1]) || ScanDeviceList() == 0 || !QueryDeviceSN(0, serial, sizeof serial - 1) ||
        !InitDevice(serial) || !SetOPMode(OSQ_MODE_VALIDATION)) {
        return Fail("Opening a unit");
    }

    static struct EV_SETTINGS settings;
    memset(&settings, 0, sizeof settings);
    settings.lineCount = 2;
    settings.common = (struct EvCommon){.clockCount = 250,
                                        .clockPeriodPs = 10000000,
                                        .sampleRate = 500000000,
                                        .minDivisions = 3,
                                        .maxDivisions = 7,
                                        .triggerPercent = -4};
    for (int line = 0; line < 2; ++line) {
        settings.lines[line] =
            (struct EvLine){.source = (int16_t)line, .probeRatio = 10, .levelUv = 1650000, .levelPercent = 50};
    }
    WriteInt64(settings.generalArea, 50000000);
    WriteInt64(settings.generalArea + 8, 3300000);
    WriteInt64(settings.generalArea + 16, 100000);
    settings.generalArea[28] = 8;    /* target address */
    settings.generalArea[31] = 0x08; /* High Speed controller code and its mask */
    settings.generalArea[32] = 0xF8;
    /* The limit block: the clock frequency is judged, at most 400 kHz and without a minimum. Settings that enable no
       item judge nothing, and the library refuses them. */
    WriteInt64(settings.limitArea + 16, 400000); /* its maximum, in Hz, after its minimum */
    settings.limitArea[24] = 0x01;               /* no minimum */
    settings.limitArea[26] = 0x01;               /* enabled */
    if (!EV_SetSettings("I2C", &settings) || !EV_StartAnalysis()) {
        return Fail("Setting up");
    }
    int status;
    while ((status = EV_GetAcquisitionStatus()) < OSQ_STATUS_FINISHED) {
        thrd_sleep(&(struct timespec){.tv_nsec = 10000000}, NULL);
    }
    if (status != OSQ_STATUS_FINISHED) {
        return Fail("Judging");
    }
    printf("%s: %d tests, %d failed\n", serial, EV_GetTestCount(), EV_GetTestFailCount());
    return ShutdownDevice() ? 0 : Fail("Closing");
}
