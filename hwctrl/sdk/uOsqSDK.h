/* The device SDK of libOsqHwCtrl64.so, for C and C++. docs/sdk.md has an example.
 *
 * Call uOsqSDKInit, store settings, start a capture, poll until its data is ready, read, and end with uOsqSDKShutdown.
 * Make one call at a time: the SDK takes no lock.
 *
 * A refused call returns false, and uOsqSDKGetErrorCode tells why. Unless stated otherwise a function first clears
 * that code, and fails with OSQ_SDK_NOT_READY before uOsqSDKInit or for a unit that is not open, with OSQ_SDK_CHANNEL
 * for a channel that no open unit has, and with OSQ_SDK_NULL_POINTER for a null pointer.
 *
 * Units and channels count from 0; unit u has the channels 4u to 4u + 3. Voltages are those at the unit's input: a
 * probe's ratio enters only as the multiplier of the conversions. Uv is microvolts, Ps picoseconds. */
#ifndef U_OSQ_SDK_H
#define U_OSQ_SDK_H

#include <stdbool.h>
#include <stdint.h>

#ifdef __cplusplus
#define OSQ_SDK extern "C" __attribute__((visibility("default")))
#define OSQ_SDK_ANY_ARGUMENTS ...
#else
#define OSQ_SDK
#define OSQ_SDK_ANY_ARGUMENTS
#endif

enum SdkError {
    OSQ_SDK_OK = 0,
    OSQ_SDK_NULL_POINTER = 1,
    OSQ_SDK_BAD_CODE = 2, /* a value is none of the accepted codes */
    OSQ_SDK_CHANNEL = 3,
    OSQ_SDK_VOLT_DIV = 5,         /* not one of the unit's steps */
    OSQ_SDK_OFFSET = 6,           /* the position, or position and offset together, are out of range */
    OSQ_SDK_TRIGGER_POSITION = 7, /* outside the record */
    OSQ_SDK_RECORD_LENGTH = 13,
    OSQ_SDK_NO_UNIT = 14,
    OSQ_SDK_START_FAILED = 15,
    OSQ_SDK_SAMPLE_RATE = 16,
    OSQ_SDK_MEAS_TYPE = 18,
    OSQ_SDK_MEAS_RANGE = 19,
    OSQ_SDK_MEAS_FAILED = 20,  /* empty range, aborted, or signed codes below -2048 with none above 2047 */
    OSQ_SDK_FILE_MISSING = 22, /* libOvUSBMng64.so or RV7KFwPack.bin is not beside the library */
    OSQ_SDK_NOT_READY = 28,
    OSQ_SDK_SETTINGS_FILE = 30,
    OSQ_SDK_ALREADY_INITIALISED = 31,
    OSQ_SDK_NO_DATA = 36,
    OSQ_SDK_ROLL_BUSY = 37, /* not possible while a roll stream runs */
    OSQ_SDK_RESOLUTION = 44,
    OSQ_SDK_TRIGGER_SOURCE = 45,
    OSQ_SDK_OPEN_FAILED = 46,
    OSQ_SDK_NO_CONFIGURATION = 47, /* the unit lacks the resolution, or a roll stream has no channel */
    OSQ_SDK_LOG_WRITE = 49,
    OSQ_SDK_LOG_READ = 50,
    OSQ_SDK_ROLL_NOT_RUNNING = 51,
    OSQ_SDK_ROLL_ALREADY_RUNNING = 52,
    OSQ_SDK_ROLL_NEEDS_ONE_UNIT = 53,
    OSQ_SDK_NOT_SUPPORTED = 1001
};

/* ---- Opening and closing ---- */

/* Opens and stacks every connected unit and returns their number; 0 with error 14, 22, 31 or 46. */
OSQ_SDK int32_t uOsqSDKInit(void);
/* The same for the units whose serial numbers stand in a list with commas and no blanks. They stack as found. */
OSQ_SDK int32_t uOsqSDKInitStack(const char* serials);
/* Stops and closes the units, deletes the segment log and forgets all settings. */
OSQ_SDK bool uOsqSDKShutdown(void);
/* These three work at any time and leave the error code alone. */
OSQ_SDK uint32_t uOsqSDKGetErrorCode(void);
OSQ_SDK uint32_t uOsqSDKGetErrorCodeEx(void);
OSQ_SDK int32_t uOsqSDKGetDeviceCount(void);

