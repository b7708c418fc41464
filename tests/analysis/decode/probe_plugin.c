#include "tests/analysis/decode/probe_plugin.h"

#include <fcntl.h>
#include <stdio.h>
#include <string.h>
#include <sys/mman.h>
#include <unistd.h>

#include "common/decode/plugin_interface.h"
#include "platform/export.h"

enum { kCapacity = 1 << 15 };

static const char kReport[] =
    "||000000FFFFFF0000FF00FF00||Clock,Name,Value\r\n"
    "|@012323|@10,\"a\",\"first\"\r\n"
    "|@012323|@20,\"b\",\"last\"\r\n";

static uint32_t codes[kCapacity];
static int64_t positions[kCapacity];
static int count;
static int held; /* a result that the host has not dropped */

static void Add(int64_t position, uint32_t code) {
    positions[count] = position;
    codes[count++] = code;
}

static void WriteReport(const _PLUGINCFG* context) {
    if (context->reportLineSink) {
        context->reportLineSink(kReport, sizeof kReport - 1);
        context->reportLineSink(NULL, 0);
        return;
    }
    char name[40];
    snprintf(name, sizeof name, "/%s", context->mappingName);
    const int object = shm_open(name, O_CREAT | O_EXCL | O_RDWR, 0600);
    if (write(object, kReport, sizeof kReport) < 0)
        shm_unlink(name);
    close(object);
}

OSQ_EXPORT int GetPluginInfo(_OVPLUGIN* info) {
    if (info->identityOrWidths != OV_HOST_IDENTITY)
        return 0;
    *info = (_OVPLUGIN){.flags = kOvInfoColourHeader | PROBE_TRANSPORT, .channelCount = 2, .decoderName = PROBE_NAME};
    return 1;
}

OSQ_EXPORT int Analysis(_PLUGINCFG* context) {
    uint8_t sample[kOvSampleBytes];
    count = 0;
    WriteReport(context);
    switch (context->pluginSettings[0]) {
    case kProbeEcho:
        for (int64_t position = 0, next; position >= 0 && count < kCapacity; position = next) {
            next = context->sampleAccess(position, sample);
            Add(position, sample[0] | sample[1] << 8);
        }
        break;
    case kProbeGroups:
        for (uint32_t code = 1; code <= 35; ++code)
            Add(10, code);
        Add(20, 0);
        Add(30, 36);
        Add(30, 37);
        Add(40, 38);
        break;
    case kProbeNullResult: return 3;
    default:
        while (!__atomic_load_n(context->stopFlag, __ATOMIC_RELAXED))
            usleep(100);
        Add(0, 1);
    }
    context->resultCodes = codes;
    context->resultPositions = positions;
    held = count > 0;
    return count;
}

#ifdef PROBE_PURE_LABELS
/* Its labels use nothing but their arguments, as DataConv below does. */
OSQ_EXPORT int LabelsOnAnyThread(void) {
    return 1;
}

OSQ_EXPORT int DeleteNotify(_PLUGINCFG* context) {
    (void)context;
    held = 0;
    return 1;
}

OSQ_EXPORT int ProbeResultHeld(void) {
    return held;
}
#endif

OSQ_EXPORT int DataConv(_PLUGINCFG* context, uint64_t value, char* text, int size) {
    const uint32_t* group = (const uint32_t*)value;
    if (context->flags & kOvFlagGroup)
        snprintf(text, (size_t)size, "c%u-%u", group[1], group[group[0]]);
    else
        snprintf(text, (size_t)size, context->flags & kOvFlagShortText ? "%u" : "c%u", (unsigned)value);
    context->backColour = 0x123456;
    return value != 0;
}

OSQ_EXPORT void ConfigDialog(_PLUGINCFG* context) {
    context->dialogResult = context->optionFlags ? kOvDialogCancelled : kOvDialogConfirmed;
    context->optionFlags = 7;
    context->channelMap[1] = context->maxChannel - 1;
    context->pluginSettings[31] = 99;
}
