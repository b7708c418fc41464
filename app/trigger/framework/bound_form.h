#pragma once

#include <functional>
#include <optional>
#include <vector>

#include <QAbstractButton>
#include <QGridLayout>
#include <QPointer>

#include "common/clause/typed_pattern.h"
#include "common/widgets/edit_value_checker.h"
#include "common/widgets/refusing_spin_box.h"

/// Why OK does not take what a field holds.
struct FieldRefusal {
    QWidget* field;
    QString reason;
};

/// Keeps the widgets of a dialog in step with the structs that they are bound to: after any edit, all are shown anew.
///
/// It also knows which fields hold what the struct cannot take: the pattern boxes of its checker, and the edits given
/// to `Refuse`. A dialog does not close on OK while one of them is refused (`RefuseOk`).
class FormBinder : public QObject {
public:
    using QObject::QObject;

    /// `show` puts the bound value into `widget`, whose signals are blocked meanwhile. It is first called at once.
    void Bind(QWidget* widget, std::function<void()> show);
    /// For what depends on values but is never typed into. With an `owner`, the update ends when that is deleted or
    /// dropped.
    void OnRefresh(std::function<void()> update, QObject* owner = nullptr);
    /// `edited` is left as the user has it.
    void Refresh(const QWidget* edited = nullptr);
    /// Forgets the views of `root` and of all its children, for widgets that are about to be rebuilt. It may be called
    /// while a view is being shown.
    void Drop(const QWidget* root);

    cEditValueChecker& Checker() { return m_checker; }

    /// Shows the text of `field` red, with the reason as its tool tip, while `refusal` gives one.
    void Refuse(QWidget* field, std::function<QString()> refusal);
    /// The refused fields that are enabled and that their form shows, on a page that is not in front included.
    QList<FieldRefusal> Refusals() const;

private:
    struct Refused {
        QPointer<QWidget> field;
        std::function<QString()> refusal;
    };

    struct View {
        QWidget* widget;  ///< blocked while it is shown; null for an update
        QPointer<QObject> owner;
        bool owned;
        std::function<void()> show;
    };

    bool IsGone(const View& view) const { return view.owned && view.owner.isNull(); }

    std::vector<View> m_views;
    int m_refreshing = 0;
    cEditValueChecker m_checker;
    std::vector<Refused> m_refused;
};

/// The label of a field, or else the title of its group, for a message about it.
QString FieldName(const QWidget* field);
/// Brings the tabs and tool box pages that hold `field` to the front.
void RevealField(QWidget* field);
/// When `refusal` names a field, says which and why, puts the focus there, and returns true: OK then does not close
/// the dialog.
bool RefuseOk(QWidget* dialog, const std::optional<FieldRefusal>& refusal);

/// Calls `action` whenever the user moves the focus to `widget`, by the mouse or by a key.
void OnUserFocus(QWidget* widget, std::function<void()> action);
/// A menu of `values` that pops up under the box when the user moves there; what an entry's text holds up to its first
/// blank becomes the box's text (its first character in a box of one bit).
void AddValueMenu(QLineEdit* edit, std::function<QStringList()> values, std::function<int()> width);

/// A control with its labels.
class FormRow {
public:
    using Predicate = std::function<bool()>;

    FormRow(FormBinder& binder, QList<QWidget*> widgets) : m_binder(binder), m_widgets(std::move(widgets)) {}

    FormRow& EnabledIf(Predicate predicate);
    FormRow& VisibleIf(Predicate predicate);
    /// The control, or the host of a group, panel or pages.
    QWidget* Control() const { return m_widgets.first(); }

private:
    FormBinder& m_binder;
    QList<QWidget*> m_widgets;
};

class PagedForm;

/// Lays out controls in a widget, each bound to a member that must outlive it. `name` becomes the control's object
/// name; an empty label or suffix takes no room.
class BoundForm : public FormRow {
public:
    using IntSource = std::function<int()>;

    struct Radio {
        const char* name;
        QString text;
    };

    /// A number typed in one of several units, which a button beside it steps through.
    struct UnitNumber {
        const char* editName;
        const char* buttonName;
        QStringList units;
        int firstUnit = 0;  ///< the button steps from here to the last unit and round again
        /// The text is refused while this is false, or while it is no number.
        std::function<bool(double value, int unit)> valid;
    };

