#pragma once

#include <algorithm>
#include <cmath>
#include <functional>
#include <initializer_list>
#include <type_traits>
#include <utility>

#include <QAbstractButton>
#include <QCoreApplication>
#include <QDoubleSpinBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QPointer>
#include <QSpinBox>
#include <QStyle>

#include "common/text/value_parse.h"

/// What a spin box of a page refuses; empty when it takes what it holds.
class SpinRefusal {
public:
    virtual ~SpinRefusal() = default;
    virtual QString Refusal() const = 0;
};

/// A spin box that keeps a number typed beyond its range as it is, red and with the reason as its tool tip, where a
/// plain one would drop the keys or quietly go back to the value before. The value stays the one before meanwhile.
///
/// Given a unit, it reads a text typed with one, as `ReadTypedValue` does: a box of volts takes "500mV" as 0.5 and
/// refuses "500 mA" with the reason, never taking the number in its own unit. A bare number is in the box's unit.
template <typename Spin>
class RefusingSpin : public Spin, public SpinRefusal {
    using Value = std::remove_cvref_t<decltype(std::declval<const Spin&>().value())>;

public:
    explicit RefusingSpin(QWidget* parent = nullptr) : Spin(parent) {
        // The spin box itself tells only of texts that it takes.
        QObject::connect(this->lineEdit(), &QLineEdit::textChanged, this, [this] { ShowRefusal(); });
        QObject::connect(this->lineEdit(), &QLineEdit::textEdited, this,
                         [this](const QString& text) { m_emptied = Number(text).isEmpty(); });
    }

    /// The box's values are in `unit` with `prefix` ("Hz" and kKilo for a box of kilohertz). The suffix, which may
    /// write the unit its own way, is set apart.
    void SetUnit(const QString& unit, int prefix = kNoPrefix) {
        m_unit = unit;
        m_prefix = prefix;
        ShowRefusal();
    }

    QString Refusal() const override {
        const QString text = this->text();
        const TypedValue typed = Typed(text);
        if (!typed.value) {
            // Emptied by the user, a box would keep the value before, or the last one that a backspace left, unseen.
            // One that has not been shown or given a value yet has no text either.
            if (Number(text).isEmpty()) {
                return m_emptied ? QCoreApplication::translate("RefusingSpin", "The box is empty: type a value.")
                                 : QString();
            }
            // Without a unit the box drops the keys of what is no number; a sign alone is one.
            return m_unit.isEmpty() && !IsBegun(text) ? QString() : typed.refusal;
        }
        if (*typed.value < this->minimum() || *typed.value > this->maximum()) {
            return OutOfRangeReason(this->textFromValue(this->minimum()), this->textFromValue(this->maximum()),
                                    this->suffix());
        }
        if (!m_unit.isEmpty() && !IsOnStep(*typed.value)) {
            return QCoreApplication::translate("RefusingSpin", "This box takes no finer steps than %1%2.")
                .arg(this->textFromValue(Value(Finest())), this->suffix());
        }
        return {};
    }

    QValidator::State validate(QString& text, int& position) const override {
        if (!m_unit.isEmpty()) {
            return ValidateWithUnit(text, position);
        }
        const QValidator::State state = Spin::validate(text, position);
        // "-" may start a number below a minimum of 0. A number within the range that the box cannot take, such as
        // one with more decimals than it shows, is no refusal: its key is dropped as before, since the box would go
        // back to the value before unseen.
        const QString number = Number(text);
        const std::optional<double> typed = Typed(text).value;
        const bool beyond = typed && (*typed < this->minimum() || *typed > this->maximum());
        const bool begun = number == "-" || number == "+" || beyond;
        return state == QValidator::Invalid && begun ? QValidator::Intermediate : state;
    }

    Value valueFromText(const QString& text) const override {
        const std::optional<double> typed = m_unit.isEmpty() ? std::nullopt : Typed(text).value;
        if (!typed) {
            return Spin::valueFromText(text);
        }
        if constexpr (std::is_integral_v<Value>) {
            return static_cast<Value>(std::clamp<int64_t>(RoundToInt64(*typed), this->minimum(), this->maximum()));
        } else {
            return *typed;
        }
    }

protected:
    void focusOutEvent(QFocusEvent* event) override {
        if (Refusal().isEmpty()) {
            Spin::focusOutEvent(event);
            return;
        }
        // The base would put the value before back into the text.
        QCoreApplication::sendEvent(this->lineEdit(), event);
        QWidget::focusOutEvent(event);
    }

