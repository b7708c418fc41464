#include "plugins/kit/decoder_plugin.h"

#include <algorithm>
#include <cstring>
#include <functional>
#include <limits>
#include <numeric>
#include <thread>
#include <utility>

#include "plugins/kit/default_report.h"
#include "plugins/kit/palette.h"
#include "plugins/kit/report_writer.h"

namespace kit {
namespace {

// What hosts other than OSQ expect of a decoder; OSQ does not read these.
constexpr uint32_t kSecondSize = 512;
constexpr uint32_t kOtherHostFlags = 0x5C;
constexpr uint32_t kTextWidth = 24;

/// Cuts a text that does not fit.
void CopyText(std::string_view text, char* out, int size) {
    if (size > 0)
        out[text.copy(out, size_t(size) - 1)] = '\0';
}

/// A group is shown as its last item: the ones before it have no length.
/// The host passes a lone code as the value, and a group as a pointer to its size and codes.
ItemLabel LabelOf(const _PLUGINCFG& context, const DecoderDescriptor& decoder, uint64_t value) {
    const auto lone = uint32_t(value);
    std::span codes(&lone, 1);
    if ((context.flags & kOvFlagGroup) != 0) {
        const auto* group = reinterpret_cast<const uint32_t*>(value);
        codes = std::span(group + 1, group[0]);
    }
    return decoder.groupLabel ? decoder.groupLabel(context, codes) : decoder.label(context, codes.back());
}

}  // namespace

void ApplyDefaults(_PLUGINCFG& context, const DecoderDescriptor& decoder) {
    std::iota(context.channelMap, context.channelMap + decoder.inputNames.size(), 0);
    decoder.defaults(context);
    kInitialised.Set(context, 1);
}

int DecoderPlugin::GetPluginInfo(_OVPLUGIN* info) {
    if (!info)
        return 0;
    const bool ownHost = info->identityOrWidths == OV_HOST_IDENTITY;
    m_enabled = ownHost;
    if (!ownHost) {
        info->decoderName[0] = '\0';
        return 0;
    }
    const auto inputs = uint32_t(m_decoder.inputNames.size());
    *info = {.size = sizeof(_OVPLUGIN),
             .size2 = kSecondSize,
             .flags = kOvInfoLineSink | kOvInfoColourHeader | kOtherHostFlags |
                      (m_decoder.readsInOrder ? uint32_t{kOvInfoReadsInOrder} : 0) |
                      (m_decoder.readsOnThreads ? uint32_t{kOvInfoReadsOnThreads} : 0) |
                      (m_decoder.reportsAfter ? uint32_t{kOvInfoReportAfter} : 0),
             .channelCount = inputs,
             .channelCount2 = inputs,
             .identityOrWidths = reinterpret_cast<uint64_t>(m_decoder.columnWidths)};
    CopyText(m_decoder.name, info->decoderName, sizeof info->decoderName);
    return 1;
}

int DecoderPlugin::GetDisplayName(char* name) const {
    const bool enabled = m_enabled;
    CopyText(enabled ? m_decoder.name : "", name, kOvDisplayNameBytes);
    return enabled;
}

int DecoderPlugin::GetQuickSetInfo(DECODE_QUICKSET* values) const {
    values->channelCount = uint32_t(m_decoder.inputNames.size());
    values->quickValue1 = m_decoder.quickValue1;
    values->quickValue2 = m_decoder.quickValue2;
    return 1;
}

int DecoderPlugin::GetReportColumnStr(char* text, int size) const {
    CopyText(m_decoder.columnTitles, text, size);
    return int(std::strlen(m_decoder.columnTitles)) < size;
}

int DecoderPlugin::ChannelName(const _PLUGINCFG& context, int index, char* text, int size) const {
    if (index < 0 || index >= kOvChannelMapEntries)
        return 0;
    const bool named = size_t(index) < m_decoder.inputNames.size();
    CopyText(named ? m_decoder.inputNames[size_t(index)] : std::to_string(context.channelMap[index]), text, size);
    return 1;
}

int DecoderPlugin::DefaultSettings(_PLUGINCFG& context) const {
    ApplyDefaults(context, m_decoder);
    return 1;
}

void DecoderPlugin::ConfigDialog(_PLUGINCFG& context) const {
    if (m_enabled)
        m_decoder.configure(context, m_decoder);
}

int DecoderPlugin::DataConv(_PLUGINCFG& context, uint64_t value, char* text, int size) const {
    const ItemLabel label = LabelOf(context, m_decoder, value);
    CopyText(label.text, text, size);
    context.textColour = CColorPicker::GetTextColor(label.colour);
    context.backColour = CColorPicker::GetBackColor(label.colour);
    context.textWidth = kTextWidth;
    return !label.idle;
}

int DecoderPlugin::Analysis(_PLUGINCFG& context) {
    if (!m_enabled)
        return 0;
    {
        // A report left to come and never asked for is not written.
        const std::lock_guard lock(m_resultMutex);
        m_rowsToCome.reset();
    }
    auto output = std::make_unique<DecodeOutput>();
    if (!Decode(context, *output))
        return 0;
    const bool reported = context.mappingName[0] != '\0';
    const std::function<bool()> finish = std::exchange(output->finishBesideReport, {});
    // A report of the rows made aside alone reads nothing that the rest of the decode writes.
    const bool beside = finish && reported && !m_decoder.report && output->notes.empty() && !output->rows.empty() &&
                        std::ranges::none_of(output->rows, &ReportRows::unusual);
    // Where the host allows it, such a report is written after the items are handed over, beside the host's own work.
    const bool after = beside && m_decoder.reportsAfter && (context.flags & kOvFlagReportAfter) != 0;
    if (beside && !after) {
        bool finished = false;
        std::thread rest([&] { finished = finish(); });
        Report(context, *output);
        rest.join();
        if (!finished)
            return 0;
    } else if (finish && !finish()) {
        return 0;
    }
    if (!output->lane.Finish() || !output->detail.Finish())
        return 0;
    if (reported && !beside)
        Report(context, *output);
    if (!after)
        LetRowsGo(*output);

    context.resultCodes = output->lane.codes.Data();
    context.resultPositions = output->lane.positions.Data();
    const auto count = int(std::min<int64_t>(output->lane.Count(), std::numeric_limits<int>::max()));
    const std::lock_guard lock(m_resultMutex);
    if (after)
        m_rowsToCome = std::move(output->rows);
    m_result = std::move(output);
    m_resultOwner = &context;
    return count;
}

int DecoderPlugin::WriteReport(const _PLUGINCFG& context) {
    std::optional<std::vector<ReportRows>> rows;
    {
        const std::lock_guard lock(m_resultMutex);
        if (m_resultOwner == &context)
            rows = std::exchange(m_rowsToCome, std::nullopt);
    }
    // Left to come only for rows all made aside, without notes, in the default report.
    if (rows && context.mappingName[0] != '\0') {
        ReportWriter writer(context);
        WriteMadeRows(context, writer, *rows);
        writer.Close();
    }
    return 1;
}

int DecoderPlugin::DeleteNotify(const _PLUGINCFG& context) {
    const std::lock_guard lock(m_resultMutex);
    if (m_resultOwner == &context)
        m_result.reset();
    return 1;
}

bool DecoderPlugin::Decode(_PLUGINCFG& context, DecodeOutput& output) const {
    const bool noData = context.noDataCheck && context.noDataCheck() != 0;
    return !noData && m_decoder.decode(context, output);
}

void DecoderPlugin::LetRowsGo(DecodeOutput& output) {
    // The rows made aside serve the report alone: kept with the result, they would be held through the next decode
    // beside its own.
    output.rows.clear();
    output.rows.shrink_to_fit();
}

void DecoderPlugin::Report(const _PLUGINCFG& context, const DecodeOutput& output) const {
    ReportWriter writer(context);
    if (m_decoder.report)
        m_decoder.report(context, output, writer);
    else
        WriteDefaultReport(context, m_decoder, output.lane, writer, output.rows, output.notes);
    writer.Close();
}

}  // namespace kit