/* ---- Settings. They are only stored; the next capture checks and sends them. ---- */

/* Samples per second, 10 M at first: a divisor of the converter's rate (250 M at 8 bits, 125 M at 12, else 100 M). Up
 * to 12 bits also twice that rate with two channels of a unit on, and four times with one. */
OSQ_SDK bool uOsqSDKSetSampleRate(int64_t rate);
OSQ_SDK bool uOsqSDKGetSampleRate(int64_t* rate);
/* Points a channel, 10000 at first and at least 1000 for a capture. Selects a single record. */
OSQ_SDK bool uOsqSDKSetRecordLength(int32_t points);
/* Any count of segments but 1 selects a segmented capture, which takes at least one. */
OSQ_SDK bool uOsqSDKSetRecordLengthEx(int32_t points, int32_t segments);
OSQ_SDK bool uOsqSDKGetRecordLength(int32_t* points);
/* 8 (at first), 12, 14, 15 or 16; else error 44. */
OSQ_SDK bool uOsqSDKSetHwBit(uint32_t bits);
OSQ_SDK bool uOsqSDKGetHwBit(int32_t* bits);
/* From the middle of the record. The delay is added to it. */
OSQ_SDK bool uOsqSDKSetTrigPos(int64_t positionPs);
OSQ_SDK bool uOsqSDKGetTrigPos(int64_t* positionPs);
OSQ_SDK bool uOsqSDKSetDelayTime(int64_t delayPs);
OSQ_SDK bool uOsqSDKGetDelayTime(int64_t* delayPs);
OSQ_SDK bool uOsqSDKSetHoldoffTime(int64_t holdoffPs);
OSQ_SDK bool uOsqSDKGetHoldoffTime(int64_t* holdoffPs);
/* In any mode but OSQ_SDK_WAIT_FOR_TRIGGER the unit triggers itself when no event comes. `value` is only kept. */
enum { OSQ_SDK_WAIT_AUTO = 0, OSQ_SDK_WAIT_FOR_TRIGGER = 2 };
OSQ_SDK bool uOsqSDKSetWaitMode(int32_t mode, int64_t value);
OSQ_SDK bool uOsqSDKGetWaitMode(int32_t* mode, int64_t* value);
/* 0 DC, 1 HF reject, 2 LF reject, 3 noise reject; else error 2. */
OSQ_SDK bool uOsqSDKSetTrigCouple(int32_t code);
OSQ_SDK bool uOsqSDKGetTrigCouple(int32_t* code);

/* Channels 0 and 1 are on at first. The getter returns the state itself, and false on an error. */
OSQ_SDK bool uOsqSDKSetChOnOff(int32_t channel, bool on);
OSQ_SDK bool uOsqSDKGetChOnOff(int32_t channel);
/* 0 DC, 1 AC; 2 is taken as 0; else error 2. */
OSQ_SDK bool uOsqSDKSetCoupling(int32_t channel, int32_t code);
OSQ_SDK bool uOsqSDKGetCoupling(int32_t channel, int32_t* code);
/* 0 full bandwidth, 1 20 MHz, 2 100 MHz; else error 2. */
OSQ_SDK bool uOsqSDKSetBWL(int32_t channel, int32_t code);
OSQ_SDK bool uOsqSDKGetBWL(int32_t channel, int32_t* code);
/* 2 mV to 10 V in steps of 1-2-5; 100 mV at first. */
OSQ_SDK bool uOsqSDKSetVoltDiv(int32_t channel, int32_t voltDivUv);
OSQ_SDK bool uOsqSDKSetVoltDivEx(int32_t channel, int32_t voltDivUv);
OSQ_SDK bool uOsqSDKGetVoltDiv(int32_t channel, int32_t* voltDivUv);
/* Added to the signal before the converter, so a negative offset brings a high level into range. */
OSQ_SDK bool uOsqSDKSetVoltOfs(int32_t channel, int32_t offsetUv);
OSQ_SDK bool uOsqSDKGetVoltOfs(int32_t channel, int32_t* offsetUv);
/* 0 to 16000, else error 6: 8000 is the centre and 2000 a division. */
OSQ_SDK bool uOsqSDKSetVoltPos(int32_t channel, uint32_t position);
OSQ_SDK bool uOsqSDKGetVoltPos(int32_t channel, int32_t* position);

