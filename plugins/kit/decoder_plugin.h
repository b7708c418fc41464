#pragma once

#include <atomic>
#include <memory>
#include <mutex>
#include <optional>
#include <vector>

#include "plugins/kit/decoder_descriptor.h"
#include "plugins/kit/host_messages.h"

namespace kit {

/// Answers the plug-in interface for one decoder. The methods are the entry points of the same names.
class DecoderPlugin {
public:
    explicit DecoderPlugin(const DecoderDescriptor& decoder) : m_decoder(decoder) {}

    int GetPluginInfo(_OVPLUGIN* info);
    int GetDisplayName(char* name) const;
    int GetQuickSetInfo(DECODE_QUICKSET* values) const;
    int GetReportColumnStr(char* text, int size) const;
    int ChannelName(const _PLUGINCFG& context, int index, char* text, int size) const;
    int DefaultSettings(_PLUGINCFG& context) const;
    void ConfigDialog(_PLUGINCFG& context) const;
    int DataConv(_PLUGINCFG& context, uint64_t value, char* text, int size) const;
    int Analysis(_PLUGINCFG& context);
    int DeleteNotify(const _PLUGINCFG& context);
    int WriteReport(const _PLUGINCFG& context);

    /// The two halves of `Analysis`, for an output whose items a host keeps.
    bool Decode(_PLUGINCFG& context, DecodeOutput& output) const;
    void Report(const _PLUGINCFG& context, const DecodeOutput& output) const;

private:
    static void LetRowsGo(DecodeOutput& output);

    const DecoderDescriptor& m_decoder;
    std::atomic<bool> m_enabled = false;

    // The host copies the result after `Analysis` has returned, while other handlers may send `DeleteNotify`.
    std::mutex m_resultMutex;
    std::unique_ptr<DecodeOutput> m_result;
    const _PLUGINCFG* m_resultOwner = nullptr;
    /// The rows of the report that `Analysis` left to `WriteReport`, all that it reads of the output, which a
    /// `DeleteNotify` sent meanwhile frees.
    std::optional<std::vector<ReportRows>> m_rowsToCome;
};

/// Maps input k to channel k, lets the decoder fill in its defaults, and marks the settings as initialised.
void ApplyDefaults(_PLUGINCFG& context, const DecoderDescriptor& decoder);

}  // namespace kit

#define OSQ_PLUGIN_ENTRY extern "C" __attribute__((visibility("default")))

/// Defines `thePlugin` and the entry points that every decoder has. Use it once in a plug-in, at global scope. The
/// plug-in is never destroyed: a host may drop its last result at its own exit, after the plug-in's statics are gone.
#define OSQ_EXPORT_DECODER(descriptor)                                                         \
    static kit::DecoderPlugin& thePlugin = *new kit::DecoderPlugin(descriptor);                \
    OSQ_PLUGIN_ENTRY int GetPluginInfo(_OVPLUGIN* info) {                                      \
        return thePlugin.GetPluginInfo(info);                                                  \
    }                                                                                          \
    OSQ_PLUGIN_ENTRY int GetDisplayName(char* name) {                                          \
        return thePlugin.GetDisplayName(name);                                                 \
    }                                                                                          \
    OSQ_PLUGIN_ENTRY int GetQuickSetInfo(DECODE_QUICKSET* values) {                            \
        return thePlugin.GetQuickSetInfo(values);                                              \
    }                                                                                          \
    OSQ_PLUGIN_ENTRY int GetReportColumnStr(_PLUGINCFG*, char* text, int size) {               \
        return thePlugin.GetReportColumnStr(text, size);                                       \
    }                                                                                          \
    OSQ_PLUGIN_ENTRY int ChannelName(_PLUGINCFG* context, int index, char* text, int size) {   \
        return thePlugin.ChannelName(*context, index, text, size);                             \
    }                                                                                          \
    OSQ_PLUGIN_ENTRY int DefaultSettings(_PLUGINCFG* context) {                                \
        return thePlugin.DefaultSettings(*context);                                            \
    }                                                                                          \
    OSQ_PLUGIN_ENTRY void ConfigDialog(_PLUGINCFG* context) {                                  \
        thePlugin.ConfigDialog(*context);                                                      \
    }                                                                                          \
    OSQ_PLUGIN_ENTRY int DataConv(_PLUGINCFG* context, uint64_t value, char* text, int size) { \
        return thePlugin.DataConv(*context, value, text, size);                                \
    }                                                                                          \
    /* A decoder's labels come from the context and the code alone. */                         \
    OSQ_PLUGIN_ENTRY int LabelsOnAnyThread() {                                                 \
        return 1;                                                                              \
    }                                                                                          \
    OSQ_PLUGIN_ENTRY int Analysis(_PLUGINCFG* context) {                                       \
        return thePlugin.Analysis(*context);                                                   \
    }                                                                                          \
    OSQ_PLUGIN_ENTRY int WriteReport(_PLUGINCFG* context) {                                    \
        return thePlugin.WriteReport(*context);                                                \
    }                                                                                          \
    OSQ_PLUGIN_ENTRY void SetMsgInfo(uint32_t type, void* data) {                              \
        kit::KeepHostMessage(type, data);                                                      \
    }

/// After `OSQ_EXPORT_DECODER`: frees a result when the host drops it, instead of at the next decode.
#define OSQ_EXPORT_DELETE_NOTIFY()                           \
    OSQ_PLUGIN_ENTRY int DeleteNotify(_PLUGINCFG* context) { \
        return thePlugin.DeleteNotify(*context);             \
    }
