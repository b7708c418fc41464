#include "plugins/kit/decoder_plugin.h"
#include "plugins/svi3/decoder/decode_capture.h"
#include "plugins/svi3/decoder/event_labels.h"
#include "plugins/svi3/decoder/protocol_report.h"
#include "plugins/svi3/svi3_settings.h"
#include "plugins/svi3/ui/svi3_dialog.h"

namespace {

constexpr const char* kInputNames[svi3::kInputCount] = {"SVC", "SVD", "SVT"};
constexpr int32_t kColumnWidths[] = {40, 135, 60, 185, 220, 280, 340, 130, 45, 100, 0};

constexpr kit::DecoderDescriptor kSvi3{
    .name = "SVI3",
    .inputNames = kInputNames,
    .defaults = svi3::WriteDefaultSettings,
    .decode = svi3::DecodeCapture,
    .label = svi3::FormatEventLabel,
    .configure = svi3::RunSvi3Dialog,
    .report = svi3::BuildReport,
    .columnTitles =
        "Clock,DIR,PACKET TYPE,ADDR(h),CMD(TEL) TYPE,VID/PSI(h),TYPE/INDEX/OFFSET(h),DATA,ACK,CRC,Information",
    .columnWidths = kColumnWidths,
    .quickValue1 = 500,
    .quickValue2 = 500'000'000,
};

/// The numbers under which a host keeps the four item stores.
enum StoreId { kDetailPositions = 0, kDetailCodes = 1, kLanePositions = 3, kLaneCodes = 4 };
constexpr StoreId kStoreIds[] = {kDetailPositions, kDetailCodes, kLanePositions, kLaneCodes};

struct ExternalOutput : kit::DecodeOutput {
    explicit ExternalOutput(const kit::ExternalStores& stores) {
        detail.positions.Attach(stores, kDetailPositions);
        detail.codes.Attach(stores, kDetailCodes);
        lane.positions.Attach(stores, kLanePositions);
        lane.codes.Attach(stores, kLaneCodes);
    }
};

}  // namespace

OSQ_EXPORT_DECODER(kSvi3)

// For hosts that keep the items themselves. These work whether or not the host has introduced itself.

OSQ_PLUGIN_ENTRY int InitProc(void*, const kit::ExternalStores* stores) {
    for (const StoreId id : kStoreIds)
        stores->create(stores->user, id, id == kDetailCodes || id == kLaneCodes ? sizeof(uint32_t) : sizeof(int64_t));
    for (const StoreId id : kStoreIds)
        stores->clear(stores->user, id);
    return 1;
}

OSQ_PLUGIN_ENTRY int DecodeProc(_PLUGINCFG* context, const kit::ExternalStores* stores) {
    for (const StoreId id : kStoreIds)
        stores->reset(stores->user, id);
    ExternalOutput output(*stores);
    return thePlugin.Decode(*context, output);
}

OSQ_PLUGIN_ENTRY int ReportProc(_PLUGINCFG* context, const kit::ExternalStores* stores) {
    thePlugin.Report(*context, ExternalOutput(*stores));
    return 1;
}