/* Triggers. A source is a channel of the first unit, or 4 for the external input. The plain forms turn every source
 * above 1 into 4, the Ex forms every source above 3.
 *   slope      0 rising, 1 falling, 2 either
 *   mode       0 scan line, 1 field, 2 odd field, 3 even field
 *   polarity   0 positive, 1 negative, 2 either
 *   condition  the pulse is 0 shorter than, 1 longer than, 2 as long as, 3 not as long as the time
 *   value      0 high, 1 low, 2 either, 3 rising, 4 falling, 5 changing
 * A pattern fires when channel 0 has value A, channel 1 has value B, and channels 2 and 3 are above 160 mV; these units
 * make no use of its sources, qualifier and time. A state trigger is the same. `spare` is not used. */
OSQ_SDK bool uOsqSDKSetEdgeTrig(int32_t source, int32_t slope, int64_t levelUv);
OSQ_SDK bool uOsqSDKSetEdgeTrigEx(int32_t source, int32_t slope, int64_t levelUv);
OSQ_SDK bool uOsqSDKSetVideoTrig(int32_t source, int32_t mode, int32_t line);
OSQ_SDK bool uOsqSDKSetVideoTrigEx(int32_t source, int32_t mode, int32_t line);
OSQ_SDK bool uOsqSDKSetWidthTrig(int32_t source, int32_t polarity, int32_t condition, int32_t spare, int64_t timePs,
                                 int64_t levelUv);
OSQ_SDK bool uOsqSDKSetWidthTrigEx(int32_t source, int32_t polarity, int32_t condition, int32_t spare, int64_t timePs,
                                   int64_t levelUv);
OSQ_SDK bool uOsqSDKSetRuntTrig(int32_t source, int32_t polarity, int32_t condition, int32_t spare, int64_t timePs,
                                int64_t level0Uv, int64_t level1Uv);
OSQ_SDK bool uOsqSDKSetRuntTrigEx(int32_t source, int32_t polarity, int32_t condition, int32_t spare, int64_t timePs,
                                  int64_t level0Uv, int64_t level1Uv);
OSQ_SDK bool uOsqSDKSetPatternTrig(int32_t sourceA, int32_t sourceB, int32_t valueA, int32_t valueB, int32_t qualifier,
                                   int64_t timePs, int64_t levelAUv, int64_t levelBUv);
OSQ_SDK bool uOsqSDKSetPatternTrigEx(int32_t sourceA, int32_t sourceB, int32_t valueA, int32_t valueB,
                                     int32_t qualifier, int64_t timePs, int64_t levelAUv, int64_t levelBUv);
OSQ_SDK bool uOsqSDKSetStateTrig(int32_t sourceA, int32_t sourceB, int32_t valueA, int32_t valueB, int32_t qualifier,
                                 int64_t levelAUv, int64_t levelBUv);
OSQ_SDK bool uOsqSDKSetStateTrigEx(int32_t sourceA, int32_t sourceB, int32_t valueA, int32_t valueB, int32_t qualifier,
                                   int64_t levelAUv, int64_t levelBUv);

/* Calls a setter for each line of a settings file (see docs/sdk.md) and stops at the first that fails. Error 30 when
 * the file cannot be opened. It does not itself clear the error code. */
OSQ_SDK bool uOsqSDKReadIniFile(const char* path);

/* ---- Capturing ---- */

