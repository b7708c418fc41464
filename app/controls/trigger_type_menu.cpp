#include "app/controls/trigger_type_menu.h"

#include <QCoreApplication>

#include "app/context/menu_tools.h"
#include "app/controls/standard_triggers.h"
#include "hwctrl/osq_hw_ctrl.h"

namespace {

struct Texts {
    Q_DECLARE_TR_FUNCTIONS(MainWindow)
};

void AddProtocol(QMenu* protocols, const TrigFeature& feature, const TrigCapability& capability) {
    const bool analogOk = capability.Supports(feature.code);
    const bool podOk = capability.Supports(feature.code | kTrigFromLaPod);
    QMenu* sources = protocols->addMenu(TrigTypeName(feature.code));
    sources->setToolTipsVisible(true);
    sources->setEnabled(analogOk || podOk);
    if (feature.minAnalogLevel != 0) {
        AddEntry(sources, Texts::tr("Source From OSQ"), feature.code)->setEnabled(analogOk);
    }
    if (feature.minPodLevel != 0) {
        QAction* fromPod = AddEntry(sources, Texts::tr("Source From LA"), feature.code | kTrigFromLaPod);
        fromPod->setEnabled(podOk);
        if (capability.podLevel == TrigCapability::kNoPod) {
            fromPod->setToolTip(Texts::tr("LA POD Not Connected!"));
        }
    }
}

}  // namespace

bool TrigCapability::Supports(qint32 code) const {
    const auto feature = std::ranges::find(features, TrigTypeOf(code), &TrigFeature::code);
    return feature != features.end() &&
           (IsLaPodTrig(code) ? podLevel >= feature->minPodLevel : analogLevel >= feature->minAnalogLevel);
}

std::optional<TrigCapability> ReadTrigCapability(OsqHwCtrl& hardware) {
    TrigCapability capability;
    QByteArray table;
    if (!hardware.GetData(0, HwData::kFeatureTable, &table) ||
        !hardware.GetParam(0, HwQuery::kSeriesLevel, &capability.analogLevel) ||
        !hardware.GetParam(0, HwQuery::kProbeType, &capability.podLevel)) {
        return std::nullopt;
    }
    capability.features = ParseTrigFeatureTable(table);
    return capability;
}

void BuildTrigTypeMenu(QMenu* menu, const TrigCapability& capability) {
    ClearMenu(menu);
    for (const StandardTrigger& trigger : StandardTriggers()) {
        if (trigger.inMenu) {
            AddEntry(menu, Texts::tr(trigger.name), trigger.code);
        }
    }
    menu->addSeparator();
    AddEntry(menu, Texts::tr("Edge (LA)"), TrigType::LaEdge | kTrigFromLaPod)->setEnabled(capability.podLevel != 0);
    QMenu* protocols = menu->addMenu(Texts::tr("Protocol"));
    for (const TrigFeature& feature : capability.features) {
        if (feature.IsOffered()) {
            AddProtocol(protocols, feature, capability);
        }
    }
    protocols->setEnabled(!protocols->isEmpty());
    SetMenuActionsCheckable(menu);
}
