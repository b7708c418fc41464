#pragma once

#include <cstdint>

/// Data-type codes that are no packed instrument format. The packed ones are the rows of the table
/// behind FindDataType.
enum DataTypeCode : int {
    kDataTypeOff = 0,
    kDataTypePlain8 = 1,   ///< 8-bit codes held in signed 16-bit words, channel after channel
    kDataTypePlain16 = 2,  ///< signed 16-bit words, channel after channel
    kDataTypeMath = 84,
    kDataTypeFft = 85,
};

/// Logic channels of the probe; a logic word has channel n in bit n.
constexpr int kLogicWordBits = 16;

/// One packed sample format of the instrument.
///
/// A triggered acquisition arrives in *groups*. A group holds `samplesPerGroup` sample times of
/// `channels` interleaved samples, one or two bytes each; with logic, a second half of the same
/// size follows that holds `logicPerGroup` logic words.
///
/// A roll acquisition is one little-endian bit stream of *sample frames*: `channels` samples of
/// `adcBits` bits, then one logic word when the format has logic.
struct DataType {
    int code;
    int adcBits;   ///< 8, 12 or 16
    int channels;  ///< analog channels in a sample time
    bool hasLogic;
    int samplesPerGroup;  ///< 0 for a format that only roll acquisition produces
    int logicPerGroup;    ///< 0 when groups carry no logic

    constexpr bool IsRollOnly() const { return samplesPerGroup == 0; }
    constexpr int BytesPerSample() const { return adcBits > 8 ? 2 : 1; }
    constexpr int AnalogBytesPerGroup() const { return samplesPerGroup * channels * BytesPerSample(); }
    constexpr int BytesPerGroup() const { return AnalogBytesPerGroup() * (hasLogic ? 2 : 1); }
    constexpr int RollFrameBits() const { return channels * adcBits + (hasLogic ? kLogicWordBits : 0); }
};

/// The packed format with that code; null for any other code.
const DataType* FindDataType(int code);

/// Width of the codes that an accessor returns for a data type: 8 or 16 (12-bit samples are scaled
/// to 16 bits), 32 for math and spectrum traces, 0 for an unknown code.
int SampleWidthBits(int code);
