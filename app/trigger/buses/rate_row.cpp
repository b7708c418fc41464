#include "app/trigger/buses/rate_row.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QLineEdit>
#include <QLocale>

#include "common/clause/buses/bit_rate.h"

FormRow AddRate(BoundForm& form, const char* name, const QStringList& items, QString& text, const QString& suffix) {
    FormRow row = form.Rate(name, items, text, suffix);
    form.Binder().Refuse(static_cast<QComboBox*>(row.Control())->lineEdit(),
                         [&text] { return RateRefusal(text, 1, UINT32_MAX, QStringLiteral("bps")); });
    return row;
}

QString RateRefusal(const QString& text, double lowest, double highest, const QString& unit) {
    const TypedValue typed = ReadTypedValue(text, unit, kNoPrefix, kNoPrefix);
    if (!typed.value) {
        return typed.refusal;
    }
    return *typed.value >= lowest && *typed.value <= highest
               ? QString()
               : QCoreApplication::translate("BusRate", "The rate is out of range (%1 to %2 %3).")
                     .arg(QString::number(lowest, 'f', QLocale::FloatingPointShortest),
                          QString::number(highest, 'f', QLocale::FloatingPointShortest))
                     .arg(unit);
}
