/* The automation interface of libOsqAPICore64.so, for C and C++. docs/automation.md has an example.
 *
 * Call ScanDeviceList or SetWorkingDirectory first, then InitDevice and SetOPMode. Each mode has its family of
 * functions: STD_ for plain acquisitions, EV_ for electrical validation, PS_ for the power-sequence test. Starting an
 * acquisition returns at once; poll the status until it is OSQ_STATUS_FINISHED, then read results and waveforms.
 *
 * A refused call returns false or 0, and GetErrorCode tells why. Any thread may call any function. Channels count from
 * 0, buffer sizes are in bytes, and voltages are those at the probe tip. */
#ifndef OSQ_API_CORE_H
#define OSQ_API_CORE_H

#include <stdbool.h>
#include <stdint.h>

#ifdef __cplusplus
template <typename T>
class QList;
struct PS_SECTION;
#define OSQ_API extern "C" __attribute__((visibility("default")))
#define OSQ_ANY_ARGUMENTS ...
#else
#define OSQ_API
#define OSQ_ANY_ARGUMENTS
#endif

struct EV_SETTINGS;

enum OsqApiMode { OSQ_MODE_STANDARD = 0, OSQ_MODE_VALIDATION = 1, OSQ_MODE_POWER_SEQUENCE = 2 };

enum OsqApiStatus {
    OSQ_STATUS_NONE = 0, /* no acquisition has been started */
    OSQ_STATUS_PREPARING = 1,
    OSQ_STATUS_PRE_TRIGGER = 2,
    OSQ_STATUS_WAITING_FOR_TRIGGER = 3,
    OSQ_STATUS_TRIGGERED = 4,
    OSQ_STATUS_DATA_READY = 5,
    OSQ_STATUS_ANALYSING = 6,
    /* Every acquisition ends with one of these. */
    OSQ_STATUS_FINISHED = 7,
    OSQ_STATUS_STOPPED = 8,
    OSQ_STATUS_FAILED = 9
};

enum OsqApiError {
    OSQ_ERROR_NONE = 0,
    OSQ_ERROR_NO_CORE = 1, /* neither ScanDeviceList nor SetWorkingDirectory has been called */
    OSQ_ERROR_DEVICE_INDEX = 2,
    OSQ_ERROR_OPEN_FAILED = 3,
    OSQ_ERROR_BUFFER_TOO_SMALL = 4,
    OSQ_ERROR_INVALID_ARGUMENT = 5,
    OSQ_ERROR_SETTINGS_REJECTED = 6,
    OSQ_ERROR_START_FAILED = 7,
    OSQ_ERROR_SAMPLE_WIDTH = 8, /* the channel has no raw samples */
    OSQ_ERROR_NO_ANALYSER = 9,
    OSQ_ERROR_CHANNEL = 10,
    OSQ_ERROR_NOT_CAPABLE = 11,
    OSQ_ERROR_BUSY = 12,
    OSQ_ERROR_PICTURE_FORMAT = 13,
    OSQ_ERROR_WRONG_MODE = 1000,   /* EV_ or PS_ call in another mode, or before its SetSettings */
    OSQ_ERROR_NOT_FINISHED = 1001, /* also: a validation frame could not be evaluated */
    OSQ_ERROR_STD_WRONG_MODE = 2000,
    OSQ_ERROR_STD_NOT_FINISHED = 2001
};

/* ---- Devices ---- */

/* The OsqApiError of the last call; after a status of OSQ_STATUS_FAILED, that of the acquisition. */
OSQ_API int GetErrorCode(void);
/* Where "Temp/" and the calibration files of the units are kept. By default the library's own folder. */
OSQ_API bool SetWorkingDirectory(const char* path);
/* The number of USB units found. */
OSQ_API int ScanDeviceList(void);
/* Writes no terminating zero, so clear the buffer first. */
OSQ_API bool QueryDeviceSN(int index, char* buffer, int bufferBytes);
/* Serial numbers separated by commas, in stack order. */
OSQ_API bool InitDevice(const char* serialNumbers);
/* An OsqApiMode. A change stops the acquisition. */
OSQ_API bool SetOPMode(int mode);
OSQ_API bool ShutdownDevice(void);

/* ---- Standard acquisition. Settings take effect with the next start. ---- */

