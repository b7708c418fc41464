/* The contract between the analysis library (the host) and a bus-decoder plug-in.
 *
 * Plain C, so that a plug-in can be written without Qt or C++. Every offset and width below is
 * part of the contract. Texts are NUL-terminated 8-bit strings (paths are UTF-8), colours are
 * 0xBBGGRR, and positions count samples from the start of the record.
 *
 * A plug-in decodes synchronously inside `Analysis`: it reads the logic levels through
 * `sampleAccess`, leaves its items in two parallel arrays and writes a report text. The host then
 * asks `DataConv` for the text and colours of the items that it shows.
 *
 * The report is CRLF-terminated lines, a header followed by the rows:
 *
 *     ||000000FFFFFF<text><back>...||Clock,<title>,<title>      six hex digits a colour
 *     |@01<t><b>...|@<position>,"<cell>","<cell>"               one base-32 digit a colour
 *
 * A row's digits index the header's flat colour list, two for each column, the clock first. In a
 * cell a quote or backslash is preceded by a backslash; an empty cell holds one blank.
 */
#pragma once

#include <assert.h>
#include <stddef.h>
#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

/** Preset in `_OVPLUGIN::identityOrWidths`; a plug-in that finds another value disables itself. */
#define OV_HOST_IDENTITY UINT64_C(0x4F5351506C756731)

/** Preset in `DECODE_QUICKSET::channelCount`; an accepting plug-in overwrites it. */
#define OV_QUICKSET_MARKER UINT32_C(0x4F535153)

/** Sizes in bytes, or in entries where the name says so. */
enum {
    kOvSampleBytes = 16,       /**< the buffer given to `sampleAccess` */
    kOvItemTextBytes = 128,    /**< the buffers given to `DataConv` and `ChannelName` */
    kOvColumnTextBytes = 1024, /**< the buffer given to `GetReportColumnStr` */
    kOvDisplayNameBytes = 32,  /**< the most that `GetDisplayName` writes */
    kOvMaxGroupEntries = 31,   /**< items at one position that are labelled together */
    kOvChannelMapEntries = 256,
    kOvSettingsEntries = 32,
    kOvPositionEntries = 7,
    kOvProgressDone = 1000 /**< progress is per mille */
};

/** Bits of `_OVPLUGIN::flags` that the host reads. */
enum {
    kOvInfoColourHeader = 1 << 7, /**< the report's header line starts with a colour list */
    kOvInfoLineSink = 1 << 30,    /**< the report goes to `reportLineSink`, not to shared memory */
    /** A decode never asks `sampleAccess` for a position before the last one it asked for, so the host may let go
     *  of the entries that it has answered with: one before is then answered with none. */
    kOvInfoReadsInOrder = 1 << 29,
    /** Where the host allows it (kOvFlagReadsOnThreads), a decode may call `sampleAccess` on several threads at once,
     *  each reading its own part of the wave: every thread asks for its first position before any asks for a second;
     *  each then reads as kOvInfoReadsInOrder says, up to at most the first position of the part after its own, and
     *  ends by asking for -1. The host may let go of the entries that no reading can ask for again. */
    kOvInfoReadsOnThreads = 1 << 28,
    /** Where the host allows it (kOvFlagReportAfter), `Analysis` may return with its items final and its report still
     *  to come, which `WriteReport` then writes. */
    kOvInfoReportAfter = 1 << 27
};

/** Bits of `_PLUGINCFG::flags`. */
enum {
    kOvFlagToGray = 1 << 0,         /**< show values Gray-coded */
    kOvFlagGroup = 1 << 1,          /**< host: the `DataConv` value points at {n, code 1..n} */
    kOvFlagNotExpandable = 1 << 2,  /**< plug-in: the decode rows cannot be expanded */
    kOvFlagFromGray = 1 << 3,       /**< values are Gray codes; show them in binary */
    kOvFlagReadsOnThreads = 1 << 4, /**< host: a plug-in with kOvInfoReadsOnThreads may read on several threads */
    kOvFlagReportAfter = 1 << 5,   /**< host: a plug-in with kOvInfoReportAfter may leave its report to `WriteReport` */
    kOvFlagAnalog = 1 << 8,        /**< host: the channels are thresholded analog inputs */
    kOvFlagShortText = 1 << 10,    /**< host: `DataConv` is asked for the short text */
    kOvFlagSecondBank = 1 << 11,   /**< channel naming of logic-analyzer hosts */
    kOvFlagLetterNaming = 1 << 12, /**< likewise */
    kOvFlagOwnDrawing = 1 << 15,   /**< plug-in: the host leaves the decode lane empty */
    kOvFlagPodNaming = 1 << 16     /**< channel naming of logic-analyzer hosts */
};

/** Values of `_PLUGINCFG::dialogResult`. */
enum { kOvDialogUnanswered = 0, kOvDialogConfirmed = 1, kOvDialogCancelled = 2 };

