#include "common/widgets/decimal_spin_box.h"

namespace {

QString WithPoint(QString text) {
    return text.replace(',', '.');
}

}  // namespace

DecimalSpinBox::DecimalSpinBox(QWidget* parent) : QDoubleSpinBox(parent) {
    QLocale locale = QLocale::c();
    locale.setNumberOptions(QLocale::RejectGroupSeparator | QLocale::OmitGroupSeparator);
    setLocale(locale);
}

QValidator::State DecimalSpinBox::validate(QString& text, int& position) const {
    QString pointed = WithPoint(text);
    return QDoubleSpinBox::validate(pointed, position);
}

double DecimalSpinBox::valueFromText(const QString& text) const {
    return QDoubleSpinBox::valueFromText(WithPoint(text));
}