typedef struct SdkCaptureSettings {
    int64_t reserved0;
    int64_t sampleRate;
    int64_t triggerLevelUv;
    int64_t voltDivUv[12]; /* used when voltDivsUv is null */
    int64_t triggerPositionPs;
    int64_t waitValue;
    int32_t recordLength;
    int32_t reserved1;
    /* For channel i of 0 to 5: bit i AC coupling, 8 + i on, 16 + i 20 MHz limit, 22 + i 100 MHz limit. */
    uint32_t channelBits;
    int32_t videoLine;
    int64_t delayPs;
    int64_t reserved2[3];
    /* One entry for each channel of the open units, up to 12. */
    const int64_t* voltDivsUv; /* may be null */
    const int64_t* offsetsUv;
} SdkCaptureSettings;

/* Checks and sends the settings and starts the units. Errors 5, 6, 7, 13, 15, 16, 37, 45 and 47. */
OSQ_SDK bool uOsqSDKCaptureEx(void);
/* The same after storing these settings, if they are not null. */
OSQ_SDK bool uOsqSDKCapture(const SdkCaptureSettings* settings);
/* Ends a capture of either kind or a roll stream. Segments taken so far can still be fetched. */
OSQ_SDK bool uOsqSDKStop(void);
OSQ_SDK bool uOsqSDKForceTrig(void);
OSQ_SDK bool uOsqSDKDataReady(void);

enum SdkStatus {
    OSQ_SDK_STATUS_IDLE = 0, /* also when the data is ready */
    OSQ_SDK_STATUS_OTHER = 1,
    OSQ_SDK_STATUS_TRIGGERED = 3,
    OSQ_SDK_STATUS_WAITING = 5,
    OSQ_SDK_STATUS_PRE_TRIGGER = 9,
    OSQ_SDK_STATUS_ERROR = 64
};
/* The SdkStatus of the whole stack. */
OSQ_SDK int32_t uOsqSDKGetStatus(int32_t unit);

/* ---- Reading ----
 * A buffer has four areas of the record's length, one for each channel of the unit, and the other arrays have four
 * entries. Bit i of the mask is set when channel i is not delivered; its area and entries are then left alone.
 * Above 8 bits a code is unsigned, around 32768: read it as uint16_t. The conversions and measurements do so whenever
 * the zero code is above 16383.
 * A read stops the units and may be repeated. Error 36 without a single record, 37 during a roll stream. */

enum { OSQ_SDK_MASK_AUTO_TRIGGERED = 0x8000 };

/* volts = (code - zero code) * volts per code + offset, less what uOsqSDKSetVoltOfs added. `triggerTimePs` may be
 * null; it counts from the middle of the unit's memory block and is limited to the range of its type. */
OSQ_SDK bool uOsqSDKReadExRaw(int32_t unit, int32_t* mask, int16_t* codes, double* zeroCodes, double* offsetsVolts,
                              double* voltsPerCode, int32_t* triggerTimePs);
/* The signal in millivolts or microvolts, times each channel's multiplier. */
OSQ_SDK bool uOsqSDKReadDbl_mvuv(int32_t unit, int32_t* mask, double* values, const int32_t* multipliers,
                                 bool millivolts);
OSQ_SDK bool uOsqSDKReadDbl_mv(int32_t unit, int32_t* mask, double* values, const int32_t* multipliers);
OSQ_SDK bool uOsqSDKReadDbl_uv(int32_t unit, int32_t* mask, double* values, const int32_t* multipliers);
/* ((code - zeroCode) * voltsPerCode + offsetVolts + extraVolts) * multiplier in millivolts or microvolts. They work at
 * any time and do not clear the error code. A negative count is error 1. */
OSQ_SDK bool uOsqSDKRawToDbl_mvuv(const int16_t* codes, double* values, int32_t count, double zeroCode,
                                  double offsetVolts, double voltsPerCode, double extraVolts, int32_t multiplier,
                                  bool millivolts);
OSQ_SDK bool uOsqSDKRawToDbl_mv(const int16_t* codes, double* values, int32_t count, double zeroCode,
                                double offsetVolts, double voltsPerCode, double extraVolts, int32_t multiplier);
OSQ_SDK bool uOsqSDKRawToDbl_uv(const int16_t* codes, double* values, int32_t count, double zeroCode,
                                double offsetVolts, double voltsPerCode, double extraVolts, int32_t multiplier);
