#pragma once

#include <span>

#include "app/validation/pages/field_page.h"

class QGroupBox;
class QLabel;
class QToolButton;

/// Whether every line is on no input or on one of the main unit's four, which alone reach the packet trigger.
bool AllSourcesTriggerable(std::span<const EvPatternEntry> lines);

/// The step that says which packet starts a capture.
class VirtualTriggerSettings_EV : public FieldPage {
    Q_OBJECT

public:
    void loadFromModel(VirtualEVStruct* model) override;

protected:
    VirtualTriggerSettings_EV(VirtualEVStruct* model, QWidget* parent);

    /// Adds the page's settings, which give way to a notice when the packet trigger cannot see the lines. They stand
    /// in a group "Trigger Settings" unless the page names its own.
    void AddPacketTrigger(std::initializer_list<QLayout*> rows, const QString& groupName = "gbTriggerSettings",
                          const QString& groupTitle = {});

    /// Shows "equal" while it is checked and "not equal" otherwise.
    static QToolButton* MakeEqualButton(const QString& objectName);

private:
    QLabel* m_notice = nullptr;
    QGroupBox* m_packetTrigger = nullptr;
};
