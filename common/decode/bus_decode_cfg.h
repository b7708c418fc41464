#pragma once

#include <cstddef>
#include <cstdint>
#include <type_traits>

#include <QString>

#include "common/decode/plugin_interface.h"

/// One configured bus decode. Settings and waveform files hold the entry as raw bytes, so its
/// layout is fixed and its texts may lack a terminator: read them through the accessors.
struct _BUS_DECODE_CFG {
    static constexpr int kThresholdCount = 16;
    static constexpr int8_t kDefaultColour = -1;

    /// Bits of `hostFlags`.
    static constexpr uint8_t kSuspended = 0x08;
    static constexpr uint8_t kReportHidden = 0x10;

    char decoderName[64] = {};  ///< the catalogue's decoder name or display name, Latin-1

    // The plug-in's settings; its dialog writes them.
    uint16_t optionFlags = 0;
    uint16_t channelCount = 0;  ///< used entries of `channelMap`; 0: the plug-in's own count
    uint32_t reserved68 = 0;
    uint64_t sampleRate = 0;  ///< a decode uses the frame's rate instead
    uint32_t pluginSettings[kOvSettingsEntries] = {};
    int32_t channelMap[kOvChannelMapEntries] = {};  ///< decoder input k reads this channel

    // The host's settings.
    char reportName[32] = {};   ///< labels the lane and the report tab, Latin-1
    int8_t colourIndex = 0;     ///< a channel colour, or kDefaultColour
    uint8_t displayFormat = 0;  ///< coded like the display format of a logic bus
    uint8_t hostFlags = 0;
    uint8_t analogSource = 0;                   ///< nonzero: analog inputs; 0: logic channels
    int32_t thresholdMv[kThresholdCount] = {};  ///< by analog channel number
    uint32_t reserved1332 = 0;

    QString DecoderName() const;
    QString ReportName() const;

    /// The two setters cut a text that does not fit.
    void SetDecoderName(const QString& name);
    void SetReportName(const QString& name);

    void SetAllThresholds(int32_t millivolts);

    bool operator==(const _BUS_DECODE_CFG&) const = default;
};

static_assert(sizeof(_BUS_DECODE_CFG) == 1336);
static_assert(std::is_trivially_copyable_v<_BUS_DECODE_CFG>);
static_assert(std::has_unique_object_representations_v<_BUS_DECODE_CFG>);
static_assert(offsetof(_BUS_DECODE_CFG, optionFlags) == 64);
static_assert(offsetof(_BUS_DECODE_CFG, sampleRate) == 72);
static_assert(offsetof(_BUS_DECODE_CFG, pluginSettings) == 80);
static_assert(offsetof(_BUS_DECODE_CFG, channelMap) == 208);
static_assert(offsetof(_BUS_DECODE_CFG, reportName) == 1232);
static_assert(offsetof(_BUS_DECODE_CFG, colourIndex) == 1264);
static_assert(offsetof(_BUS_DECODE_CFG, thresholdMv) == 1268);
