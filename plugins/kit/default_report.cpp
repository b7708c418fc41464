#include "plugins/kit/default_report.h"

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

    for (int64_t i = 0; i < items.Count() && !StopRequested(context); ++i) {
        const ItemLabel label = decoder.label(context, items.codes.At(i));
        if (label.idle)
            continue;
        writer.BeginRow(items.positions.At(i));
        writer.SetColumnColor(0, label.colour);
        writer.SetColumnName(0, label.text);
        writer.WriteRow();
    }
}

}  // namespace kit
