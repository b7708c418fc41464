#pragma once

#include <vector>

#include <QObject>

#include "app/validation/pages/model_value.h"

class QAbstractButton;
class QButtonGroup;
class QComboBox;
class QDoubleSpinBox;
class QSpinBox;

struct FieldOptions {
    bool affectsLimits = false;  ///< a saved change sets the model's `changed`
    bool keepOnDefault = false;  ///< Default leaves the widget as it is
};

/// Ties the widgets of a page to the values of a model. Fields are loaded and saved in the order of their adding, so a
/// field may rely on the earlier ones.
class FieldSet : public QObject {
    Q_OBJECT

public:
    /// Any other kind of editor. Its owner reports edits through `sig_Edited`.
    template <typename Value>
    struct Editor {
        std::function<void(const Value&)> show;
        std::function<Value()> read;
        std::function<bool()> isInvalid = {};
    };

    /// By index; a value without an entry shows the first.
    void Add(QComboBox* combo, ModelNumber value, FieldOptions options = {});
    /// By button id; a value without a button shows the first.
    void Add(QButtonGroup* radios, ModelNumber value, FieldOptions options = {});
    /// A check box or another checkable button.
    void Add(QAbstractButton* button, ModelNumber value, FieldOptions options = {});
    /// `scale` is the model's value for a 1 in the box.
    void Add(QSpinBox* spin, int64_t scale, ModelNumber value, FieldOptions options = {});
    void Add(QDoubleSpinBox* spin, int64_t scale, ModelNumber value, FieldOptions options = {});

    template <typename Value>
    void Add(Editor<Value> editor, ModelValue<Value> value, FieldOptions options = {}) {
        m_fields.push_back({[=](const VirtualEVStruct& model) { editor.show(value.get(model)); },
                            [=](VirtualEVStruct& model) {
                                const Value before = value.get(model);
                                value.set(model, editor.read());
                                return value.get(model) != before;
                            },
                            editor.isInvalid, options});
    }

    void Load(const VirtualEVStruct& model);
    /// As `Load`, but for the fields that Default keeps.
    void LoadDefaults(const VirtualEVStruct& defaults);
    /// May set the model's `changed`, but never clears it.
    void Save(VirtualEVStruct& model) const;
    int ErrorCount() const;

signals:
    /// After each edit, and once after a load.
    void sig_Edited();

private:
    struct Field {
        std::function<void(const VirtualEVStruct&)> load;
        std::function<bool(VirtualEVStruct&)> save;  ///< true when that changed the value
        std::function<bool()> isInvalid;
        FieldOptions options;
    };

    void Show(const VirtualEVStruct& model, bool asDefault);

    std::vector<Field> m_fields;
};
