#include "plugins/kit/ui/setting_editors.h"

#include <QAbstractButton>
#include <QComboBox>

namespace kit {
namespace {

const char* ValueProperty(const QWidget* editor) {
    if (qobject_cast<const QComboBox*>(editor))
        return "currentIndex";
    return qobject_cast<const QAbstractButton*>(editor) ? "checked" : "value";
}

}  // namespace

void SettingEditors::Bind(QWidget* editor, SettingField field) {
    m_bindings.push_back({editor, [=](const _PLUGINCFG& from) { return int(field.Get(from)); },
                          [=](_PLUGINCFG& to, int value) { field.Set(to, uint32_t(value)); }});
}

void SettingEditors::BindChannel(QWidget* editor, size_t input) {
    m_bindings.push_back({editor, [=](const _PLUGINCFG& from) { return from.channelMap[input]; },
                          [=](_PLUGINCFG& to, int channel) { to.channelMap[input] = channel; }});
}

void SettingEditors::Show(const _PLUGINCFG& settings) const {
    for (const Binding& binding : m_bindings) {
        binding.editor->setProperty(ValueProperty(binding.editor), binding.get(settings));
        if (auto* box = qobject_cast<QComboBox*>(binding.editor); box && box->currentIndex() < 0)
            box->setCurrentIndex(0);
    }
}

void SettingEditors::Store(_PLUGINCFG& settings) const {
    for (const Binding& binding : m_bindings)
        binding.set(settings, binding.editor->property(ValueProperty(binding.editor)).toInt());
}

}  // namespace kit
