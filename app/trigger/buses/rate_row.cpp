#include "app/trigger/buses/rate_row.h"

#include <QComboBox>
#include <QLineEdit>

#include "app/trigger/buses/bit_rate.h"

FormRow AddRate(BoundForm& form, const char* name, const QStringList& items, QString& text, const QString& suffix) {
    FormRow row = form.Rate(name, items, text, suffix);
    QLineEdit* edit = static_cast<QComboBox*>(row.Control())->lineEdit();
    form.Binder().OnRefresh([edit, &text] {
        QPalette palette = edit->palette();
        palette.setColor(QPalette::Text, ParseBitRateText(text) == 0 ? Qt::red : Qt::black);
        edit->setPalette(palette);
    });
    return row;
}
