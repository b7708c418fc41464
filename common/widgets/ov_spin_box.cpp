#include "common/widgets/ov_spin_box.h"

#include <QLineEdit>

#include "common/settings/user_fonts.h"

namespace {

constexpr int kHighestChannel = 31;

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
    return ParseChannel(text) ? QValidator::Acceptable : QValidator::Invalid;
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
    if (!isNumber || number < m_firstNumber || number > kHighestChannel + m_firstNumber)
        return std::nullopt;
    return number - m_firstNumber;
}