/* One segment, into four areas of `length` codes (below 1: error 13). It waits for the segment, without limit if the
 * time-out is negative. False with error 0 when the time is up or the capture ended before the segment, 36 when the
 * unit failed before it, 49 or 50 when the log cannot be written or read.
 * With a single record selected it reads segment 0 as uOsqSDKReadExRaw does, and ignores length and time-out. */
OSQ_SDK bool uOsqSDKFetchWaveform(int32_t unit, int32_t segment, int32_t length, int16_t* codes, int32_t timeoutMs);

/* ---- Roll streaming: one unit, at most the converter's rate and 270 MB/s. The record length is the chunk. ---- */

enum SdkRollFlag {
    OSQ_SDK_ROLL_ENDED = 0x01,     /* the unit ended the stream, as it does when its buffer is full */
    OSQ_SDK_ROLL_HALF_FULL = 0x02, /* read faster */
    OSQ_SDK_ROLL_TIMED_OUT = 0x04, /* only from uOsqSDKRollRead */
    OSQ_SDK_ROLL_STOPPED = 0x08,   /* read on until the count is 0 */
    OSQ_SDK_ROLL_FAILED = 0x10
};

typedef struct SdkRollStatus {
    int64_t samplesDelivered; /* a channel */
    int64_t deviceFillBytes;  /* waiting in the unit at the last read */
    int64_t deviceCapacityBytes;
    int64_t sampleRate;
    int32_t chunkLength;
    int32_t channelMask; /* bit i: channel i carries data; 0 until the first data has come */
    int32_t flags;
} SdkRollStatus;

/* Checks and sends the settings, which takes a second. Errors 13, 16, 37, 47 and 53. */
OSQ_SDK bool uOsqSDKRollPrepare(void);
/* Prepares unless that was done since the last capture, and starts. Errors 15, 52 and those of preparing. */
OSQ_SDK bool uOsqSDKRollStart(void);
/* Drops what has not been read. */
OSQ_SDK bool uOsqSDKRollStop(void);
/* The next chunk, into four areas of a chunk's length; only the last of a stream is shorter. `firstIndex` is its place
 * in the stream. When the time is up (never, if negative) the result is true and the count 0.
 * This and the next two fail with error 51 unless a stream was started. */
OSQ_SDK bool uOsqSDKRollRead(int16_t* codes, int32_t* count, int64_t* firstIndex, int32_t* flags, int32_t timeoutMs);
OSQ_SDK bool uOsqSDKRollGetStatus(SdkRollStatus* status);
/* Four entries each, as from uOsqSDKReadExRaw. Error 36 until the first data has come. */
OSQ_SDK bool uOsqSDKRollGetCal(double* zeroCodes, double* offsetsVolts, double* voltsPerCode);

/* ---- About a unit. A query that the unit does not answer is false with error 0. ---- */

enum SdkInfoKind {
    OSQ_SDK_INFO_VENDOR = 0,           /* char[32] */
    OSQ_SDK_INFO_PRODUCT = 1,          /* char[32]: the family */
    OSQ_SDK_INFO_SERIAL = 2,           /* char[16]: cut to 15 characters */
    OSQ_SDK_INFO_HARDWARE_VERSION = 3, /* int32_t: always 0 */
    OSQ_SDK_INFO_FIRMWARE_VERSION = 4, /* int32_t: always 0 */
    OSQ_SDK_INFO_MODEL = 5,            /* int32_t */
    OSQ_SDK_INFO_CALIBRATION = 7,      /* SdkCalValues, for the settings of the last capture */
    OSQ_SDK_INFO_TEMPERATURE = 9       /* double: degrees Celsius */
};

typedef struct SdkCalValues {
    struct {
        double millivoltsPerCode;
        double zeroCode;
        double offsetMillivolts;
    } channel[4];
} SdkCalValues;

