#pragma once

#include "app/validation/pages/trigger_page.h"

class QLabel;

/// The Trigger page of a bus that has no Trigger step, such as UART and PDM, so the wizard never shows it. It holds
/// nothing but the notice that the packet trigger sees only the main unit's four inputs, and is off while a line is
/// beyond them.
class NoticeTriggerPage : public VirtualTriggerSettings_EV {
    Q_OBJECT

public:
    void loadFromModel(VirtualEVStruct* model) override;
    void saveToModel(VirtualEVStruct* /*model*/) override {}
    void setPageDefaults() override {}

protected:
    NoticeTriggerPage(VirtualEVStruct* model, const QString& objectName, QWidget* parent);

private:
    QLabel* const m_notice;
};
