#pragma once

#include <algorithm>
#include <functional>
#include <initializer_list>
#include <utility>

#include <QAbstractButton>
#include <QCoreApplication>
#include <QDoubleSpinBox>
#include <QKeyEvent>
#include <QLineEdit>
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
template <typename Spin>
class RefusingSpin : public Spin, public SpinRefusal {
public:
    explicit RefusingSpin(QWidget* parent = nullptr) : Spin(parent) {
        // The spin box itself tells only of texts that it takes.
        QObject::connect(this->lineEdit(), &QLineEdit::textChanged, this, [this] { ShowRefusal(); });
    }

    QString Refusal() const override {
        const std::optional<double> typed = TypedNumber(this->text());
        if (!typed || (*typed >= this->minimum() && *typed <= this->maximum())) {
            return {};
        }
        return QCoreApplication::translate("RefusingSpin", "The value is out of range (%1 to %2%3).")
            .arg(this->textFromValue(this->minimum()), this->textFromValue(this->maximum()), this->suffix());
    }

    QValidator::State validate(QString& text, int& position) const override {
        const QValidator::State state = Spin::validate(text, position);
        // "-" may start a number below a minimum of 0. A number within the range that the box cannot take, such as
        // one with more decimals than it shows, is no refusal: its key is dropped as before, since the box would go
        // back to the value before unseen.
        const QString number = Number(text);
        const std::optional<double> typed = TypedNumber(text);
        const bool beyond = typed && (*typed < this->minimum() || *typed > this->maximum());
        const bool begun = number == "-" || number == "+" || beyond;
        return state == QValidator::Invalid && begun ? QValidator::Intermediate : state;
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

    void keyPressEvent(QKeyEvent* event) override {
        const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
        if (enter && !Refusal().isEmpty()) {
            event->ignore();
            return;
        }
        Spin::keyPressEvent(event);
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

    std::optional<double> TypedNumber(const QString& text) const { return ReadTypedValue(Number(text)).value; }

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

    int m_ownMinimumWidth = -1;  ///< while a text is refused, the least width that the box had before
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