OSQ_SDK bool uOsqSDKGetHwInfo(int32_t unit, int32_t kind, void* out);
OSQ_SDK bool uOsqSDKGetVendorName(int32_t unit, char* text);
OSQ_SDK bool uOsqSDKGetProductName(int32_t unit, char* text);
OSQ_SDK bool uOsqSDKGetSerialNum(int32_t unit, char* text);
OSQ_SDK bool uOsqSDKGetHwVer(int32_t unit, int32_t* version);
OSQ_SDK bool uOsqSDKGetFwVer(int32_t unit, int32_t* version);
OSQ_SDK bool uOsqSDKGetProductID(int32_t unit, int32_t* modelCode);
OSQ_SDK bool uOsqSDKGetCalibrationData(int32_t unit, SdkCalValues* values);
OSQ_SDK bool uOsqSDKGetTemperature(int32_t unit, double* celsius);
/* The SDK's major, minor and patch number, a byte each. Works at any time and does not clear the error code. */
OSQ_SDK bool uOsqSDKGetSwVer(int32_t* version);

/* ---- Measurements of codes that the caller holds ----
 * Channel 0 is measured over the samples from `start` to before `end` (else error 19); channel 1 is the reference of
 * delay and phase. volts = ((code - zeroCode) * voltsPerCode + position - 1000 * offset) * probeFactor.
 * Another thread may end a pass by setting the byte at `abort`, which may be null. */

/* In volts, seconds, hertz, percent and degrees. 2500 more names the same type. */
enum SdkMeasType {
    OSQ_SDK_FREQUENCY = 0, /* this and the period: of the first full cycle */
    OSQ_SDK_PERIOD = 1,
    OSQ_SDK_MAXIMUM = 2,
    OSQ_SDK_MINIMUM = 3,
    OSQ_SDK_TOP = 4,
    OSQ_SDK_BASE = 5,
    OSQ_SDK_PEAK_TO_PEAK = 6,
    OSQ_SDK_AMPLITUDE = 7,
    OSQ_SDK_RMS = 8, /* cut to whole millivolts */
    OSQ_SDK_MEAN = 9,
    OSQ_SDK_POSITIVE_DUTY = 10,
    OSQ_SDK_NEGATIVE_DUTY = 11,
    OSQ_SDK_POSITIVE_WIDTH = 12,
    OSQ_SDK_NEGATIVE_WIDTH = 13,
    OSQ_SDK_RISE_TIME = 14, /* between 10 % and 90 % */
    OSQ_SDK_FALL_TIME = 15,
    OSQ_SDK_POSITIVE_OVERSHOOT = 16,
    OSQ_SDK_NEGATIVE_OVERSHOOT = 17,
    OSQ_SDK_MIDDLE = 18,
    OSQ_SDK_CYCLE_RMS = 19,  /* without a full cycle: the RMS, if that is requested */
    OSQ_SDK_CYCLE_MEAN = 20, /* the mean, if there is a full cycle */
    OSQ_SDK_RISE_DELAY = 21,
    OSQ_SDK_FALL_DELAY = 22,
    OSQ_SDK_RISE_PRESHOOT = 23, /* request rise time and fall time with either preshoot */
    OSQ_SDK_FALL_PRESHOOT = 24,
    OSQ_SDK_PHASE = 25, /* request the period and an edge's time or delay with it */
    OSQ_SDK_AVERAGE_FREQUENCY = 26,
    OSQ_SDK_RISING_EDGES = 27,
    OSQ_SDK_FALLING_EDGES = 28,
    OSQ_SDK_EDGES = 29,
    OSQ_SDK_RESERVED_TYPE = 30, /* accepted and never valid */
    OSQ_SDK_END_OF_TYPES = -1
};

typedef struct SdkMeasBlock {
    int64_t sampleRate;
    int32_t reserved[4];
    double offset[2];
    double zeroCode[2];
    double position[2];
    double voltsPerCode[2];
    int32_t probeFactor[2];
    const int16_t* codes[2]; /* the second may be null */
} SdkMeasBlock;

/* Measures the first 30 of the types, a list that ends with -1, in place of those requested before. Sets `valid` for
 * each type and `values` for each valid one. Errors 18, 19 and 20. */
