#pragma once

#include <span>
#include <vector>

#include "plugins/kit/decoder_descriptor.h"

namespace kit {

/// One row for every item that is not idle, with its label in its colours, after a row for each of `notes`. `made`
/// holds the rows of all the items in order when they were made aside.
void WriteDefaultReport(const _PLUGINCFG& context, const DecoderDescriptor& decoder, const ItemList& items,
                        ReportWriter& writer, std::span<const ReportRows> made = {},
                        std::span<const std::string> notes = {});

/// `WriteDefaultReport` without notes, of rows all made aside and none unusual; each piece of `made` is let go of as
/// soon as it is written.
void WriteMadeRows(const _PLUGINCFG& context, ReportWriter& writer, std::vector<ReportRows>& made);

/// The rows that `WriteDefaultReport` writes for items [first, end), which begins where a position does. They use
/// nothing but their arguments, so any thread may make them. Rows held for long are made `inShort`: about a quarter
/// of the room, for the time of making their lines as they are written.
ReportRows DefaultRows(const _PLUGINCFG& context, const DecoderDescriptor& decoder, const ItemList& items,
                       int64_t first, int64_t end, bool inShort = false);

}  // namespace kit
