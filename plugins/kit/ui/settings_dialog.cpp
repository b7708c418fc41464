#include "plugins/kit/ui/settings_dialog.h"

#include <map>

#include <QBoxLayout>
#include <QCheckBox>
#include <QCoreApplication>
#include <QFormLayout>
#include <QGroupBox>
#include <QPushButton>

#include "plugins/kit/decoder_plugin.h"
#include "plugins/kit/ui/ov_dialog.h"
#include "plugins/kit/ui/ov_field_color_picker.h"
#include "plugins/kit/ui/ov_spin_box.h"
#include "plugins/kit/ui/setting_editors.h"

namespace kit {
namespace {

constexpr int kGroupMinimumWidth = 180;

class SettingsDialog : public cOvDialog {
    Q_DECLARE_TR_FUNCTIONS(DecoderSettings)

public:
    SettingsDialog(_PLUGINCFG& context, const DecoderDescriptor& decoder) : m_context(context), m_decoder(decoder) {
        setWindowTitle(tr("%1 Settings").arg(decoder.name));
        auto* layout = new QVBoxLayout(this);
        layout->setSizeConstraint(QLayout::SetFixedSize);
        layout->addLayout(m_groups);
        for (size_t input = 0; input < decoder.inputNames.size(); ++input)
            AddChannel(input);
        for (const SettingRow& row : decoder.settings)
            AddSetting(row);

        auto* buttons = new QHBoxLayout;
        layout->addLayout(buttons);
        buttons->addStretch();
        connect(AddButton(buttons, Button::Default, tr("Default")), &QPushButton::clicked, this,
                [this] { m_editors.Show(Defaults()); });
        connect(AddButton(buttons, Button::Ok, tr("OK")), &QPushButton::clicked, this, [this] { Confirm(); });
        connect(AddButton(buttons, Button::Cancel, tr("Cancel")), &QPushButton::clicked, this, &QDialog::reject);
        m_editors.Show(kInitialised.Get(context) ? context : Defaults());
    }

private:
    QFormLayout* Group(const QString& title) {
        QFormLayout*& form = m_forms[title];
        if (!form) {
            auto* box = new QGroupBox(title, this);
            box->setMinimumWidth(kGroupMinimumWidth);
            form = new QFormLayout(box);
            m_groups->addWidget(box);
        }
        return form;
    }

    void AddChannel(size_t input) {
        auto* editor = new OvSpinBox(m_context, this);
        editor->setObjectName(m_decoder.inputNames[input]);
        Group(tr("Channel"))->addRow(m_decoder.inputNames[input], editor);
        m_editors.BindChannel(editor, input);
    }

    void AddSetting(const SettingRow& row) {
        QWidget* editor = MakeEditor(row);
        editor->setObjectName(row.label);
        Group(row.editor == SettingRow::Editor::Colour ? tr("Color") : tr("Settings"))->addRow(tr(row.label), editor);
        m_editors.Bind(editor, row.field);
    }

    QWidget* MakeEditor(const SettingRow& row) {
        switch (row.editor) {
        case SettingRow::Editor::Check: return new QCheckBox(this);
        case SettingRow::Editor::Colour: return new OvFieldColorPicker(this);
        case SettingRow::Editor::Choice: {
            auto* choices = new QComboBox(this);
            for (const char* choice : row.choices)
                choices->addItem(tr(choice));
            return choices;
        }
        case SettingRow::Editor::Number: break;
        }
        auto* number = new QSpinBox(this);
        number->setRange(row.minimum, row.maximum);
        return number;
    }

    _PLUGINCFG Defaults() const {
        _PLUGINCFG defaults{};
        ApplyDefaults(defaults, m_decoder);
        return defaults;
    }

    void Confirm() {
        // Settings without an editor need their defaults too.
        if (!kInitialised.Get(m_context))
            ApplyDefaults(m_context, m_decoder);
        m_editors.Store(m_context);
        m_context.channelCount = int(m_decoder.inputNames.size());
        accept();
    }

    _PLUGINCFG& m_context;
    const DecoderDescriptor& m_decoder;
    QHBoxLayout* m_groups = new QHBoxLayout;
    std::map<QString, QFormLayout*> m_forms;
    SettingEditors m_editors;
};

}  // namespace

void RunSettingsDialog(_PLUGINCFG& context, const DecoderDescriptor& decoder) {
    if (!cOvDialog::CanShow())
        return;
    const bool confirmed = SettingsDialog(context, decoder).exec() == QDialog::Accepted;
    context.dialogResult = confirmed ? kOvDialogConfirmed : kOvDialogCancelled;
}

}  // namespace kit