    void focusInEvent(QFocusEvent* event) override {
        Spin::focusInEvent(event);
        // The spin box selects its text when the focus comes by the tab key.
        if (event->reason() == Qt::TabFocusReason || event->reason() == Qt::BacktabFocusReason) {
            SelectWholeText();
        }
    }

    void keyPressEvent(QKeyEvent* event) override {
        if (event->matches(QKeySequence::SelectAll) && SelectWholeText()) {
            event->accept();
            return;
        }
        const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
        if (enter && !Refusal().isEmpty()) {
            event->ignore();
            return;
        }
        Spin::keyPressEvent(event);
    }

    void contextMenuEvent(QContextMenuEvent* event) override {
        // The menu's Select All is the spin box's own, and leaves the suffix's length out as Ctrl+A did. The menu is a
        // child of the line edit, polished before it shows, and its choice is watched from there.
        class MenuWatch : public QObject {
        public:
            bool selectAllChosen = false;

        protected:
            bool eventFilter(QObject* /*watched*/, QEvent* event) override {
                if (event->type() == QEvent::ChildPolished) {
                    if (auto* menu = qobject_cast<QMenu*>(static_cast<QChildEvent*>(event)->child())) {
                        QObject::connect(menu, &QMenu::triggered, this, [this](const QAction* action) {
                            selectAllChosen = selectAllChosen || action->shortcut() == QKeySequence::SelectAll;
                        });
                    }
                }
                return false;
            }
        } watch;
        const QPointer<QLineEdit> edit = this->lineEdit();
        edit->installEventFilter(&watch);
        Spin::contextMenuEvent(event);
        // The menu runs its own event loop, in which the box may have gone.
        if (edit) {
            edit->removeEventFilter(&watch);
            if (watch.selectAllChosen) {
                SelectWholeText();
            }
        }
    }

private:
    QString Number(QString text) const {
        text = text.trimmed();
        if (!this->prefix().isEmpty() && text.startsWith(this->prefix().trimmed())) {
            text.remove(0, this->prefix().trimmed().size());
        }
        if (!this->suffix().isEmpty() && text.endsWith(this->suffix().trimmed())) {
            text.chop(this->suffix().trimmed().size());
        }
        return text.trimmed();
    }

    /// Takes every text as typed: what is not a value of the box stays, red and with the reason. "1.5" in a box of
    /// whole kilohertz may be the start of "1.5 MHz".
    QValidator::State ValidateWithUnit(QString& text, int& position) const {
        // The base would write a number that it takes its own way, as without the blank that a unit is to follow.
        QString asShown = text;
        int shownPosition = position;
        if (Spin::validate(asShown, shownPosition) == QValidator::Acceptable) {
            return QValidator::Acceptable;
        }
        // The box puts its suffix after whatever is typed, which would then read "500mV V": the text shows what was
        // typed and nothing else once it is more than a number. A suffix behind the cursor was typed.
        const QString suffix = this->suffix();
        const bool put = text.endsWith(suffix) && position <= text.size() - suffix.size();
        if (!suffix.trimmed().isEmpty() && put && !IsBegun(text)) {
            const QString typed = text.chopped(suffix.size());
            if (!ReadTypedValue(Number(typed)).value || typed.endsWith(' ')) {
                text = typed;
                position = std::min<int>(position, text.size());
            }
        }
        const std::optional<double> typed = Typed(text).value;
        const bool taken = typed && *typed >= this->minimum() && *typed <= this->maximum() && IsOnStep(*typed);
        return taken ? QValidator::Acceptable : QValidator::Intermediate;
    }

