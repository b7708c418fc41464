#include "app/validation/pages/field_set.h"

#include <algorithm>
#include <cmath>

#include <QAbstractButton>
#include <QButtonGroup>
#include <QComboBox>
#include <QSpinBox>

#include "common/widgets/refusing_spin_box.h"

using NumberEditor = FieldSet::Editor<int64_t>;

namespace {

/// Only a spin box that keeps refused text can hold any.
std::function<bool()> IsRefused(const QAbstractSpinBox* spin) {
    const auto* refusing = dynamic_cast<const SpinRefusal*>(spin);
    if (refusing == nullptr) {
        return {};
    }
    return [spin, refusing] { return spin->isEnabled() && !refusing->Refusal().isEmpty(); };
}

}  // namespace

void FieldSet::Add(QComboBox* combo, ModelNumber value, FieldOptions options) {
    const auto show = [=](int64_t index) {
        combo->setCurrentIndex(index >= 0 && index < combo->count() ? static_cast<int>(index) : 0);
    };
    Add(NumberEditor{show, [=] { return combo->currentIndex(); }}, std::move(value), options);
    connect(combo, qOverload<int>(&QComboBox::currentIndexChanged), this, &FieldSet::sig_Edited);
}

void FieldSet::Add(QButtonGroup* radios, ModelNumber value, FieldOptions options) {
    const auto show = [=](int64_t id) {
        QAbstractButton* button = radios->button(static_cast<int>(id));
        (button != nullptr ? button : radios->buttons().constFirst())->setChecked(true);
    };
    Add(NumberEditor{show, [=] { return radios->checkedId(); }}, std::move(value), options);
    connect(radios, &QButtonGroup::idClicked, this, &FieldSet::sig_Edited);
}

void FieldSet::Add(QAbstractButton* button, ModelNumber value, FieldOptions options) {
    Add(NumberEditor{[=](int64_t on) { button->setChecked(on != 0); }, [=] { return button->isChecked(); }},
        std::move(value), options);
    connect(button, &QAbstractButton::toggled, this, &FieldSet::sig_Edited);
}

void FieldSet::Add(QSpinBox* spin, int64_t scale, ModelNumber value, FieldOptions options) {
    const auto show = [=](int64_t number) {
        spin->setValue(static_cast<int>(std::clamp<int64_t>(number / scale, spin->minimum(), spin->maximum())));
    };
    Add(NumberEditor{show, [=] { return spin->value() * scale; }, IsRefused(spin)}, std::move(value), options);
    connect(spin, qOverload<int>(&QSpinBox::valueChanged), this, &FieldSet::sig_Edited);
    OnSpinText(spin, this, &FieldSet::sig_Edited);
}

void FieldSet::Add(QDoubleSpinBox* spin, int64_t scale, ModelNumber value, FieldOptions options) {
    const auto factor = static_cast<double>(scale);
    Add(NumberEditor{[=](int64_t number) { spin->setValue(static_cast<double>(number) / factor); },
                     [=] { return std::llround(spin->value() * factor); }, IsRefused(spin)},
        std::move(value), options);
    connect(spin, qOverload<double>(&QDoubleSpinBox::valueChanged), this, &FieldSet::sig_Edited);
    OnSpinText(spin, this, &FieldSet::sig_Edited);
}

void FieldSet::Load(const VirtualEVStruct& model) {
    Show(model, false);
}

void FieldSet::LoadDefaults(const VirtualEVStruct& defaults) {
    Show(defaults, true);
}

void FieldSet::Save(VirtualEVStruct& model) const {
    for (const Field& field : m_fields) {
        if (field.save(model) && field.options.affectsLimits) {
            model.changed = true;
        }
    }
}

int FieldSet::ErrorCount() const {
    return static_cast<int>(
        std::ranges::count_if(m_fields, [](const Field& field) { return field.isInvalid && field.isInvalid(); }));
}

void FieldSet::Show(const VirtualEVStruct& model, bool asDefault) {
    {
        // A page's rules must not act on half of a model.
        const QSignalBlocker quiet(this);
        for (const Field& field : m_fields) {
            if (!asDefault || !field.options.keepOnDefault) {
                field.load(model);
            }
        }
    }
    emit sig_Edited();
}
