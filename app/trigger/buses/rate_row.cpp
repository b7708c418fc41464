#include "app/trigger/buses/rate_row.h"

#include <QComboBox>
#include <QLineEdit>

#include "app/trigger/buses/bit_rate.h"

FormRow AddRate(BoundForm& form, const char* name, const QStringList& items, QString& text, const QString& suffix) {
    FormRow row = form.Rate(name, items, text, suffix);
    MarkRedUnless(form.Binder(), static_cast<QComboBox*>(row.Control())->lineEdit(),
                  [&text] { return ParseBitRateText(text) != 0; });
    return row;
}

void MarkRedUnless(FormBinder& binder, QLineEdit* edit, std::function<bool()> valid) {
    binder.OnRefresh([edit, valid] {
        QPalette palette = edit->palette();
        palette.setColor(QPalette::Text, valid() ? Qt::black : Qt::red);
        edit->setPalette(palette);
    });
}
