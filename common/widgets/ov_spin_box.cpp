#include "common/widgets/ov_spin_box.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QLineEdit>

#include "common/settings/user_fonts.h"
#include "common/widgets/refusing_spin_box.h"

namespace {

/// More digits than a channel number needs are dropped as they are typed.
constexpr int kHighestTypedNumber = 99999;

QList<QColor> nextColors;
bool nextZeroBased = false;

}  // namespace

OvSpinBox::OvSpinBox(QWidget* parent) : QSpinBox(parent), m_colors(nextColors), m_firstNumber(nextZeroBased ? 0 : 1) {
    setFont(GetUserFont(kFontAreaControlPanel));
    if (nextZeroBased)
        return;
    on_valueChange(0);
    connect(this, qOverload<int>(&QSpinBox::valueChanged), this, &OvSpinBox::on_valueChange);
}

void OvSpinBox::SetColorList(const QList<QColor>& colors) {
    nextColors = colors;
}

void OvSpinBox::SetZeroBased(bool zeroBased) {
    nextZeroBased = zeroBased;
}

QValidator::State OvSpinBox::validate(QString& text, int&) const {
    const std::optional<int> channel = ParseChannel(text);
    if (!channel) {
        return QValidator::Invalid;
    }
    // A channel beyond the box's range stays as typed, "99" as well as "9", and is refused with the range.
    return *channel >= minimum() && *channel <= maximum() ? QValidator::Acceptable : QValidator::Intermediate;
}

QString OvSpinBox::Refusal() const {
    const std::optional<int> channel = ParseChannel(text());
    if (!channel || (*channel >= minimum() && *channel <= maximum())) {
        return {};
    }
    return OutOfRangeReason(textFromValue(minimum()), textFromValue(maximum()), suffix());
}

void OvSpinBox::focusOutEvent(QFocusEvent* event) {
    if (Refusal().isEmpty()) {
        QSpinBox::focusOutEvent(event);
        return;
    }
    // The base would put the channel before back into the text.
    QCoreApplication::sendEvent(lineEdit(), event);
    QWidget::focusOutEvent(event);
}

void OvSpinBox::keyPressEvent(QKeyEvent* event) {
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    if (enter && !Refusal().isEmpty()) {
        event->ignore();
        return;
    }
    QSpinBox::keyPressEvent(event);
}

int OvSpinBox::valueFromText(const QString& text) const {
    return ParseChannel(text).value_or(0);
}

QString OvSpinBox::textFromValue(int value) const {
    return QString::number(value + m_firstNumber);
}

void OvSpinBox::on_valueChange(int value) {
    const QColor color = m_colors.value(value, Qt::white);
    QPalette colors = palette();
    colors.setColor(QPalette::Base, color);
    colors.setColor(QPalette::Window, color);
    setPalette(colors);
    lineEdit()->setPalette(colors);
}

std::optional<int> OvSpinBox::ParseChannel(QString text) const {
    bool isNumber = false;
    const int number = text.remove(u' ').toInt(&isNumber);
    // Any whole number that fits a channel index is read, so that one beyond the range is shown and refused.
    if (!isNumber || number < 0 || number > kHighestTypedNumber)
        return std::nullopt;
    return number - m_firstNumber;
}
