#pragma once

#include <QDialog>

#include "app/trigger/framework/clause_editor.h"
#include "app/trigger/framework/clause_trigger.h"

/// The dialog of every bus: its settings on the left, the clause editor on the right. Only OK writes the caller's
/// block.
class VirtualClauseTrig_UI : public QDialog {
    Q_OBJECT

protected:
    VirtualClauseTrig_UI(const char* name, QWidget* parent);

    /// The left column.
    BoundForm& SettingsForm() { return m_settingsForm; }
    /// Ends the construction. The editor is built at once for the first state's conditions.
    void BuildClauseTabs(ClauseProgram& program, ClauseEditor::Options options, ClauseEditor::BuildEditor buildEditor);

    virtual void CollectAndApply() = 0;
    virtual void ResetToDefaults() = 0;

private:
    FormBinder m_binder;
    QGridLayout* m_layout;
    QWidget* m_settingsHost;
    BoundForm m_settingsForm;
};

/// Holds a bus's settings for its dialog, which has only to list its rows.
template <typename Bus>
class ClauseBusDialog : public VirtualClauseTrig_UI {
public:
    using Codec = Bus;

protected:
    ClauseBusDialog(const char* name, ProtocolTrigBlock* block, int channelCount, QWidget* parent)
        : VirtualClauseTrig_UI(name, parent),
          m_block(*block),
          m_channelCount(channelCount),
          m_trigger(ClauseTrigger<Bus>::Decode(*block, channelCount)) {}

    typename Bus::Settings& Settings() { return m_trigger.settings; }

    FormRow AddChannel(BoundForm& form, const char* name, const QString& label, int signal) {
        return form.Channel(name, label, Settings().channels[signal], m_channelCount);
    }

    /// To be called last by the constructor.
    void BuildClauseTabs(std::function<void(BoundForm&, typename Bus::Condition&)> buildEditor,
                         bool logicButtons = false) {
        VirtualClauseTrig_UI::BuildClauseTabs(
            m_trigger.program, {Bus::kConditionLimit, logicButtons},
            [this, buildEditor](BoundForm& form, int index) { buildEditor(form, m_trigger.conditions[index]); });
    }

private:
    void CollectAndApply() override { m_trigger.Encode(m_block); }
    void ResetToDefaults() override { m_trigger = ClauseTrigger<Bus>::Decode({}, m_channelCount); }

    ProtocolTrigBlock& m_block;
    const int m_channelCount;
    ClauseTrigger<Bus> m_trigger;
};