/** Low 16 bits of a `SetMsgInfo` type, with what its data points at. */
enum {
    kOvMsgWorkFolder = 0,   /**< text ending in a separator */
    kOvMsgValueList = 2,    /**< up to 16 int32, ended by -1 */
    kOvMsgChannelValue = 5, /**< int32; the channel is in the type's high 16 bits */
    kOvMsgValue = 6,        /**< int32 */
    kOvMsgBlock = 7,        /**< 32 bytes */
    kOvMsgWideValue = 8,    /**< int64 */
    kOvMsgHostName = 10,    /**< text */
    kOvMsgFlag = 11,        /**< nothing */
    kOvMsgSizedBlock = 12   /**< up to 88 bytes, the first int32 being their number */
};

/** What `GetPluginInfo` tells about a plug-in. */
typedef struct _OVPLUGIN {
    uint32_t size;
    uint32_t size2; /**< for other hosts */
    uint32_t flags; /**< kOvInfo... */
    uint32_t channelCount;
    uint32_t channelCount2; /**< for other hosts */
    char decoderName[16];
    uint8_t padding[4];
    /** In: OV_HOST_IDENTITY. Out: address of the report's int32 column widths in pixels, ended by
     *  a 0 entry; or 0. */
    uint64_t identityOrWidths;
    uint8_t reserved[128];
} _OVPLUGIN;

/** Copies the levels in force at `position` to `out` (kOvSampleBytes long; channel k is bit k) and
 *  returns the position of the next change, or -1 when there is none. */
typedef int64_t (*OvSampleAccessFn)(int64_t position, uint8_t* out);
/** Nonzero when there is nothing to decode. */
typedef int (*OvNoDataCheckFn)(void);
/** Takes whole report lines, one or more a call, and (NULL, 0) after the last. The result is
 *  always 0. */
typedef uint8_t (*OvReportLineSinkFn)(const char* bytes, int length);
typedef int64_t (*OvLiveSampleAccessFn)(void* user, int64_t position, uint8_t* out);
/** Like the line sink, but one line a call, with its row's time: the header's is -1, and the end
 *  comes as (user, 0, NULL, 0). */
typedef uint8_t (*OvLiveRowSinkFn)(void* user, int64_t rowTime, const char* bytes, int length);

/** The context of one configured decode. The host owns it and passes it to the plug-in. */
typedef struct _PLUGINCFG {
    uint32_t size;
    uint8_t reserved4[20];
    OvSampleAccessFn sampleAccess;
    OvNoDataCheckFn noDataCheck;
    OvReportLineSinkFn reportLineSink;     /**< set only for plug-ins with kOvInfoLineSink */
    OvLiveSampleAccessFn liveSampleAccess; /**< streaming hosts only */
    OvLiveRowSinkFn liveRowSink;           /**< streaming hosts only */
    uint8_t reserved64[16];
    int32_t maxChannel; /**< channel choices run from 0 to maxChannel - 1 */
    uint8_t reserved84[4];
    int64_t itemCount; /**< entries in the host's wave list */
    /** 0: the last sample; 1: the trigger cursor; 2-6: cursors A to E (0 from this host). */
    int64_t positions[kOvPositionEntries];
    uint32_t displayFormat; /**< 0 hexadecimal, 1 decimal, 2 octal, 3 binary, 4 character */
    uint32_t flags;         /**< kOvFlag... */
    int32_t channelCount;   /**< used entries of channelMap */
    uint8_t reserved164[20];
    int64_t firstSample;
    int64_t lastSample;
    uint32_t reserved200;
    uint32_t hostWord; /**< the host writes 4; nothing reads it */
    int64_t triggerPosition;
    void* liveUserData; /**< non-null selects the two live callbacks */
    uint8_t reserved224[24];
    int32_t dialogResult; /**< kOvDialog... */
    uint32_t reserved252;
    uint64_t sampleRate; /**< samples per second */
    /** Without kOvInfoLineSink the plug-in leaves its report, NUL included, in the POSIX
     *  shared-memory object "/" + mappingName; the host unlinks it. Empty: write no report. */
    char mappingName[32];
    /** The items, positions not descending. The plug-in owns both arrays; the host copies them
     *  as soon as `Analysis` returns. */
    const uint32_t* resultCodes;
    const int64_t* resultPositions;
    uint8_t reserved312[12];
    uint32_t textColour; /**< output of `DataConv` */
    uint32_t backColour; /**< output of `DataConv` */
    uint32_t textWidth;  /**< output of `DataConv`, for other hosts */
    uint8_t reserved336[64];
    uint32_t reserved400;
    uint16_t optionFlags; /**< the plug-in's; saved by the host */
    uint8_t padding406[2];
    int32_t channelMap[kOvChannelMapEntries]; /**< decoder input k reads this channel */
    uint8_t reserved1432[256];
    uint32_t pluginSettings[kOvSettingsEntries]; /**< the plug-in's; saved by the host */
    uint8_t reserved1816[32];
    int32_t progress; /**< 0 to kOvProgressDone */
    uint8_t padding1852[4];
    uint32_t* stopFlag; /**< nonzero asks the plug-in to stop; written by other threads */
    uint8_t reserved1864[72];
    uint32_t* hostCodes;    /**< private to the host */
    int64_t* hostPositions; /**< private to the host */
} _PLUGINCFG;