    /// The spin box selects all but its suffix, which a text typed with a unit no longer ends with: there it would
    /// leave the last letters of the text out, and glue the next value to them. Says whether it selected.
    bool SelectWholeText() {
        const QString text = this->lineEdit()->text();
        const QString suffix = this->suffix();
        const bool ownSuffix = suffix.isEmpty() || (text.endsWith(suffix) && ReadTypedValue(Number(text)).value);
        if (ownSuffix) {
            return false;
        }
        this->lineEdit()->selectAll();
        return true;
    }

    bool IsBegun(const QString& text) const {
        const QString number = Number(text);
        return number.isEmpty() || number == "-" || number == "+";
    }

    /// The text read whole, in the unit of the box.
    TypedValue Typed(const QString& text) const {
        const QString number = Number(text);
        TypedValue bare = ReadTypedValue(number);
        if (bare.value || m_unit.isEmpty()) {
            return bare;
        }
        return ReadTypedValue(number, m_unit, m_prefix, kPico);
    }

    double Finest() const {
        if constexpr (std::is_integral_v<Value>) {
            return 1;
        } else {
            return std::pow(10.0, -this->decimals());
        }
    }

    /// Whether the box can hold the value without rounding it.
    bool IsOnStep(double value) const {
        const double steps = value / Finest();
        return std::abs(steps - std::round(steps)) <= 1e-6 * std::max(1.0, std::abs(steps));
    }

    void ShowRefusal() {
        const QString reason = Refusal();
        QPalette palette;
        if (!reason.isEmpty()) {
            palette = this->lineEdit()->palette();
            palette.setColor(QPalette::Text, Qt::red);
        }
        this->lineEdit()->setPalette(palette);
        // A style sheet over the box puts its own colours back whenever it polishes the box anew, as on losing the
        // focus: there the colour goes into a sheet of the box's own.
        if (this->lineEdit()->style()->inherits("QStyleSheetStyle")) {
            this->lineEdit()->setStyleSheet(reason.isEmpty() ? QString() : QStringLiteral("color: red;"));
        }
        this->setToolTip(reason);
        // The box is as wide as its longest value, and a refused text may be longer: it is shown whole.
        if (!reason.isEmpty()) {
            if (m_ownMinimumWidth < 0) {
                m_ownMinimumWidth = this->minimumWidth();
            }
            const QFontMetrics metrics = this->fontMetrics();
            const int frame = this->sizeHint().width() -
                              metrics.horizontalAdvance(this->textFromValue(this->maximum()) + this->suffix());
            this->setMinimumWidth(std::max(m_ownMinimumWidth, metrics.horizontalAdvance(this->text()) + frame));
        } else if (m_ownMinimumWidth >= 0) {
            this->setMinimumWidth(std::exchange(m_ownMinimumWidth, -1));
        }
    }

    QString m_unit;  ///< empty: the box takes bare numbers only
    int m_prefix = kNoPrefix;
    int m_ownMinimumWidth = -1;  ///< while a text is refused, the least width that the box had before
    bool m_emptied = false;      ///< the user's last edit left no number
};

/// Calls `changed` whenever the text of `spin` changes, also to one that it refuses.
template <typename Receiver, typename Slot>
void OnSpinText(QAbstractSpinBox* spin, Receiver* receiver, Slot changed) {
    QObject::connect(spin->findChild<QLineEdit*>(), &QLineEdit::textChanged, receiver, changed);
}

/// Whether a refusing spin box inside `root` that is enabled and not hidden refuses its text. A box on a tab that is
/// not in front counts: OK would take the value before all the same.
bool HoldsRefusal(const QWidget* root);
/// Calls `changed` after the text of a refusing spin box inside `root` changes, and after one is enabled, disabled,
/// shown or hidden: whenever `HoldsRefusal` may have changed. The boxes are those that `root` holds now.
void OnRefusalChange(QWidget* root, QObject* receiver, std::function<void()> changed);
/// Keeps `buttons` off while `HoldsRefusal(root)`, for a dialog whose buttons need nothing else to be on.
void HoldWhileRefused(QWidget* root, std::initializer_list<QAbstractButton*> buttons);

using RefusingSpinBox = RefusingSpin<QSpinBox>;
using RefusingDoubleSpinBox = RefusingSpin<QDoubleSpinBox>;
