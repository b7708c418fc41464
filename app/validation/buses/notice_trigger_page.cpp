#include "app/validation/buses/notice_trigger_page.h"

#include <QLabel>

#include "app/validation/pages/form_rows.h"
#include "common/widgets/dialog_look.h"

namespace {

constexpr QSize kTriggerFormSize(643, 200);

}  // namespace

NoticeTriggerPage::NoticeTriggerPage(VirtualEVStruct* model, const QString& objectName, QWidget* parent)
    : VirtualTriggerSettings_EV(model, parent),
      m_notice(Named<QLabel>("lbTriggerOff", tr("Packet Trigger is only for CH1~CH4(Main Device)"))) {
    setObjectName(objectName);
    resize(kTriggerFormSize);
    m_notice->setStyleSheet(kInvalidTextStyle);
    m_column->addWidget(m_notice);
}

void NoticeTriggerPage::loadFromModel(VirtualEVStruct* model) {
    const bool triggerable = AllSourcesTriggerable(model->lines);
    m_notice->setVisible(!triggerable);
    setEnabled(triggerable);
}
