#pragma once

#include "app/validation/pages/trigger_page.h"
#include "common/validation/models/command_trigger.h"

class PatternField;

/// The Trigger step of RFFE and SPMI: a command from the bus's table, and the address and data patterns that it has.
/// The widths of the fields follow the command as soon as it is chosen; a field that the command lacks is disabled
/// and stores no condition.
class CommandTriggerPage : public VirtualTriggerSettings_EV {
    Q_OBJECT

public:
    /// `area` is the model's trigger area.
    CommandTriggerPage(VirtualEVStruct* model, const CommandTriggerFormat& format,
                       TriggerArea& (*area)(VirtualEVStruct& model), QWidget* parent);

private:
    struct Field {
        QLabel* label;
        PatternField* edit;
    };

    /// Whether a command has a field, and how wide the field is then.
    struct FieldRule {
        std::function<bool(const CommandRow&)> applies;
        std::function<int(const CommandRow&)> bits;
        /// A narrower pattern is stored with zeros, not don't cares, in the bits above it.
        bool zeroFilled = false;
    };

    QLayout* MakeCommandRow();
    QLayout* MakeAddressRows();
    QLayout* MakeDataRows();
    QLayout* MakeOffsetRow();
    /// A pattern in the trigger area that the command may have.
    Field AddPattern(const QString& name, const QString& label, const PatternPlace& place, FieldRule rule);
    void refresh() override;

    const CommandRow& Command() const;
    FieldRule AddressRule(uint8_t field, int bits) const;

    const CommandTriggerFormat& m_format;
    TriggerArea& (*const m_area)(VirtualEVStruct& model);
    QComboBox* m_command = nullptr;
    std::vector<std::pair<Field, FieldRule>> m_patterns;
    QButtonGroup* m_offsetKind = nullptr;
    QSpinBox* m_offset = nullptr;
};

class EVRFFE_Trigger final : public CommandTriggerPage {
    Q_OBJECT

public:
    explicit EVRFFE_Trigger(VirtualEVStruct* model, QWidget* parent = nullptr);
};

class EVSPMI_Trigger final : public CommandTriggerPage {
    Q_OBJECT

public:
    explicit EVSPMI_Trigger(VirtualEVStruct* model, QWidget* parent = nullptr);
};