/** Values from which a host may preset the instrument for a bus. */
typedef struct DECODE_QUICKSET {
    uint32_t channelCount;
    uint32_t quickValue1;
    uint64_t quickValue2;
    uint32_t reserved;
    uint8_t padding[4];
} DECODE_QUICKSET;

/* The entry points, each optional and exported under the name between "Ov" and "Fn". An int
 * result is nonzero for success unless said otherwise. */
typedef int (*OvGetPluginInfoFn)(_OVPLUGIN* info);
/** Returns the number of items. */
typedef int (*OvAnalysisFn)(_PLUGINCFG* context);
/** Labels an item code, or a group (kOvFlagGroup). Returns 0 for an idle item. A host labels one decode's
 *  items after `Analysis` on its thread, one after another, and draws them on other threads later; a
 *  plug-in that exports `LabelsOnAnyThread` may have them labelled on several threads at once. */
typedef int (*OvDataConvFn)(_PLUGINCFG* context, uint64_t value, char* text, int size);
/** Nonzero when `DataConv` uses only its arguments: a host may then label one decode's items on
 *  several threads at once, each through a copy of the context. */
typedef int (*OvLabelsOnAnyThreadFn)(void);
typedef int (*OvChannelNameFn)(_PLUGINCFG* context, int index, char* text, int size);
/** Writes the report's column titles, separated by commas. */
typedef int (*OvGetReportColumnStrFn)(_PLUGINCFG* context, char* text, int size);
/** Runs a modal dialog and answers in `dialogResult`. */
typedef void (*OvConfigDialogFn)(_PLUGINCFG* context);
typedef int (*OvDefaultSettingsFn)(_PLUGINCFG* context);
typedef void (*OvSetMsgInfoFn)(uint32_t type, void* data);
/** The host has dropped the result of this context. It tells a plug-in that exports `LabelsOnAnyThread`, and does
 *  not draw by itself, as soon as it has copied the items after `Analysis`. */
typedef int (*OvDeleteNotifyFn)(_PLUGINCFG* context);
typedef int (*OvGetQuickSetInfoFn)(DECODE_QUICKSET* quickSet);
/** After an `Analysis` under kOvFlagReportAfter: writes the report that it left to come, if any, through the same
 *  context, or lets it go unwritten where `mappingName` is now empty. A host calls it once, on any thread, after it has
 *  copied the items (it may label them and send `DeleteNotify` meanwhile) and before the plug-in's next `Analysis`; the
 *  decode's turn lasts until it returns. Returns zero when there was a report and it was not written. */
typedef int (*OvWriteReportFn)(_PLUGINCFG* context);
/** Fails until `GetPluginInfo` has accepted the host. */
typedef int (*OvGetDisplayNameFn)(char* name);

#define OV_ASSERT_OFFSET(record, field, offset) \
    static_assert(offsetof(record, field) == (offset), #record "::" #field " has moved")

static_assert(sizeof(_OVPLUGIN) == 176, "plug-ins depend on this size");
OV_ASSERT_OFFSET(_OVPLUGIN, decoderName, 20);
OV_ASSERT_OFFSET(_OVPLUGIN, identityOrWidths, 40);

static_assert(sizeof(DECODE_QUICKSET) == 24, "plug-ins depend on this size");

static_assert(sizeof(_PLUGINCFG) == 1952, "plug-ins depend on this size");
OV_ASSERT_OFFSET(_PLUGINCFG, sampleAccess, 24);
OV_ASSERT_OFFSET(_PLUGINCFG, liveRowSink, 56);
OV_ASSERT_OFFSET(_PLUGINCFG, maxChannel, 80);
OV_ASSERT_OFFSET(_PLUGINCFG, positions, 96);
OV_ASSERT_OFFSET(_PLUGINCFG, displayFormat, 152);
OV_ASSERT_OFFSET(_PLUGINCFG, channelCount, 160);
OV_ASSERT_OFFSET(_PLUGINCFG, firstSample, 184);
OV_ASSERT_OFFSET(_PLUGINCFG, triggerPosition, 208);
OV_ASSERT_OFFSET(_PLUGINCFG, dialogResult, 248);
OV_ASSERT_OFFSET(_PLUGINCFG, sampleRate, 256);
OV_ASSERT_OFFSET(_PLUGINCFG, resultCodes, 296);
OV_ASSERT_OFFSET(_PLUGINCFG, textColour, 324);
OV_ASSERT_OFFSET(_PLUGINCFG, optionFlags, 404);
OV_ASSERT_OFFSET(_PLUGINCFG, channelMap, 408);
OV_ASSERT_OFFSET(_PLUGINCFG, pluginSettings, 1688);
OV_ASSERT_OFFSET(_PLUGINCFG, progress, 1848);
OV_ASSERT_OFFSET(_PLUGINCFG, stopFlag, 1856);
OV_ASSERT_OFFSET(_PLUGINCFG, hostCodes, 1936);

#undef OV_ASSERT_OFFSET

#ifdef __cplusplus
}
#endif