OSQ_API bool STD_SetChOnOff(int channel, int on);
/* 0 DC, 1 AC */
OSQ_API bool STD_SetChCoupling(int channel, int coupling);
/* 0 full, 1 20 MHz, 2 100 MHz */
OSQ_API bool STD_SetChBWL(int channel, int limit);
OSQ_API bool STD_SetChProbeAtten(int channel, double ratio);
OSQ_API bool STD_SetChVoltDiv(int channel, int64_t microvolts);
OSQ_API bool STD_SetChVoltOfs(int channel, double divisions);
/* A channel of the first unit. Slope: 0 rising, 1 falling, 2 either. */
OSQ_API bool STD_SetEdgeTrigger(int channel, int slope, int64_t levelMicrovolts);
/* 8, 12, 14, 15 or 16 */
OSQ_API bool STD_SetHwBit(int bits);
/* These three depend on each other: set the length first, then the rate or the time per division. */
OSQ_API bool STD_SetRecordLength(int points);
OSQ_API bool STD_SetSampleRate(int64_t samplesPerSecond);
OSQ_API bool STD_SetTimeDiv(int64_t picoseconds);
/* 2 waits for a trigger, as is the default; 0, 1 and 3 let the unit trigger by itself when none comes. */
OSQ_API bool STD_SetTrigWaitMode(int mode);

OSQ_API bool STD_StartAcquisition(void);
/* An OsqApiStatus. */
OSQ_API int STD_GetAcquisitionStatus(void);
/* Returns when the acquisition has ended. */
OSQ_API bool STD_ForceStop(void);

/* The waveform functions return the channel's whole sample count and write as many samples as fit. */
OSQ_API int STD_GetWaveformCount(int channel);
OSQ_API int STD_GetWaveform_Dbl(int channel, double* volts, int bufferBytes);
OSQ_API int STD_GetWaveform_Int(int channel, int* microvolts, int bufferBytes);
/* One byte a sample at 8 bits, else two. Volts = probe ratio * (gain * (code - zeroCode) + offset). */
OSQ_API int STD_GetWaveform_Raw(int channel, void* codes, int bufferBytes, double* zeroCode, double* offset,
                                double* gain);
/* The path ends in ".bmp", ".png", ".jpg" or ".jpeg", in lower case. */
OSQ_API bool STD_SaveWaveformPicture(const char* path, int width, int height);

/* ---- Electrical validation. Functions without a comment are as their STD_ namesakes. ---- */

/* protocolName: the name of a bus that can be validated, as common/validation/buses.def gives it: "I2C", "I2S",
   "MIPI RFFE", "MIPI I3C", "MIPI SPMI", "PDM", "UART(RS232)", "SPI" or "SMBus". The record is declared in
   common/validation/ev_settings.h. */
OSQ_API bool EV_SetSettings(const char* protocolName, const struct EV_SETTINGS* settings);
/* Acquires one frame, judges it and counts it as a test. False, with OSQ_ERROR_SETTINGS_REJECTED, when the last
   EV_SetSettings was refused or none was made. */
OSQ_API bool EV_StartAnalysis(void);
/* Acquires one frame, triggered or not, without judging it. */
OSQ_API bool EV_StartFreeAcquisition(void);
OSQ_API int EV_GetAcquisitionStatus(void);
OSQ_API bool EV_ForceStop(void);
/* Ends the worker thread; the next start makes a new one. Always true. */
OSQ_API bool EV_Terminate(bool wait);
/* Answers false although it clears. */
OSQ_API bool EV_ClearResult(void);
/* Always 0; the error code tells whether the acquisition has finished. */
OSQ_API int EV_GetResult(void);
/* The acquisitions that were judged, and those of them that failed. */
OSQ_API int EV_GetTestCount(void);
OSQ_API int EV_GetTestFailCount(void);
OSQ_API void EV_SetAcquisitionIdx(int index);
OSQ_API void EV_ResetDerivedAggregates(void);
/* Keeps the results of the first `count` acquisitions. */
OSQ_API void EV_TrimToAcqCount(int count);
/* Always false: only the program writes reports. */
OSQ_API bool EV_SaveHtmlReport(const char* path);
OSQ_API int EV_GetWaveformCount(int channel);
OSQ_API int EV_GetWaveform_Dbl(int channel, double* volts, int bufferBytes);
OSQ_API int EV_GetWaveform_Int(int channel, int* microvolts, int bufferBytes);
OSQ_API int EV_GetWaveform_Raw(int channel, void* codes, int bufferBytes, double* zeroCode, double* offset,
                               double* gain);
OSQ_API bool EV_SaveWaveformPicture(const char* path, int width, int height);

