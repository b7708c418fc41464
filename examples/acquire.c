/* Acquires one frame from the first connected unit, prints its voltage range and saves a picture.
 *     acquire WORK_FOLDER PICTURE.png */
#include <stdio.h>
#include <threads.h>

#include "apicore/OsqAPICore.h"

enum { kPoints = 100000 };

static int Fail(const char* step) {
    fprintf(stderr, "%s failed with error %d\n", step, GetErrorCode());
    return 1;
}

int main(int argc, char** argv) {
    if (argc != 3) {
        fprintf(stderr, "usage: %s WORK_FOLDER PICTURE.png\n", argv[0]);
        return 2;
    }
    char serial[64] = {0};
    if (!SetWorkingDirectory(argv[1]) || ScanDeviceList() == 0 || !QueryDeviceSN(0, serial, sizeof serial - 1) ||
        !InitDevice(serial)) {
        return Fail("Opening a unit");
    }

    /* Channel 1 behind a x10 probe at 1 V/div; 2 ms at 50 MS/s around a rise through 1 V. */
    if (!SetOPMode(OSQ_MODE_STANDARD) || !STD_SetChOnOff(0, 1) || !STD_SetChProbeAtten(0, 10) ||
        !STD_SetChVoltDiv(0, 1000000) || !STD_SetChVoltOfs(0, 0) || !STD_SetRecordLength(kPoints) ||
        !STD_SetSampleRate(50000000) || !STD_SetEdgeTrigger(0, 0, 1000000) || !STD_StartAcquisition()) {
        return Fail("Setting up");
    }
    while (STD_GetAcquisitionStatus() < OSQ_STATUS_FINISHED) {
        thrd_sleep(&(struct timespec){.tv_nsec = 10000000}, NULL);
    }

    static double volts[kPoints];
    if (STD_GetWaveform_Dbl(0, volts, sizeof volts) != kPoints) {
        return Fail("Acquiring");
    }
    double lowest = volts[0];
    double highest = volts[0];
    for (int i = 1; i < kPoints; ++i) {
        lowest = volts[i] < lowest ? volts[i] : lowest;
        highest = volts[i] > highest ? volts[i] : highest;
    }
    printf("%s: %.1f V to %.1f V\n", serial, lowest, highest);

    if (!STD_SaveWaveformPicture(argv[2], 1000, 600)) {
        return Fail("Saving the picture");
    }
    return ShutdownDevice() ? 0 : Fail("Closing");
}
