#pragma once

#include <functional>
#include <span>
#include <string>
#include <vector>

#include "common/decode/plugin_interface.h"
#include "plugins/kit/item_store.h"
#include "plugins/kit/setting_field.h"

namespace kit {

class ReportWriter;

struct ItemLabel {
    std::string text;
    int colour = 0;     ///< an index of the palette
    bool idle = false;  ///< a gap between packets
};

/// Rows of the default report made aside, for a run of items: their lines back to back, with each one's position and
/// the end of its line, and after them those made in short (`ReportWriter::AppendShortRow`), which a long decode holds
/// in about a quarter of the room until its report is written.
struct ReportRows {
    std::string lines;
    std::vector<int64_t> positions;
    std::vector<uint32_t> ends;
    std::string shortRows;
    /// A label that `ReportWriter` would not take as it stands, or lines too long for their ends: all rows are then
    /// written one by one.
    bool unusual = false;
};

struct DecodeOutput {
    ItemList lane;    ///< what the host gets; positions must not descend
    ItemList detail;  ///< for a report that needs more than the lane shows
    /// The default report's rows of all the lane's items in order, when the decode made them beside its walk; else
    /// the report makes them.
    std::vector<ReportRows> rows;
    /// What the decode has to say of itself, such as a setting that it had to guess. The default report gives each
    /// a row of its own before the items', at the first item.
    std::vector<std::string> notes;
    /// The last of the decode's work, where it needs nothing of the report nor the report anything of it but `rows`,
    /// such as joining the lane's items: done beside the writing of a report of `rows` alone, else before the report.
    /// False drops the result.
    std::function<bool()> finishBesideReport;
};

inline constexpr const char* kDefaultColumnTitles = "Clock,Information";
inline constexpr int32_t kDefaultColumnWidths[] = {320, 0};

/// Everything that tells one decoder from another. `OSQ_EXPORT_DECODER` makes a plug-in of it.
struct DecoderDescriptor {
    const char* name;                         ///< at most 15 characters
    std::span<const char* const> inputNames;  ///< at most 32; input k reads the channel `channelMap[k]`

    /// Fills in the decoder's own default settings. The kit has mapped input k to channel k.
    void (*defaults)(_PLUGINCFG& context);
    /// False drops the result. The kit has checked that there is a wave.
    bool (*decode)(_PLUGINCFG& context, DecodeOutput& output);
    /// Runs on the host's draw thread during later decodes, so it may use nothing but its arguments. It gives the
    /// short text when `WantsShortText`.
    ItemLabel (*label)(const _PLUGINCFG& context, uint32_t code);
    /// Optional: the text of all the items at one position, which are otherwise drawn and reported as the last of them.
    /// Under the same rules as `label`.
    ItemLabel (*groupLabel)(const _PLUGINCFG& context, std::span<const uint32_t> codes) = nullptr;

    /// The modal settings dialog: `RunSettingsDialog`, which shows `settings`, or one of the decoder's own.
    void (*configure)(_PLUGINCFG& context, const DecoderDescriptor& decoder);
    std::span<const SettingRow> settings = {};

    /// Null gives one row for every lane item that is not idle; the two column fields go with it.
    void (*report)(const _PLUGINCFG& context, const DecodeOutput& output, ReportWriter& writer) = nullptr;
    const char* columnTitles = kDefaultColumnTitles;
    const int32_t* columnWidths = kDefaultColumnWidths;  ///< pixels, from the second column on, ended by 0

    /// For `DECODE_QUICKSET`.
    uint32_t quickValue1 = 1600;
    uint64_t quickValue2 = 0;

    /// `decode` reads the wave once, in order, and nothing before where it stands: the host may let go of what it has
    /// read (`kOvInfoReadsInOrder`).
    bool readsInOrder = false;
    /// `decode` may read on several threads at once where the host allows it, each thread as `readsInOrder` says, and
    /// within its own part of the wave (`kOvInfoReadsOnThreads`).
    bool readsOnThreads = false;
    /// A decode that joins its work beside its report (`finishBesideReport`) may return with its items while the report
    /// is still to come, where the host allows it (`kOvInfoReportAfter`).
    bool reportsAfter = false;
};

inline bool WantsShortText(const _PLUGINCFG& context) {
    return (context.flags & kOvFlagShortText) != 0;
}

}  // namespace kit
