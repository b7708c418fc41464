#include "plugins/kit/default_report.h"

#include <vector>

#include "plugins/kit/change_reader.h"
#include "plugins/kit/palette.h"
#include "plugins/kit/report_writer.h"

namespace kit {

void WriteDefaultReport(const _PLUGINCFG& context, const DecoderDescriptor& decoder, const ItemList& items,
                        ReportWriter& writer) {
    for (int colour = 0; colour < CColorPicker::kCount; ++colour)
        writer.SetColor(colour, CColorPicker::GetTextColor(colour), CColorPicker::GetBackColor(colour));
    writer.SetColumnTitle(0, "Information");
    writer.WriteHeader();

    std::vector<uint32_t> group;
    for (int64_t i = 0; i < items.Count() && !StopRequested(context); ++i) {
        group.assign(1, items.codes.At(i));
        const int64_t position = items.positions.At(i);
        while (decoder.groupLabel && i + 1 < items.Count() && items.positions.At(i + 1) == position)
            group.push_back(items.codes.At(++i));
        const ItemLabel label =
            decoder.groupLabel ? decoder.groupLabel(context, group) : decoder.label(context, group[0]);
        if (label.idle)
            continue;
        writer.BeginRow(position);
        writer.SetColumnColor(0, label.colour);
        writer.SetColumnName(0, label.text);
        writer.WriteRow();
    }
}

}  // namespace kit