OSQ_SDK bool uOsqSDKMeasurement(const int32_t* types, int32_t start, int32_t end, const SdkMeasBlock* block,
                                const volatile uint8_t* abort, uint8_t* valid, double* values);

/* The same in steps. The channel is 0 to 11, and its codes must last until the final uOsqSDKMeasExStart. `tag` and
 * `spare` are not used. Only uOsqSDKMeasExInit and uOsqSDKMeasExStart clear the error code. */
OSQ_SDK bool uOsqSDKMeasExInit(int32_t channel, int32_t tag, double offset, double zeroCode, double position,
                               double voltsPerCode, int32_t probeFactor, int64_t sampleRate, int32_t spare,
                               const int16_t* codes);
OSQ_SDK bool uOsqSDKMeasExAddType(int32_t type);
OSQ_SDK bool uOsqSDKMeasExStart(int32_t start, int32_t end, const volatile uint8_t* abort);
/* Whether the type has a value, and that value or 0. */
OSQ_SDK bool uOsqSDKMeasExGetResult(int32_t type);
OSQ_SDK double uOsqSDKMeasExGetValue(int32_t type);
/* Withdraws all requested types. */
OSQ_SDK bool uOsqSDKMeasExFreeResource(void);

/* ---- Spectrum ---- */

enum SdkSpectrumKind {
    OSQ_SDK_SPECTRUM_LINEAR = 0, /* RMS in the input's unit */
    OSQ_SDK_SPECTRUM_DBV = 1,    /* for input in millivolts */
    OSQ_SDK_SPECTRUM_DBM = 2     /* for input in millivolts, into 50 ohms */
};

/* Transforms the first N values, the largest power of two within `count`, and writes N: bin j to out[2j] and
 * out[2j + 1]. Each level is 2 |X[j]| / N divided by root two times the window's mean weight, so that a sine on a
 * bin's centre reads its RMS in every window; bin 0 takes the same rule and so reads root two times a steady level.
 * False with error 0 unless N is 1 to 65536.
 * Windows: 0 rectangle over the middle half, 1 Blackman, 2 Hann, 3 Hamming, 4 Blackman-Harris, 5 triangle, 6 cosine,
 * 7 Lanczos, 8 Gauss. An unknown kind or window is error 2. */
OSQ_SDK bool uOsqSDKGetFFTData(const double* values, int32_t count, int32_t kind, int32_t window, double* out);

/* ---- Kept so that older programs link. They do nothing. ---- */

/* True once initialised. */
OSQ_SDK bool uOsqSDKAutoset(void);
/* True with error 1001 for a channel of an open unit, else false with error 3. */
OSQ_SDK bool uOsqSDKSetAcquireMode(int32_t channel, ...);
OSQ_SDK bool uOsqSDKGetAcquireMode(int32_t channel, ...);
/* False with error 1001. */
OSQ_SDK bool uOsqSDKSetEnv(OSQ_SDK_ANY_ARGUMENTS);
OSQ_SDK bool uOsqSDKFGSetting(OSQ_SDK_ANY_ARGUMENTS);
OSQ_SDK bool uOsqSDKGetUsbDeviceHandle(OSQ_SDK_ANY_ARGUMENTS);
OSQ_SDK bool uOsqSDKRead(OSQ_SDK_ANY_ARGUMENTS);
OSQ_SDK bool uOsqSDKSelectGroup(OSQ_SDK_ANY_ARGUMENTS);
/* True with error 1001. */
OSQ_SDK bool uOsqSDKPassFailInit(OSQ_SDK_ANY_ARGUMENTS);
OSQ_SDK bool uOsqSDKPassFailCheck(OSQ_SDK_ANY_ARGUMENTS);
OSQ_SDK bool uOsqSDKPassFailGetMask(OSQ_SDK_ANY_ARGUMENTS);
/* False and true; the error code stays. */
OSQ_SDK bool uOsqSDKSetting(OSQ_SDK_ANY_ARGUMENTS);
OSQ_SDK bool uOsqSDKSetWorkDir(OSQ_SDK_ANY_ARGUMENTS);

#endif