    enum class PageKind { Tabs, ToolBox };

    /// Gives `host` a layout with `columns` controls a line.
    BoundForm(FormBinder& binder, QWidget* host, int columns = 1);

    /// A group box on a line of its own; with `on` it has a check box.
    BoundForm Group(const char* name, const QString& title, int columns = 1, bool* on = nullptr);
    /// The same without a frame.
    BoundForm Panel(const char* name, int columns = 1);

    FormRow Check(const char* name, const QString& text, bool& member);
    /// Two radio buttons on a line of their own.
    FormRow Either(const Radio& whenFalse, const Radio& whenTrue, bool& member);
    FormRow Choice(const char* name, const QString& label, const QStringList& items, int& index,
                   std::function<void()> onChange = {});
    /// A list whose entries follow the structs; it is refilled when they change, and `index` held within it.
    FormRow Choice(const char* name, const QString& label, std::function<QStringList()> items, int& index,
                   std::function<void()> onChange = {});
    /// A list that also takes typed text.
    FormRow Rate(const char* name, const QStringList& items, QString& text, const QString& suffix);
    FormRow Channel(const char* name, const QString& label, int& channel, int channelCount);
    /// From 0. A member above a maximum that has shrunk is lowered.
    /// A number typed beyond the range stays, red, and is refused.
    FormRow Spin(const char* name, const QString& label, int& member, IntSource maximum, const QString& suffix = {});
    FormRow DoubleSpin(const char* name, const QString& label, double& member, double minimum, double maximum,
                       int decimals, const QString& suffix = {});
    /// Text that is no number is refused.
    FormRow Number(const QString& label, double& value, int& unit, const UnitNumber& kind);
    /// A tool button that steps `member` through the icons and round again.
    FormRow Cycle(const char* name, int& member, const QStringList& icons);
    /// The same for two icons: off and on.
    FormRow Toggle(const char* name, bool& member, const QStringList& icons);
    FormRow Slider(const char* name, int& member, int minimum, int maximum);
    FormRow Label(const char* name, std::function<QString()> text);
    FormRow Text(const char* name, QString& text, int maxLength);
    FormRow Pattern(const char* name, const QString& label, TypedPattern& field, IntSource width);
    /// With a menu of values, popped up under the box when the user moves the focus there; what an entry's text holds
    /// up to its first blank becomes the box's text (its first character in a box of one bit).
    FormRow Pattern(const char* name, const QString& label, TypedPattern& field, IntSource width,
                    std::function<QStringList()> values);
    /// Tabs or a tool box on a line of its own, to which pages are added.
    PagedForm Pages(const char* name, PageKind kind);
    /// A control that the caller binds itself.
    FormRow Add(const char* name, const QString& label, QWidget* control, const QString& suffix = {});

    FormBinder& Binder() const { return m_binder; }
    /// Pushes what has been added to the top.
    void AddStretch();

private:
    void AddLine(QWidget* widget);
    void OnClick(QAbstractButton* button, std::function<void()> store);
    FormRow AddPattern(const char* name, const QString& label, TypedPattern& field, IntSource width, QLineEdit* edit);

    /// Calls `store` with the argument of the control's signal, then refreshes.
    template <typename Control, typename Sender, typename Argument, typename Store>
    void OnEdit(Control* control, void (Sender::*signal)(Argument), Store store) {
        QObject::connect(control, signal, &m_binder, [binder = &m_binder, control, store](Argument argument) {
            store(argument);
            binder->Refresh(control);
        });
    }

    FormBinder& m_binder;
    QGridLayout* m_grid;
    int m_columns;
    int m_line = 0;
    int m_column = 0;
};

/// The pages of a tab widget or a tool box, each a form of its own.
class PagedForm : public FormRow {
public:
    PagedForm(FormBinder& binder, QWidget* pages) : FormRow(binder, {pages}), m_binder(binder), m_pages(pages) {}

    BoundForm Page(const char* name, const QString& title, int columns = 1);

private:
    FormBinder& m_binder;
    QWidget* m_pages;
};
