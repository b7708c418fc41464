#include "app/validation/pages/trigger_page.h"

#include <algorithm>

#include <QToolButton>

#include "app/validation/pages/form_rows.h"
#include "common/widgets/dialog_look.h"

namespace {

constexpr int kMainUnitInputs = 4;

}  // namespace

bool AllSourcesTriggerable(std::span<const EvPatternEntry> lines) {
    return std::ranges::all_of(lines, [](const EvPatternEntry& line) { return line.sourceIndex < kMainUnitInputs; });
}

VirtualTriggerSettings_EV::VirtualTriggerSettings_EV(VirtualEVStruct* model, QWidget* parent)
    : FieldPage(model, parent) {}

void VirtualTriggerSettings_EV::loadFromModel(VirtualEVStruct* model) {
    if (m_packetTrigger != nullptr) {
        const bool triggerable = AllSourcesTriggerable(model->lines);
        m_notice->setVisible(!triggerable);
        m_packetTrigger->setEnabled(triggerable);
    }
    FieldPage::loadFromModel(model);
}

void VirtualTriggerSettings_EV::AddPacketTrigger(std::initializer_list<QLayout*> rows, const QString& groupName,
                                                 const QString& groupTitle) {
    m_notice = Named<QLabel>("lbTriggerOff", tr("Packet Trigger is only for CH1~CH4(Main Device)"));
    m_notice->setStyleSheet(kInvalidTextStyle);
    m_packetTrigger = MakeGroup(groupName, groupTitle.isEmpty() ? tr("Trigger Settings") : groupTitle, rows);
    m_column->addWidget(m_notice);
    m_column->addWidget(m_packetTrigger);
}

QToolButton* VirtualTriggerSettings_EV::MakeEqualButton(const QString& objectName) {
    QIcon icon;
    icon.addFile(":/EquIcon/res/EquIcon/OV_EQU.png", {}, QIcon::Normal, QIcon::On);
    icon.addFile(":/EquIcon/res/EquIcon/OV_NEQ.png", {}, QIcon::Normal, QIcon::Off);
    auto* button = Named<QToolButton>(objectName);
    button->setCheckable(true);
    button->setIcon(icon);
    button->setToolTip(tr("Equal / Not Equal"));
    return button;
}
