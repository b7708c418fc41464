#include "app/trigger/buses/svi2_trigger.h"

#include <QLabel>

#include "app/trigger/buses/comparison_icons.h"
#include "app/trigger/trigger_dialog_factory.h"
#include "common/clause/buses/svi2_lists.h"

SVI2_Trigger::SVI2_Trigger(ProtocolTrigBlock* block, int channelCount, QWidget* parent)
    : ClauseBusDialog("SVI2_Trigger", block, channelCount, parent) {
    // First, so that every row shows it: without the SVT line no condition compares an SVT packet.
    SettingsForm().Binder().OnRefresh([this] {
        if (!Settings().svtOn) {
            for (Codec::Condition& condition : Conditions()) {
                condition.svtNegated = false;
                condition.svt1 = condition.svt0 = 0;
                condition.vddComparison = condition.vddnbComparison = 0;
                condition.ClearTelemetry();
            }
        }
    });
    BoundForm channels = SettingsForm().Group("gbChannel", tr("Channel"), 2);
    channels.Add("label", {}, new QLabel(tr("SVC")));
    AddChannel(channels, "spSVC", {}, Codec::kSvc);
    channels.Add("label_2", {}, new QLabel(tr("SVD")));
    AddChannel(channels, "spSVD", {}, Codec::kSvd);
    channels.Check("ckSVT", tr("SVT"), Settings().svtOn);
    AddChannel(channels, "spSVT", {}, Codec::kSvt).EnabledIf([this] { return Settings().svtOn; });
    channels.Check("ckAUX", tr("AUX"), Settings().auxOn);
    AddChannel(channels, "spAUX", {}, Codec::kAux).EnabledIf([this] { return Settings().auxOn; });
    BoundForm errors = SettingsForm().Group("gbSimpleTrig", tr("Error Trigger"));
    errors.Check("ckTrigSVDErr", tr("SVD Packet Error"), Settings().svdPacketError);
    errors.Check("ckTrigSVTErr", tr("SVT Packet Error"), Settings().svtPacketError);
    BuildClauseTabs([this](BoundForm& form, Codec::Condition& condition) { BuildEditor(form, condition); });
}

void SVI2_Trigger::BuildEditor(BoundForm& form, Codec::Condition& condition) {
    // Buttons follow what they negate or compare.
    BoundForm svd = form.Group("gbSVDPacket", tr("SVD Packet"));
    BoundForm domains = svd.Panel("", 3);
    domains.Choice("cbVDD", tr("VDD"), Svi2Lists::PowerDomain("VDD"), condition.vdd);
    domains.Choice("cbVDDNB", tr("VDDNB"), Svi2Lists::PowerDomain("VDDNB"), condition.vddnb);
    domains.Toggle("bnNotSVD", condition.svdNegated, kNegationIcons);
    BoundForm bits = svd.Panel("", 3);
    bits.Choice("cbPSI0_L", tr("PSI0_L"), Svi2Lists::Bit(), condition.psi0);
    bits.Choice("cbPSI1_L", tr("PSI1_L"), Svi2Lists::Bit(), condition.psi1);
    bits.Choice("cbTFN", tr("TFN"), Svi2Lists::Bit(), condition.tfn);
    svd.Choice("cbLoadLineSlopeTrim", tr("Load Line Slope Trim"), Svi2Lists::LoadLineSlopeTrim(),
               condition.loadLineSlopeTrim);
    svd.Choice("cbOffsetTrim", tr("Offset Trim"), Svi2Lists::OffsetTrim(), condition.offsetTrim);
    BoundForm vid = svd.Panel("", 2);
    vid.Choice("cbSVID", tr("SVID"), Svi2Lists::Vid(), condition.vid);
    vid.Cycle("bnOperSVID", condition.vidComparison, kComparisonIcons);

    BoundForm svt = form.Group("gbSVTPacket", tr("SVT Packet"));
    svt.EnabledIf([this] { return Settings().svtOn; });
    AddSvtPacket(svt, condition);
}

void SVI2_Trigger::AddSvtPacket(BoundForm& packet, Codec::Condition& condition) {
    // Other SVT bits give the telemetry codes another meaning, so a change drops them.
    const auto dropCodes = [&condition] { condition.ClearTelemetry(); };
    BoundForm bits = packet.Panel("", 3);
    bits.Choice("cbSVT1", tr("SVT1"), Svi2Lists::Bit(), condition.svt1, dropCodes);
    bits.Choice("cbSVT0", tr("SVT0"), Svi2Lists::Bit(), condition.svt0, dropCodes);
    bits.Toggle("bnNotSVT", condition.svtNegated, kNegationIcons);
    const auto telemetry = [&condition] { return Svi2Lists::TelemetryFor(condition.svt1, condition.svt0); };

    BoundForm first = packet.Panel("", 3);
    first.Label("lbVDDVolt", [telemetry] { return telemetry().firstLabel; });
    first.Choice("cbVDDVolt", {}, Svi2Lists::TelemetryVoltage(), condition.vddCode);
    first.Cycle("bnOperVDD", condition.vddComparison, kComparisonIcons);

    BoundForm second = packet.Panel("", 3);
    second.Label("lbVDDNBVolt", [telemetry] { return telemetry().secondLabel; });
    second.Choice(
        "cbVDDNBVolt", {},
        [telemetry] {
            return telemetry().secondIsCurrent ? Svi2Lists::TelemetryCurrent() : Svi2Lists::TelemetryVoltage();
        },
        condition.vddnbCode);
    second.Cycle("bnOperVDDNB", condition.vddnbComparison, kComparisonIcons);
}

template struct TriggerDialogFactory<SVI2_Trigger>;
