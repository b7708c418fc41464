#pragma once

#include <optional>

#include <QDialog>

#include "app/trigger/framework/bound_form.h"

/// A dialog that a bus dialog opens on one of its own records: the rows edit a copy, which only OK writes back, and
/// not while a field is refused.
class BusSideDialog : public QDialog {
    Q_OBJECT

protected:
    /// Without `withDefault` the dialog has only OK and Cancel.
    BusSideDialog(const char* name, const QString& title, bool withDefault, QWidget* parent);

    BoundForm& Form() { return m_form; }
    /// Ends the construction.
    void Refresh() { m_binder.Refresh(); }

    virtual void Store() = 0;
    virtual void ResetToDefaults() = 0;

private:
    FormBinder m_binder;
    QWidget* m_host;
    BoundForm m_form;
};

template <typename Record>
class RecordDialog : public BusSideDialog {
public:
    using Build = std::function<void(BoundForm& form, Record& record)>;

    /// `record` must outlive the dialog. Default, when there is one, puts back `defaults`.
    RecordDialog(const char* name, const QString& title, Record& record, const Build& build, QWidget* parent,
                 std::optional<Record> defaults = std::nullopt)
        : BusSideDialog(name, title, defaults.has_value(), parent),
          m_record(record),
          m_working(record),
          m_defaults(std::move(defaults)) {
        build(Form(), m_working);
        Form().AddStretch();
        Refresh();
    }

    /// What the rows show now.
    const Record& Working() const { return m_working; }

private:
    void Store() override { m_record = m_working; }
    void ResetToDefaults() override { m_working = m_defaults.value_or(m_working); }

    Record& m_record;
    Record m_working;
    const std::optional<Record> m_defaults;
};