/* Runs the SMBus analyser on a built-in signal, without an instrument, and tells whether it gave the known results. The
 * text has a line for each check; it is cut to fit and always terminated. The analysers' files go below `workFolder`,
 * which should not be the working directory of a run. It leaves the error code alone. */
OSQ_API bool OsqAPI_RunSMBusAnalogSelfTest(const char* workFolder, char* text, int textBytes);

/* Runs the SPMI analyser on a built-in signal of two frames, through the "MIPI SPMI" decoder plug-in, and writes the
 * report as two HTML pages below `workFolder`. The text gives the sample count, the outcome of each stage, the decoded
 * fields, the pages' figures and both tables; it is cut to fit and always terminated. The environment variable
 * SPMI_ANALOG_PREIDLE_SAMPLES lengthens the idle bus at the start, to at least 100 samples. */
OSQ_API bool OsqAPI_RunSPMIAnalogSelfTest(const char* workFolder, char* text, int textBytes);

/* ---- Power sequence. Functions without a comment are as their EV_ namesakes. ---- */

#ifdef __cplusplus
/* The sections that PowerSeqSettingsLoader has read from a definition file. Call it after InitDevice. */
OSQ_API bool PS_SetSettings(const QList<PS_SECTION>* sections);
#endif
OSQ_API bool PS_StartAnalysis(void);
OSQ_API bool PS_StartFreeAcquisition(void);
OSQ_API int PS_GetAcquisitionStatus(void);
OSQ_API bool PS_ForceStop(void);
OSQ_API bool PS_Terminate(bool wait);
/* Answers true. */
OSQ_API bool PS_ClearResult(void);
OSQ_API int PS_GetResult(void);
OSQ_API int PS_GetTestCount(void);
OSQ_API int PS_GetTestFailCount(void);
OSQ_API bool PS_SaveHtmlReport(const char* path);
OSQ_API int PS_GetWaveformCount(int channel);
OSQ_API int PS_GetWaveform_Dbl(int channel, double* volts, int bufferBytes);
OSQ_API int PS_GetWaveform_Int(int channel, int* microvolts, int bufferBytes);
OSQ_API int PS_GetWaveform_Raw(int channel, void* codes, int bufferBytes, double* zeroCode, double* offset,
                               double* gain);
OSQ_API bool PS_SaveWaveformPicture(const char* path, int width, int height);

/* ---- Reserved names. They do nothing, return false or 0 and leave the error code alone. ---- */

OSQ_API bool EV_GetDetailReport(OSQ_ANY_ARGUMENTS);
OSQ_API bool EV_GetOverviewReport(OSQ_ANY_ARGUMENTS);
OSQ_API bool EV_GetOverviewReportIndex(OSQ_ANY_ARGUMENTS);
OSQ_API bool EV_GetOverviewReportRow(OSQ_ANY_ARGUMENTS);
OSQ_API bool PS_GetDetailReport(OSQ_ANY_ARGUMENTS);
OSQ_API bool PS_GetOverviewReport(OSQ_ANY_ARGUMENTS);
OSQ_API bool PS_GetOverviewReportIndex(OSQ_ANY_ARGUMENTS);
OSQ_API bool PS_GetOverviewReportRow(OSQ_ANY_ARGUMENTS);
OSQ_API bool STD_AddBusDecode(OSQ_ANY_ARGUMENTS);
OSQ_API bool STD_ClearBusDecode(OSQ_ANY_ARGUMENTS);
OSQ_API bool STD_ClearMeasurement(OSQ_ANY_ARGUMENTS);
OSQ_API bool STD_GetBusDecodeReport(OSQ_ANY_ARGUMENTS);
OSQ_API bool STD_GetBusDecodeReportIndex(OSQ_ANY_ARGUMENTS);
OSQ_API bool STD_GetBusDecodeReportRow(OSQ_ANY_ARGUMENTS);
OSQ_API bool STD_GetMeasurementResult(OSQ_ANY_ARGUMENTS);
OSQ_API int STD_AddMeasurement(OSQ_ANY_ARGUMENTS);
OSQ_API int STD_AddMeasurementEx(OSQ_ANY_ARGUMENTS);
OSQ_API int STD_GetMeasurementCount(OSQ_ANY_ARGUMENTS);
OSQ_API int STD_GetMeasurementType(OSQ_ANY_ARGUMENTS);
OSQ_API double STD_GetMeasurementValue(OSQ_ANY_ARGUMENTS);

#endif
