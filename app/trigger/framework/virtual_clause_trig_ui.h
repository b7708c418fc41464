#pragma once

#include <QDialog>

#include "app/trigger/framework/clause_editor.h"
#include "common/clause/clause_trigger.h"

/// The dialog of every bus: its settings on the left, the clause editor on the right. Only OK writes the caller's
/// block, and it does not while a field of the settings or of a condition in use is refused.
class VirtualClauseTrig_UI : public QDialog {
    Q_OBJECT

protected:
    VirtualClauseTrig_UI(const char* name, QWidget* parent);

    /// The left column.
    BoundForm& SettingsForm() { return m_settingsForm; }
    /// Shows every struct anew, for a change that was made outside a row.
    void Refresh() { m_binder.Refresh(); }
    /// Ends the construction. The editor is built at once for the first state's conditions.
    void BuildClauseTabs(ClauseProgram& program, ClauseEditor::Options options, ClauseEditor::BuildEditor buildEditor);

    virtual void CollectAndApply() = 0;
    virtual void ResetToDefaults() = 0;

private:
    FormBinder m_binder;
    ClauseEditor* m_clauseEditor = nullptr;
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
          m_trigger(ClauseTrigger<Bus>::Open(*block, channelCount)) {}

    typename Bus::Settings& Settings() { return m_trigger.settings; }
    /// All of them, also those whose editor has not been built.
    auto& Conditions() { return m_trigger.conditions; }
    /// S/s, as the runner set it in the caller's block before the dialog opened.
    qint64 SampleRate() const { return m_block.sampleRate; }
    int ChannelCount() const { return m_channelCount; }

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

    /// After OK has written the caller's block, for a bus that changes it further.
    virtual void AfterApply(ProtocolTrigBlock& /*block*/) {}
    /// Default. A bus whose Default keeps some settings calls this and then puts them back.
    void ResetToDefaults() override { m_trigger = ClauseTrigger<Bus>::Decode({}, m_channelCount); }

private:
    void CollectAndApply() override {
        m_trigger.Encode(m_block);
        AfterApply(m_block);
    }

    ProtocolTrigBlock& m_block;
    const int m_channelCount;
    ClauseTrigger<Bus> m_trigger;
};
