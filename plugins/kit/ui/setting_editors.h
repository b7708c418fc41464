#pragma once

#include <functional>
#include <vector>

#include "plugins/kit/setting_field.h"

class QWidget;

namespace kit {

/// Ties check boxes, combo boxes and spin boxes to their places in a context's settings.
class SettingEditors {
public:
    void Bind(QWidget* editor, SettingField field);
    void BindChannel(QWidget* editor, size_t input);

    void Show(const _PLUGINCFG& settings) const;
    void Store(_PLUGINCFG& settings) const;

private:
    struct Binding {
        QWidget* editor;
        std::function<int(const _PLUGINCFG&)> get;
        std::function<void(_PLUGINCFG&, int)> set;
    };

    std::vector<Binding> m_bindings;
};

}  // namespace kit
