#include "plugins/kit/default_report.h"

#include <algorithm>
#include <atomic>
#include <limits>
#include <thread>
#include <vector>

#include "plugins/kit/change_reader.h"
#include "plugins/kit/palette.h"
#include "plugins/kit/report_writer.h"

namespace kit {
namespace {

/// Items that are labelled on a thread of their own at least, and the threads at most.
constexpr int64_t kLeastItemsAPiece = 8192;
constexpr int64_t kMostPieces = 8;
/// And the most in a piece of a round.
constexpr int64_t kMostItemsAPiece = 8192;

/// The colour pairs of the default report's header.
constexpr int kPairs = std::min(CColorPicker::kCount, ReportWriter::kMaxColourPairs);

/// Calls `row(position, label)` for each group of items from `first` on that is not idle, until `end` or a stop.
template <typename Row>
void ForEachRow(const _PLUGINCFG& context, const DecoderDescriptor& decoder, const ItemList& items, int64_t first,
                int64_t end, Row row) {
    std::vector<uint32_t> group;
    for (int64_t i = first; i < end && !StopRequested(context); ++i) {
        group.assign(1, items.codes.At(i));
        const int64_t position = items.positions.At(i);
        while (decoder.groupLabel && i + 1 < end && items.positions.At(i + 1) == position)
            group.push_back(items.codes.At(++i));
        const ItemLabel label =
            decoder.groupLabel ? decoder.groupLabel(context, group) : decoder.label(context, group[0]);
        if (!label.idle)
            row(position, label);
    }
}

void WriteOneByOne(const _PLUGINCFG& context, const DecoderDescriptor& decoder, const ItemList& items,
                   ReportWriter& writer, int64_t first, int64_t end) {
    ForEachRow(context, decoder, items, first, end, [&](int64_t position, const ItemLabel& label) {
        writer.BeginRow(position);
        writer.SetColumnColor(0, label.colour);
        writer.SetColumnName(0, label.text);
        writer.WriteRow();
    });
}

/// The first item at or after `index` that begins a position.
int64_t GroupStart(const ItemList& items, int64_t index) {
    const int64_t count = items.Count();
    while (index > 0 && index < count && items.positions.At(index) == items.positions.At(index - 1))
        ++index;
    return index;
}

void WritePiece(ReportWriter& writer, const ReportRows& piece) {
    writer.WriteLines(piece.lines, piece.positions, piece.ends);
    writer.WriteShortRows(piece.shortRows);
}

/// The rows of the items from `first` to `end`, made aside as `made`.
void WriteRows(const _PLUGINCFG& context, const DecoderDescriptor& decoder, const ItemList& items, ReportWriter& writer,
               std::span<const ReportRows> made, int64_t first, int64_t end) {
    if (std::ranges::any_of(made, &ReportRows::unusual)) {
        WriteOneByOne(context, decoder, items, writer, first, end);
        return;
    }
    for (const ReportRows& piece : made)
        WritePiece(writer, piece);
}

void WriteHeader(ReportWriter& writer) {
    for (int colour = 0; colour < kPairs; ++colour)
        writer.SetColor(colour, CColorPicker::GetTextColor(colour), CColorPicker::GetBackColor(colour));
    writer.SetColumnTitle(0, "Information");
    writer.WriteHeader();
}

}  // namespace

void WriteMadeRows(const _PLUGINCFG& context, ReportWriter& writer, std::vector<ReportRows>& made) {
    WriteHeader(writer);
    // As `WriteDefaultReport` writes them; each piece goes once it is written.
    const bool whole = made.size() == 1 || !StopRequested(context);
    for (ReportRows& piece : made) {
        if (whole)
            WritePiece(writer, piece);
        piece = {};
    }
}

ReportRows DefaultRows(const _PLUGINCFG& context, const DecoderDescriptor& decoder, const ItemList& items,
                       int64_t first, int64_t end, bool inShort) {
    ReportRows made;
    if (inShort) {
        int64_t last = 0;
        ForEachRow(context, decoder, items, first, end, [&](int64_t position, const ItemLabel& label) {
            made.unusual = made.unusual || label.colour < 0 || label.colour >= kPairs ||
                           label.text.size() > ReportWriter::kMaxCellBytes;
            ReportWriter::AppendShortRow(made.shortRows, last, position, {label.colour, label.text});
        });
        return made;
    }
    // A row at most for each item.
    const auto rows = size_t(std::max<int64_t>(end - first, 0));
    made.positions.reserve(rows);
    made.ends.reserve(rows);
    ForEachRow(context, decoder, items, first, end, [&](int64_t position, const ItemLabel& label) {
        made.unusual = made.unusual || label.colour < 0 || label.colour >= kPairs ||
                       label.text.size() > ReportWriter::kMaxCellBytes;
        const ReportWriter::Cell cell{label.colour, label.text};
        ReportWriter::AppendRow(made.lines, position, std::span(&cell, 1));
        made.unusual = made.unusual || made.lines.size() > std::numeric_limits<uint32_t>::max();
        made.positions.push_back(position);
        made.ends.push_back(uint32_t(made.lines.size()));
    });
    return made;
}

void WriteDefaultReport(const _PLUGINCFG& context, const DecoderDescriptor& decoder, const ItemList& items,
                        ReportWriter& writer, std::span<const ReportRows> made, std::span<const std::string> notes) {
    WriteHeader(writer);
    // A note speaks of the whole decode, and so stands before its first row. Without notes the items are not read: a
    // decode may be joining them meanwhile.
    if (!notes.empty() && items.Count() > 0) {
        for (const std::string& note : notes) {
            writer.BeginRow(items.positions.At(0));
            writer.SetColumnColor(0, CColorPicker::kRed);
            writer.SetColumnName(0, note);
            writer.WriteRow();
        }
    }

    // A decode has a row for most of its items, each labelled and made into its line aside, which costs less than
    // setting each row's cells; the rows are handed over in order. A long decode makes them on several threads, each
    // from a piece of the items that begins where a position does, as a group does, and a round of pieces at a time,
    // so that the lines held wait for one round only. Labels use nothing but their arguments, and a host's own item
    // store is read on its thread.
    if (!made.empty()) {
        // The pieces after one that a stop cut short would leave a gap; one piece is whole up to the stop.
        // Rows that are written as they were made read nothing of the items.
        if (made.size() == 1 || !StopRequested(context)) {
            const bool oneByOne = std::ranges::any_of(made, &ReportRows::unusual);
            WriteRows(context, decoder, items, writer, made, 0, oneByOne ? items.Count() : 0);
        }
        return;
    }
    const int64_t count = items.Count();
    // Asking for the processors reads the system's files, which costs a short decode more than its rows: it is asked
    // only of a decode long enough to split.
    const int64_t pieces =
        items.codes.IsExternal() || items.positions.IsExternal() || count / kLeastItemsAPiece <= 1
            ? 1
            : std::clamp(std::min(int64_t(std::thread::hardware_concurrency()), count / kLeastItemsAPiece), int64_t{1},
                         kMostPieces);
    const int64_t roundItems = pieces * kMostItemsAPiece;
    for (int64_t first = 0; first < count && !StopRequested(context);) {
        const int64_t end = GroupStart(items, std::min(count, first + roundItems));
        std::vector<int64_t> starts = {first};
        for (int64_t piece = 1; piece < pieces; ++piece)
            starts.push_back(GroupStart(items, std::max(starts.back(), first + (end - first) * piece / pieces)));
        starts.push_back(end);
        std::vector<ReportRows> rows(static_cast<size_t>(pieces));
        const auto make = [&](size_t piece) {
            rows[piece] = DefaultRows(context, decoder, items, starts[piece], starts[piece + 1]);
        };
        std::vector<std::thread> threads;
        for (size_t piece = 0; piece + 1 < size_t(pieces); ++piece)
            threads.emplace_back(make, piece);
        make(size_t(pieces) - 1);
        for (std::thread& thread : threads)
            thread.join();
        if (rows.size() > 1 && StopRequested(context))
            return;
        WriteRows(context, decoder, items, writer, rows, first, end);
        first = end;
    }
}

}  // namespace kit
